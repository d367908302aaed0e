// The ACH list end to end, opened from the banks browse: the codes of the highlighted bank by
// reference bank, a new code for that bank, and the bank buffer kept through the form's lookups.
#include "bcoa_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing::bank_hierarchy;
using kopa2::testing::shownColumn;

TEST_F(BCOATest, TheListShowsTheCodesOfTheHighlightedBankByReferenceBank) {
  openCodesOf(2);
  EXPECT_EQ(top().title, "Codigos Ach");
  // Bank 02 got its code for reference 03 before the one for 01, so this order comes from the
  // sort. ACH-12 belongs to bank 01 and must not appear.
  EXPECT_EQ(shownColumn(control("?Browse:1"), 1), (Texts{"01", "03"}));
  // The row's consecutive rides along unseen.
  Texts first = control("?Browse:1").list->cells(0);
  // The size is asserted first because the next lines take three cells by iterator and read index
  // 3, which would run past the end of a shorter row.
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(Texts(first.begin(), first.begin() + 3), (Texts{"02", "01", "ACH-21"}));
  EXPECT_EQ(first[3], rows("SELECT CNSBCOA FROM BCOA WHERE BANCO = '02' AND BANCO_REF = '01'")[0][0]);
  EXPECT_FALSE(top().visible(control("?Select:2").number()));
  ui->press("?Close");
  ASSERT_EQ(top().procedure, "Kopa2:BrwBCO");
  EXPECT_EQ(bufferField("BCO:BANCO"), "02");
}

TEST_F(BCOATest, ABankWithoutCodesListsNoneAndInsertWritesACodeForItsOwnBankAsReference) {
  openCodesOf(3);
  EXPECT_TRUE(shownColumn(control("?Browse:1")).empty());
  ui->press("?Insert:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmBCOA");
  EXPECT_EQ(top().title, "Registro de Codigos ACH");
  EXPECT_EQ(control("?BCOA:BANCO").text, "03");
  EXPECT_TRUE(control("?BCOA:BANCO").readOnly);
  // Bank 03 exists, so the typed reference is accepted and the form stays on top. An unknown code
  // opens the bank selection list instead, as the next test shows with 09.
  ui->type("?BCOA:BANCO_REF", "03");
  EXPECT_EQ(top().procedure, "Kopa2:FrmBCOA");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwBCOA");
  EXPECT_EQ(shownColumn(control("?Browse:1"), 1), (Texts{"03"}));
  EXPECT_EQ(rows("SELECT BANCO, BANCO_REF, CDGACH FROM BCOA WHERE BANCO = '03'"), (std::vector<Texts>{{"03", "03", ""}}));
}

TEST_F(BCOATest, AfterReferenceLookupsTheListStillShowsTheCodesOfItsBank) {
  openCodesOf(2);
  ui->row("?Browse:1", 1);
  ui->press("?Change:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmBCOA");
  ui->type("?BCOA:BANCO_REF", "09");  // no such bank
  ASSERT_EQ(top().procedure, "Kopa2:SlcA_BCO");
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  EXPECT_EQ(control("?BCOA:BANCO_REF").text, "02");
  // This second lookup is closed without a choice, so the 02 picked before must survive. The
  // stored rows confirm it: 02/01/ACH-21 has become 02/02/ACH-22, and the other two are unchanged.
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "Kopa2:SlcA_BCO");
  ui->press("?Close");
  ui->type("?BCOA:CDGACH", "ACH-22");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwBCOA");
  EXPECT_EQ(bufferField("BCO:BANCO"), "02");
  EXPECT_EQ(shownColumn(control("?Browse:1"), 1), (Texts{"02", "03"}));
  EXPECT_EQ(stored(), (std::vector<Texts>{{"01", "02", "ACH-12"}, {"02", "02", "ACH-22"}, {"02", "03", "ACH-23"}}));
}

}  // namespace
