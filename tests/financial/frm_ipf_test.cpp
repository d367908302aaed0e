// The financial-concept form end to end: defaults, the drop lists and their stored codes, the
// withholding rule, the debit/credit label, the fill-in on completion, the policy table while
// the form is open, and the data module's refusals on delete and key change.
#include "ipf_rows.h"

#include <procedure_test.h>

#include <kopa/data/globals.h>
#include <kopa/rt/display.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using kopa2::testing::addBase;
using kopa2::testing::addConcept;
using kopa2::testing::addReference;
using kopa2::testing::addRow;
using kopa2::testing::conceptInBuffer;
using kopa2::testing::ConceptRow;
using kopa2::testing::newRowOf;

// Drives the concept form through a scripted display and checks it against the IPF table: a test
// opens the form on a prepared record, types into controls by name, presses buttons, then reads
// the control texts or the stored row. openNew primes a record for an insert. openStored first
// writes a row and then opens the form on it, for a change unless the test asks for another
// request. The form stays open between steps, so what a test expects depends on the order in which
// it types.
class FrmIPFTest : public kopa2::testing::ProcedureTest {
protected:
  // A new concept of the user's company, as the concept browse primes it.
  void openNew() {
    // Only the company is set by this callback; the insert test reads it back from the written row
    // as 01.
    open("KOPA2:FRMIPF", InsertRequest, newRowOf("IPF", [](Record& r) { r["IPF:COMPANIA"] = "01"; }));
  }
  // Adds the row and then opens the form on it by its code. A test that calls this in a loop with
  // the same code empties IPF before each turn.
  void openStored(const ConceptRow& c, int request = ChangeRequest) {
    addConcept(c);
    open("KOPA2:FRMIPF", request, conceptInBuffer(c.code));
  }
  // Asks the window on top, so the form itself must be on top, with no list open over it, when
  // this is called.
  bool shown(const std::string& name) { return top().visible(control(name).number()); }
  // Returns the columns in the order of the SELECT, and tests index them by position: 0 type, 1
  // nature, 2 withholding type, 3 withholding table, 4 rate, 5 applies-to, 6 reference flag. A new
  // column therefore belongs at the end. A concept that is not in the table gives an empty vector,
  // so index the result only where the row is known to exist.
  std::vector<std::string> stored(const std::string& code) {
    auto r = rows("SELECT TP_IMPT, NTZ, INDCPTORET, CPTORETEN, TASA, IND_APLICA, IND_REF FROM IPF WHERE IMPUTACION = '" +
                  code + "'");
    return r.empty() ? std::vector<std::string>{} : r[0];
  }
};

TEST_F(FrmIPFTest, ANewConceptOpensNormalDebitAppliedToNoneWithTheWithholdingHidden) {
  openNew();
  EXPECT_EQ(top().title, "Registro de Conceptos Financieras");
  EXPECT_EQ(control("?IPF:TP_IMPT").text, "Normal");
  EXPECT_EQ(control("?IPF:NTZ").text, "DB");
  EXPECT_EQ(control("?IPF:IND_APLICA").text, "1 - Ninguno");
  // The hidden control still holds its default item; text and visibility are independent, and the
  // insert writes R from it.
  EXPECT_EQ(control("?IPF:INDCPTORET").text, "R- Rete Fuente");
  EXPECT_FALSE(shown("?IPF:INDCPTORET"));
  EXPECT_FALSE(shown("?IPF:CPTORETEN"));
  EXPECT_FALSE(shown("?IPF:TASA"));
  // The nature already reads DB, yet on an insert both labels open blank, unlike on a change,
  // where DB opens as SUMA.
  EXPECT_EQ(control("?LOC:RESTA_SUMA").text, "");
  EXPECT_EQ(control("?LOC:RESTA_SUMA:2").text, "");
  ui->press("?Cancel");
}

TEST_F(FrmIPFTest, InsertWritesTheConceptWithTheCompanyTheBrowsePrimedAndTheDefaults) {
  openNew();
  // Only the code and the description are typed, so the N, DB, R and 1 expected in the row are the
  // form's own defaults.
  ui->type("?IPF:IMPUTACION", "GMF");
  ui->type("?IPF:DESCRIPCION", "Gravamen financiero");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  auto r = rows("SELECT COMPANIA, IMPUTACION, DESCRIPCION, TP_IMPT, NTZ, INDCPTORET, IND_APLICA FROM IPF");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0], (std::vector<std::string>{"01", "GMF", "Gravamen financiero", "N", "DB", "R", "1"}));
}

TEST_F(FrmIPFTest, TheWithholdingControlsFollowTheImputationAndWithholdingTypes) {
  struct Case {
    std::string type, withholding;
    bool typeShown, tableShown;
  };
  const Case cases[] = {
      {"N", "R", false, false}, {"I", "T", false, false}, {"C", "R", true, true},  {"C", "T", true, true},
      {"C", "V", true, true},   {"C", "A", true, true},   {"C", "O", true, true},  {"c", "O", true, true},
      {"C", "I", true, false},  {"C", "D", true, false},  {"C", "N", true, false}, {"C", "r", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + "/" + c.withholding);
    // Every turn stores the concept under the same default code, so the row of the turn before has
    // to go first.
    exec("DELETE FROM IPF");
    ui = std::make_unique<ScriptedDisplay>();
    openStored({.type = c.type, .withholdingTable = "RF", .rate = 2.5, .withholding = c.withholding});
    EXPECT_EQ(shown("?IPF:INDCPTORET"), c.typeShown);
    EXPECT_EQ(shown("?IPF:INDCPTORET:Prompt"), c.typeShown);
    // The prompts and the lookup button must move together with their entries, or a label or a
    // button would stay behind without its field.
    for (const char* name : {"?IPF:CPTORETEN", "?IPF:CPTORETEN:Prompt", "?CallLookup:2", "?IPF:TASA", "?IPF:TASA:Prompt"})
      EXPECT_EQ(shown(name), c.tableShown) << name;
    // Required has to switch along with visibility: a hidden entry that stayed required would
    // block OK on a field the user cannot reach.
    EXPECT_EQ(control("?IPF:CPTORETEN").required, c.tableShown);
    EXPECT_EQ(control("?IPF:TASA").required, c.tableShown);
    ui->press("?Cancel");
  }
}

TEST_F(FrmIPFTest, ChoosingTheTypesReappliesTheRuleAndHidingKeepsTheStoredValues) {
  openStored({.type = "C", .withholdingTable = "RF", .rate = 2.5, .withholding = "R"});
  // From C with R, where everything shows, D keeps the type visible but takes away table and rate.
  // V then brings both back, and Normal hides all of it.
  ui->type("?IPF:INDCPTORET", "D - De Orden");
  EXPECT_TRUE(shown("?IPF:INDCPTORET"));
  EXPECT_FALSE(shown("?IPF:CPTORETEN"));
  EXPECT_FALSE(control("?IPF:TASA").required);
  ui->type("?IPF:INDCPTORET", "V - ReteIVA");
  EXPECT_TRUE(shown("?IPF:CPTORETEN"));
  EXPECT_TRUE(control("?IPF:CPTORETEN").required);
  // The withholding type still holds V here, but type N hides it along with its table and rate.
  ui->type("?IPF:TP_IMPT", "Normal");
  EXPECT_FALSE(shown("?IPF:INDCPTORET"));
  EXPECT_FALSE(shown("?IPF:CPTORETEN"));
  ui->press("?OK");
  ASSERT_TRUE(closed());
  // Hiding clears nothing: the row keeps V, chosen in this session, and the RF and 2.5 it was
  // opened with, although none of them was visible at OK.
  auto r = stored("C1");
  EXPECT_EQ(r[0], "N");
  EXPECT_EQ(r[2], "V");
  EXPECT_EQ(r[3], "RF");
  // Compared as a number, so the test does not depend on how the database writes 2.5 as text.
  EXPECT_DOUBLE_EQ(readNumber(r[4]), 2.5);
}

TEST_F(FrmIPFTest, StoredCodesOpenOnTheItemsOfTheirRulesAndKeepThemOnEveryRefresh) {
  struct Case {
    ConceptRow row;
    std::string control, shown;
  };
  // A code that is empty or unknown falls to a fixed item: Interes for the type, "N - Normal" for
  // the withholding type and "1 - Ninguno" for applies-to. So a stored empty type opens on Interes
  // although a new concept opens on Normal. Case is ignored when the item is chosen, as "c" gives
  // Costo and "f" gives "F -Desc Financiero", whereas the rule that shows the table and the rate
  // does heed the case of the withholding letter.
  const Case cases[] = {
      {{.type = ""}, "?IPF:TP_IMPT", "Interes"},
      {{.type = "X"}, "?IPF:TP_IMPT", "Interes"},
      {{.type = "c"}, "?IPF:TP_IMPT", "Costo"},
      {{.type = "I"}, "?IPF:TP_IMPT", "Interes"},
      {{.withholding = "D"}, "?IPF:INDCPTORET", "D - De Orden"},
      {{.withholding = "X"}, "?IPF:INDCPTORET", "N - Normal"},
      {{.withholding = ""}, "?IPF:INDCPTORET", "N - Normal"},
      {{.withholding = "f"}, "?IPF:INDCPTORET", "F -Desc Financiero"},
      {{.withholding = "P"}, "?IPF:INDCPTORET", "P - Ipoconsumo"},
      {{.withholding = "C"}, "?IPF:INDCPTORET", "C - Rete Contrato"},
      {{.appliesTo = "9"}, "?IPF:IND_APLICA", "9 - Activos Fijos"},
      {{.appliesTo = "X"}, "?IPF:IND_APLICA", "1 - Ninguno"},
      {{.appliesTo = ""}, "?IPF:IND_APLICA", "1 - Ninguno"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control + " " + c.shown);
    exec("DELETE FROM IPF");
    ui = std::make_unique<ScriptedDisplay>();
    openStored(c.row);
    EXPECT_EQ(control(c.control).text, c.shown);
    ui->type("?IPF:NTZ", "CR");  // accepting the nature refreshes the window
    // The expectation is the same as before the refresh: a stored X that opened as Interes must
    // not go blank or move to another item once the window is redrawn.
    EXPECT_EQ(control(c.control).text, c.shown);
    ui->press("?Cancel");
  }
}

TEST_F(FrmIPFTest, OkStoresAnEmptyWithholdingTypeAsRAndAnEmptyAppliesToAs1) {
  // At opening these two empty codes read "N - Normal" and "1 - Ninguno". The save agrees with the
  // second item only: the empty withholding type becomes R, not N.
  openStored({.withholding = "", .appliesTo = ""});
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  auto r = stored("C1");
  EXPECT_EQ(r[2], "R");
  EXPECT_EQ(r[5], "1");
}

TEST_F(FrmIPFTest, AWithholdingTypeDSavedAsDescuentoOpensAsDeOrdenAndStaysD) {
  openNew();
  ui->type("?IPF:IMPUTACION", "DSC");
  // Costo comes first because the withholding type is hidden while the type is still Normal.
  ui->type("?IPF:TP_IMPT", "Costo");
  // Two items of this list begin with D and both are stored as the bare letter, so the row cannot
  // tell them apart and reopening settles on "D - De Orden".
  ui->type("?IPF:INDCPTORET", "D - Descuento");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  open("KOPA2:FRMIPF", ChangeRequest, conceptInBuffer("DSC"));
  EXPECT_EQ(control("?IPF:INDCPTORET").text, "D - De Orden");
  // Saving without touching the control must leave D as it was, even though the item shown is not
  // the one first chosen.
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(stored("DSC")[2], "D");
}

TEST_F(FrmIPFTest, TheNatureLabelReadsSumaForDebitAndRestaOtherwise) {
  openStored({.nature = "DB"});
  EXPECT_EQ(control("?LOC:RESTA_SUMA").text, "SUMA");
  EXPECT_EQ(control("?LOC:RESTA_SUMA:2").text, "SUMA");
  // Accepting the nature recomputes both labels at once: DB gives SUMA, CR gives RESTA, and going
  // back to DB gives SUMA again.
  ui->type("?IPF:NTZ", "CR");
  EXPECT_EQ(control("?LOC:RESTA_SUMA").text, "RESTA");
  EXPECT_EQ(control("?LOC:RESTA_SUMA:2").text, "RESTA");
  ui->type("?IPF:NTZ", "DB");
  EXPECT_EQ(control("?LOC:RESTA_SUMA").text, "SUMA");
  ui->press("?Cancel");
  // Only a change shows it at opening.
  openStored({.code = "C2", .nature = "CR"}, ViewRequest);
  EXPECT_EQ(control("?LOC:RESTA_SUMA").text, "");
  ui->press("?Cancel");
}

TEST_F(FrmIPFTest, APolicyTableSetByTheCallerComesBackWhenTheFormCloses) {
  // The empty value is tried as well, because the form has to put back exactly what it found, even
  // when that was nothing.
  for (const std::string before : {"CPB", ""}) {
    SCOPED_TRACE(before);
    exec("DELETE FROM IPF");
    // Must be set before the form opens: opening replaces it with IPF, and closing has to bring
    // this value back.
    glo::CUPCTABLA().set(before);
    ui = std::make_unique<ScriptedDisplay>();
    openStored({});
    EXPECT_EQ(glo::CUPCTABLA().get(), "IPF");
    ui->press("?Cancel");
    ASSERT_TRUE(closed());
    EXPECT_EQ(glo::CUPCTABLA().get(), before);
  }
}

TEST_F(FrmIPFTest, ARefusedFormLeavesThePolicyTableAlone) {
  glo::CUPCTABLA().set("CPB");
  // With the whole grant refused the form closes during the open. The table must then still be
  // CPB, neither IPF nor blank.
  grant("Kopa2:FrmIPF", false, false, false, false);
  openNew();
  ASSERT_TRUE(closed());
  EXPECT_EQ(glo::CUPCTABLA().get(), "CPB");
}

TEST_F(FrmIPFTest, ARequiredWithholdingTableLeftBlankOpensItsListAtOkAndNothingIsWritten) {
  // Type C with R makes the withholding table required, and none is given. OK answers by opening
  // the list of tables instead of saving.
  openStored({.type = "C", .withholding = "R", .appliesTo = "3"});
  ui->press("?OK");
  EXPECT_EQ(top().procedure, "KopaC:BrwRET");
  ui->press("?Close");
  EXPECT_EQ(top().procedure, "Kopa2:FrmIPF");
  // Closing the list without a pick leaves the user on the entry that stopped the save.
  EXPECT_EQ(top().focus(), control("?IPF:CPTORETEN").number());
  ui->press("?Cancel");
  EXPECT_EQ(stored("C1")[3], "");
}

TEST_F(FrmIPFTest, ARequiredRateLeftBlankIsRefusedAtOk) {
  // EX is a valid table without a rate, so the table passes its lookup and the missing rate is
  // what stops OK.
  addRow("RET", {{"RET:CODIGO", "EX"}, {"RET:DESCRIPCION", "Exento"}});
  openStored({.type = "C", .withholdingTable = "EX", .withholding = "R"});
  ui->press("?OK");
  EXPECT_FALSE(closed());
  EXPECT_NE(ui->lastMessage().find("Tasa"), std::string::npos) << ui->lastMessage();
  ui->press("?Cancel");
}

TEST_F(FrmIPFTest, AWithholdingTableHiddenByTheRightsStaysHiddenWhenTheRuleShowsIt) {
  waq::GRUPO().set("CAJ");
  // The answers are held for the group, the procedure and the control, hence the group set above.
  // Here "1" leaves the control hidden and "1D" leaves it visible but unusable, and both outlast
  // the rule, which would show and enable the two when Costo is chosen.
  waq55::setControlAnswer("CAJ", "Kopa2:FrmIPF", "?IPF:CPTORETEN", "1");
  waq55::setControlAnswer("CAJ", "Kopa2:FrmIPF", "?IPF:TASA", "1D");
  openStored({.type = "N"});
  ui->type("?IPF:TP_IMPT", "Costo");
  // The prompt has no answer of its own, so it follows the rule even while its entry stays hidden.
  EXPECT_TRUE(shown("?IPF:CPTORETEN:Prompt"));
  EXPECT_FALSE(shown("?IPF:CPTORETEN"));
  EXPECT_TRUE(shown("?IPF:TASA"));
  EXPECT_FALSE(top().usable(control("?IPF:TASA").number()));
  ui->press("?Cancel");
}

// The data module keeps references and bases from losing their concept.
TEST_F(FrmIPFTest, AConceptWithReferencesOrBasesCannotBeDeletedNorRecoded) {
  struct Case {
    const char* child;
    std::function<void()> add;
  };
  // One case per child table: a reference to a dimension, and a base that names C2. Either is
  // enough to hold C1.
  const Case cases[] = {{"IPFR", [] { addReference("C1", "Ccosto"); }}, {"IPFB", [] { addBase("C1", "C2"); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.child);
    // Both child tables are emptied, so that the row added by the case is the one thing that holds
    // the concept.
    exec("DELETE FROM IPFR");
    exec("DELETE FROM IPFB");
    exec("DELETE FROM IPF");
    addConcept({.code = "C1"});
    addConcept({.code = "C2"});
    c.add();
    ui = std::make_unique<ScriptedDisplay>();
    // The answer is queued before the open, because the delete asks for confirmation and finishes
    // before open returns.
    ui->answer(ButtonYes);
    open("KOPA2:FRMIPF", DeleteRequest, conceptInBuffer("C1"));
    ASSERT_TRUE(closed());
    EXPECT_NE(response(), CompletedResponse);
    EXPECT_NE(ui->lastMessage().find("No se puede borrar"), std::string::npos) << ui->lastMessage();
    EXPECT_EQ(rows("SELECT * FROM IPF WHERE IMPUTACION = 'C1'").size(), 1u);

    // A fresh display, so that the message checked below cannot be the one left by the refused
    // delete.
    ui = std::make_unique<ScriptedDisplay>();
    open("KOPA2:FRMIPF", ChangeRequest, conceptInBuffer("C1"));
    ui->type("?IPF:IMPUTACION", "C9");
    ui->press("?OK");
    EXPECT_FALSE(closed());
    EXPECT_NE(ui->lastMessage().find("No se puede cambiar la llave"), std::string::npos) << ui->lastMessage();
    ui->press("?Cancel");
    EXPECT_EQ(rows("SELECT * FROM IPF WHERE IMPUTACION = 'C1'").size(), 1u);
    // The child still names C1: the refused key change has not passed C9 on to it.
    EXPECT_EQ(rows(std::string("SELECT * FROM ") + c.child + " WHERE IMPUTACION = 'C1'").size(), 1u);
  }
}

// The two lookups: accounting policies of the concept table and withholding tables with their rate.
class FrmIPFLookupTest : public FrmIPFTest {
protected:
  // Of the four policies only P1 and P2 match both company 01 and table IPF; B1 shows up if the
  // table filter is lost and X1 if the company filter is. The two rates differ, so a test can tell
  // which table a rate came from.
  void SetUp() override {
    FrmIPFTest::SetUp();
    addPolicy("01", "IPF", "P1");
    addPolicy("01", "IPF", "P2");
    addPolicy("01", "CPB", "B1");  // a bank-concept policy
    addPolicy("02", "IPF", "X1");  // another company's
    addRow("RET", {{"RET:CODIGO", "RF"}, {"RET:DESCRIPCION", "Retención"}, {"RET:TASA", "3.5"}});
    addRow("RET", {{"RET:CODIGO", "IV"}, {"RET:DESCRIPCION", "ReteIVA"}, {"RET:TASA", "15"}});
  }
  void addPolicy(const std::string& company, const std::string& table, const std::string& code) {
    addRow("CUPC", {{"CUPC:COMPANIA", company}, {"CUPC:TABLA", table}, {"CUPC:CODIGO", code}, {"CUPC:DESCRIPCION", code}});
  }
  // Reads the first column of each row in display order. A browse without a list gives an empty
  // vector instead of a null access.
  std::vector<std::string> listed() {
    std::vector<std::string> out;
    ListModel* l = control("?Browse:1").list;
    for (size_t r = 0; l && r < l->rowCount(); ++r) out.push_back(l->cells(r)[0]);
    return out;
  }
  // A cost concept whose withholding type carries a table, with table "RF" at 3.5.
  void openCostConcept() {
    // Type C with R is needed for the table and the rate to be visible and open to typing.
    openStored({.type = "C", .withholdingTable = "RF", .rate = 3.5, .withholding = "R"});
  }
};

TEST_F(FrmIPFLookupTest, ATypedPolicyOfTheCompanyIsTakenWithoutAList) {
  openStored({});
  ui->type("?IPF:POLCONTABLE", "P2");
  EXPECT_EQ(top().procedure, "Kopa2:FrmIPF");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT POLCONTABLE FROM IPF")[0][0], "P2");
}

TEST_F(FrmIPFLookupTest, AnUnknownPolicyOpensTheConceptPoliciesOfTheCompanyAndTakesThePick) {
  openStored({});
  // The form has to ask for the IPF policies again when it opens the list; what it set at opening
  // no longer holds, and B1 would be listed instead.
  glo::CUPCTABLA().set("CPB");  // another window changed it meanwhile
  // X1 exists, but under company 02, so for this user it counts as unknown.
  ui->type("?IPF:POLCONTABLE", "X1");
  ASSERT_EQ(top().procedure, "KopaC:BrwCUPC");
  EXPECT_EQ(listed(), (std::vector<std::string>{"P1", "P2"}));
  // Rows count from 1, so this is P2.
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  EXPECT_EQ(top().procedure, "Kopa2:FrmIPF");
  EXPECT_EQ(control("?IPF:POLCONTABLE").text, "P2");
  ui->press("?Cancel");
}

TEST_F(FrmIPFLookupTest, ACancelledPolicyListKeepsTheTypedCodeWithTheFocusOnIt) {
  openStored({});
  ui->type("?IPF:POLCONTABLE", "ZZ");
  // The list is on top here, so this closes the list and not the form.
  ui->press("?Close");
  EXPECT_EQ(control("?IPF:POLCONTABLE").text, "ZZ");
  EXPECT_EQ(top().focus(), control("?IPF:POLCONTABLE").number());
  ui->press("?Cancel");
}

TEST_F(FrmIPFLookupTest, ThePolicyButtonOpensTheListAndACancelLeavesThePolicy) {
  openStored({.policy = "P1"});
  // Changed after the form opened, so the button too must list the policies of table IPF by
  // itself.
  glo::CUPCTABLA().set("CPB");
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "KopaC:BrwCUPC");
  EXPECT_EQ(listed(), (std::vector<std::string>{"P1", "P2"}));
  ui->press("?Close");
  EXPECT_EQ(control("?IPF:POLCONTABLE").text, "P1");
  ui->press("?CallLookup");
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  EXPECT_EQ(control("?IPF:POLCONTABLE").text, "P2");
  ui->press("?Cancel");
}

TEST_F(FrmIPFLookupTest, ATypedWithholdingTableBringsItsRate) {
  openCostConcept();
  // IV is a known table, so no list opens and its rate of 15 replaces the 3.5 of RF on the screen
  // and, after OK, in the row.
  ui->type("?IPF:CPTORETEN", "IV");
  EXPECT_EQ(top().procedure, "Kopa2:FrmIPF");
  EXPECT_DOUBLE_EQ(readNumber(control("?IPF:TASA").text), 15);
  ui->press("?OK");
  ASSERT_TRUE(closed());
  auto r = stored("C1");
  EXPECT_EQ(r[3], "IV");
  EXPECT_DOUBLE_EQ(readNumber(r[4]), 15);
}

TEST_F(FrmIPFLookupTest, AnUnknownWithholdingTablePickedFromTheListBringsCodeAndRate) {
  openCostConcept();
  // An unknown code opens the list. The pick must bring both values, ending on IV and 15, not on
  // IV with the old 3.5.
  ui->type("?IPF:CPTORETEN", "ZZ");
  ASSERT_EQ(top().procedure, "KopaC:BrwRET");
  ui->row("?Browse:1", 1);  // IV
  ui->press("?Select");
  EXPECT_EQ(control("?IPF:CPTORETEN").text, "IV");
  EXPECT_DOUBLE_EQ(readNumber(control("?IPF:TASA").text), 15);
  ui->press("?Cancel");
}

TEST_F(FrmIPFLookupTest, CancelledWithholdingListsChangeNeitherCodeNorRate) {
  openCostConcept();
  ui->type("?IPF:CPTORETEN", "ZZ");
  ui->press("?Close");
  EXPECT_EQ(control("?IPF:CPTORETEN").text, "ZZ");
  EXPECT_EQ(top().focus(), control("?IPF:CPTORETEN").number());
  EXPECT_DOUBLE_EQ(readNumber(control("?IPF:TASA").text), 3.5);
  // A valid code is put back first, so that the button is tried from a clean pair, RF at 3.5.
  ui->type("?IPF:CPTORETEN", "RF");
  ui->press("?CallLookup:2");
  ASSERT_EQ(top().procedure, "KopaC:BrwRET");
  ui->press("?Close");
  EXPECT_EQ(control("?IPF:CPTORETEN").text, "RF");
  EXPECT_DOUBLE_EQ(readNumber(control("?IPF:TASA").text), 3.5);
  // The same button followed by a pick does change both values, which shows that the cancel above
  // was what kept them.
  ui->press("?CallLookup:2");
  ui->row("?Browse:1", 1);
  ui->press("?Select");
  EXPECT_EQ(control("?IPF:CPTORETEN").text, "IV");
  EXPECT_DOUBLE_EQ(readNumber(control("?IPF:TASA").text), 15);
  ui->press("?Cancel");
}

}  // namespace
