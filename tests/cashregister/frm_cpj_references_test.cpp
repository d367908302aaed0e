// The default references of a cash concept end to end: which slots the concept's reference rows
// bind, when the tab "Referencias" shows, the values looked up in their dimension, and the values
// cleared on OK when the concept holds no defaults.
#include "cpj_rows.h"

#include <kopa/data/database.h>
#include <kopa/rt/display.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;
using namespace kopa2::testing::cash_concepts;

// boundSlots reports in this order, so expected lists have to follow it. It differs from the
// column order of storedDefaults, where AREA comes before DPTO.
const char* const kSlotEntries[] = {"?CPJ:CCOSTO", "?CPJ:PROYECTO", "?CPJ:UBICACION", "?CPJ:DPTO",    "?CPJ:AREA",
                                    "?CPJ:GRUPO",  "?CPJ:SUBGRUPO", "?CPJ:SECCION",   "?CPJ:SUCURSAL"};

// Gives the nine slots their definitions and three of them a value. What a test then varies is the
// concept's own flags and reference rows.
class FrmCPJReferencesTest : public ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    for (const char* d : {"Ccosto", "Proyecto", "Ubicacion", "Depto", "Area", "Grupo", "SubGrupo", "Seccion"})
      addDefinition(d, d, true);
    addDefinition("Sucursal", "Sucursal", false);
    // Producto is a valid dimension without a slot in this form, so a reference to it can be
    // tested apart from one to a dimension that does not exist.
    addDefinition("Producto", "Producto", true);
    addCompanyValue("Ccosto", "100", "Administración");
    addCompanyValue("Proyecto", "P1", "Puente");
    addSharedValue("Sucursal", "S1", "Norte");
  }
  // The concept and its reference rows are stored before opening, because the slots are bound from
  // those rows as the form opens.
  void openConcept(const CashConceptRow& c, const Texts& references = {}) {
    addCashConcept(c);
    for (const auto& d : references) addCashConceptReference(c.code, d);
    open("KOPA2:FRMCPJ", ChangeRequest, cashConceptInBuffer(c.code));
  }
  // Being enabled is not enough to count as bound: when nothing is bound, the slots stay enabled
  // as in the window. The required flag tells the two states apart.
  Texts boundSlots() {
    Texts out;
    for (const char* e : kSlotEntries)
      if (!control(e).disabled && control(e).required) out.push_back(e);
    return out;
  }
  bool tabShown() { return !control("?TAB2").hidden; }
  std::string text(const std::string& name) { return control(name).text; }
  Texts storedDefaults() {
    // The columns stand in the order the tests use for dimensionValues, so a row can be compared
    // with what was put in. With no concept stored the result is empty instead of reading a
    // missing row.
    auto r = rows("SELECT CCOSTO, PROYECTO, UBICACION, AREA, DPTO, SUCURSAL, SECCION, GRUPO, SUBGRUPO FROM CPJ");
    return r.empty() ? Texts{} : r[0];
  }
};

TEST_F(FrmCPJReferencesTest, OnlyTheDimensionsOfTheConceptsReferencesAreBoundAndShowTheirValues) {
  // The values go by position: "100" is first, for CCOSTO, and "S1" sixth, for SUCURSAL. Both are
  // bound by a reference row and find their description.
  openConcept({.references = "1", .defaults = "1", .dimensionValues = {"100", "", "", "", "", "S1", "", "", ""}},
              {"Ccosto", "Sucursal"});
  EXPECT_TRUE(tabShown());
  EXPECT_EQ(boundSlots(), (Texts{"?CPJ:CCOSTO", "?CPJ:SUCURSAL"}));
  EXPECT_EQ(text("?LOC:DSCCCOSTO"), "Administración");
  EXPECT_EQ(text("?LOC:DSCSUCURSAL"), "Norte");
  // Once some slot is bound, the remaining seven are disabled and not required. This differs from
  // a concept that binds nothing, where they stay enabled.
  for (const char* e : {"?CPJ:PROYECTO", "?CPJ:UBICACION", "?CPJ:DPTO", "?CPJ:AREA", "?CPJ:GRUPO", "?CPJ:SUBGRUPO",
                        "?CPJ:SECCION"}) {
    EXPECT_TRUE(control(e).disabled) << e;
    EXPECT_FALSE(control(e).required) << e;
  }
  EXPECT_EQ(text("?LOC:DSCPROYECTO"), "");
  ui->press("?Cancel");
}

// Two separate rules meet here. The defaults flag alone decides whether the tab shows, while
// binding needs the references flag and at least one reference row.
TEST_F(FrmCPJReferencesTest, AtOpeningTheTabFollowsTheDefaultsFlagAndTheSlotsTheReferences) {
  struct Case {
    std::string references, defaults;
    Texts rows;
    bool tab;
    Texts bound;
  };
  // The third case binds CCOSTO behind a hidden tab, because references are on and defaults off.
  // The fourth has a row but references off, so the tab shows with nothing bound.
  const Case cases[] = {
      {"0", "0", {"Ccosto"}, false, {}},
      {"1", "1", {"Ccosto"}, true, {"?CPJ:CCOSTO"}},
      {"1", "0", {"Ccosto"}, false, {"?CPJ:CCOSTO"}},
      {"0", "1", {"Ccosto"}, true, {}},
      {"1", "1", {}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.references + c.defaults + " rows " + std::to_string(c.rows.size()));
    // The cases share one concept code, so the rows of the previous round are removed before the
    // concept is added again, and a new display takes the next opening.
    exec("DELETE FROM CPJR");
    exec("DELETE FROM CPJ");
    ui = std::make_unique<ScriptedDisplay>();
    openConcept({.references = c.references, .defaults = c.defaults}, c.rows);
    EXPECT_EQ(tabShown(), c.tab);
    EXPECT_EQ(boundSlots(), c.bound);
    // Unbound slots are as the window has them: enabled, no value looked up.
    if (c.bound.empty()) {
      for (const char* e : kSlotEntries) EXPECT_FALSE(control(e).disabled) << e;
    }
    ui->press("?Cancel");
  }
}

// The check box for defaults is tested with visible and becomes visible after ?CPJ:IND_REF is
// pressed: without references there are no defaults to ask about.
TEST_F(FrmCPJReferencesTest, ANewConceptOpensWithTheTabHidden) {
  open("KOPA2:FRMCPJ", InsertRequest, [] { buffer("CPJ").clear(); });
  EXPECT_FALSE(tabShown());
  EXPECT_FALSE(top().visible(control("?CPJ:INDICEDEFAULT").number()));
  ui->press("?CPJ:IND_REF");
  EXPECT_TRUE(top().visible(control("?CPJ:INDICEDEFAULT").number()));
  ui->press("?Cancel");
}

TEST_F(FrmCPJReferencesTest, ReferencesOutsideTheNineSlotsOrThatDoNotApplyBindNothingAndNamesMatchInAnyCase) {
  // Two of the four references bind. CCOSTO and proyecto match in spite of their case, Producto
  // has no slot, and Inexistente has no definition.
  openConcept({.references = "1", .defaults = "1"}, {"CCOSTO", "proyecto", "Producto", "Inexistente"});
  EXPECT_EQ(boundSlots(), (Texts{"?CPJ:CCOSTO", "?CPJ:PROYECTO"}));
  ui->press("?Cancel");
}

// Pressing the flag is stricter than opening with it on. A concept without reference rows that
// opens with defaults on shows the tab; turning them on by hand hides it again.
TEST_F(FrmCPJReferencesTest, TurningTheDefaultsOnBindsTheSlotsAndWithoutReferenceRowsHidesTheTabAgain) {
  openConcept({.code = "VTA", .references = "1"}, {"Proyecto"});
  EXPECT_FALSE(tabShown());
  ui->press("?CPJ:INDICEDEFAULT");
  EXPECT_TRUE(tabShown());
  EXPECT_EQ(boundSlots(), (Texts{"?CPJ:PROYECTO"}));
  ui->press("?Cancel");
  ui = std::make_unique<ScriptedDisplay>();
  openConcept({.code = "SIN", .references = "1"});
  ui->press("?CPJ:INDICEDEFAULT");
  EXPECT_FALSE(tabShown());
  ui->press("?Cancel");
}

// Follows both kinds of dimension through typing, list and button, and ends with OK to see that
// the picked codes, not the refused ones, reach the table.
TEST_F(FrmCPJReferencesTest, AValueIsDescribedAtOnceAndAnUnknownOneIsPickedFromItsDimensionsValues) {
  addCompanyValue("Ccosto", "200", "Ventas");
  openConcept({.references = "1", .defaults = "1", .dimensionValues = {"100", "", "", "", "", "S1", "", "", ""}},
              {"Ccosto", "Sucursal"});
  ui->tab("?CurrentTab", 2);
  ui->type("?CPJ:CCOSTO", "200");
  EXPECT_EQ(text("?LOC:DSCCCOSTO"), "Ventas");
  ui->type("?CPJ:CCOSTO", "999");
  ASSERT_EQ(top().procedure, "Kopa0:BrwDTX");
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPJ");
  EXPECT_EQ(top().focus(), control("?CPJ:CCOSTO").number());
  ui->type("?CPJ:SUCURSAL", "NO");
  ASSERT_EQ(top().procedure, "Kopa0:BrwDTS");
  // No row is chosen first, so the list's own highlighted row is taken. S1 is the one shared value
  // of Sucursal, which settles what is picked.
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPJ");
  EXPECT_EQ(text("?CPJ:SUCURSAL"), "S1");
  EXPECT_EQ(text("?LOC:DSCSUCURSAL"), "Norte");
  ui->press("?Button13");
  ASSERT_EQ(top().procedure, "Kopa0:BrwDTX");
  ui->row("?Browse:1", 1);
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPJ");
  EXPECT_EQ(text("?CPJ:CCOSTO"), "100");
  EXPECT_EQ(text("?LOC:DSCCCOSTO"), "Administración");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  // The typed 200, 999 and NO leave no trace: the stored values are the two picks, and the unbound
  // positions stay blank.
  EXPECT_EQ(storedDefaults(), (Texts{"100", "", "", "", "", "S1", "", "", ""}));
}

// The concept is added without default values, so the bound CCOSTO is blank. OK must open its
// list, and closing that without a pick returns to the slot with the form still open.
TEST_F(FrmCPJReferencesTest, ABoundSlotLeftBlankIsRefusedWhileTheConceptHoldsDefaults) {
  openConcept({.references = "1", .defaults = "1"}, {"Ccosto"});
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa0:BrwDTX");  // the blank required value is looked up
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPJ");
  EXPECT_EQ(top().focus(), control("?CPJ:CCOSTO").number());
  ui->press("?Cancel");
}

// Every slot is cleared, bound or not, Proyecto and Seccion included.
TEST_F(FrmCPJReferencesTest, WithoutDefaultsOkSavesEveryDefaultValueBlank) {
  // Nine values in the order of storedDefaults, though two slots are bound below. A clearing that
  // went through bound slots alone would leave the other seven in the table.
  const Texts all = {"100", "P1", "U", "A", "D", "S1", "SC", "G", "SG"};
  // Turning off either flag ends the defaults. Both rounds must give the same stored result,
  // including INDICEDEFAULT at 0 when ?CPJ:IND_REF was the one pressed.
  for (const char* flag : {"?CPJ:INDICEDEFAULT", "?CPJ:IND_REF"}) {
    SCOPED_TRACE(flag);
    exec("DELETE FROM CPJR");
    exec("DELETE FROM CPJ");
    ui = std::make_unique<ScriptedDisplay>();
    openConcept({.references = "1", .defaults = "1", .dimensionValues = all}, {"Ccosto", "Proyecto"});
    ui->press(flag);
    EXPECT_FALSE(tabShown());
    ui->press("?OK");
    ASSERT_TRUE(closed()) << ui->lastMessage();
    // Texts(9) is nine empty strings, one for each column read.
    EXPECT_EQ(storedDefaults(), Texts(9));
    EXPECT_EQ(rows("SELECT INDICEDEFAULT FROM CPJ")[0][0], "0");
  }
}

TEST_F(FrmCPJReferencesTest, ASlotTheRightsDisabledStaysDisabledWhenItsDimensionBindsIt) {
  // The answers are stored before opening, because binding enables a slot's controls and must skip
  // those the rights have disabled. ?CPJ:PROYECTO, which has no such answer, shows that binding
  // did take place.
  waq55::setControlAnswer("", "Kopa2:FrmCPJ", "?CPJ:CCOSTO", "1D");
  waq55::setControlAnswer("", "Kopa2:FrmCPJ", "?Button7", "1D");
  openConcept({.references = "1", .defaults = "1"}, {"Ccosto", "Proyecto"});
  EXPECT_TRUE(control("?CPJ:CCOSTO").disabled);
  EXPECT_TRUE(control("?Button7").disabled);
  EXPECT_FALSE(control("?CPJ:PROYECTO").disabled);
  ui->press("?Cancel");
}

TEST_F(FrmCPJReferencesTest, ACodeWithAnApostropheStillReadsItsReferences) {
  // In an SQL text literal an apostrophe has to be doubled. Put in as it is, O'NEIL would end the
  // literal after O and the reference rows could not be read.
  openConcept({.code = "O'NEIL", .references = "1", .defaults = "1"}, {"Proyecto"});
  EXPECT_EQ(boundSlots(), (Texts{"?CPJ:PROYECTO"}));
  ui->press("?Cancel");
}

TEST_F(FrmCPJReferencesTest, ARefusedReferenceStatementRaisesTheStopPromptWithTheDatabaseMessage) {
  // The concept is stored and its reference table renamed before the form opens, so the steps are
  // written out here instead of going through openConcept.
  addCashConcept({.references = "1", .defaults = "1"});
  exec("ALTER TABLE CPJR RENAME TO CPJR_APARTE");
  // Restores the table name on any way out of the test, a failed ASSERT included, since the other
  // tests write to CPJR.
  struct Restore {
    ~Restore() { kopa::Database::execute("ALTER TABLE CPJR_APARTE RENAME TO CPJR"); }
  } restore;
  open("KOPA2:FRMCPJ", ChangeRequest, cashConceptInBuffer("VTA"));
  ASSERT_FALSE(ui->messages().empty());
  EXPECT_TRUE(ui->messages().back().isStop);
  // Both sides are compared in capitals, as the database may repeat the table name in the case of
  // the statement.
  EXPECT_NE(upper(ui->lastMessage()).find("CPJR"), std::string::npos) << ui->lastMessage();
  // Passes when the tab is hidden or when no slot is bound: after the refusal the form may not
  // show a tab with bound slots.
  EXPECT_FALSE(tabShown() && !boundSlots().empty());
  ui->press("?Cancel");
}

}  // namespace
