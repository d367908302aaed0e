// The bank alias list: every bank listed, the pick left in the alias buffer only.
#include "bcoa_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing::bank_hierarchy;
using kopa2::testing::shownColumn;

// Both buffers start on bank 02. After bank 03 is picked only A_BCO may move; a caller that holds
// a bank in BCO keeps it.
TEST_F(BCOATest, TheAliasListShowsEveryBankAndLeavesThePickInTheAliasBufferOnly) {
  open("KOPA2:SLCA_BCO", SelectRequest, [] {
    buffer("BCO").clear();
    field("BCO:BANCO") = "02";
    buffer("A_BCO").clear();
    field("A_BCO:BANCO") = "02";
  });
  EXPECT_EQ(top().title, "Alias de Bancos");
  EXPECT_EQ(shownColumn(control("?Browse:1")), (Texts{"01", "02", "03"}));
  // The cells index counts from 0, so 1 is the second row, bank 02.
  EXPECT_EQ(control("?Browse:1").list->cells(1), (Texts{"02", "Banco Dos", "", "52.1"}));
  // Typing the code moves the highlight to bank 03, and Select takes the highlighted row.
  ui->type("?A_BCO:BANCO", "03");
  ui->press("?Select");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("A_BCO:BANCO"), "03");
  EXPECT_EQ(bufferField("A_BCO:DESCRIPCION"), "Banco Tres");
  EXPECT_EQ(bufferField("BCO:BANCO"), "02");
}

TEST_F(BCOATest, ClosingTheAliasListAnswersCancelled) {
  open("KOPA2:SLCA_BCO", SelectRequest);
  ui->press("?Close");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CancelledResponse);
}

}  // namespace
