// The deferral-concept browse end to end: the company's concepts in two orders, the reference
// rows of the highlighted one with their descriptions, the reference buttons that follow the
// concept's flag, and select mode as the template lines' concept lookup.
#include "deferral_rows.h"

#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;

class BrwCPDTest : public kopa2::testing::DeferralTest {
protected:
  // By code the rows are A, B, C and by description B, A, C, neither being the insertion order.
  // The flags cover three cases: blank on A (row 1), on for B (row 2) and off for C (row 3). Tests
  // below address the concepts by these row numbers.
  void threeConcepts() {
    addConcept({.code = "B", .description = "Alfa", .references = "1"});
    addConcept({.code = "C", .description = "Gamma", .references = "0"});
    addConcept({.code = "A", .description = "Beta", .references = ""});
  }
};

TEST_F(BrwCPDTest, ListsTheUsersCompanyByCodeAndByDescriptionWithTheirLocators) {
  threeConcepts();
  // A0 would sort between A and B, so it shows at once if the company is not compared.
  addConcept({.code = "A0", .company = "02"});
  open("KOPA2:BRWCPD");
  EXPECT_EQ(top().title, "Conceptos de Diferidos");
  EXPECT_EQ(column("?Browse:1", 0), (Texts{"A", "B", "C"}));
  // No code starts with BA; it sorts after B and before C, so the locator moves on to C.
  ui->type("?CPD:CONCEPTO", "BA");
  EXPECT_EQ(bufferField("CPD:CONCEPTO"), "C");
  ui->tab("?CurrentTab", 2);
  EXPECT_EQ(column("?Browse:1", 1), (Texts{"Alfa", "Beta", "Gamma"}));
  ui->type("?CPD:DESCRIPCION", "Be");
  EXPECT_EQ(bufferField("CPD:CONCEPTO"), "A");
}

TEST_F(BrwCPDTest, TheReferencesFollowTheHighlightedConceptWithTheirDescriptions) {
  threeConcepts();
  addReferenceType("Ccosto", "Centro de costo");
  addReference("B", "Ccosto");
  addReference("B", "Zona");  // not among the company's reference types
  addReference("A", "Area");
  open("KOPA2:BRWCPD");
  // The window opens on the first row, A, and its reference is listed although A's flag is blank:
  // the flag governs the buttons.
  EXPECT_EQ(column("?List", 0), (Texts{"Area"}));
  ui->row("?Browse:1", 2);
  EXPECT_EQ(column("?List", 0), (Texts{"Ccosto", "Zona"}));
  // Zona has no reference type, so its description is blank but its row must stay in the list.
  EXPECT_EQ(column("?List", 1), (Texts{"Centro de costo", ""}));
  ui->row("?Browse:1", 3);
  // C has no references; B's two rows must go away rather than stay behind from the previous
  // highlight.
  EXPECT_TRUE(column("?List", 0).empty());
}

TEST_F(BrwCPDTest, TheReferenceButtonsFollowTheConceptsFlag) {
  threeConcepts();
  // Change and delete need a reference to act on; a concept whose flag is off keeps its old ones hidden.
  addReference("B", "Depto");
  addReference("C", "Depto");
  open("KOPA2:BRWCPD");
  struct Case {
    int row;
    bool offered;
  };
  // Row 2 comes twice, so the buttons are seen turning on after a concept without the flag and
  // again after having been turned off.
  for (const Case& c : {Case{1, false}, Case{2, true}, Case{3, false}, Case{2, true}}) {
    SCOPED_TRACE(c.row);
    ui->row("?Browse:1", c.row);
    for (const char* b : {"?Insert", "?Change", "?Delete"}) EXPECT_EQ(usable(b), c.offered) << b;
  }
}

TEST_F(BrwCPDTest, AReferenceButtonHiddenByRightsStaysHidden) {
  // The second flag withholds the right to change. B's flag is on, which would otherwise offer the
  // button, so the right has to win over the concept's flag.
  grant("Kopa2:BrwCPD", true, false, true, false);
  threeConcepts();
  open("KOPA2:BRWCPD");
  ui->row("?Browse:1", 2);
  EXPECT_FALSE(shown("?Change"));
  EXPECT_TRUE(usable("?Insert"));
}

TEST_F(BrwCPDTest, InsertingAReferenceTakesTheHighlightedConcept) {
  threeConcepts();
  addReferenceType("Depto", "Departamento");
  open("KOPA2:BRWCPD");
  ui->row("?Browse:1", 2);
  ui->press("?Insert");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPDR");
  // Neither the concept nor its description was typed; both must come from the row highlighted in
  // the browse.
  EXPECT_EQ(text("?CPDR:CONCEPTO"), "B");
  EXPECT_EQ(text("?CPD:DESCRIPCION"), "Alfa");
  ui->type("?CPDR:INDICE", "Depto");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCPD");
  EXPECT_EQ(column("?List", 1), (Texts{"Departamento"}));
  // The company was not entered either, so the stored row shows that the key was completed from
  // the concept.
  EXPECT_EQ(rows("SELECT COMPANIA, CONCEPTO, INDICE FROM CPDR"), (std::vector<Texts>{{"01", "B", "Depto"}}));
}

TEST_F(BrwCPDTest, SelectModeOpensOnThePrimedConceptAndReturnsThePick) {
  threeConcepts();
  // Company and code are both primed because the concept is looked up within a company. C is the
  // last row, so opening on it cannot be mistaken for the default first row.
  open("KOPA2:BRWCPD", SelectRequest, [] {
    buffer("CPD").clear();
    field("CPD:COMPANIA") = "01";
    field("CPD:CONCEPTO") = "C";
  });
  ASSERT_TRUE(shown("?Select:2"));
  EXPECT_EQ(bufferField("CPD:CONCEPTO"), "C");
  ui->row("?Browse:1", 2);
  ui->press("?Select:2");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("CPD:CONCEPTO"), "B");
  // The flag is checked too because the caller needs the whole picked row in the buffer, not just
  // its key.
  EXPECT_EQ(bufferField("CPD:IND_REF"), "1");
}

TEST_F(BrwCPDTest, OutsideSelectModeThereIsNoSelectButton) {
  threeConcepts();
  open("KOPA2:BRWCPD");
  EXPECT_FALSE(shown("?Select:2"));
}

}  // namespace
