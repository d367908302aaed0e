// The deferral template-line form end to end: priming and numbering, the factor rules, the
// concept with its nature and references flag, and the default values of the concept's
// reference dimensions.
#include "deferral_rows.h"

#include <kopa/cl/file_manager.h>
#include <kopa/rt/display.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;

// Drives the deferral line form, KOPA2:FRMTRDI, for lines of transaction T1, which SetUp creates
// along with four dimension definitions. openLine fills the TRD buffer and, for a stored line, the
// TRDI buffer before the form starts; the tests then type into it and check controls, buffers and
// the rows in TRDI. The concept chosen supplies the nature and decides whether the defaults flag
// may be ticked. That flag opens the references tab, and the concept's reference rows decide which
// of the entries listed here are enabled and required.
const char* const kSlotEntries[] = {"?TRDI:UBICACION", "?TRDI:AREA",    "?TRDI:CCOSTO",  "?TRDI:DPTO",
                                    "?TRDI:GRUPO",     "?TRDI:SUBGRUPO", "?TRDI:PROYECTO", "?TRDI:SECCION",
                                    "?TRDI:SUCURSAL",  "?TRDI:PRODUCTO"};

class FrmTRDITest : public kopa2::testing::DeferralTest {
protected:
  void SetUp() override {
    DeferralTest::SetUp();
    addTransaction("T1", "Seguros");
    // With true the values belong to the company, as the lookup tests show by expecting
    // Kopa0:BrwDTX for them. Tercero is defined too but has no entry among the slots.
    for (const char* d : {"Ccosto", "Depto", "Tercero", "Area"}) addDefinition(d, true);
  }

  // As the transaction browse leaves them: the transaction in TRD's buffer and, except for an
  // insert, the line (found by its item) in TRDI's.
  void openLine(int request, int item = 0) {
    // The item is captured by value because the lambda outlives this statement's arguments on its
    // way to the form. A failed ASSERT inside it leaves the lambda, not the test that called
    // openLine.
    open("KOPA2:FRMTRDI", request, [item] {
      buffer("TRD").clear();
      field("TRD:COMPANIA") = "01";
      field("TRD:TRANSACCION") = "T1";
      ASSERT_EQ(Access("TRD").Fetch("TRD:TRDLLAVE"), 0);
      // Item 0 stands for no line: an insert starts without a fetched TRDI record.
      if (!item) return;
      buffer("TRDI").clear();
      field("TRDI:COMPANIA") = "01";
      field("TRDI:TRANSACCION") = "T1";
      field("TRDI:ITEM") = item;
      ASSERT_EQ(Access("TRDI").Fetch("TRDI:TRDILLAVE2"), 0);
    });
  }

  // A slot counts as bound when it is both enabled and required. The result follows the order of
  // kSlotEntries, not that of the concept's references, so an expected list has to name AREA
  // before CCOSTO.
  Texts boundSlots() {
    Texts out;
    for (const char* e : kSlotEntries)
      if (enabled(e) && required(e)) out.push_back(e);
    return out;
  }
  bool enabled(const std::string& name) { return !control(name).disabled; }
  bool referencesTabOpen() { return enabled("?TAB:2"); }
};

TEST_F(FrmTRDITest, TheFirstLineOfATransactionIsPrimedWithTheDefaults) {
  openLine(InsertRequest);
  EXPECT_EQ(top().procedure, "Kopa2:FrmTRDI");
  EXPECT_EQ(top().title, "Registro de Plantillas para Diferidos");
  EXPECT_EQ(text("?TRD:TRANSACCION"), "T1");
  EXPECT_EQ(text("?TRD:DESCRIPCION"), "Seguros");
  // T1 has no lines yet, so both numbers start at 1.
  EXPECT_EQ(text("?TRDI:PRIORIDAD"), "1");
  EXPECT_EQ(text("?TRDI:ITEM"), "1");
  EXPECT_EQ(text("?TRDI:APLICARA"), "CxP");
  EXPECT_EQ(control("?TRDI:IND_GEN").selected, 1);
  // The buffer holds the code N while the entry shows Ninguno. This type has no factor, so the
  // entry, its prompt and the percent sign are all hidden.
  EXPECT_EQ(bufferField("TRDI:TP_FCT"), "N");
  EXPECT_EQ(text("?TRDI:TP_FCT"), "Ninguno");
  for (const char* c : {"?TRDI:FACTOR", "?TRDI:FACTOR:Prompt", "?TRDI:FACTOR:Percent"}) EXPECT_FALSE(shown(c)) << c;
  // No concept has been chosen yet, so the flag is off and cannot be ticked.
  EXPECT_EQ(bufferField("TRDI:INDICEDEFAULT"), "0");
  EXPECT_FALSE(usable("?TRDI:INDICEDEFAULT"));
  EXPECT_FALSE(referencesTabOpen());
  ui->press("?Cancel");
}

TEST_F(FrmTRDITest, ANewLineTakesTheHighestPriorityAndTheHighestItemPlusOne) {
  // The highest numbers belong to the middle line: priority 5 gives 6 and item 9 gives 10. Going
  // by the last line added would give 4 and 5, and counting T2's line would give 51 for both.
  addLine({.transaction = "T1", .conceptCode = "A", .priority = 1, .item = 2});
  addLine({.transaction = "T1", .conceptCode = "B", .priority = 5, .item = 9});
  addLine({.transaction = "T1", .conceptCode = "C", .priority = 3, .item = 4});
  addTransaction("T2");
  addLine({.transaction = "T2", .conceptCode = "A", .priority = 50, .item = 50});
  openLine(InsertRequest);
  EXPECT_EQ(text("?TRDI:PRIORIDAD"), "6");
  EXPECT_EQ(text("?TRDI:ITEM"), "10");
  ui->press("?Cancel");
}

TEST_F(FrmTRDITest, InsertWritesTheLineWithTheConceptsNature) {
  addConcept({.code = "SEG", .description = "Seguro anticipado", .nature = "CR"});
  openLine(InsertRequest);
  // Accepting the concept fills its description and, as the new line has no nature yet, copies CR
  // from the concept.
  ui->type("?TRDI:CPTODFR", "SEG");
  EXPECT_EQ(text("?CPD:DESCRIPCION"), "Seguro anticipado");
  EXPECT_EQ(text("?TRDI:NTZ"), "CR");
  ui->type("?TRDI:APLICARA", "Inventario");  // a target typed in the combo is stored as typed
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(rows("SELECT COMPANIA, CPTODFR, TRANSACCION, PRIORIDAD, ITEM, APLICARA, NTZ, TP_FCT, IND_GEN, FACTOR "
                 "FROM TRDI"),
            (std::vector<Texts>{{"01", "SEG", "T1", "1", "1", "Inventario", "CR", "N", "1", "0"}}));
}

TEST_F(FrmTRDITest, ALineWhoseNumbersAnotherUserTookMeanwhileIsNumberedAgain) {
  addConcept({.code = "SEG"});
  openLine(InsertRequest);
  ui->type("?TRDI:CPTODFR", "SEG");
  // The form was primed with priority 1 and item 1 when it opened. Adding this row afterwards
  // takes both numbers before the save, so SEG must be stored with 2 and 2.
  addLine({.transaction = "T1", .conceptCode = "OTRO", .priority = 1, .item = 1});
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT CPTODFR, PRIORIDAD, ITEM FROM TRDI ORDER BY ITEM"),
            (std::vector<Texts>{{"OTRO", "1", "1"}, {"SEG", "2", "2"}}));
}

TEST_F(FrmTRDITest, TheFactorFollowsTheFactorType) {
  openLine(InsertRequest);
  struct Case {
    std::string type;
    bool entry, prompt, percent;
  };
  // The cases run in one form, each starting from the state the last one left. Factor comes first
  // because a new line starts with the controls hidden, so both showing and hiding are exercised.
  for (const Case& c : {Case{"Factor", true, true, true}, Case{"Valor", true, false, false},
                        Case{"Ninguno", false, false, false}}) {
    SCOPED_TRACE(c.type);
    ui->type("?TRDI:TP_FCT", c.type);
    EXPECT_EQ(shown("?TRDI:FACTOR"), c.entry);
    EXPECT_EQ(shown("?TRDI:FACTOR:Prompt"), c.prompt);
    EXPECT_EQ(shown("?TRDI:FACTOR:Percent"), c.percent);
  }
  ui->press("?Cancel");
}

TEST_F(FrmTRDITest, AFactorHiddenByTheUsersRightsStaysHiddenUnderEveryFactorType) {
  // The answer has to be in place before the form opens. It covers the entry alone, so the prompt
  // still follows the factor type.
  waq55::setControlAnswer("", "Kopa2:FrmTRDI", "?TRDI:FACTOR", "1 ");
  openLine(InsertRequest);
  ui->type("?TRDI:TP_FCT", "Factor");
  EXPECT_FALSE(shown("?TRDI:FACTOR"));
  EXPECT_TRUE(shown("?TRDI:FACTOR:Prompt"));
  ui->press("?Cancel");
}

TEST_F(FrmTRDITest, AFactorTypedBeforeTheTypeWasSetToNingunoIsStoredAsZero) {
  addConcept({.code = "SEG"});
  openLine(InsertRequest);
  ui->type("?TRDI:CPTODFR", "SEG");
  ui->type("?TRDI:TP_FCT", "Factor");
  ui->type("?TRDI:FACTOR", "12.5");
  // The 12.5 is already in the entry when the type changes. Ninguno must clear it, not just hide
  // it, or the row would keep a factor its type does not use.
  ui->type("?TRDI:TP_FCT", "Ninguno");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT TP_FCT, FACTOR FROM TRDI"), (std::vector<Texts>{{"N", "0"}}));
}

TEST_F(FrmTRDITest, AStoredFactorTypeShowsItsFactor) {
  addConcept({.code = "SEG"});
  // The code P is shown as Factor, so a stored line must bring up the percent sign on opening,
  // with no entry accepted first.
  addLine({.transaction = "T1", .conceptCode = "SEG", .factorType = "P", .factor = 3.5});
  openLine(ChangeRequest, 1);
  EXPECT_EQ(text("?TRDI:TP_FCT"), "Factor");
  EXPECT_TRUE(shown("?TRDI:FACTOR:Percent"));
  EXPECT_EQ(bufferField("TRDI:FACTOR"), "3.5");
  ui->press("?Cancel");
}

TEST_F(FrmTRDITest, AMissingConceptOpensTheConceptListAndACancelKeepsTheCursorThere) {
  addConcept({.code = "A", .nature = "CR"});
  addConcept({.code = "B", .description = "Be", .nature = "DB"});
  // Concept X belongs to company 02 and must not appear in the list below.
  addConcept({.code = "X", .company = "02"});
  openLine(InsertRequest);
  ui->type("?TRDI:CPTODFR", "NO");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCPD");
  EXPECT_EQ(column("?Browse:1", 0), (Texts{"A", "B"}));
  // Closing the list without a pick leaves NO unresolved, so the cursor has to return to the
  // concept entry.
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRDI");
  EXPECT_EQ(top().focus(), top().number("?TRDI:CPTODFR"));
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCPD");
  ui->row("?Browse:1", 2);
  // The pick has the same effect as typing a valid code: description and nature both come from B.
  ui->press("?Select:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRDI");
  EXPECT_EQ(text("?TRDI:CPTODFR"), "B");
  EXPECT_EQ(text("?CPD:DESCRIPCION"), "Be");
  EXPECT_EQ(bufferField("TRDI:NTZ"), "DB");
  ui->press("?Cancel");
}

TEST_F(FrmTRDITest, AConceptListLeftWithoutAPickLeavesTheLinesConcept) {
  addConcept({.code = "A", .description = "Con referencias", .references = "1"});
  addConcept({.code = "B", .description = "Sin referencias", .references = "0"});
  addLine({.transaction = "T1", .conceptCode = "A", .defaults = "1"});
  openLine(ChangeRequest, 1);
  ASSERT_TRUE(usable("?TRDI:INDICEDEFAULT"));
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCPD");
  // Highlighting B and then leaving is not a pick. If the form took over the highlighted concept,
  // the description would be B's, and the flag would be cleared because B has no references.
  ui->row("?Browse:1", 2);
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRDI");
  EXPECT_EQ(text("?CPD:DESCRIPCION"), "Con referencias");
  EXPECT_TRUE(usable("?TRDI:INDICEDEFAULT"));
  EXPECT_EQ(bufferField("TRDI:INDICEDEFAULT"), "1");
  ui->press("?Cancel");
}

TEST_F(FrmTRDITest, ALineKeepsItsNatureAndABlankOneTakesTheConcepts) {
  addConcept({.code = "DEB", .nature = "DB"});
  // The first line already has a nature, CR, and the second has none. Both then receive the same
  // concept, whose nature is DB, so only the blank one may change.
  addLine({.transaction = "T1", .conceptCode = "OTRO", .nature = "CR"});
  addLine({.transaction = "T1", .conceptCode = "OTRO2", .item = 2, .nature = ""});
  struct Case {
    int item;
    std::string nature;
  };
  for (const Case& c : {Case{1, "CR"}, Case{2, "DB"}}) {
    SCOPED_TRACE(c.item);
    // A fresh display for each pass keeps the windows and state of the previous form out of the
    // next one.
    ui = std::make_unique<ScriptedDisplay>();
    openLine(ChangeRequest, c.item);
    ui->type("?TRDI:CPTODFR", "DEB");
    EXPECT_EQ(bufferField("TRDI:NTZ"), c.nature);
    ui->press("?Cancel");
  }
}

TEST_F(FrmTRDITest, AStoredFlagUnderAConceptWithoutReferencesIsTurnedOff) {
  addConcept({.code = "SIN", .references = "0"});
  addLine({.transaction = "T1", .conceptCode = "SIN", .defaults = "1"});
  // The flag is corrected as the line opens, before anything is typed; OK then writes the 0 to the
  // table.
  openLine(ChangeRequest, 1);
  EXPECT_EQ(bufferField("TRDI:INDICEDEFAULT"), "0");
  EXPECT_FALSE(usable("?TRDI:INDICEDEFAULT"));
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT INDICEDEFAULT FROM TRDI")[0][0], "0");
}

TEST_F(FrmTRDITest, TheConceptsReferenceRowsBindTheirSlots) {
  // Reference names match their slot in any case: Ccosto, CCOSTO and ccosto all bind ?TRDI:CCOSTO,
  // and Depto binds ?TRDI:DPTO. Tercero has no slot on the form, so the three references of REF
  // bind just two.
  addConceptWithReferences("REF", {"Ccosto", "Depto", "Tercero"});
  addConceptWithReferences("MAY", {"CCOSTO"});
  addConceptWithReferences("MIN", {"ccosto", "Area"});
  addCompanyValue("Ccosto", "100", "Administración");
  struct Case {
    std::string code;
    Texts bound;
  };
  for (const Case& c : {Case{"REF", {"?TRDI:CCOSTO", "?TRDI:DPTO"}}, Case{"MAY", {"?TRDI:CCOSTO"}},
                        Case{"MIN", {"?TRDI:AREA", "?TRDI:CCOSTO"}}}) {
    SCOPED_TRACE(c.code);
    ui = std::make_unique<ScriptedDisplay>();
    openLine(InsertRequest);
    ui->type("?TRDI:CPTODFR", c.code);
    // A concept with references does not open the tab by itself; the flag has to be ticked first.
    EXPECT_FALSE(referencesTabOpen());
    ui->press("?TRDI:INDICEDEFAULT");
    ASSERT_TRUE(referencesTabOpen());
    EXPECT_EQ(boundSlots(), c.bound);
    ui->tab("?CurrentTab", 2);
    // The value 100 exists for the company, so its description is filled in and no list opens.
    ui->type("?TRDI:CCOSTO", "100");
    EXPECT_EQ(text("?LOC:DSCCCOSTO"), "Administración");
    ui->press("?Cancel");
  }
}

TEST_F(FrmTRDITest, WithTheDefaultsOffNoDimensionIsRequiredAndTheValuesAreKept) {
  addConceptWithReferences("REF", {"Ccosto"});
  addLine({.transaction = "T1", .conceptCode = "REF", .defaults = "1"});
  // VIEJO is not among the values of Ccosto, as this test adds none. That the line can still be
  // saved shows that the slot is not looked up while the defaults are off.
  exec("UPDATE TRDI SET CCOSTO = 'VIEJO'");
  openLine(ChangeRequest, 1);
  ASSERT_TRUE(required("?TRDI:CCOSTO"));
  // The stored flag is 1, so one press turns it off. The slots lose their required state, but the
  // value typed earlier stays in the row.
  ui->press("?TRDI:INDICEDEFAULT");
  EXPECT_EQ(bufferField("TRDI:INDICEDEFAULT"), "0");
  EXPECT_TRUE(boundSlots().empty());
  EXPECT_FALSE(referencesTabOpen());
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT INDICEDEFAULT, CCOSTO FROM TRDI"), (std::vector<Texts>{{"0", "VIEJO"}}));
}

TEST_F(FrmTRDITest, AConceptWithoutReferenceRowsAfterOneWithThemLeavesEverySlotUnbound) {
  addConceptWithReferences("REF", {"Ccosto"});
  // VACIO permits references but has no reference rows, so the tab stays open with nothing in it
  // to fill.
  addConcept({.code = "VACIO", .references = "1"});
  addLine({.transaction = "T1", .conceptCode = "REF", .defaults = "1"});
  openLine(ChangeRequest, 1);
  ASSERT_EQ(boundSlots(), (Texts{"?TRDI:CCOSTO"}));
  ui->type("?TRDI:CPTODFR", "VACIO");
  EXPECT_TRUE(referencesTabOpen());
  // The Ccosto slot bound by REF has to be released on the change of concept. Left required and
  // blank, it would hold up the OK below.
  for (const char* e : kSlotEntries) EXPECT_FALSE(enabled(e)) << e;
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT CPTODFR FROM TRDI")[0][0], "VACIO");
}

TEST_F(FrmTRDITest, AcceptingTheAutomaticGenerationRefreshesTheReferences) {
  addConceptWithReferences("REF", {"Ccosto"});
  addLine({.transaction = "T1", .conceptCode = "REF", .defaults = "1"});
  openLine(ChangeRequest, 1);
  ASSERT_EQ(boundSlots(), (Texts{"?TRDI:CCOSTO"}));
  // The reference is added behind the open form, which still shows the slots it read earlier.
  // Accepting the check box makes it read the rows again.
  addReference("REF", "Depto");
  ui->press("?TRDI:IND_GEN");
  EXPECT_EQ(boundSlots(), (Texts{"?TRDI:CCOSTO", "?TRDI:DPTO"}));
  ui->press("?Cancel");
}

TEST_F(FrmTRDITest, AnUnknownDimensionValueOpensTheValueListOfItsScope) {
  // Proyecto is defined with false, so its values are shared between companies and come from
  // another table and list than those of Ccosto.
  addDefinition("Proyecto", false);
  addConceptWithReferences("REF", {"Ccosto", "Proyecto"});
  addCompanyValue("Ccosto", "100", "Administración");
  addSharedValue("Proyecto", "P1", "Puente");
  addLine({.transaction = "T1", .conceptCode = "REF", .defaults = "1"});
  openLine(ChangeRequest, 1);
  ui->tab("?CurrentTab", 2);
  // 999 is not a value of Ccosto, so the company list opens. Proyecto is expected to open
  // Kopa0:BrwDTS instead.
  ui->type("?TRDI:CCOSTO", "999");
  ASSERT_EQ(top().procedure, "Kopa0:BrwDTX");
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRDI");
  EXPECT_EQ(top().focus(), top().number("?TRDI:CCOSTO"));
  ui->type("?TRDI:PROYECTO", "NO");
  ASSERT_EQ(top().procedure, "Kopa0:BrwDTS");
  // P1 is the only shared value, so the highlighted row is the one to take and no row is chosen
  // first.
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRDI");
  EXPECT_EQ(text("?TRDI:PROYECTO"), "P1");
  EXPECT_EQ(text("?LOC:DSCPROYECTO"), "Puente");
  // This button looks up Ccosto, and the pick replaces the rejected 999 with 100, which lets the
  // OK below go through.
  ui->press("?Button4");
  ASSERT_EQ(top().procedure, "Kopa0:BrwDTX");
  ui->press("?Select");
  EXPECT_EQ(text("?TRDI:CCOSTO"), "100");
  EXPECT_EQ(text("?LOC:DSCCCOSTO"), "Administración");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT CCOSTO, PROYECTO FROM TRDI"), (std::vector<Texts>{{"100", "P1"}}));
}

TEST_F(FrmTRDITest, ABoundSlotLeftBlankIsRefusedOnOk) {
  addConceptWithReferences("REF", {"Ccosto"});
  addLine({.transaction = "T1", .conceptCode = "REF", .defaults = "1"});
  openLine(ChangeRequest, 1);
  // Nothing is typed beforehand, so it is OK itself that checks the required slots.
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa0:BrwDTX");  // the blank required value is looked up
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRDI");
  EXPECT_EQ(top().focus(), top().number("?TRDI:CCOSTO"));
  ui->press("?Cancel");
  // The refused OK must not have written anything, and Cancel leaves the stored value blank.
  EXPECT_EQ(rows("SELECT CCOSTO FROM TRDI"), (std::vector<Texts>{{""}}));
}

}  // namespace
