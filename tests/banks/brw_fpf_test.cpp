// The payment-form browses end to end: each lists its own source only, the loan list names the
// kind of each form, a refused source filter lists nothing, select mode hands the row over, and
// the financial list inserts through its form.
#include "fpf_rows.h"

#include <procedure_test.h>

#include <kopa/data/database.h>
#include <kopa/data/globals.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;
using Texts = std::vector<std::string>;

// One browse under test: the name it is opened by, the procedure name its window reports, its
// title and the source letter its rows must have.
struct Member {
  std::string exported, procedure, title, source;
};
// The letter can't be read off the name: the _G browse lists source N, and the one without a
// suffix lists F.
const Member kMembers[] = {
    {"KOPA2:BRWFPF", "Kopa2:BrwFPF", "Formas de Pago Financieras", "F"},
    {"KOPA2:BRWFPF_D", "Kopa2:BrwFPF_D", "Formas de Pago de Liquidaciones Definitivas", "D"},
    {"KOPA2:BRWFPF_P", "Kopa2:BrwFPF_P", "Registro de Formas de Pago de Prestamos", "P"},
    {"KOPA2:BRWFPF_G", "Kopa2:BrwFPF_G", "Registro Formas de Pago de Nomina", "N"},
};

class BrwFPFTest : public ProcedureTest {
protected:
  // Each source gets its form 2 before its form 1, so the order by code can't come from insertion.
  void SetUp() override {
    ProcedureTest::SetUp();
    // Two of each source, and one with a blank and one with a foreign source letter.
    for (const char* source : {"F", "D", "P", "N"})
      for (const char* n : {"2", "1"}) addPaymentForm(std::string(source) + n, source);
    // These two belong to none of the four lists. B1 shows that a blank source is not taken as
    // matching every list, X1 that an unknown letter is left out.
    addPaymentForm("B1", "");
    addPaymentForm("X1", "X");
  }
  Texts codes() { return shownColumn(control("?Browse:1")); }
};

TEST_F(BrwFPFTest, EachSourceListsItsOwnFormsByCode) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.exported);
    ui = std::make_unique<ScriptedDisplay>();
    open(m.exported);
    EXPECT_EQ(top().procedure, m.procedure);
    EXPECT_EQ(top().title, m.title);
    // The codes are built from the source letter, so for D the list must be exactly D1 and D2 out
    // of the ten stored forms.
    EXPECT_EQ(codes(), (Texts{m.source + "1", m.source + "2"}));
    ui->close();
    EXPECT_EQ(response(), CancelledResponse);
  }
}

TEST_F(BrwFPFTest, AFilterTheDatabaseRefusesIsReportedAndListsNothing) {
  // With the column renamed, a filter on FUENTE names something the database doesn't know, which
  // makes the query fail without touching the browse.
  exec("ALTER TABLE FPF RENAME COLUMN FUENTE TO FUENTE_APARTE");
  // The destructor puts the column name back even when an ASSERT leaves the test early. Without
  // it, later work on the same table would fail as well.
  struct Restore {
    ~Restore() { Database::execute("ALTER TABLE FPF RENAME COLUMN FUENTE_APARTE TO FUENTE"); }
  } restore;
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.exported);
    ui = std::make_unique<ScriptedDisplay>();
    open(m.exported);
    // Asserted because front() on an empty list of messages is undefined. The text is put in upper
    // case before the search, so the database may report the name in either case.
    ASSERT_FALSE(ui->messages().empty());
    EXPECT_NE(upper(ui->messages().front().request.text).find("FUENTE"), std::string::npos)
        << ui->messages().front().request.text;
    EXPECT_TRUE(codes().empty());
    ui->close();
  }
}

TEST_F(BrwFPFTest, TheLoanListNamesTheKindOfEachFormByItsStoredCode) {
  // Removes the ten forms of SetUp, so the list holds just the five added below.
  exec("DELETE FROM FPF");
  // Small n is not taken for N: the code is matched with its case, and it and the blank code both
  // give Desconocido. The forms are numbered P1 to P5 in this order, so the list sorted by code
  // shows the kinds in the same order.
  const std::pair<std::string, std::string> kinds[] = {
      {"N", "Nómina"}, {"R", "Remisión"}, {"O", "Otro"}, {"n", "Desconocido"}, {"", "Desconocido"}};
  int n = 0;
  for (const auto& [code, name] : kinds) addPaymentForm("P" + std::to_string(++n), "P", {{"FPF:FORM_PAG", code}});
  open("KOPA2:BRWFPF_P");
  EXPECT_EQ(top().focus(), control("?FPF:FORMAPAGO").number());
  EXPECT_EQ(shownColumn(control("?Browse:1"), 2), (Texts{"Nómina", "Remisión", "Otro", "Desconocido", "Desconocido"}));
  ui->close();
}

TEST_F(BrwFPFTest, ThePayrollListShowsTheAccountingCode) {
  exec("DELETE FROM FPF");
  addPaymentForm("N1", "N", {{"FPF:COD_CONTABLE", "110505"}, {"FPF:REQ_BANCO", "S"}});
  open("KOPA2:BRWFPF_G");
  EXPECT_EQ(shownColumn(control("?Browse:1"), 6), (Texts{"110505"}));
  EXPECT_EQ(shownColumn(control("?Browse:1"), 3), (Texts{"S"}));
  ui->close();
}

TEST_F(BrwFPFTest, ASelectionLeavesTheChosenFormForTheCallerAndClosingLeavesNone) {
  open("KOPA2:BRWFPF", SelectRequest);
  EXPECT_TRUE(top().visible(control("?Select:2").number()));
  // Row 2 is F2. The first row is highlighted on opening, so a selection that ignored the move
  // would return F1.
  ui->row("?Browse:1", 2);
  ui->press("?Select:2");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("FPF:FORMAPAGO"), "F2");
  EXPECT_EQ(bufferField("FPF:FUENTE"), "F");

  ui = std::make_unique<ScriptedDisplay>();
  open("KOPA2:BRWFPF", SelectRequest);
  ui->press("?Close");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CancelledResponse);
}

TEST_F(BrwFPFTest, TheSelectButtonShowsOnlyInSelectMode) {
  for (int request : {0, 6}) {
    SCOPED_TRACE(request);
    ui = std::make_unique<ScriptedDisplay>();
    open("KOPA2:BRWFPF", request);
    EXPECT_FALSE(top().visible(control("?Select:2").number()));
    ui->close();
  }
}

TEST_F(BrwFPFTest, ACodeTypedIntoTheLocatorPositionsTheList) {
  // Makes nine financial forms, so F6 lies in the middle and is neither the first nor the last
  // row.
  for (int n = 3; n <= 9; ++n) addPaymentForm("F" + std::to_string(n), "F");
  open("KOPA2:BRWFPF");
  ui->type("?FPF:FORMAPAGO", "F6");
  EXPECT_EQ(bufferField("FPF:FORMAPAGO"), "F6");
  ui->close();
}

TEST_F(BrwFPFTest, AFormInsertedFromTheFinancialListIsFinancialAndListedThere) {
  // The concept has to exist before the form is filled in, because the form's concept field names
  // it.
  addRow("CPB", {{"CPB:CPTBCO", "CB1"}, {"CPB:DESCRIPCION", "Consignaciones"}});
  open("KOPA2:BRWFPF");
  ui->press("?Insert:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmFPF");
  ui->type("?FPF:FORMAPAGO", "F0");
  // The tab is changed before typing because the concept field is on another tab than the code.
  ui->tab("?CurrentTab", 3);
  ui->type("?FPF:CPTBCO", "CB1");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwFPF") << ui->lastMessage();
  EXPECT_EQ(codes(), (Texts{"F0", "F1", "F2"}));
  // The source was never typed, so the F must come from inserting through this list. F0 sorts
  // ahead of F1, which is why it is listed first.
  EXPECT_EQ(rows("SELECT FUENTE FROM FPF WHERE FORMAPAGO = 'F0'")[0][0], "F");
  ui->close();
}

TEST_F(BrwFPFTest, ALookupByCodeFindsAFormOfAnySource) {
  for (const char* code : {"D1", "P1", "N1", "F1"}) {
    SCOPED_TRACE(code);
    buffer("FPF").clear();
    field("FPF:FORMAPAGO") = code;
    // Zero means found. Only the code is filled in after the clear, so the key finds a form
    // without knowing its source.
    EXPECT_EQ(Access("FPF").TryFetch("FPF:FPFLLAVE"), 0);
  }
}

TEST_F(BrwFPFTest, APaymentFormCodeIsHeldOnce) {
  buffer("FPF").clear();
  field("FPF:FORMAPAGO") = "F1";
  field("FPF:FUENTE") = "D";
  // F1 already exists with source F. The insert must fail although the source differs, because the
  // code alone has to be unique.
  EXPECT_FALSE(Access("FPF").TryInsert());
}

}  // namespace
