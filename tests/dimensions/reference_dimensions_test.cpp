// The reference-dimension machinery end to end, on the template-line form: slots bound by the
// concept's references, the gate and the tab, values per company or shared, their lists.
#include <template_line_test.h>

#include <kopa/rt/display.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;

// Opens the template-line form on a line whose concept references dimensions, and checks which
// slots open, how values are accepted or looked up, and what is stored. SetUp provides one
// dimension with values per company (Ccosto), one with shared values (Proyecto) and a concept,
// REF, that references both. openLineWithDefaults stores the line, sets its two slots and opens
// the form, so references and rights have to be changed before it is called. Tests that loop over
// cases empty TRFI and take a new display each time, because the same line number is stored again.
class ReferenceDimensionsTest : public kopa2::testing::TemplateLineTest {
protected:
  void SetUp() override {
    TemplateLineTest::SetUp();
    addTransaction("T1");
    addDefinition("Ccosto", true, "Centro de Costo");
    addDefinition("Proyecto", false);
    addDefinition("Ubicacion", false);
    addDefinition("Otra", false);  // a dimension the form has no slot for
    addCompanyValue("Ccosto", "100", "Ventas");
    addCompanyValue("Ccosto", "101", "Compras");
    // Code 200 exists in the table but only for company 02, which lets a test type a value that is
    // present and still not acceptable.
    addCompanyValue("Ccosto", "200", "De otra compañía", "02");
    addSharedValue("Proyecto", "P1", "Proyecto Uno");
    addSharedValue("Proyecto", "P2", "Proyecto Dos");
    // PROYECTO is written in capitals while its definition says Proyecto, so every test on REF
    // also relies on names matching without regard to case.
    addConceptWithReferences("REF", {"Ccosto", "PROYECTO"});
  }

  // A stored line of concept REF with its defaults flag on, opened for change on the second tab.
  void openLineWithDefaults(const std::string& ccosto = "", const std::string& proyecto = "") {
    addLine("T1", "REF", 1, 1, "DB", "1");
    // There is no WHERE clause, so this sets the values of every stored line; it relies on the
    // line just added being the only one.
    exec("UPDATE TRFI SET CCOSTO = " + quoted(ccosto) + ", PROYECTO = " + quoted(proyecto));
    openLine(ChangeRequest, "T1", 1);
    referencesTab();
  }

  // The order matters: boundSlots keeps it, and its result is compared as a whole list.
  const std::vector<std::string> slotEntries = {"?TRFI:CCOSTO",   "?TRFI:PROYECTO", "?TRFI:UBICACION",
                                                "?TRFI:DPTO",     "?TRFI:AREA",     "?TRFI:PRODUCTO",
                                                "?TRFI:GRUPO",    "?TRFI:SUBGRUPO", "?TRFI:SECCION",
                                                "?TRFI:SUCURSAL", "?TRFI:IDTERCERO"};

  // The slots whose entries are usable (bound), in window order.
  Texts boundSlots() {
    Texts out;
    for (const auto& e : slotEntries)
      if (usable(e)) out.push_back(e);
    return out;
  }
};

TEST_F(ReferenceDimensionsTest, TheConceptsReferencesBindTheirSlotsWhateverTheCaseOfTheirNames) {
  // The references from SetUp are removed so that the five names added next are the concept's full
  // set.
  exec("DELETE FROM IPFR");
  // "Grupo" has no definition, so the check rejects it; "Otra" has no slot.
  for (const char* d : {"ccosto", "PROYECTO", "Ubicacion", "Grupo", "Otra"}) addReference("REF", d);
  openLineWithDefaults("100", "P1");
  EXPECT_EQ(boundSlots(), (Texts{"?TRFI:CCOSTO", "?TRFI:PROYECTO", "?TRFI:UBICACION"}));
  for (const auto& e : slotEntries) {
    SCOPED_TRACE(e);
    // One reading serves as the expected value for the rest: a bound slot is also required and has
    // its prompt enabled, an unbound one has neither.
    bool bound = usable(e);
    EXPECT_EQ(required(e), bound);
    EXPECT_EQ(enabled(e + ":Prompt"), bound);
  }
  EXPECT_TRUE(usable("?Button13"));
  EXPECT_FALSE(usable("?Button21"));
  EXPECT_EQ(text("?LOC:DSCCCOSTO"), "Ventas");
  EXPECT_EQ(text("?LOC:DSCPROYECTO"), "Proyecto Uno");
  EXPECT_EQ(text("?LOC:DSCGRUPO"), "");
  ui->press("?Cancel");
}

TEST_F(ReferenceDimensionsTest, TheTabOpensOnlyWithTheDefaultsFlagOnAndReferencesToBind) {
  // SINREF has the references flag on but no reference rows, which shows that the flag by itself
  // does not open the tab.
  addConcept({.code = "SINREF", .references = "1"});
  struct Case {
    std::string lineConcept, defaults;
    bool tab;
  };
  for (const Case& c : {Case{"REF", "1", true}, Case{"REF", "0", false}, Case{"SINREF", "1", false}}) {
    SCOPED_TRACE(c.lineConcept + " defaults " + c.defaults);
    exec("DELETE FROM TRFI");
    addLine("T1", c.lineConcept, 1, 1, "DB", c.defaults);
    exec("UPDATE TRFI SET CCOSTO = '100'");
    ui = std::make_unique<ScriptedDisplay>();
    openLine(ChangeRequest, "T1", 1);
    EXPECT_EQ(enabled("?Tab2"), c.tab);
    ui->press("?Cancel");
  }
}

TEST_F(ReferenceDimensionsTest, TurningTheDefaultsOffMakesEverySlotOptionalAndKeepsTheValues) {
  // Both bound slots are left blank on purpose. While they are required, OK would stop at them, so
  // the form closing below shows that the requirement is gone.
  openLineWithDefaults("", "");
  EXPECT_TRUE(required("?TRFI:CCOSTO"));
  ui->tab("?CurrentTab", 1);
  ui->press("?TRFI:INDICEDEFAULT");
  EXPECT_FALSE(enabled("?Tab2"));
  for (const auto& e : slotEntries) EXPECT_FALSE(required(e)) << e;
  // Blank bound values no longer stop the line from being written.
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(rows("SELECT INDICEDEFAULT, CCOSTO FROM TRFI"), (std::vector<Texts>{{"0", ""}}));
}

TEST_F(ReferenceDimensionsTest, ATypedValueOfTheDimensionIsAcceptedWithItsDescriptionAndNoList) {
  struct Case {
    std::string entry, value, description, descriptionControl;
  };
  for (const Case& c : {Case{"?TRFI:CCOSTO", "101", "Compras", "?LOC:DSCCCOSTO"},
                        Case{"?TRFI:PROYECTO", "P2", "Proyecto Dos", "?LOC:DSCPROYECTO"}}) {
    SCOPED_TRACE(c.entry);
    exec("DELETE FROM TRFI");
    ui = std::make_unique<ScriptedDisplay>();
    openLineWithDefaults("100", "P1");
    ui->type(c.entry, c.value);
    // The form still being on top is the proof that no list was opened for the value.
    ASSERT_EQ(top().procedure, "Kopa2:FrmTRFI");
    EXPECT_EQ(text(c.descriptionControl), c.description);
    // The global takes the spelling of the definition, Proyecto, and not the PROYECTO of the
    // concept's reference.
    EXPECT_EQ(glo::INDICE().get(), c.entry == "?TRFI:CCOSTO" ? "Ccosto" : "Proyecto");
    ui->press("?Cancel");
  }
}

TEST_F(ReferenceDimensionsTest, AValueTheDimensionLacksOpensTheListOfItsScope) {
  struct Case {
    std::string entry, typed, list;
    size_t rows;
    std::string picked, description;
  };
  // Another company's cost centre is no value of this company's.
  for (const Case& c : {Case{"?TRFI:CCOSTO", "200", "Kopa0:BrwDTX", 2, "100", "Ventas"},
                        Case{"?TRFI:PROYECTO", "P9", "Kopa0:BrwDTS", 2, "P1", "Proyecto Uno"}}) {
    SCOPED_TRACE(c.entry);
    exec("DELETE FROM TRFI");
    ui = std::make_unique<ScriptedDisplay>();
    // The line starts on 101 and P2 so that the first row picked later, 100 or P1, differs from
    // both the stored and the typed value.
    openLineWithDefaults("101", "P2");
    ui->type(c.entry, c.typed);
    ASSERT_EQ(top().procedure, c.list);
    // Two rows each: 100 and 101 without company 02's 200, and the shared P1 and P2.
    EXPECT_EQ(control("?Browse:1").list->rowCount(), c.rows);
    ui->row("?Browse:1", 1);
    ui->press("?Select");
    ASSERT_EQ(top().procedure, "Kopa2:FrmTRFI");
    EXPECT_EQ(text(c.entry), c.picked);
    EXPECT_EQ(text(c.entry == "?TRFI:CCOSTO" ? "?LOC:DSCCCOSTO" : "?LOC:DSCPROYECTO"), c.description);
    ui->press("?Cancel");
  }
}

TEST_F(ReferenceDimensionsTest, AValueWhoseListIsLeftStaysTypedWithTheFocusAndNothingElseChanges) {
  openLineWithDefaults("100", "P1");
  ui->type("?TRFI:CCOSTO", "999");
  ASSERT_EQ(top().procedure, "Kopa0:BrwDTX");
  ui->press("?Close");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRFI");
  EXPECT_EQ(text("?TRFI:CCOSTO"), "999");
  EXPECT_EQ(top().focus(), top().number("?TRFI:CCOSTO"));
  // The description is not refreshed for a value that was not accepted: 999 stands in the entry
  // beside Ventas, the name of the earlier 100.
  EXPECT_EQ(text("?LOC:DSCCCOSTO"), "Ventas");
  ui->press("?Cancel");
}

TEST_F(ReferenceDimensionsTest, ThePickButtonOpensTheListOnTheValueAndTakesThePickedOne) {
  openLineWithDefaults("100", "P1");
  ui->press("?Button7");
  ASSERT_EQ(top().procedure, "Kopa0:BrwDTS");
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRFI");
  EXPECT_EQ(text("?TRFI:PROYECTO"), "P2");
  EXPECT_EQ(text("?LOC:DSCPROYECTO"), "Proyecto Dos");
  // The list's answer is not the form's: closing it now writes nothing and completes nothing.
  ui->close();
  ASSERT_TRUE(closed());
  EXPECT_NE(response(), CompletedResponse);
  // The picked P2 was only in the form, so the table still holds P1.
  EXPECT_EQ(rows("SELECT PROYECTO FROM TRFI"), (std::vector<Texts>{{"P1"}}));
}

TEST_F(ReferenceDimensionsTest, ABoundSlotLeftBlankStopsTheLineAtOkFromEitherTab) {
  openLineWithDefaults("100", "");
  // OK is pressed from the first tab, so the form has to bring the second one forward by itself
  // before it can put the focus on the blank entry.
  ui->tab("?CurrentTab", 1);
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa0:BrwDTS");  // the blank required value is looked for
  ui->press("?Close");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRFI");
  EXPECT_EQ(control("?CurrentTab").selected, 2);
  EXPECT_EQ(top().focus(), top().number("?TRFI:PROYECTO"));
  // The stored line still has its blank value, and the same form can go on to complete once P1 is
  // typed.
  EXPECT_TRUE(rows("SELECT * FROM TRFI WHERE PROYECTO = ''").size() == 1);
  ui->type("?TRFI:PROYECTO", "P1");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(rows("SELECT CCOSTO, PROYECTO FROM TRFI"), (std::vector<Texts>{{"100", "P1"}}));
}

TEST_F(ReferenceDimensionsTest, ASlotTheRightsDisabledStaysDisabledWhenItsDimensionBindsIt) {
  waq55::setControlRights("Kopa2:FrmTRFI", true);
  // The answer names only the entry, so the slot's pick button and its description go on working
  // while the entry stays disabled.
  waq55::setControlAnswer(waq::GRUPO().get(), "Kopa2:FrmTRFI", "?TRFI:CCOSTO", "1D");
  openLineWithDefaults("100", "P1");
  EXPECT_FALSE(usable("?TRFI:CCOSTO"));
  EXPECT_TRUE(usable("?Button13"));
  EXPECT_TRUE(usable("?TRFI:PROYECTO"));
  EXPECT_EQ(text("?LOC:DSCCCOSTO"), "Ventas");
  // Bound again by a later refresh, it is still disabled.
  ui->tab("?CurrentTab", 1);
  // Two presses turn the defaults off and on again, which releases the slots and binds them anew.
  // Proyecto coming back usable shows that the binding ran; Ccosto must not come back with it.
  ui->press("?TRFI:INDICEDEFAULT");
  ui->press("?TRFI:INDICEDEFAULT");
  referencesTab();
  EXPECT_TRUE(usable("?TRFI:PROYECTO"));
  EXPECT_FALSE(usable("?TRFI:CCOSTO"));
  ui->press("?Cancel");
}

}  // namespace
