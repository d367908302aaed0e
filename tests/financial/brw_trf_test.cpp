// The transaction browse end to end: both lists, the sort tabs and their locators, the template
// lines of the highlighted transaction, "Distribución", select mode and the rights.
#include <procedure_test.h>

#include <kopa/cl/browse.h>
#include <kopa/data/database.h>
#include <kopa/testing/test_database.h>
#include <kopa/procedures.h>
#include <kopa/rt/display.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using namespace kopa;

// Rows are stored by SQL before the window opens, then a scripted display plays the user: it moves
// rows, types in locators and presses buttons. Moving the highlight in the transaction list
// "?Browse:1" loads the record into the TRF buffer and refills the line list "?List", so tests
// check the buffer, both lists and the stored rows. Derived fixtures add request, flag and rights
// cases. Rows count from 1 in ui->row and selectedRow, but from 0 in cells.
class BrwTRFTest : public kopa2::testing::ProcedureTest {
protected:
  void addTransaction(const std::string& company, const std::string& code, const std::string& description) {
    exec("INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) VALUES ('" + company + "', '" +
         code + "', '" + description + "', 0, 0)");
  }
  // The item number also serves as PRIORIDAD, so a transaction's lines have the same order by
  // either column.
  void addLine(const std::string& transaction, const std::string& imputation, int item, const std::string& distribute,
               const std::string& company = "01") {
    exec("INSERT INTO TRFI (COMPANIA, TRANSACCION, IMPUTACION, ITEM, PRIORIDAD, IND_DISTRIBUIR) VALUES ('" + company +
         "', '" + transaction + "', '" + imputation + "', " + std::to_string(item) + ", " + std::to_string(item) + ", '" +
         distribute + "')");
  }
  void addConcept(const std::string& code, const std::string& description, const std::string& company = "01") {
    exec("INSERT INTO IPF (COMPANIA, IMPUTACION, DESCRIPCION) VALUES ('" + company + "', '" + code + "', '" +
         description + "')");
  }

  ListModel& list(const std::string& name) {
    ListModel* l = control(name).list;
    // A control without a list model ends the test with its name instead of a null dereference.
    if (!l) throw std::runtime_error(name + " shows no rows");
    return *l;
  }
  // One column of the rows shown by a list.
  std::vector<std::string> column(const std::string& name, size_t col) {
    // These are the rows the list holds now, which for a long table is a page and not the whole
    // table.
    std::vector<std::string> out;
    ListModel& l = list(name);
    for (size_t r = 0; r < l.rowCount(); ++r) out.push_back(l.cells(r)[col]);
    return out;
  }
  std::vector<std::string> codes() { return column("?Browse:1", 0); }
  std::vector<std::string> concepts() { return column("?List", 0); }

  // T000 to T039: more than three pages.
  void fortyTransactions() {
    // Three digits with leading zeros make the text order of the codes the same as their numeric
    // order.
    for (int i = 0; i < 40; ++i) {
      char code[8];
      std::snprintf(code, sizeof code, "T%03d", i);
      addTransaction("01", code, "D");
    }
  }

  // By code the order is A, B, C and by description B, C, A, so a list sorted by the wrong column
  // shows at once.
  void threeTransactions() {
    addTransaction("01", "B", "Alfa");
    addTransaction("01", "C", "Beta");
    addTransaction("01", "A", "Gamma");
  }
};

using Codes = std::vector<std::string>;

TEST_F(BrwTRFTest, OpensOnTheFirstTabListingTheUsersCompanyByCode) {
  threeTransactions();
  // Without the company filter A0 would appear between A and B.
  addTransaction("02", "A0", "Otra compañía");
  open("KOPA2:BRWTRF");
  EXPECT_EQ(top().title, "Transacciones Financieras");
  EXPECT_EQ(codes(), (Codes{"A", "B", "C"}));
  EXPECT_EQ(list("?Browse:1").cells(0), (Codes{"A", "Gamma", "01", "01"}));
  EXPECT_EQ(list("?Browse:1").selectedRow(), 1);
  EXPECT_EQ(bufferField("TRF:TRANSACCION"), "A");
}

TEST_F(BrwTRFTest, SecondTabListsByDescriptionAndBackKeepsTheHighlightedRow) {
  threeTransactions();
  open("KOPA2:BRWTRF");
  ui->row("?Browse:1", 3);  // C Beta
  ui->tab("?CurrentTab", 2);
  EXPECT_EQ(column("?Browse:1", 1), (Codes{"Alfa", "Beta", "Gamma"}));
  // The highlight follows the record and not the row number: C is third by code but second by
  // description.
  EXPECT_EQ(list("?Browse:1").selectedRow(), 2);
  EXPECT_EQ(bufferField("TRF:TRANSACCION"), "C");
  ui->tab("?CurrentTab", 1);
  EXPECT_EQ(bufferField("TRF:TRANSACCION"), "C");
}

TEST_F(BrwTRFTest, EachTabHasItsOwnLocator) {
  // Codes rise from T000 to T190 while descriptions fall from "Desc 19" to "Desc 00", so the two
  // tabs list the same rows in opposite orders.
  for (int i = 0; i < 20; ++i) {
    char code[8], description[16];
    std::snprintf(code, sizeof code, "T%03d", i * 10);
    std::snprintf(description, sizeof description, "Desc %02d", 19 - i);
    addTransaction("01", code, description);
  }
  open("KOPA2:BRWTRF");
  // Part of a code is enough: the first code not below "T05" is T050.
  ui->type("?TRF:TRANSACCION", "T05");
  EXPECT_EQ(bufferField("TRF:TRANSACCION"), "T050");
  EXPECT_EQ(list("?Browse:1").cells(static_cast<size_t>(list("?Browse:1").selectedRow() - 1))[0], "T050");
  ui->tab("?CurrentTab", 2);
  ui->type("?TRF:DESCRIPCION", "Desc 03");
  EXPECT_EQ(bufferField("TRF:DESCRIPCION"), "Desc 03");
  // "Desc 03" was made with i = 16, since 19 - 16 = 3, and that row's code is 16 * 10 = T160.
  EXPECT_EQ(bufferField("TRF:TRANSACCION"), "T160");
}

TEST_F(BrwTRFTest, LocatorTextThatMatchesNothingGoesToTheNextRowOrTheEnd) {
  threeTransactions();
  open("KOPA2:BRWTRF");
  // "AZ" falls between A and B, so the next row is B; "ZZZ" is past C, so the highlight stays on
  // the last row.
  ui->type("?TRF:TRANSACCION", "AZ");
  EXPECT_EQ(bufferField("TRF:TRANSACCION"), "B");
  ui->type("?TRF:TRANSACCION", "ZZZ");
  EXPECT_EQ(bufferField("TRF:TRANSACCION"), "C");
  EXPECT_TRUE(ui->messages().empty());
}

struct SelectCase {
  int request;
  bool shown;
};
// GoogleTest finds this overload by the argument's type and uses it to name the parameter in its
// output.
void PrintTo(const SelectCase& c, std::ostream* os) { *os << "request " << c.request; }

class BrwTRFSelectTest : public BrwTRFTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(BrwTRFSelectTest, SelectButtonShowsOnlyInSelectMode) {
  threeTransactions();
  open("KOPA2:BRWTRF", GetParam().request);
  EXPECT_EQ(top().visible(top().number("?Select:2")), GetParam().shown);
}
// Request 0 would catch a button shown by default, and 6 one shown for any nonzero request.
INSTANTIATE_TEST_SUITE_P(Requests, BrwTRFSelectTest,
                         ::testing::Values(SelectCase{0, false}, SelectCase{4, true}, SelectCase{6, false}));

// The caller gets its choice through the TRF buffer, so the buffer must still hold row 2 after the
// window has closed.
TEST_F(BrwTRFTest, SelectLeavesTheHighlightedRowInTheBufferWithResponseCompleted) {
  threeTransactions();
  open("KOPA2:BRWTRF", SelectRequest);
  ui->row("?Browse:1", 2);
  ui->press("?Select:2");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("TRF:TRANSACCION"), "B");
  EXPECT_EQ(bufferField("TRF:DESCRIPCION"), "Alfa");
}

TEST_F(BrwTRFTest, EscClosesTheListAsItsCloseButtonDoesLeavingNoneChosen) {
  threeTransactions();
  open("KOPA2:BRWTRF", SelectRequest);
  // A row other than the first is highlighted, so that Esc is seen to cancel even after the user
  // has moved; the key goes to the locator entry, not to the list.
  ui->row("?Browse:1", 2);
  ui->key(EscKey, "?TRF:TRANSACCION");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CancelledResponse);
}

TEST_F(BrwTRFTest, SelectModeOpensOnTheCodeTheCallerPrimed) {
  fortyTransactions();
  // The lambda primes the buffer before the browse reads it. T031 lies well beyond the first page,
  // so landing there cannot come from the usual opening on the first row.
  open("KOPA2:BRWTRF", SelectRequest, [] {
    buffer("TRF").clear();
    field("TRF:COMPANIA") = "01";
    field("TRF:TRANSACCION") = "T031";
  });
  EXPECT_EQ(bufferField("TRF:TRANSACCION"), "T031");
  ui->close();
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CancelledResponse);
}

// The line with the unknown concept C9 must stay in the list with a blank description. Company
// 02's line has the same transaction and concept codes, so matching by transaction alone would
// show C1 twice under B. C has no lines, and its empty list shows that B's were taken away.
TEST_F(BrwTRFTest, TemplateLinesFollowTheHighlightedTransaction) {
  threeTransactions();
  addConcept("C1", "Concepto uno");
  addLine("A", "C1", 1, "0");
  addLine("A", "C9", 2, "0");  // no such concept
  addLine("B", "C1", 1, "0");
  addLine("B", "C1", 1, "0", "02");  // the same transaction code in another company
  open("KOPA2:BRWTRF");
  EXPECT_EQ(concepts(), (Codes{"C1", "C9"}));
  EXPECT_EQ(column("?List", 1), (Codes{"Concepto uno", ""}));
  ui->row("?Browse:1", 2);
  EXPECT_EQ(concepts(), (Codes{"C1"}));
  ui->row("?Browse:1", 3);
  EXPECT_TRUE(concepts().empty());
}

TEST_F(BrwTRFTest, AnEmptyListShowsNoRowsAndAnEmptyChildList) {
  open("KOPA2:BRWTRF");
  EXPECT_EQ(list("?Browse:1").rowCount(), 0u);
  EXPECT_EQ(list("?List").rowCount(), 0u);
  // Inserting needs no highlighted row, while changing and deleting do.
  EXPECT_TRUE(top().usable(top().number("?Insert:3")));
  EXPECT_FALSE(top().usable(top().number("?Change:3")));
  EXPECT_FALSE(top().usable(top().number("?Delete:3")));
}

struct DistributionCase {
  std::string flag;
  bool enabled;
};
// Quotes around the flag keep the blank case readable in the test output.
void PrintTo(const DistributionCase& c, std::ostream* os) { *os << "IND_DISTRIBUIR \"" << c.flag << "\""; }

class BrwTRFDistributionTest : public BrwTRFTest, public ::testing::WithParamInterface<DistributionCase> {};

TEST_P(BrwTRFDistributionTest, DistributionFollowsTheHighlightedLine) {
  addTransaction("01", "A", "Alfa");
  addLine("A", "C1", 1, "1");
  addLine("A", "C2", 2, GetParam().flag);
  open("KOPA2:BRWTRF");
  // The first line always allows distribution, so the button is known to be on before the move;
  // with flag "0" or blank, a state not refreshed on the second line would fail the test.
  ui->row("?List", 1);
  EXPECT_TRUE(top().usable(top().number("?Button10")));
  ui->row("?List", 2);
  EXPECT_EQ(top().usable(top().number("?Button10")), GetParam().enabled);
}
INSTANTIATE_TEST_SUITE_P(Flags, BrwTRFDistributionTest,
                         ::testing::Values(DistributionCase{"1", true}, DistributionCase{"0", false},
                                           DistributionCase{"", false}));

// "Distribución" and the line list's Insert need a line and a transaction: they follow the
// transaction list too, and a transaction without lines leaves nothing to distribute.
TEST_F(BrwTRFTest, DistributionFollowsTheHighlightedTransactionAndNeedsALine) {
  addTransaction("01", "A", "Alfa");
  addTransaction("01", "B", "Beta");
  addLine("A", "C1", 1, "1");
  open("KOPA2:BRWTRF");
  auto usable = [&](const char* name) { return top().usable(top().number(name)); };
  EXPECT_TRUE(usable("?Button10"));  // from the opening on
  // B has no lines: distribution goes off, but the line list's Insert stays on because there is a
  // transaction to add to.
  ui->row("?Browse:1", 2);
  EXPECT_TRUE(concepts().empty());
  EXPECT_FALSE(usable("?Button10"));
  EXPECT_TRUE(usable("?Insert"));
  ui->row("?Browse:1", 1);
  EXPECT_TRUE(usable("?Button10"));
  // The second half starts from empty tables, so the first window is closed before its rows go and
  // a new display takes over.
  ui->close();

  exec("DELETE FROM TRFI");
  exec("DELETE FROM TRF");
  ui = std::make_unique<ScriptedDisplay>();
  open("KOPA2:BRWTRF");
  EXPECT_FALSE(usable("?Button10"));
  EXPECT_FALSE(usable("?Insert"));
  // "?Insert:3" belongs to the transaction list and works with no rows, unlike "?Insert", which
  // needs a parent transaction.
  EXPECT_TRUE(usable("?Insert:3"));
  // Neither the list's Insert key nor its popup makes a line without a transaction.
  ui->key(BrowseClass::kInsertKey, "?List");
  EXPECT_EQ(top().procedure, "Kopa2:BrwTRF");
  EXPECT_TRUE(rows("SELECT * FROM TRFI").empty());
}

TEST_F(BrwTRFTest, DistributionAndTheLineButtonsOpenTheirProceduresOnTheHighlightedLine) {
  addTransaction("01", "A", "Alfa");
  addLine("A", "C1", 1, "0");
  addLine("A", "C2", 2, "1");
  open("KOPA2:BRWTRF", SelectRequest);
  ui->row("?List", 2);
  ui->press("?Button10");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRFP");
  // The called procedure works on the line left in the TRFI buffer, so the buffer must hold the
  // highlighted line and not the first one.
  EXPECT_EQ(bufferField("TRFI:IMPUTACION"), "C2");
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF");
  ui->row("?List", 1);
  ui->press("?Change");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRFI");
  EXPECT_EQ(bufferField("TRFI:IMPUTACION"), "C1");
  ui->press("?Cancel");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF");
  // Cancelling the form must leave the line list as it was.
  EXPECT_EQ(concepts(), (Codes{"C1", "C2"}));
}

TEST_F(BrwTRFTest, InsertOpensTheFormWithTheCompanyAndRepositionsOnTheNewRow) {
  for (int i = 0; i < 30; ++i) {
    char code[8];
    std::snprintf(code, sizeof code, "T%03d", i);
    addTransaction("01", code, "D");
  }
  open("KOPA2:BRWTRF");
  ui->press("?Insert:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRF");
  // The company is set before anything is typed; the user enters just the code and description.
  EXPECT_EQ(bufferField("TRF:COMPANIA"), "01");
  ui->type("?TRF:TRANSACCION", "T025X");
  ui->type("?TRF:DESCRIPCION", "Nueva");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF");
  // T025X sorts right after T025, beyond the first page, so the list has to read another page to
  // show and highlight it.
  EXPECT_EQ(bufferField("TRF:TRANSACCION"), "T025X");
  ListModel& l = list("?Browse:1");
  EXPECT_EQ(l.cells(static_cast<size_t>(l.selectedRow() - 1))[1], "Nueva");
  EXPECT_EQ(rows("SELECT COMPANIA FROM TRF WHERE TRANSACCION = 'T025X'")[0][0], "01");
}

TEST_F(BrwTRFTest, ChangeOpensTheFormOnTheHighlightedRowAndTheListShowsTheChange) {
  threeTransactions();
  open("KOPA2:BRWTRF");
  ui->row("?Browse:1", 2);
  ui->press("?Change:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRF");
  EXPECT_EQ(control("?TRF:TRANSACCION").text, "B");
  ui->type("?TRF:DESCRIPCION", "Alfa cambiada");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF");
  // The first tab sorts by code, so a new description changes the text in row 2 but not its place.
  EXPECT_EQ(column("?Browse:1", 1), (Codes{"Gamma", "Alfa cambiada", "Beta"}));
  EXPECT_EQ(list("?Browse:1").selectedRow(), 2);
}

TEST_F(BrwTRFTest, DeleteRemovesTheHighlightedRowAndMovesToTheNext) {
  threeTransactions();
  open("KOPA2:BRWTRF");
  ui->row("?Browse:1", 2);
  // The answer is queued before the press because the confirmation comes up while the press is
  // being handled.
  ui->answer(ButtonYes);
  ui->press("?Delete:3");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF");
  EXPECT_EQ(codes(), (Codes{"A", "C"}));
  // C moves up into the place of the deleted B, and the buffer must follow it.
  EXPECT_EQ(bufferField("TRF:TRANSACCION"), "C");
}

TEST_F(BrwTRFTest, ViewModeListsRowsButOffersNoUpdate) {
  threeTransactions();
  open("KOPA2:BRWTRF", ViewRequest);
  EXPECT_EQ(codes(), (Codes{"A", "B", "C"}));
  // Both presses are expected to do nothing: no form opens on top and the three rows remain.
  ui->press("?Insert:3");
  ui->press("?Change:3");
  EXPECT_EQ(top().procedure, "Kopa2:BrwTRF");
  EXPECT_EQ(rows("SELECT * FROM TRF").size(), 3u);
}

TEST_F(BrwTRFTest, CompanyCodesLongerThanTwoCharactersListOnlyThatCompany) {
  // All three companies begin with "01", so a comparison cut to two characters would list every
  // row. The company is set before the window opens, as the list is filled then.
  glo::CIAUSR().set("0100");
  addTransaction("0100", "A", "Mía");
  addTransaction("01", "B", "Prefijo igual");
  addTransaction("0199", "C", "Otra");
  open("KOPA2:BRWTRF");
  EXPECT_EQ(codes(), (Codes{"A"}));
  EXPECT_EQ(list("?Browse:1").cells(0)[2], "01");  // the column keeps its picture
}

TEST_F(BrwTRFTest, AListOfFiveHundredRowsReadsOnlyAPage) {
  std::string values;
  for (int i = 1; i <= 500; ++i) {
    char row[48];
    // A comma precedes each row but the first, so that one INSERT stores all 500.
    std::snprintf(row, sizeof row, "%s('01', 'T%04d', 'D', 0, 0)", i > 1 ? ", " : "", i);
    values += row;
  }
  exec("INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) VALUES " + values);
  ASSERT_EQ(rows("SELECT COUNT(*) FROM TRF")[0][0], "500");
  open("KOPA2:BRWTRF");
  auto* browse = dynamic_cast<BrowseClass*>(&list("?Browse:1"));
  ASSERT_NE(browse, nullptr);
  EXPECT_EQ(browse->rows(), browse->pageRows);
  EXPECT_LE(browse->rowsRead(), browse->pageRows);
  // This bound gives the other checks their meaning: with a page as large as the table, reading
  // every row would pass them too.
  EXPECT_LT(browse->pageRows, 50u);
  ui->type("?TRF:TRANSACCION", "T0400");
  EXPECT_EQ(bufferField("TRF:TRANSACCION"), "T0400");
  EXPECT_LE(browse->rows(), browse->pageRows);
  // With pages under 50 rows, three pages are fewer than 150, far below the 400 rows that a walk
  // from the top to T0400 would read.
  EXPECT_LT(browse->rowsRead(), 3 * browse->pageRows);
}

TEST_F(BrwTRFTest, PagingThroughTheTransactionsKeepsTheLinesOfTheHighlightedOne) {
  fortyTransactions();
  addLine("T012", "C12", 1, "0");
  addLine("T039", "C39", 1, "0");
  open("KOPA2:BRWTRF");
  ListModel& l = list("?Browse:1");
  ui->scroll("?Browse:1", EventKind::PageDown);
  // A page is 12 rows, so paging down from T000 reaches T012.
  EXPECT_EQ(bufferField("TRF:TRANSACCION"), "T012");
  EXPECT_EQ(concepts(), (Codes{"C12"}));
  EXPECT_EQ(l.rowCount(), 12u);
  ui->scroll("?Browse:1", EventKind::ScrollBottom);
  EXPECT_EQ(bufferField("TRF:TRANSACCION"), "T039");
  EXPECT_EQ(concepts(), (Codes{"C39"}));
  ui->scroll("?Browse:1", EventKind::ScrollUp);
  EXPECT_EQ(bufferField("TRF:TRANSACCION"), "T038");
  // T038 has no lines, so those of T039 must be cleared and not left showing.
  EXPECT_TRUE(concepts().empty());
}

// The scroll bar's thumb let go between the ends shows the rows it stands for by estimate: the
// codes taken as evenly spread between the first and the last.
TEST_F(BrwTRFTest, AThumbLetGoShowsTheRowsItStandsFor) {
  fortyTransactions();
  addLine("T020", "C20", 1, "0");
  open("KOPA2:BRWTRF");
  struct Case {
    int thousandths;
    // The first and last codes are 39 apart: 500 thousandths make 19.5, shown as T020; 250 make
    // 9.75, shown as T010; 100 make 3.9, shown as T004. The ends give T000 and T039 exactly.
    std::string highlighted;
  } cases[] = {{500, "T020"}, {250, "T010"}, {1000, "T039"}, {100, "T004"}, {0, "T000"}};
  for (const Case& c : cases) {
    ui->drag("?Browse:1", c.thousandths);
    EXPECT_EQ(bufferField("TRF:TRANSACCION"), c.highlighted) << c.thousandths;
  }
  // The loop ended on T000, so the thumb is dragged again to see that the lines follow a drag as
  // well.
  ui->drag("?Browse:1", 500);
  EXPECT_EQ(concepts(), (Codes{"C20"}));
}

// Each move of the list reads its page and the template lines of the transaction it highlights
// in one statement: one round trip to the server (and one for each line's concept description).
TEST_F(BrwTRFTest, EachMoveReadsThePageAndTheHighlightedTransactionsLinesInOneStatement) {
  if (!kopa::testing::onPostgres()) GTEST_SKIP() << "a round trip is PostgreSQL's; SQLite reads the two in one transaction";
  fortyTransactions();
  addLine("T012", "C12", 1, "0");
  addLine("T027", "C27", 1, "0");
  addLine("T027", "C28", 2, "0");
  open("KOPA2:BRWTRF");
  // The counter is read through onThread just before and just after the action, and the difference
  // is what the action sent.
  auto statements = [&](const std::function<void()>& act) {
    uint64_t before = 0, after = 0;
    onThread([&] { before = Database::statementsSent(); });
    act();
    onThread([&] { after = Database::statementsSent(); });
    return after - before;
  };
  // Each move made once before it is counted: a statement the list has not sent yet is
  // prepared on the server first.
  for (int pass = 1; pass <= 2; ++pass) {
    // Going to the top is left out of the count and gives both passes the same start, T000.
    ui->scroll("?Browse:1", EventKind::ScrollTop);
    // A braced list is evaluated from left to right, so the moves run as written: page down to
    // T012, locate T027, bottom at T039, then page up by 12 to T027 again.
    uint64_t moves[] = {statements([&] { ui->scroll("?Browse:1", EventKind::PageDown); }),
                        statements([&] { ui->type("?TRF:TRANSACCION", "T027"); }),
                        statements([&] { ui->scroll("?Browse:1", EventKind::ScrollBottom); }),
                        statements([&] { ui->scroll("?Browse:1", EventKind::PageUp); })};
    EXPECT_EQ(bufferField("TRF:TRANSACCION"), "T027");
    EXPECT_EQ(concepts(), (Codes{"C27", "C28"}));
    // The first pass just gets the statements prepared; its counts would include that extra work.
    if (pass == 1) continue;
    EXPECT_EQ(moves[0], 1u + 1u);  // T012's one line
    EXPECT_EQ(moves[1], 1u + 2u);  // T027's two
    EXPECT_EQ(moves[2], 1u);       // T039 has none
    EXPECT_EQ(moves[3], 1u + 2u);  // T027 again
  }
}

// Rights -----------------------------------------------------------------------------------

class BrwTRFRightsTest : public BrwTRFTest {
protected:
  // The rights vary on the browse alone. The form is granted everything, so whatever is refused
  // comes from the browse's own rights.
  void onlyRights(bool add, bool change, bool remove, bool view) {
    grant("Kopa2:BrwTRF", add, change, remove, view);
    waq55::grant("tester", "Kopa2:FrmTRF", true, true, true, true);
  }
  bool shown(const std::string& c) { return top().visible(top().number(c)); }
  // The cast to a reference throws if the list is not a BrowseClass, so a test cannot go on with
  // the wrong type.
  BrowseClass& browse(const std::string& list) { return dynamic_cast<BrowseClass&>(*control(list).list); }
};

TEST_F(BrwTRFRightsTest, AddRightOnlyHidesChangeAndDeleteOnEveryListAndRemovesThePopups) {
  onlyRights(true, false, false, false);
  threeTransactions();
  open("KOPA2:BRWTRF");
  for (const char* c : {"?Change:3", "?Delete:3", "?Change", "?Delete"}) EXPECT_FALSE(shown(c)) << c;
  EXPECT_TRUE(shown("?Insert:3"));
  EXPECT_TRUE(shown("?Insert"));
  for (const char* l : {"?Browse:1", "?List"}) {
    // A zero here means that the list has no such button to act through, so hiding the button also
    // takes the action from the list.
    EXPECT_EQ(browse(l).CHANGECONTROL, 0) << l;
    EXPECT_EQ(browse(l).DELETECONTROL, 0) << l;
    EXPECT_EQ(browse(l).POPUP, nullptr) << l;
  }
  // The keyboard must not get round the hidden button: the delete key opens nothing.
  ui->key(BrowseClass::kDeleteKey, "?Browse:1");
  EXPECT_EQ(top().procedure, "Kopa2:BrwTRF");
  ui->press("?Insert:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRF");
  ui->type("?TRF:TRANSACCION", "N");
  ui->press("?OK");
  EXPECT_EQ(codes(), (Codes{"A", "B", "C", "N"}));
}

// With no right granted, the buttons show and the forms open, but OK stores nothing. Change and
// Insert are both tried: B keeps the description "Alfa", and N is never added.
TEST_F(BrwTRFRightsTest, NoFlagAtAllKeepsTheButtonsButOpensTheFormsInViewMode) {
  onlyRights(false, false, false, false);
  // The procedure itself is allowed, with none of the four rights.
  waq55::grant("tester", "Kopa2:BrwTRF", false, false, false, false, true);
  threeTransactions();
  open("KOPA2:BRWTRF");
  for (const char* c : {"?Insert:3", "?Change:3", "?Delete:3", "?Insert", "?Change", "?Delete"}) EXPECT_TRUE(shown(c)) << c;
  EXPECT_EQ(browse("?Browse:1").POPUP, nullptr);
  EXPECT_EQ(browse("?List").POPUP, nullptr);
  ui->row("?Browse:1", 2);
  ui->press("?Change:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRF");
  ui->type("?TRF:DESCRIPCION", "No se guarda");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF");
  EXPECT_EQ(rows("SELECT DESCRIPCION FROM TRF WHERE TRANSACCION = 'B'")[0][0], "Alfa");
  ui->press("?Insert:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRF");
  ui->type("?TRF:TRANSACCION", "N");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF");
  EXPECT_EQ(codes(), (Codes{"A", "B", "C"}));
}

// The hidden button is the line list's, yet the transaction list loses its change action and its
// popup too. "?Change:3" stays visible but opens no form, while inserting keeps its button.
TEST_F(BrwTRFRightsTest, AChangeButtonHiddenByControlRightsTurnsChangeOffOnEveryList) {
  waq55::setControlAnswer("", "Kopa2:BrwTRF", "?Change", "1 ");
  threeTransactions();
  open("KOPA2:BRWTRF");
  EXPECT_FALSE(shown("?Change"));
  EXPECT_TRUE(shown("?Change:3"));
  EXPECT_EQ(browse("?Browse:1").CHANGECONTROL, 0);
  EXPECT_EQ(browse("?List").CHANGECONTROL, 0);
  EXPECT_NE(browse("?Browse:1").INSERTCONTROL, 0);
  EXPECT_EQ(browse("?Browse:1").POPUP, nullptr);
  ui->press("?Change:3");
  EXPECT_EQ(top().procedure, "Kopa2:BrwTRF");
}

}  // namespace
