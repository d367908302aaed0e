// Dependent dimension values (DTUP): an accepted value fills the slots of the dimensions that
// depend on it, one level deep, for the dimensions the line's concept references.
#include <template_line_test.h>

#include <kopa/data/catalog.h>
#include <kopa/data/database.h>
#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;

// Types cost-centre values into the template-line form through a scripted display and checks what
// happens to the other slots. SetUp stores one line of concept REF and a chain of dependants:
// Ccosto 100 leads to Area A1 and Seccion S1, and Area A1 leads on to Depto D1. Tests that need
// other data change the tables first, then open the form on its references tab and type or pick.
// The result is read from the entries, from the TRFI buffer where a slot is not bound, and from
// the table once OK has written the line.
class DependentDimensionsTest : public kopa2::testing::TemplateLineTest {
protected:
  void SetUp() override {
    TemplateLineTest::SetUp();
    addTransaction("T1");
    addDefinition("Ccosto", true);
    addDefinition("Area", false);
    addDefinition("Depto", false);
    addDefinition("Seccion", false);
    addCompanyValue("Ccosto", "100", "Ventas");
    addCompanyValue("Ccosto", "101", "Compras");
    addSharedValue("Area", "A1", "Area Uno");
    addSharedValue("Area", "A2", "Area Dos");
    addSharedValue("Depto", "D1", "Depto Uno");
    addSharedValue("Seccion", "S1", "Seccion Uno");
    addReferenceType("Ccosto", true);
    addReferenceType("Area", true);
    addDependentValue("Ccosto", "100", "Area", "A1");
    addDependentValue("Ccosto", "100", "Seccion", "S1");  // the concept does not reference it
    addDependentValue("Area", "A1", "Depto", "D1");       // a dependant of a dependant
    addConceptWithReferences("REF", {"Ccosto", "Area", "Depto"});
    addConceptWithReferences("SOLO", {"Ccosto"});
    addLine("T1", "REF", 1, 1, "DB", "1");
    // The starting values differ from what a fill would bring (A1, D1, S1), so a slot that still
    // holds A2, blank or S9 was left alone.
    exec("UPDATE TRFI SET CCOSTO = '101', AREA = 'A2', DPTO = '', SECCION = 'S9'");
  }

  void openOnReferences() {
    openLine(ChangeRequest, "T1", 1);
    referencesTab();
  }
};

TEST_F(DependentDimensionsTest, AnAcceptedValueFillsItsReferencedDependantsOneLevelDeep) {
  openOnReferences();
  ui->type("?TRFI:CCOSTO", "100");
  EXPECT_EQ(text("?TRFI:AREA"), "A1");
  EXPECT_EQ(text("?LOC:DSCAREA"), "Area Uno");
  EXPECT_TRUE(required("?TRFI:AREA"));
  EXPECT_EQ(text("?TRFI:DPTO"), "");         // not the dependant's own dependants
  EXPECT_EQ(bufferField("TRFI:SECCION"), "S9");  // nor a dimension the concept leaves out
  ui->type("?TRFI:DPTO", "D1");
  // OK checks the values again without filling the dependants over what the user set since.
  ui->type("?TRFI:AREA", "A2");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  // Each column has its own source: 100 and D1 were typed, A2 was typed over the filled A1 and
  // survived OK, and S9 was never touched.
  EXPECT_EQ(rows("SELECT CCOSTO, AREA, DPTO, SECCION FROM TRFI"), (std::vector<Texts>{{"100", "A2", "D1", "S9"}}));
}

TEST_F(DependentDimensionsTest, AValueWithoutDependantsOrADimensionWithoutReferenceTypeFillsNothing) {
  // The DTUP rows of 100 stay in place; clearing the reference type's flag is enough to keep them
  // from being used.
  exec("UPDATE TRC SET HAS_DEPENDENTS = '0' WHERE INDICE = 'Ccosto'");
  openOnReferences();
  ui->type("?TRFI:CCOSTO", "100");
  EXPECT_EQ(text("?TRFI:AREA"), "A2");
  ui->press("?Cancel");
  exec("DELETE FROM TRC");
  ui = std::make_unique<ScriptedDisplay>();
  openOnReferences();
  ui->type("?TRFI:CCOSTO", "100");
  EXPECT_EQ(text("?TRFI:AREA"), "A2");
  ui->press("?Cancel");
}

TEST_F(DependentDimensionsTest, ACancelledPickStillFillsTheDependantsOfTheValueAsItIs) {
  // The stored pair is 100 with A2. Nothing is typed in this test, so A1 appears because leaving
  // the list takes the entry's 100 as accepted again.
  exec("UPDATE TRFI SET CCOSTO = '100'");
  openOnReferences();
  ui->press("?Button13");
  ASSERT_EQ(top().procedure, "Kopa0:BrwDTX");
  ui->press("?Close");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRFI");
  EXPECT_EQ(text("?TRFI:CCOSTO"), "100");
  EXPECT_EQ(text("?LOC:DSCCCOSTO"), "Ventas");
  EXPECT_EQ(text("?TRFI:AREA"), "A1");
  ui->press("?Cancel");
}

TEST_F(DependentDimensionsTest, TheDependantsFollowTheReferencesOfTheLinesCurrentConcept) {
  openOnReferences();
  ui->tab("?CurrentTab", 1);
  ui->type("?TRFI:IMPUTACION", "SOLO");
  referencesTab();
  EXPECT_FALSE(usable("?TRFI:AREA"));
  ui->type("?TRFI:CCOSTO", "100");
  EXPECT_EQ(bufferField("TRFI:AREA"), "A2");  // Area is no reference of SOLO
  ui->tab("?CurrentTab", 1);
  ui->type("?TRFI:IMPUTACION", "REF");
  referencesTab();
  // The same 100 typed a second time still counts as an acceptance. Area is bound again under REF,
  // so this time A2 gives way to A1.
  ui->type("?TRFI:CCOSTO", "100");
  EXPECT_EQ(text("?TRFI:AREA"), "A1");
  ui->press("?Cancel");
}

TEST_F(DependentDimensionsTest, AConceptListLeftOnAnotherConceptChangesNotWhichDependantsApply) {
  openOnReferences();
  ui->tab("?CurrentTab", 1);
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "Kopa2:BrwIPF");
  // The line itself still names REF. Were the references taken from the concept left in the
  // buffer, Area would not count as one and would keep A2.
  ui->row("?Browse:1", 2);  // SOLO, which leaves Area out, into the concept buffer
  ui->press("?Close");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRFI");
  referencesTab();
  ui->type("?TRFI:CCOSTO", "100");
  EXPECT_EQ(text("?TRFI:AREA"), "A1");
  ui->press("?Cancel");
}

TEST_F(DependentDimensionsTest, ARefusedDependantStatementIsShownAndFillsNothing) {
  // Only the dependants' table goes, so the value 100 is still found and described as Ventas while
  // the read of its dependants fails.
  exec("DROP TABLE DTUP");
  openOnReferences();
  ui->type("?TRFI:CCOSTO", "100");
  // The table is put back before the first fatal assertion, which would otherwise end the test
  // with DTUP still dropped.
  Database::createTable(Catalog::instance().table("DTUP"));
  ASSERT_EQ(ui->messages().size(), 2u);
  const std::string statement =
      "SELECT * FROM DTUP WHERE DTUP.COMPANIA = '01' AND DTUP.INDICEPAPA = 'Ccosto' AND DTUP.CODIGOPAPA = '100'";
  EXPECT_FALSE(ui->messages()[0].request.text.empty());
  EXPECT_NE(ui->messages()[0].request.text, statement);
  EXPECT_EQ(ui->messages()[1].request.text, statement);
  EXPECT_EQ(ui->clipboard(), statement);
  EXPECT_EQ(text("?TRFI:AREA"), "A2");
  EXPECT_EQ(text("?LOC:DSCCCOSTO"), "Ventas");
  ui->press("?Cancel");
}

TEST_F(DependentDimensionsTest, AValueWithAQuoteReachesTheStatementOnlyAsALiteral) {
  // Pasted unescaped, the quote in 1'0 would end the SQL literal early and the statement would be
  // refused with messages, as in the test above. No message and a filled A1 show that the whole
  // code was matched.
  addCompanyValue("Ccosto", "1'0", "Con comilla");
  addDependentValue("Ccosto", "1'0", "Area", "A1");
  openOnReferences();
  ui->type("?TRFI:CCOSTO", "1'0");
  EXPECT_TRUE(ui->messages().empty()) << ui->lastMessage();
  EXPECT_EQ(text("?LOC:DSCCCOSTO"), "Con comilla");
  EXPECT_EQ(text("?TRFI:AREA"), "A1");
  ui->press("?Cancel");
}

}  // namespace
