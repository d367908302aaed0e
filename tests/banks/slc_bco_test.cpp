// The bank list end to end: an account picked through its bank and branch, left in the BCT
// buffer with its bank and branch; closing picks nothing; the locator; view mode.
#include "bank_rows.h"

#include <procedure_test.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing::bank_hierarchy;
using kopa2::testing::shownColumn;

using Texts = std::vector<std::string>;

class SlcBCOTest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    // Branch 02 of bank 01 has two accounts and the other branches one each, so the account list
    // shows which branch is highlighted.
    addBank("01", "Banco Uno", "7.3", "ACH01");
    addBank("02", "Banco Dos");
    addBranch("01", "01", "Centro");
    addBranch("01", "02", "Norte");
    addBranch("02", "01", "Sur");
    addAccount("01", "01", "999");
    addAccount("01", "02", "123", "Ana");
    addAccount("01", "02", "456", "Luis");
    addAccount("02", "01", "777");
  }
  // The caller's own account, primed for its fetch before it opens the list.
  void openToPick(int request = SelectRequest) {
    // The buffer starts on account 777 of bank 02, so a test can tell a pick from a value that was
    // there before.
    open("KOPA2:SLCBCO", request, [] {
      buffer("BCT").clear();
      field("BCT:BANCO") = "02";
      field("BCT:SUCURSAL") = "01";
      field("BCT:CTA_BCO") = "777";
    });
  }
  bool shown(const std::string& name) { return top().visible(control(name).number()); }
};

TEST_F(SlcBCOTest, TheChosenAccountIsLeftWithItsBankAndBranch) {
  openToPick();
  EXPECT_EQ(top().title, "Consultar Bancos");
  EXPECT_EQ(control("?Browse:1").list->cells(0), (Texts{"01", "Banco Uno", "ACH01"}));
  // The order matters: the bank decides which branches are listed, and the branch decides which
  // accounts are. Row 2 of the branches is Norte, with accounts 123 and 456.
  ui->row("?Browse:1", 1);
  ui->row("?List", 2);
  EXPECT_EQ(shownColumn(control("?List:2")), (Texts{"123", "456"}));
  ui->row("?List:2", 1);
  ui->press("?Select:2");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  // The three parts of the primed key, 02, 01 and 777, must all be replaced by those of the pick.
  EXPECT_EQ(bufferField("BCT:BANCO"), "01");
  EXPECT_EQ(bufferField("BCT:SUCURSAL"), "02");
  EXPECT_EQ(bufferField("BCT:CTA_BCO"), "123");
  // The bank and branch buffers must also stand on the parents of the chosen account.
  EXPECT_EQ(bufferField("BCO:BANCO"), "01");
  EXPECT_EQ(bufferField("BCU:SUCURSAL"), "02");
}

TEST_F(SlcBCOTest, SalirAnswersCancelled) {
  openToPick();
  ui->press("?Close");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CancelledResponse);
}

TEST_F(SlcBCOTest, TypingABankCodePositionsTheBanksAndTheirBranchesFollow) {
  openToPick();
  ui->type("?BCO:BANCO", "02");
  EXPECT_EQ(bufferField("BCO:BANCO"), "02");
  // Account 777 belongs to branch 01 of bank 02, so moving the bank by its code has refreshed the
  // lists below it.
  EXPECT_EQ(shownColumn(control("?List:2")), (Texts{"777"}));
}

TEST_F(SlcBCOTest, OpenedToViewItOffersNoSelectionAndOnlyCloses) {
  openToPick(ViewRequest);
  // Without the button there is no way to pick, and closing answers as a cancel.
  EXPECT_FALSE(shown("?Select:2"));
  ui->press("?Close");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CancelledResponse);
}

TEST_F(SlcBCOTest, OpenedFromTheMenuItHidesItsSelectButton) {
  // No request is passed here, unlike in the other tests, and the button must be hidden in this
  // case too.
  open("KOPA2:SLCBCO");
  EXPECT_FALSE(shown("?Select:2"));
  ui->press("?Close");
}

}  // namespace
