// The bank-concept browse end to end: the concept list with its sort tabs, the references of the
// highlighted concept with their descriptions, the reference buttons that follow the concept's
// flag, select mode, and the forms reached from both lists.
#include "cpb_rows.h"

#include <procedure_test.h>

#include <kopa/rt/display.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;
using namespace kopa2::testing::bank_concepts;
using Texts = std::vector<std::string>;

// Fixture with three concepts and two dimensions. Tests add the references they need themselves,
// before they open the browse.
class BrwCPBTest : public ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    // The three flags cover on, off and blank. The insertion order TRF, CHQ, PFE matches neither
    // the order by code nor the one by description, so both sorts are really tested.
    addBankConcept({.code = "TRF", .description = "Abono", .references = "1"});
    addBankConcept({.code = "CHQ", .description = "Pago con cheque", .valueType = "F", .value = 5, .references = "0"});
    addBankConcept({.code = "PFE", .description = "Cheque posfechado", .references = ""});
    addDimension("Ccosto", "Centro de costo");
    addDimension("Zona", "Zona de otra compañía", "02");
  }
  Texts shown(const std::string& list, size_t column = 0) { return shownColumn(control(list), column); }
  Texts codes() { return shown("?Browse:1"); }
  bool usable(const std::string& name) { return top().usable(control(name).number()); }
  bool onScreen(const std::string& name) { return top().visible(control(name).number()); }
};

TEST_F(BrwCPBTest, OpensListingEveryConceptByCodeWithItsColumns) {
  open("KOPA2:BRWCPB");
  EXPECT_EQ(top().title, "Conceptos de Banco");
  EXPECT_EQ(codes(), (Texts{"CHQ", "PFE", "TRF"}));
  Texts first = control("?Browse:1").list->cells(0);
  // Guards the cell indexes read below, the highest being 8. The value is compared as a number, so
  // the test does not depend on how the column formats it.
  ASSERT_GE(first.size(), 12u);
  EXPECT_EQ((Texts{first[0], first[1], first[2], first[4], first[8]}), (Texts{"CHQ", "Pago con cheque", "DB", "F", "C"}));
  EXPECT_DOUBLE_EQ(readNumber(first[5]), 5);
  EXPECT_EQ(bufferField("CPB:CPTBCO"), "CHQ");
  ui->close();
  EXPECT_EQ(response(), CancelledResponse);
}

TEST_F(BrwCPBTest, TheSecondTabListsByDescriptionAndTheFirstByCode) {
  open("KOPA2:BRWCPB");
  ui->tab("?CurrentTab", 2);
  EXPECT_EQ(codes(), (Texts{"TRF", "PFE", "CHQ"}));  // Abono, Cheque posfechado, Pago con cheque
  ui->tab("?CurrentTab", 1);
  EXPECT_EQ(codes(), (Texts{"CHQ", "PFE", "TRF"}));
  ui->close();
}

TEST_F(BrwCPBTest, EachTabsLocatorMovesToTheFirstConceptAtOrAfterTheTypedText) {
  open("KOPA2:BRWCPB");
  // No concept is called P, so the list goes to the first code after it, PFE. On the second tab
  // the order is by description, and Pago lands on Pago con cheque, which is CHQ. The tab is
  // switched first because each tab has its own locator.
  ui->type("?CPB:CPTBCO", "P");
  EXPECT_EQ(bufferField("CPB:CPTBCO"), "PFE");
  ui->tab("?CurrentTab", 2);
  ui->type("?CPB:DESCRIPCION", "Pago");
  EXPECT_EQ(bufferField("CPB:CPTBCO"), "CHQ");
  ui->close();
}

TEST_F(BrwCPBTest, TheReferencesOfTheHighlightedConceptShowTheirDescriptionInTheUsersCompany) {
  addBankConceptReference("TRF", "Ccosto");
  addBankConceptReference("TRF", "Zona");  // defined only for another company
  addBankConceptReference("CHQ", "Ccosto");
  open("KOPA2:BRWCPB");
  // The list opens on CHQ, the first code, which has one reference. Row 3 is TRF with two and row
  // 2 is PFE with none, so the visits cover a longer list and then an empty one.
  EXPECT_EQ(shown("?List"), (Texts{"Ccosto"}));
  ui->row("?Browse:1", 3);
  EXPECT_EQ(shown("?List"), (Texts{"Ccosto", "Zona"}));
  // A missing description must not drop the reference: Zona is defined for company 02 only, so its
  // row stays with a blank second column.
  EXPECT_EQ(shown("?List", 1), (Texts{"Centro de costo", ""}));
  ui->row("?Browse:1", 2);
  EXPECT_TRUE(shown("?List").empty());
  ui->close();
}

TEST_F(BrwCPBTest, TheReferenceButtonsAreOfferedOnlyForAConceptThatCarriesReferences) {
  addBankConcept({.code = "XXX", .description = "Zz", .references = "x"});
  // Change and delete need a reference to act on; a concept whose flag is off keeps its old ones hidden.
  addBankConceptReference("TRF", "Ccosto");
  addBankConceptReference("CHQ", "Ccosto");
  struct Case {
    int row;
    bool offered;
  };
  open("KOPA2:BRWCPB");
  // CHQ "0", PFE blank, TRF "1", XXX not a number.
  for (const Case& c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{4, false}, Case{3, true}}) {
    SCOPED_TRACE(c.row);
    ui->row("?Browse:1", c.row);
    for (const char* b : {"?Insert", "?Change", "?Delete"}) EXPECT_EQ(usable(b), c.offered) << b;
    for (const char* b : {"?Insert:2", "?Change:2", "?Delete:2"}) EXPECT_TRUE(usable(b)) << b;
  }
  ui->close();
}

TEST_F(BrwCPBTest, AReferenceButtonTheRightsDisabledStaysDisabledForAConceptWithReferences) {
  waq::GRUPO().set("CAJ");
  waq55::setControlAnswer("CAJ", "Kopa2:BrwCPB", "?Delete", "1D");
  open("KOPA2:BRWCPB");
  ui->row("?Browse:1", 3);
  EXPECT_TRUE(usable("?Insert"));
  EXPECT_FALSE(usable("?Delete"));
  ui->close();
}

TEST_F(BrwCPBTest, SelectIsShownWhateverTheRequestAndAPickLeavesTheConceptInTheBuffer) {
  // The button is checked without a request and with SelectRequest, and is on screen both times.
  // In the banks browse the corresponding button is hidden outside select mode.
  open("KOPA2:BRWCPB");
  EXPECT_TRUE(onScreen("?Select"));
  ui->close();
  open("KOPA2:BRWCPB", SelectRequest);
  EXPECT_TRUE(onScreen("?Select"));
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("CPB:CPTBCO"), "PFE");
  EXPECT_EQ(bufferField("CPB:DESCRIPCION"), "Cheque posfechado");
}

TEST_F(BrwCPBTest, ALookupOpensOnTheConceptAtOrAfterTheCodeTheCallerPrimed) {
  open("KOPA2:BRWCPB", SelectRequest, [] {
    // The buffer is cleared first so that no field left from an earlier row takes part in the
    // positioning. PF is not a full code; the first at or after it is PFE, which a press on Select
    // then returns without any move.
    buffer("CPB").clear();
    field("CPB:CPTBCO") = "PF";
  });
  EXPECT_EQ(bufferField("CPB:CPTBCO"), "PFE");
  ui->press("?Select");
  ASSERT_TRUE(closed());
  EXPECT_EQ(bufferField("CPB:CPTBCO"), "PFE");
}

TEST_F(BrwCPBTest, InsertOnTheConceptListWritesANewConceptAndTheListShowsIt) {
  open("KOPA2:BRWCPB");
  ui->press("?Insert:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPB");
  ui->type("?CPB:CPTBCO", "ANT");
  ui->type("?CPB:DESCRIPCION", "Anticipo");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCPB");
  EXPECT_EQ(codes(), (Texts{"ANT", "CHQ", "PFE", "TRF"}));
  // The highlight goes to the row just written. ANT sorts before CHQ, so it is also the new first
  // row.
  EXPECT_EQ(bufferField("CPB:CPTBCO"), "ANT");
  ui->close();
}

TEST_F(BrwCPBTest, InsertOnTheReferencesOpensTheFormUnderTheHighlightedConcept) {
  open("KOPA2:BRWCPB");
  ui->row("?Browse:1", 3);
  ui->press("?Insert");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPBR");
  EXPECT_EQ(control("?CPBR:CPTBCO").text, "TRF");
  EXPECT_EQ(control("?CPB:DESCRIPCION").text, "Abono");
  // Nothing is typed in the form, yet the stored row carries Ccosto, so the form offers that index
  // by itself. The concept TRF comes from the highlighted row.
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCPB");
  EXPECT_EQ(shown("?List"), (Texts{"Ccosto"}));
  EXPECT_EQ(rows("SELECT CPTBCO, INDICE FROM CPBR"), (std::vector<Texts>{{"TRF", "Ccosto"}}));
  ui->close();
}

TEST_F(BrwCPBTest, ClearingTheFlagOfAConceptWithReferencesKeepsThemListed) {
  addBankConceptReference("TRF", "Ccosto");
  open("KOPA2:BRWCPB");
  ui->row("?Browse:1", 3);
  ui->press("?Change:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPB");
  // TRF starts with flag 1, so one press on the check box clears it to 0. The reference is neither
  // deleted nor hidden from the list; only its buttons are turned off.
  ui->press("?CPB:IND_REF");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCPB");
  EXPECT_EQ(bufferField("CPB:IND_REF"), "0");
  EXPECT_EQ(shown("?List"), (Texts{"Ccosto"}));
  EXPECT_FALSE(usable("?Change"));
  ui->close();
}

TEST_F(BrwCPBTest, AUserWithoutRightsGetsTheFormInViewMode) {
  grantOpenOnly("Kopa2:BrwCPB");
  waq55::grant("tester", "Kopa2:FrmCPB", false, false, false, false, true);
  open("KOPA2:BRWCPB");
  ui->press("?Change:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPB");
  ui->type("?CPB:DESCRIPCION", "Otra");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCPB");
  // The highlight was never moved, so the form was on CHQ. The table is read directly because the
  // typed text must not have reached it, whatever the form showed.
  EXPECT_EQ(rows("SELECT DESCRIPCION FROM CPB WHERE CPTBCO = 'CHQ'")[0][0], "Pago con cheque");
  ui->close();
}

}  // namespace
