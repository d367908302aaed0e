// The deferral-transaction browse end to end: the company's transactions in three orders with
// their locators, the template lines of the highlighted one, select mode and the forms it opens.
#include "deferral_rows.h"

#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;

class BrwTRDTest : public kopa2::testing::DeferralTest {
protected:
  // Each field gives a different order: A, B, C by code, then B, A, C by description and C, A, B
  // by policy. None is the insertion order, so a tab that sorts by the wrong field is noticed.
  void threeTransactions() {
    addTransaction("B", "Alfa", "P3");
    addTransaction("C", "Gamma", "P1");
    addTransaction("A", "Beta", "P2");
  }
  Texts codes() { return column("?Browse:1", 0); }
  Texts lineConcepts() { return column("?List", 0); }
};

TEST_F(BrwTRDTest, ListsOnlyTheUsersCompanyInTransactionOrder) {
  threeTransactions();
  // Sorts between A and B, where a row of another company would be easy to see.
  addTransaction("A0", "Otra compañía", "P", "02");
  open("KOPA2:BRWTRD");
  EXPECT_EQ(top().title, "Transacciones de Diferidos");
  EXPECT_EQ(codes(), (Texts{"A", "B", "C"}));
  EXPECT_EQ(list("?Browse:1").cells(0), (Texts{"A", "Beta", "P2", "01"}));
}

TEST_F(BrwTRDTest, EachTabOrdersAndLocatesByItsOwnField) {
  threeTransactions();
  struct Case {
    int tab;
    size_t sortColumn;
    Texts order;
    std::string typed, locatedCode;
  };
  // Each text typed locates in its own way. "AB" falls between A and B and stops at B; "Bz" sorts
  // after Beta and moves on to Gamma, code C; "P2" matches exactly and finds A.
  const Case cases[] = {{1, 0, {"A", "B", "C"}, "AB", "B"},
                        {2, 1, {"Alfa", "Beta", "Gamma"}, "Bz", "C"},
                        {3, 2, {"P1", "P2", "P3"}, "P2", "A"}};
  open("KOPA2:BRWTRD");
  // Tabs count from 1, so the first element is a filler that no case uses.
  const char* locators[] = {"", "?TRD:TRANSACCION", "?TRD:DESCRIPCION", "?TRD:POLCONTABLE"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    ui->tab("?CurrentTab", c.tab);
    EXPECT_EQ(column("?Browse:1", c.sortColumn), c.order);
    ui->type(locators[c.tab], c.typed);
    EXPECT_EQ(bufferField("TRD:TRANSACCION"), c.locatedCode);
  }
}

TEST_F(BrwTRDTest, TheLinesFollowTheHighlightedTransactionOrderedByConcept) {
  threeTransactions();
  // The items run against the concept order: ZETA is item 1 and ALFA item 2, so a list ordered by
  // item would come out reversed.
  addLine({.transaction = "A", .conceptCode = "ZETA", .item = 1});
  addLine({.transaction = "A", .conceptCode = "ALFA", .item = 2});
  addLine({.transaction = "B", .conceptCode = "BETA", .item = 1});
  // Same transaction code under another company; it must not appear among the lines of B.
  addLine({.transaction = "B", .conceptCode = "OTRA", .item = 2, .company = "02"});
  open("KOPA2:BRWTRD");
  EXPECT_EQ(lineConcepts(), (Texts{"ALFA", "ZETA"}));
  // Priority and item are right-aligned to seven characters, so 2 becomes six blanks and the
  // digit. The text has to match with its blanks.
  EXPECT_EQ(list("?List").cells(0), (Texts{"ALFA", "      1", "      2", "CxP", "DB", "0", "01", "A"}));
  ui->row("?Browse:1", 2);
  EXPECT_EQ(lineConcepts(), (Texts{"BETA"}));
  ui->row("?Browse:1", 3);
  EXPECT_TRUE(lineConcepts().empty());
}

TEST_F(BrwTRDTest, TypingOnTheLinesPositionsOnTheirConcept) {
  addTransaction("A", "Beta");
  // The first letter's character code serves as the item number, giving 65, 77 and 90 in ASCII: a
  // different item for each line without a counter.
  for (const char* c : {"ALFA", "MEDIO", "ZETA"}) addLine({.transaction = "A", .conceptCode = c, .item = c[0]});
  open("KOPA2:BRWTRD");
  ui->key('M', "?List");
  EXPECT_EQ(bufferField("TRDI:CPTODFR"), "MEDIO");
  ui->key('Z', "?List");
  EXPECT_EQ(bufferField("TRDI:CPTODFR"), "ZETA");
}

TEST_F(BrwTRDTest, AnEmptyListHasNoLines) {
  open("KOPA2:BRWTRD");
  // With nothing highlighted, the line list must also come out empty rather than fail.
  EXPECT_EQ(list("?Browse:1").rowCount(), 0u);
  EXPECT_EQ(list("?List").rowCount(), 0u);
}

TEST_F(BrwTRDTest, SelectModeShowsTheSelectButtonAndLeavesThePickInTheBuffer) {
  threeTransactions();
  // A view request counts as outside select mode just as 0 does. The cast gives both elements the
  // same type, which the braced list in the loop needs.
  for (int request : {0, static_cast<int>(ViewRequest)}) {
    SCOPED_TRACE(request);
    ui = std::make_unique<ScriptedDisplay>();
    open("KOPA2:BRWTRD", request);
    EXPECT_FALSE(shown("?Select:2"));
    ui->close();
  }
  // Starts on a new display, so the check for the button cannot see the windows opened in the
  // loop.
  ui = std::make_unique<ScriptedDisplay>();
  open("KOPA2:BRWTRD", SelectRequest);
  ASSERT_TRUE(shown("?Select:2"));
  ui->row("?Browse:1", 3);
  ui->press("?Select:2");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("TRD:TRANSACCION"), "C");
}

TEST_F(BrwTRDTest, InsertOpensTheTransactionFormAndTheListShowsTheNewRow) {
  threeTransactions();
  // The transactions above only name their policies; this stores P1 itself, so that the form has a
  // policy to accept.
  addPolicy("P1");
  open("KOPA2:BRWTRD");
  ui->press("?Insert:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRD");
  ui->type("?TRD:TRANSACCION", "AB");
  ui->type("?TRD:DESCRIPCION", "Nueva");
  ui->type("?TRD:POLCONTABLE", "P1");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRD");
  EXPECT_EQ(codes(), (Texts{"A", "AB", "B", "C"}));
  // After the form closes, the highlight must be on the new row and not on the one that was
  // highlighted before the insert.
  EXPECT_EQ(bufferField("TRD:TRANSACCION"), "AB");
  // The company was never typed in the form, so 01 has to be filled in for the new row.
  EXPECT_EQ(rows("SELECT COMPANIA FROM TRD WHERE TRANSACCION = 'AB'")[0][0], "01");
}

TEST_F(BrwTRDTest, TheLineButtonsOpenTheLineFormOnTheHighlightedTransaction) {
  threeTransactions();
  // Change needs a line to act on, and B is the second row, so the form must follow the highlight
  // and not the first transaction.
  addLine({.transaction = "B", .conceptCode = "BETA", .item = 1});
  open("KOPA2:BRWTRD");
  ui->row("?Browse:1", 2);
  ui->press("?Change");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRDI");
  EXPECT_EQ(bufferField("TRDI:CPTODFR"), "BETA");
  EXPECT_EQ(text("?TRD:TRANSACCION"), "B");
  ui->press("?Cancel");
  ui->press("?Insert");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRDI");
  // Insert must prime the new line with the highlighted transaction and its company, even right
  // after a cancelled change.
  EXPECT_EQ(bufferField("TRDI:TRANSACCION"), "B");
  EXPECT_EQ(bufferField("TRDI:COMPANIA"), "01");
  ui->press("?Cancel");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRD");
}

TEST_F(BrwTRDTest, WithoutAddRightTheInsertButtonsAreHidden) {
  // The first flag withholds the right to add. It has to hide two buttons, the one of the
  // transactions and the one of their lines, and leave change and delete in view.
  grant("Kopa2:BrwTRD", false, true, true, false);
  threeTransactions();
  open("KOPA2:BRWTRD");
  EXPECT_FALSE(shown("?Insert:3"));
  EXPECT_FALSE(shown("?Insert"));
  EXPECT_TRUE(shown("?Change:3"));
  EXPECT_TRUE(shown("?Delete"));
}

}  // namespace
