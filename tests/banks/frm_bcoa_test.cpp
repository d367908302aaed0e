// The ACH-code form: the reference bank looked up through the bank alias, and the table's key
// refusing the same reference bank twice for one bank.
#include "bcoa_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing::bank_hierarchy;
using kopa2::testing::newRowOf;

TEST_F(BCOATest, TheSameReferenceBankTwiceForOneBankIsRefusedByTheTable) {
  open("KOPA2:FRMBCOA", InsertRequest, newRowOf("BCOA", [](Record& r) { r["BCOA:BANCO"] = "02"; }));
  ui->type("?BCOA:BANCO_REF", "03");
  ui->press("?OK");
  ASSERT_FALSE(closed());
  EXPECT_FALSE(ui->lastMessage().empty());
  ui->press("?Cancel");
  EXPECT_EQ(stored().size(), 3u);
}

TEST_F(BCOATest, AMissingReferenceBankOpensTheAliasListAndLeavingItKeepsTheTypedCode) {
  open("KOPA2:FRMBCOA", InsertRequest, newRowOf("BCOA", [](Record& r) { r["BCOA:BANCO"] = "02"; }));
  ui->type("?BCOA:BANCO_REF", "09");
  ASSERT_EQ(top().procedure, "Kopa2:SlcA_BCO");
  ui->press("?Close");
  ASSERT_EQ(top().procedure, "Kopa2:FrmBCOA");
  EXPECT_EQ(control("?BCOA:BANCO_REF").text, "09");
  EXPECT_EQ(top().focus(), control("?BCOA:BANCO_REF").number());
  ui->press("?Cancel");
}

}  // namespace
