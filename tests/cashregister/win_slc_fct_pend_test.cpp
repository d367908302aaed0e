// The pending-invoice query end to end: which invoices of both sources it lists, their order,
// columns and totals, the third party shown, the search by number and a refused statement.
#include "cash_rows.h"

#include <kopa/data/database.h>
#include <kopa/rt/date.h>
#include <kopa/rt/display.h>
#include <kopa/rt/picture.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using kopa2::testing::addRow;
using kopa2::testing::shownColumn;
using kopa2::testing::Texts;

// A receivable row that is pending as it stands: class C, company 01, no state and a balance of
// 100. A test names only the fields that matter to it, so an invoice missing from the list is
// missing because of those fields.
struct Receivable {
  std::string cns, number;
  double total = 100, paid = 0;
  int64_t date = 80000, due = 80030;
  std::string party = "900100", company = "01", cls = "C", state = "";
};

// The register's counterpart, also pending by default. Its date is a text because the field may
// hold a day number or a written date such as 20190315, and it has neither a company nor a due
// date.
struct RegisterInvoice {
  int cns = 1;
  std::string number;
  double total = 100, paid = 0;
  std::string date = "80000";
  std::string party = "900100", annulled = "";
};

// Positions in the list's rows, counted from zero; column 1, which has no name here, shows the
// invoice's cns.
constexpr size_t kNumber = 2, kDate = 3, kDue = 4, kValue = 5, kPaid = 6, kBalance = 7, kOrigin = 8;

// Tests the query that lists the unpaid invoices of one third party from two tables, FCT for
// receivables and FACJ for cash registers. A test adds rows with the two add overloads, opens the
// window through query, which hands over the third party as a parameter, and then reads the list
// by column or a total by its control name. Rows must be added before query, since the list is
// checked as it was loaded on opening.
class WinSlcFCTPendTest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    addRow("PRO", {{"PRO:IDTERCERO", "900100"}, {"PRO:RAZONSOCIAL", "Comercial Andina"}});
  }
  void add(const Receivable& r) {
    addRow("FCT", {{"FCT:CNS", r.cns},
                   {"FCT:COMPANIA", r.company},
                   {"FCT:CLASE", r.cls},
                   {"FCT:N_FACTURA", r.number},
                   {"FCT:IDTERCERO", r.party},
                   {"FCT:FECHA", std::to_string(r.date)},
                   {"FCT:VENCIMIENTO", std::to_string(r.due)},
                   {"FCT:VR_TOTAL", numberText(r.total)},
                   {"FCT:ACUM_PAG", numberText(r.paid)},
                   {"FCT:ESTADO", r.state}});
  }
  void add(const RegisterInvoice& r) {
    addRow("FACJ", {{"FACJ:CNS", std::to_string(r.cns)},
                    {"FACJ:FACTURA", r.number},
                    {"FACJ:IDTERCERO", r.party},
                    {"FACJ:FECHA", r.date},
                    {"FACJ:TOTAL_FRA", numberText(r.total)},
                    {"FACJ:VALOR_PAGADO", numberText(r.paid)},
                    {"FACJ:ANULADO", r.annulled}});
  }
  void query(const std::string& party = "900100") { open("KOPA2:WINSLCFCTPEND", 0, {}, {party}); }
  Texts column(size_t c) { return shownColumn(control("?LIST1"), c); }
  // Amounts are shown right-aligned, so the blanks on both sides are removed before comparing; a
  // control with nothing but blanks gives an empty text.
  std::string shown(const std::string& name) {
    std::string t = control(name).text;
    size_t b = t.find_first_not_of(' ');
    return b == std::string::npos ? "" : clip(t.substr(b));
  }
  static std::string day(int64_t n) { return formatDate(n, Picture::parse("@d6.")); }
  // The row is counted from 1, as the expected rows of the search test are.
  int selected() { return control("?LIST1").list->selectedRow(); }
};

TEST_F(WinSlcFCTPendTest, ListsOnlyTheInvoicesWithABalanceOfBothSources) {
  // Of the receivables only A-1 qualifies. The others each break one condition: paid in full,
  // overpaid, state A, class P, another company, another third party. A-3 has a balance of -50, so
  // the balance must be above zero and not merely different from it.
  add(Receivable{.cns = "R1", .number = "A-1"});
  add(Receivable{.cns = "R2", .number = "A-2", .total = 100, .paid = 100});
  add(Receivable{.cns = "R3", .number = "A-3", .total = 100, .paid = 150});
  add(Receivable{.cns = "R4", .number = "A-4", .state = "A"});
  add(Receivable{.cns = "R5", .number = "A-5", .cls = "P"});
  add(Receivable{.cns = "R6", .number = "A-6", .company = "02"});
  add(Receivable{.cns = "R7", .number = "A-7", .party = "800200"});
  // The same holds for the register invoices: B-2 is paid, B-3 annulled and B-4 belongs to another
  // third party.
  add(RegisterInvoice{.cns = 1, .number = "B-1"});
  add(RegisterInvoice{.cns = 2, .number = "B-2", .total = 50, .paid = 50});
  add(RegisterInvoice{.cns = 3, .number = "B-3", .annulled = "S"});
  add(RegisterInvoice{.cns = 4, .number = "B-4", .party = "800200"});
  query();
  EXPECT_EQ(top().title, "Consulta de Facturación Pendiente");
  EXPECT_EQ(column(kNumber), (Texts{"A-1", "B-1"}));
  EXPECT_EQ(column(kOrigin), (Texts{"Cuentas x Cobrar", "Caja"}));
}

TEST_F(WinSlcFCTPendTest, RegisterInvoicesDoNotDependOnTheUsersCompany) {
  add(Receivable{.cns = "R1", .number = "A-1"});
  add(RegisterInvoice{.cns = 1, .number = "B-1"});
  // Changing the user's company drops the receivable of company 01, while the register invoice
  // stays.
  glo::CIAUSR().set("02");
  query();
  EXPECT_EQ(column(kNumber), (Texts{"B-1"}));
}

TEST_F(WinSlcFCTPendTest, RowsOfBothSourcesAreMergedByNumberThenDateAndShowTheirColumns) {
  // Both sources have an F-20, and the register's, dated 80001, must come before the receivable's,
  // dated 80010. Rows simply appended source by source would leave F-15 and that F-20 after the
  // receivables.
  add(Receivable{.cns = "R1", .number = "F-20", .total = 300, .paid = 100, .date = 80010, .due = 80040});
  add(Receivable{.cns = "R2", .number = "F-10", .total = 200, .paid = 0, .date = 80005});
  add(RegisterInvoice{.cns = 7, .number = "F-20", .total = 80, .paid = 30, .date = "80001"});
  add(RegisterInvoice{.cns = 8, .number = "F-15", .total = 40, .paid = 0, .date = "20190315"});
  query();
  auto r = kopa2::testing::shownRows(control("?LIST1"));
  // An ASSERT, because the lines below index rows up to r[3].
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(column(kNumber), (Texts{"F-10", "F-15", "F-20", "F-20"}));
  EXPECT_EQ(column(1), (Texts{"R2", "8", "7", "R1"}));
  // A register invoice shows its date and no due date.
  EXPECT_EQ(r[2][kDate], day(80001));
  EXPECT_EQ(clip(r[2][kDue]), "");
  EXPECT_EQ(r[1][kDate], day(dayNumber(2019, 3, 15)));
  EXPECT_EQ(r[3][kDate], day(80010));
  EXPECT_EQ(r[3][kDue], day(80040));
  // The amounts are trimmed by hand as they come from list cells; the balance is 300 less 100
  // paid.
  EXPECT_EQ(clip(r[3][kValue]).substr(clip(r[3][kValue]).find_first_not_of(' ')), "300.00");
  EXPECT_EQ(clip(r[3][kBalance]).substr(clip(r[3][kBalance]).find_first_not_of(' ')), "200.00");
  EXPECT_EQ(clip(r[2][kPaid]).substr(clip(r[2][kPaid]).find_first_not_of(' ')), "30.00");
}

TEST_F(WinSlcFCTPendTest, TheTotalsAddUpBothSources) {
  add(Receivable{.cns = "R1", .number = "A-1", .total = 1000.5, .paid = 200.25});
  add(Receivable{.cns = "R2", .number = "A-2", .total = 300, .paid = 0});
  add(RegisterInvoice{.cns = 1, .number = "B-1", .total = 1500, .paid = 499.75});
  query();
  // 1000.50 + 300 + 1500 gives 2,800.50 and 200.25 + 0 + 499.75 gives 700.00, which leaves a
  // balance of 2,100.50. The cents are chosen so that a total that left out either source, or
  // dropped decimals, would differ.
  EXPECT_EQ(shown("?LOC:TOTAL_VALOR"), "2,800.50");
  EXPECT_EQ(shown("?LOC:TOTAL_PAGADO"), "700.00");
  EXPECT_EQ(shown("?LOC:TOTAL_SALDO"), "2,100.50");
}

TEST_F(WinSlcFCTPendTest, NoPendingInvoicesShowAnEmptyListAndZeroTotals) {
  // Without invoices the totals must read 0.00 rather than blank, and the third party is still
  // shown.
  query();
  EXPECT_TRUE(column(kNumber).empty());
  EXPECT_EQ(shown("?LOC:TOTAL_VALOR"), "0.00");
  EXPECT_EQ(shown("?LOC:TOTAL_SALDO"), "0.00");
  EXPECT_EQ(shown("?PRO:RAZONSOCIAL"), "Comercial Andina");
  ui->press("?Close");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CancelledResponse);
}

TEST_F(WinSlcFCTPendTest, AThirdPartyNotOnFileShowsBlankButItsInvoicesAreListed) {
  // 555 has an invoice but no PRO row: the invoices are found by the identifier passed in, not
  // through the third party's record.
  add(Receivable{.cns = "R1", .number = "A-1", .party = "555"});
  query("555");
  EXPECT_EQ(shown("?PRO:IDTERCERO"), "");
  EXPECT_EQ(shown("?PRO:RAZONSOCIAL"), "");
  EXPECT_EQ(column(kNumber), (Texts{"A-1"}));
}

TEST_F(WinSlcFCTPendTest, AnIdentifierLongerThanTwentyCharactersIsCutToTwenty) {
  const std::string party = "12345678901234567890";
  addRow("PRO", {{"PRO:IDTERCERO", party}, {"PRO:RAZONSOCIAL", "Largo"}});
  add(Receivable{.cns = "R1", .number = "A-1", .party = party});
  add(RegisterInvoice{.cns = 1, .number = "B-1", .party = party});
  // Twenty-three characters are passed and the last three are dropped, so the third party and the
  // invoices of both sources are found under the twenty that remain.
  query(party + "XYZ");
  EXPECT_EQ(shown("?PRO:RAZONSOCIAL"), "Largo");
  EXPECT_EQ(column(kNumber), (Texts{"A-1", "B-1"}));
}

TEST_F(WinSlcFCTPendTest, ANumberThatBeginsWithTheTextWinsOverAnEarlierOneThatContainsIt) {
  add(Receivable{.cns = "R1", .number = "1AB"});
  add(Receivable{.cns = "R2", .number = "AB2"});
  add(Receivable{.cns = "R3", .number = "C3"});
  query();
  ASSERT_EQ(column(kNumber), (Texts{"1AB", "AB2", "C3"}));
  ui->type("?LOC:FACTURA", "ab");
  EXPECT_EQ(top().focus(), top().number("?LIST1"));
  struct Case {
    std::string text;
    int row;
  };
  // The cases share one window, so the order matters. "ab" picks AB2, which begins with it, over
  // the earlier 1AB; no number begins with "b", so the first that contains it, 1AB, is taken. "zz"
  // and the empty text find nothing and stay on row 3, where "c3" left the selection.
  for (const Case& c : {Case{"ab", 2}, Case{"b", 1}, Case{"c3", 3}, Case{"zz", 3}, Case{"", 3}}) {
    SCOPED_TRACE(c.text);
    ui->type("?LOC:FACTURA", c.text);
    EXPECT_EQ(selected(), c.row);
  }
}

TEST_F(WinSlcFCTPendTest, ARefusedStatementRaisesTheStopPromptAndTheOtherSourceIsStillListed) {
  add(RegisterInvoice{.cns = 1, .number = "B-1"});
  // Renaming the table makes the statement on FCT fail while the one on FACJ still works.
  exec("ALTER TABLE FCT RENAME TO FCT_APARTE");
  // The destructor puts the table back even when an ASSERT below returns early; otherwise FCT
  // would stay renamed for whatever uses the database next.
  struct Restore {
    ~Restore() { Database::execute("ALTER TABLE FCT_APARTE RENAME TO FCT"); }
  } restore;
  query();
  ASSERT_FALSE(ui->messages().empty());
  EXPECT_TRUE(ui->messages().front().isStop);
  // The message must name the table that failed; it is compared in upper case so that the spelling
  // of the database's message does not matter.
  EXPECT_NE(upper(ui->messages().front().request.text).find("FCT"), std::string::npos);
  EXPECT_EQ(column(kNumber), (Texts{"B-1"}));
}

TEST_F(WinSlcFCTPendTest, AUserWhoMayNotRunTheQueryGetsNoWindow) {
  add(Receivable{.cns = "R1", .number = "A-1"});
  // With all four flags false the procedure ends before showing a window, and the caller gets the
  // same response as after a cancel.
  waq55::grant("tester", "*", false, false, false, false);
  query();
  EXPECT_TRUE(closed());
  EXPECT_EQ(response(), CancelledResponse);
}

TEST_F(WinSlcFCTPendTest, ARightsAnswerHidesTheSearchEntryAndTheListStillLoads) {
  add(Receivable{.cns = "R1", .number = "A-1"});
  // The answer is kept by group, procedure and control, so the user's group has to be the CAJ it
  // is set for.
  waq::GRUPO().set("CAJ");
  waq55::setControlAnswer("CAJ", "Kopa2:WinSlcFCTPend", "?LOC:FACTURA", "1 ");
  waq55::setControlRights("Kopa2:WinSlcFCTPend", true);
  query();
  EXPECT_FALSE(top().visible(top().number("?LOC:FACTURA")));
  EXPECT_TRUE(top().visible(top().number("?Close")));
  // Hiding the search entry must not disturb the loading of the list or hide other controls such
  // as Close.
  EXPECT_EQ(column(kNumber), (Texts{"A-1"}));
}

}  // namespace
