// Collection types end to end: the class the caller wants narrows the list and fixes the class
// of new types; the format and prefix lookups of the form; the two sort orders.
#include "cash_rows.h"

#include <kopa/procedures.h>
#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using kopa2::testing::addRow;
using kopa2::testing::shownColumn;
using kopa2::testing::Texts;

// Drives the collection type list (KOPA2:BRWTDR) and its form (KOPA2:FRMTDR) from the entries and
// buttons a user would touch, then checks the shown columns, the record buffer and the rows left
// in TDR. SetUp seeds the document formats and prefixes that the form looks up, while types are
// added by the tests that need them. The wanted class travels in the global GLO:CLASE_NOM, so a
// test has to set it before opening the window. Opened from the list, the form returns to it on
// OK; opened directly, it closes and leaves a response to check.
class TDRTest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    // Two Documento formats and one Cheque let a test tell a filtered list from a full one: the
    // lookup must show ORDEN1 and RECIBO and leave CHEQUE out.
    addRow("PLT", {{"PLT:CODIGO", "ORDEN1"}, {"PLT:TIPO", "Documento"}, {"PLT:DESCRIPCION", "Orden de pago"}});
    addRow("PLT", {{"PLT:CODIGO", "RECIBO"}, {"PLT:TIPO", "Documento"}, {"PLT:DESCRIPCION", "Recibo"}});
    addRow("PLT", {{"PLT:CODIGO", "CHEQUE"}, {"PLT:TIPO", "Cheque"}, {"PLT:DESCRIPCION", "Cheque"}});
    // RC belongs to company 01 and OTRA to company 02. The lookup tests rely on the session
    // running in company 01.
    addRow("GCSP", {{"GCSP:COMPANIA", "01"}, {"GCSP:PREFIJO", "RC"}, {"GCSP:DESCRIPCION", "Recaudos"}});
    addRow("GCSP", {{"GCSP:COMPANIA", "02"}, {"GCSP:PREFIJO", "OTRA"}, {"GCSP:DESCRIPCION", "Otra compañía"}});
  }
  void addType(const std::string& cls, const std::string& type, const std::string& description) {
    addRow("TDR", {{"TDR:CLASE", cls}, {"TDR:TIPO", type}, {"TDR:DESCRIPCION", description},
                   {"TDR:PREFIJO", "RC"}, {"TDR:INDCNSAUTO", "0"}});
  }
  // The rows go in unsorted, so an expected order cannot come from insertion. By class and type it
  // is C 01, C 02, P 01, P 03. Class P has no 02, a gap the locator test depends on.
  void typesOfBothClasses() {
    addType("C", "02", "Cuotas");
    addType("P", "01", "Anticipos");
    addType("C", "01", "Matrículas");
    addType("P", "03", "Bonos");
  }
  Texts shownTypes() { return shownColumn(control("?BROWSE:1")); }
  // The class sits in column 5 and the description in column 1; the type comes from shownColumn's
  // default column.
  Texts shownClasses() { return shownColumn(control("?BROWSE:1"), 5); }
  bool usable(const std::string& name) { return top().usable(top().number(name)); }
  // A new type through the form with the entries that make it savable.
  void enterNewType(const std::string& type) {
    // Class and format are left as the form primed them. The prefix must exist for the session's
    // company, otherwise the prefix list opens and the next press lands there.
    ui->type("?TDR:TIPO", type);
    ui->type("?TDR:DESCRIPCION", "Nuevo " + type);
    ui->type("?TDR:PREFIJO", "RC");
  }
  // Tests compare whole rows, and one picks the format as element 3, so the column order matters.
  // There is no ORDER BY: the callers keep a single row in TDR.
  std::vector<Texts> stored() { return rows("SELECT CLASE, TIPO, DESCRIPCION, FMTO_CIG, PREFIJO, INDCNSAUTO FROM TDR"); }
};

TEST_F(TDRTest, WithoutAWantedClassTheListShowsBothClassesByClassAndType) {
  typesOfBothClasses();
  open("KOPA2:BRWTDR");
  EXPECT_EQ(top().title, "Tipos de Recaudo");
  EXPECT_EQ(shownClasses(), (Texts{"C", "C", "P", "P"}));
  EXPECT_EQ(shownTypes(), (Texts{"01", "02", "01", "03"}));
  // The second tab sorts by description across both classes, so payment and collection types mix.
  ui->tab("?CURRENTTAB", 2);
  EXPECT_EQ(shownColumn(control("?BROWSE:1"), 1), (Texts{"Anticipos", "Bonos", "Cuotas", "Matrículas"}));
  ui->type("?TDR:DESCRIPCION", "C");
  EXPECT_EQ(kopa2::testing::highlighted(control("?BROWSE:1"), 1), "Cuotas");
}

TEST_F(TDRTest, ATypeTypedInTheTypeLocatorIsLookedForWithinTheHighlightedClass) {
  typesOfBothClasses();
  open("KOPA2:BRWTDR");
  ui->row("?BROWSE:1", 3);  // P 01
  // There is no P 02, so the locator moves on to the next type of the class, P 03. A search that
  // ignored the class would stop at C 02.
  ui->type("?TDR:TIPO", "02");
  EXPECT_EQ(bufferField("TDR:CLASE"), "P");
  EXPECT_EQ(bufferField("TDR:TIPO"), "03");
}

struct WantedClassCase {
  std::string wanted;
  Texts classes;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WantedClassCase.
void PrintTo(const WantedClassCase& c, std::ostream* os) { *os << "GLO:CLASE_NOM \"" << c.wanted << "\""; }

class TDRWantedClassTest : public TDRTest, public ::testing::WithParamInterface<WantedClassCase> {};

TEST_P(TDRWantedClassTest, TheListShowsOnlyTheTypesOfTheWantedClass) {
  typesOfBothClasses();
  glo::CLASE_NOM().set(GetParam().wanted);
  open("KOPA2:BRWTDR");
  EXPECT_EQ(shownClasses(), GetParam().classes);
}
// The wanted class matches in lower case and with trailing blanks. An empty one does not narrow
// the list, and X, which no type has, gives an empty list rather than a full one.
INSTANTIATE_TEST_SUITE_P(Classes, TDRWantedClassTest,
                         ::testing::Values(WantedClassCase{"p", {"P", "P"}}, WantedClassCase{"C  ", {"C", "C"}},
                                           WantedClassCase{"", {"C", "C", "P", "P"}},
                                           WantedClassCase{"X", {}}));

TEST_F(TDRTest, WithAWantedClassANewTypeTakesItAndCannotChangeIt) {
  glo::CLASE_NOM().set("p");
  open("KOPA2:BRWTDR");
  ui->press("?Insert:3");
  EXPECT_EQ(top().procedure, "Kopa2:FrmTDR");
  // The entry shows the label Pagar while the row stores the letter P, here derived from a
  // lower-case p.
  EXPECT_EQ(control("?TDR:CLASE").text, "Pagar");
  EXPECT_FALSE(usable("?TDR:CLASE"));
  enterNewType("05");
  ui->press("?OK");
  EXPECT_EQ(top().procedure, "Kopa2:BrwTDR");
  // Nothing but the class is primed: an untouched check box is stored unticked, as it showed.
  EXPECT_EQ(stored(), (std::vector<Texts>{{"P", "05", "Nuevo 05", "", "RC", "0"}}));
  EXPECT_EQ(shownTypes(), (Texts{"05"}));
}

TEST_F(TDRTest, WithoutAWantedClassANewTypeIsACollectionAndTheClassCanBeChanged) {
  open("KOPA2:FRMTDR", InsertRequest);
  EXPECT_EQ(top().title, "Registro de Tipos de Recaudo");
  EXPECT_EQ(control("?TDR:CLASE").text, "Cobrar");
  EXPECT_TRUE(usable("?TDR:CLASE"));
  ui->type("?TDR:CLASE", "Pagar");
  enterNewType("07");
  // One press ticks the box, hence the 1 in the stored row.
  ui->press("?TDR:INDCNSAUTO");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(stored(), (std::vector<Texts>{{"P", "07", "Nuevo 07", "", "RC", "1"}}));
}

TEST_F(TDRTest, ChangingAStoredPaymentTypeShowsItsClass) {
  addType("P", "01", "Anticipos");
  // The form works on the record already in TDR's buffer, so the type is fetched by its full key,
  // class and type, beforehand.
  open("KOPA2:FRMTDR", ChangeRequest, [] {
    buffer("TDR").clear();
    field("TDR:CLASE") = "P";
    field("TDR:TIPO") = "01";
    ASSERT_EQ(Access("TDR").Fetch("TDR:TDRLLAVE"), 0);
  });
  EXPECT_EQ(control("?TDR:CLASE").text, "Pagar");
  EXPECT_EQ(control("?TDR:DESCRIPCION").text, "Anticipos");
}

TEST_F(TDRTest, AFormatTypedInLowerCaseIsFoundAndStoredInUpperCase) {
  open("KOPA2:FRMTDR", InsertRequest);
  enterNewType("01");
  ui->type("?TDR:FMTO_CIG", "recibo");
  // The form still being on top shows that recibo was found without the format list opening.
  EXPECT_EQ(top().procedure, "Kopa2:FrmTDR");
  EXPECT_EQ(glo::TIPOPLT().get(), "Documento");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(stored()[0][3], "RECIBO");
}

TEST_F(TDRTest, AnUnknownFormatOpensTheDocumentFormatsAndTakesThePick) {
  open("KOPA2:FRMTDR", InsertRequest);
  ui->type("?TDR:FMTO_CIG", "NOHAY");
  ASSERT_EQ(top().procedure, "Brax:BrwPLT");
  // Only document formats are offered.
  EXPECT_EQ(shownColumn(control("?Browse:1")), (Texts{"ORDEN1", "RECIBO"}));
  ui->row("?Browse:1", 1);
  ui->press("?Select");
  EXPECT_EQ(top().procedure, "Kopa2:FrmTDR");
  EXPECT_EQ(control("?TDR:FMTO_CIG").text, "ORDEN1");
}

TEST_F(TDRTest, ACancelledFormatPickFromTheEntryKeepsTheCursorThereAndFromTheButtonChangesNothing) {
  open("KOPA2:FRMTDR", InsertRequest);
  ui->type("?TDR:FMTO_CIG", "NOHAY");
  ASSERT_EQ(top().procedure, "Brax:BrwPLT");
  ui->press("?Close");
  // NOHAY is still unresolved, so closing the list without a pick must bring the cursor back to
  // the entry.
  EXPECT_EQ(top().focus(), top().number("?TDR:FMTO_CIG"));
  // A valid format goes in first, so that a cancelled lookup from the button has a value to
  // preserve.
  ui->type("?TDR:FMTO_CIG", "RECIBO");
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "Brax:BrwPLT");
  ui->press("?Close");
  EXPECT_EQ(control("?TDR:FMTO_CIG").text, "RECIBO");
}

TEST_F(TDRTest, ABlankFormatIsAcceptedButABlankPrefixOpensThePrefixesOfTheCompany) {
  open("KOPA2:FRMTDR", InsertRequest);
  ui->type("?TDR:FMTO_CIG", "");
  EXPECT_EQ(top().procedure, "Kopa2:FrmTDR");
  // Unlike the format, the prefix is required, so a blank counts as not found and opens the list.
  ui->type("?TDR:PREFIJO", "");
  ASSERT_EQ(top().procedure, "Kopa0:BrwGCSP");
  EXPECT_EQ(shownColumn(control("?Browse:1")), (Texts{"RC"}));
  ui->row("?Browse:1", 1);
  ui->press("?Select");
  EXPECT_EQ(control("?TDR:PREFIJO").text, "RC");
}

TEST_F(TDRTest, APrefixOfAnotherCompanyIsNotAccepted) {
  open("KOPA2:FRMTDR", InsertRequest);
  // OTRA does exist, but under company 02, so this entry tests the company condition and not a
  // missing code.
  ui->type("?TDR:PREFIJO", "otra");
  EXPECT_EQ(top().procedure, "Kopa0:BrwGCSP");
  ui->press("?Close");
  EXPECT_EQ(top().focus(), top().number("?TDR:PREFIJO"));
}

}  // namespace
