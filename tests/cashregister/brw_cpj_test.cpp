// The cash-concept browse end to end: the concept list with its sort tabs and locators, the
// references of the highlighted concept with their descriptions, the reference buttons that
// follow the concept's flag, the lookup use, and the reference form reached from the list.
#include "cpj_rows.h"

#include <kopa/rt/display.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;
using namespace kopa2::testing::cash_concepts;

// Drives the concept browse and the forms it opens through a scripted display, then checks what
// the controls show, what the record buffers hold and which rows reach the tables. SetUp stores
// three concepts whose flag is "1", "0" and blank, so the tests only add references, dimensions or
// grants, and they do so before open(). In code order rows 1, 2 and 3 are ABO, PRO and VTA. The
// tests pick rows by these numbers, so another concept in SetUp would shift them.
class BrwCPJTest : public ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    addCashConcept({.code = "VTA", .description = "Ventas", .references = "1"});
    addCashConcept({.code = "ABO", .description = "Recaudo de cartera", .requirement = "F", .paymentForm = "EF",
                    .valueType = "F", .value = 5, .references = "0"});
    addCashConcept({.code = "PRO", .description = "Propinas", .conceptType = "P", .references = ""});
    addDimension("Ccosto", "Centro de costo");
    addDimension("Zona", "Zona de otra compañía", "02");
  }
  // Two lists share the window: this reads the concepts, references() reads the lower list that
  // follows the highlighted concept. Both read the screen at the moment of the call, so call them
  // again after each action.
  Texts codes() { return shownColumn(control("?Browse:1")); }
  Texts references(size_t column = 0) { return shownColumn(control("?List"), column); }
  // Looks the control up in the window on top, so it answers for the browse only while no form is
  // open over it.
  bool usable(const std::string& name) { return top().usable(control(name).number()); }
};

TEST_F(BrwCPJTest, OpensListingEveryConceptByCodeWithItsCodesAsStored) {
  open("KOPA2:BRWCPJ");
  EXPECT_EQ(top().title, "Conceptos de Caja");
  EXPECT_EQ(codes(), (Texts{"ABO", "PRO", "VTA"}));
  Texts first = control("?Browse:1").list->cells(0);
  // Must be an ASSERT: the next lines index up to first[10], and an EXPECT would carry on and read
  // past the end of a shorter row.
  ASSERT_GE(first.size(), 11u);
  // "DB" and "N" are not set for ABO in SetUp; they are the defaults of CashConceptRow, so a
  // changed default breaks this line. Column 6 is compared apart, as a number, so that the way the
  // list formats 5 does not matter.
  EXPECT_EQ((Texts{first[0], first[1], first[2], first[3], first[4], first[5], first[7], first[10]}),
            (Texts{"ABO", "Recaudo de cartera", "F", "EF", "DB", "F", "N", "0"}));
  EXPECT_DOUBLE_EQ(readNumber(first[6]), 5);
  ui->close();
  EXPECT_EQ(response(), CancelledResponse);
}

TEST_F(BrwCPJTest, PorDescripcionSortsByDescriptionAndItsLocatorPositionsByWhatIsTyped) {
  open("KOPA2:BRWCPJ");
  ui->type("?CPJ:CPTCDJ", "P");
  EXPECT_EQ(bufferField("CPJ:CPTCDJ"), "PRO");
  ui->tab("?CurrentTab", 2);
  EXPECT_EQ(codes(), (Texts{"PRO", "ABO", "VTA"}));  // Propinas, Recaudo de cartera, Ventas
  // No description starts with S, so the locator goes on to the next one in order, Ventas, and the
  // buffer holds VTA.
  ui->type("?CPJ:DESCRIPCION", "S");
  EXPECT_EQ(bufferField("CPJ:CPTCDJ"), "VTA");
  ui->tab("?CurrentTab", 1);
  EXPECT_EQ(codes(), (Texts{"ABO", "PRO", "VTA"}));
  ui->close();
}

TEST_F(BrwCPJTest, TheReferencesOfTheHighlightedConceptShowTheirDescriptionInTheUsersCompany) {
  addCashConceptReference("VTA", "Ccosto");
  addCashConceptReference("VTA", "Zona");  // defined only for another company
  addCashConceptReference("ABO", "Ccosto");
  open("KOPA2:BRWCPJ");
  // The list opens on its first row, ABO, so only ABO's single reference shows although VTA has
  // two.
  EXPECT_EQ(references(), (Texts{"Ccosto"}));
  ui->row("?Browse:1", 3);
  EXPECT_EQ(references(), (Texts{"Ccosto", "Zona"}));
  // A dimension missing from the user's company blanks the description but does not drop the
  // reference from the list.
  EXPECT_EQ(references(1), (Texts{"Centro de costo", ""}));
  ui->row("?Browse:1", 2);
  // PRO has no references; the rows of VTA shown just before must be gone.
  EXPECT_TRUE(references().empty());
  ui->close();
}

TEST_F(BrwCPJTest, TheReferenceButtonsAreOfferedOnlyWhileTheConceptsFlagIsOne) {
  // Change and delete need a reference to act on; a concept whose flag is off keeps its old ones hidden.
  addCashConceptReference("VTA", "Ccosto");
  addCashConceptReference("ABO", "Ccosto");
  // The rows run 1, 3, 2, 3, so the buttons go off, on, off and on again. This catches a state
  // that is set once and not refreshed when the highlight moves.
  struct Case {
    int row;
    bool offered;
  };
  open("KOPA2:BRWCPJ");
  // ABO "0", PRO blank, VTA "1".
  for (const Case& c : {Case{1, false}, Case{3, true}, Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE(c.row);
    ui->row("?Browse:1", c.row);
    for (const char* b : {"?Insert", "?Change", "?Delete"}) EXPECT_EQ(usable(b), c.offered) << b;
    // The buttons ending in :2 act on the concepts themselves and stay usable whatever the flag
    // says.
    for (const char* b : {"?Insert:2", "?Change:2", "?Delete:2"}) EXPECT_TRUE(usable(b)) << b;
  }
  ui->close();
}

TEST_F(BrwCPJTest, AsALookupSelectLeavesTheHighlightedConceptInTheBuffer) {
  open("KOPA2:BRWCPJ", SelectRequest);
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  // The response and the buffers are those the procedure leaves behind, so they are read once it
  // has ended.
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("CPJ:CPTCDJ"), "PRO");
  EXPECT_EQ(bufferField("CPJ:DESCRIPCION"), "Propinas");
}

TEST_F(BrwCPJTest, InsertOnTheConceptListWritesANewConceptAndTheListShowsIt) {
  open("KOPA2:BRWCPJ");
  ui->press("?Insert:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPJ");
  ui->type("?CPJ:CPTCDJ", "ANT");
  ui->type("?CPJ:DESCRIPCION", "Anticipos");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCPJ") << ui->lastMessage();
  // ANT takes its place in code order between ABO and PRO, and the next line shows that the
  // highlight went with it, not back to the first row.
  EXPECT_EQ(codes(), (Texts{"ABO", "ANT", "PRO", "VTA"}));
  EXPECT_EQ(bufferField("CPJ:CPTCDJ"), "ANT");
  ui->close();
}

TEST_F(BrwCPJTest, AUserWithoutRightsGetsTheConceptFormInViewMode) {
  // Rights are granted before open(), for the browse and the form separately: the browse may open,
  // while the form gets its own flags.
  grantOpenOnly("Kopa2:BrwCPJ");
  waq55::grant("tester", "Kopa2:FrmCPJ", false, false, false, false, true);
  open("KOPA2:BRWCPJ");
  ui->press("?Change:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPJ");
  // The text is typed and confirmed as if the form could save. The form closes on OK, and the
  // query below proves that ABO, the row highlighted on opening, kept its description.
  ui->type("?CPJ:DESCRIPCION", "Otra");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCPJ");
  EXPECT_EQ(rows("SELECT DESCRIPCION FROM CPJ WHERE CPTCDJ = 'ABO'")[0][0], "Recaudo de cartera");
  ui->close();
}

TEST_F(BrwCPJTest, InsertingAReferencePrimesTheHighlightedConceptAndShowsItsName) {
  addDimension("Sucursal", "Sucursales");
  open("KOPA2:BRWCPJ");
  ui->row("?Browse:1", 3);
  ui->press("?Insert");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPJR");
  EXPECT_EQ(top().title, "Registro Referencias Conceptos de Caja");
  // The concept comes from row 3 of the browse and nobody types it; the form also has to find the
  // description that belongs to it.
  EXPECT_EQ(control("?CPJR:CPTCDJ").text, "VTA");
  EXPECT_EQ(control("?CPJ:DESCRIPCION").text, "Ventas");
  EXPECT_EQ(control("?CPJR:INDICE").text, "");  // no dimension is given by default
  ui->type("?CPJR:INDICE", "Sucursal");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCPJ") << ui->lastMessage();
  EXPECT_EQ(references(), (Texts{"Sucursal"}));
  EXPECT_EQ(references(1), (Texts{"Sucursales"}));
  // The query has no WHERE, so it also proves that exactly one reference was written.
  EXPECT_EQ(rows("SELECT CPTCDJ, INDICE FROM CPJR"), (std::vector<Texts>{{"VTA", "Sucursal"}}));
  ui->close();
}

TEST_F(BrwCPJTest, AReferenceToADimensionTheCompanyLacksIsPickedFromItsDimensions) {
  addCashConceptReference("VTA", "Ccosto");
  addDimension("Proyecto", "Proyectos");
  open("KOPA2:BRWCPJ");
  ui->row("?Browse:1", 3);
  ui->press("?Change");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPJR");
  // Leaving the field with a code the company lacks opens the dimension list by itself, without
  // the lookup button.
  ui->type("?CPJR:INDICE", "Zona");  // only another company has it
  ASSERT_EQ(top().procedure, "Kopa0:BrwTRC");
  EXPECT_EQ(shownColumn(control("?Browse:1")), (Texts{"Ccosto", "Proyecto"}));
  // Closing the list without a pick returns to the form with the focus still on the rejected
  // field, so the user has to deal with it.
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPJR");
  EXPECT_EQ(top().focus(), control("?CPJR:INDICE").number());
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "Kopa0:BrwTRC");
  // Row 2 of the dimension list is Proyecto, after Ccosto.
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPJR");
  EXPECT_EQ(control("?CPJR:INDICE").text, "Proyecto");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCPJ") << ui->lastMessage();
  // One row remains: the change replaced Ccosto instead of adding a second reference.
  EXPECT_EQ(rows("SELECT INDICE FROM CPJR"), (std::vector<Texts>{{"Proyecto"}}));
  ui->close();
}

}  // namespace
