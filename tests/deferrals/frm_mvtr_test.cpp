// The transfer-movement references form end to end: the record primed from the movement, each
// side bound by the dimensions its own transaction requires, values validated and picked, the
// dependent values of a side, view mode and a refused statement.
#include "transfer_rows.h"

#include <kopa/data/database.h>
#include <kopa/rt/display.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using Rows = std::vector<std::vector<std::string>>;

// Names without a side: "?MVTR:" plus the name is the origin entry, a further "T" makes it the
// destination's, and "?B" in place of "?MVTR:" gives the lookup button. boundSlots returns names
// in this order, so expected lists must follow it: AREA before CCOSTO, CCOSTO before DPTO.
const char* const kFields[] = {"UBICACION", "AREA", "CCOSTO", "DPTO", "GRUPO", "SUBGRUPO", "PROYECTO", "SECCION",
                               "SUCURSAL"};

// Each test starts from movement M1, going from transaction TO to transaction TD, with no
// requirement set. A test states the requirements of TO and TD before it opens the form, because
// the form decides while opening which slots it binds.
class FrmMVTRTest : public kopa2::testing::TransferTest {
protected:
  void SetUp() override {
    TransferTest::SetUp();
    // The flag has to agree with how the values are added: true goes with addCompanyValue and the
    // BrwDTX list, false with addSharedValue and BrwDTS. Changing it here would change which list
    // an unknown value opens.
    addDefinition("Ccosto", true);
    addDefinition("Area", false);
    addDefinition("Depto", false);
    addDefinition("Producto", false);  // defined, yet no slot of this form
    addCompanyValue("Ccosto", "100", "Ventas");
    addCompanyValue("Ccosto", "101", "Compras");
    addSharedValue("Area", "A1", "Area Uno");
    addSharedValue("Area", "A2", "Area Dos");
    addSharedValue("Depto", "D1", "Depto Uno");
    addMovement({.consecutive = "M1", .origin = "TO", .destination = "TD"});
  }

  // As the references list calls it: the movement in the MVT buffer and, except for an insert,
  // the record in the MVTR buffer.
  void openForm(int request, int number = 0, const std::string& consecutive = "M1") {
    // The values are captured by copy, so the callback does not depend on the caller's arguments.
    // The movement goes in first; with number 0 the MVTR buffer is left alone, otherwise the
    // number is set as the key and fetched. A failed ASSERT leaves just this callback, not the
    // test that called openForm.
    open("KOPA2:FRMMVTR", request, [consecutive, number] {
      movementInBuffer(consecutive)();
      if (!number) return;
      buffer("MVTR").clear();
      field("MVTR:NUMERO") = number;
      ASSERT_EQ(Access("MVTR").Fetch("MVTR:MVTRLLAVE1"), 0);
    });
  }

  // The entries of a side ("" origin, "T" destination) that are bound: enabled and required.
  Texts boundSlots(const std::string& side) {
    // Since unbound names are left out, comparing the whole list also proves that no other slot is
    // bound.
    Texts out;
    for (const char* f : kFields) {
      std::string entry = "?MVTR:" + std::string(f) + side;
      // All three conditions must hold: for DPTO on side "T", the entry ?MVTR:DPTOT is usable and
      // required and the button ?BDPTOT is usable. A slot that is half bound is dropped and shows
      // up as a missing name.
      if (usable(entry) && required(entry) && usable("?B" + std::string(f) + side)) out.push_back(f);
    }
    return out;
  }
  // Ordering by NUMERO keeps the result stable when there are several records.
  Rows stored(const std::string& columns) { return rows("SELECT " + columns + " FROM MVTR ORDER BY NUMERO"); }
};

TEST_F(FrmMVTRTest, ANewRecordBelongsToTheMovementAndTheUsersCompanyAndWarehouse) {
  // The warehouse is set before the form opens, so that the new record can be primed with it.
  glo::BODEGA().set("B7");
  openForm(InsertRequest);
  EXPECT_EQ(top().procedure, "Kopa2:FrmMVTR");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(response(), CompletedResponse);
  // CNS is the movement's consecutive with a 1 appended: "M1" becomes "M11". No side requires
  // anything here, so both dimensions are stored blank.
  EXPECT_EQ(stored("COMPANIA, BODEGA, CNSMVT, CNS, CCOSTO, AREAT"), (Rows{{"01", "B7", "M1", "M11", "", ""}}));
}

TEST_F(FrmMVTRTest, AConsecutiveThatFillsItsFieldLeavesNoRoomForTheAppendedOne) {
  // Forty characters fill the field, so the part that would be appended is cut off and CNS ends up
  // equal to CNSMVT. The insert must still succeed.
  const std::string consecutive(40, '9');
  addMovement({.consecutive = consecutive});
  openForm(InsertRequest, 0, consecutive);
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(stored("CNSMVT, CNS"), (Rows{{consecutive, consecutive}}));
}

TEST_F(FrmMVTRTest, TheTitleNamesTheRegisterForViewInsertAndChange) {
  int number = addReference({});
  for (int request : {InsertRequest, ChangeRequest, ViewRequest}) {
    SCOPED_TRACE(request);
    // A fresh display for each pass keeps the windows and messages of the previous request out of
    // this one's checks.
    ui = std::make_unique<ScriptedDisplay>();
    openForm(request, request == InsertRequest ? 0 : number);
    EXPECT_EQ(top().title, "Registro de Referencias para Traslados");
    ui->press("?CANCEL");
    ASSERT_TRUE(closed());
  }
}

TEST_F(FrmMVTRTest, EachSideBindsTheDimensionsItsOwnTransactionRequiresAndTheCheckAccepts) {
  // The definition is "Area" and the requirement says "AREA": the two are matched without regard
  // to case.
  require("TO", {"Ccosto", "AREA"});
  // Four requirements give two bound slots. "Sin Definir" has no definition and "Producto" has no
  // entry on the form, and neither may cause an error or disturb the others.
  require("TD", {"Depto", "Ccosto", "Sin Definir", "Producto"});
  // Were the company ignored, this row would bind the origin's DPTO, which the checks below expect
  // to be disabled.
  require("TO", {"Depto"}, "02");  // another company's requirement
  openForm(InsertRequest);
  EXPECT_TRUE(usable("?GROUP1"));
  EXPECT_TRUE(usable("?GROUP2"));
  EXPECT_EQ(boundSlots(""), (Texts{"AREA", "CCOSTO"}));
  EXPECT_EQ(boundSlots("T"), (Texts{"CCOSTO", "DPTO"}));
  EXPECT_TRUE(usable("?MVTR:CCOSTO:PROMPT"));
  EXPECT_FALSE(usable("?MVTR:DPTO"));
  EXPECT_FALSE(usable("?MVTR:DPTO:PROMPT"));
  EXPECT_FALSE(usable("?BDPTO"));
  EXPECT_FALSE(required("?MVTR:DPTO"));
  // The cursor starts on Ccosto although Area is bound too and stands before it in kFields, so
  // that array does not tell where the cursor begins.
  EXPECT_EQ(top().focus(), top().number("?MVTR:CCOSTO"));
  ui->press("?CANCEL");
}

// TO requires nothing, so the group itself is disabled and not just its entries. The destination
// keeps working on its own, and OK does not look up the origin's blank values.
TEST_F(FrmMVTRTest, AnOriginTransactionWithoutRequirementsDisablesTheWholeOrigin) {
  require("TD", {"Ccosto"});
  openForm(InsertRequest);
  EXPECT_FALSE(usable("?GROUP1"));
  EXPECT_FALSE(usable("?MVTR:CCOSTO"));
  EXPECT_TRUE(usable("?GROUP2"));
  EXPECT_EQ(boundSlots("T"), (Texts{"CCOSTO"}));
  ui->type("?MVTR:CCOSTOT", "101");
  EXPECT_EQ(text("?LOC:DSCCCOSTOT"), "Compras");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(stored("CCOSTO, CCOSTOT"), (Rows{{"", "101"}}));
}

// Pasted raw into the statement, the quote in T' would end the string early and the database would
// refuse it. No message together with a bound AREA shows that the code arrived whole and matched
// its requirement.
TEST_F(FrmMVTRTest, ATransactionCodeWithAQuoteReachesTheStatementOnlyAsALiteral) {
  addMovement({.consecutive = "M2", .origin = "T'", .destination = "TD"});
  require("T'", {"Area"});
  require("TD", {"Ccosto"});
  openForm(InsertRequest, 0, "M2");
  EXPECT_TRUE(ui->messages().empty()) << ui->lastMessage();
  EXPECT_EQ(boundSlots(""), (Texts{"AREA"}));
  ui->press("?CANCEL");
}

// Opening the form is enough to look up the descriptions of bound slots, with nothing typed.
// Ccosto's comes from the company values and Area's from the shared ones.
TEST_F(FrmMVTRTest, AStoredValueShowsItsDescriptionFromItsScope) {
  require("TO", {"Ccosto", "Area"});
  int number = addReference({.values = {{"CCOSTO", "100"}, {"AREA", "A2"}, {"CCOSTOT", "101"}}});
  openForm(ChangeRequest, number);
  EXPECT_EQ(text("?LOC:DSCCCOSTO"), "Ventas");
  EXPECT_EQ(text("?LOC:DSCAREA"), "Area Dos");
  EXPECT_EQ(text("?MVTR:CCOSTOT"), "101");
  EXPECT_EQ(text("?LOC:DSCCCOSTOT"), "");  // the destination requires nothing
  ui->press("?CANCEL");
}

TEST_F(FrmMVTRTest, AValueNotFoundOpensItsScopesListAndACancelKeepsTheCursorOnIt) {
  require("TO", {"Ccosto", "Area"});
  struct Case {
    std::string entry, list, typed, chosen, description;
    // Position in the list, counted from 1: Ccosto holds 100 and 101, so row 2 is 101.
    int row;
  };
  for (const Case& c : {Case{"?MVTR:CCOSTO", "Kopa0:BrwDTX", "999", "101", "Compras", 2},
                        Case{"?MVTR:AREA", "Kopa0:BrwDTS", "A9", "A1", "Area Uno", 1}}) {
    SCOPED_TRACE(c.entry);
    ui = std::make_unique<ScriptedDisplay>();
    openForm(InsertRequest);
    ui->type(c.entry, c.typed);
    ASSERT_EQ(top().procedure, c.list);
    ui->close();
    ASSERT_EQ(top().procedure, "Kopa2:FrmMVTR");
    EXPECT_EQ(top().focus(), top().number(c.entry));
    EXPECT_EQ(text(c.entry), c.typed);
    // The text is the same as before, yet it is looked up again: an unknown value does not count
    // as accepted because its list was cancelled once.
    ui->type(c.entry, c.typed);
    ASSERT_EQ(top().procedure, c.list);
    ui->row("?Browse:1", c.row);
    ui->press("?Select");
    ASSERT_EQ(top().procedure, "Kopa2:FrmMVTR");
    EXPECT_EQ(text(c.entry), c.chosen);
    // "?MVTR:" is six characters long, so "?MVTR:CCOSTO" leaves "CCOSTO" and the description is
    // read from ?LOC:DSCCCOSTO.
    EXPECT_EQ(text("?LOC:DSC" + c.entry.substr(6)), c.description);
    ui->press("?CANCEL");
  }
}

TEST_F(FrmMVTRTest, ABoundSlotLeftBlankKeepsTheRecordFromBeingSaved) {
  require("TO", {"Ccosto"});
  openForm(InsertRequest);
  ui->press("?OK");  // the blank value is looked for and not found: its list opens
  ASSERT_EQ(top().procedure, "Kopa0:BrwDTX");
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:FrmMVTR");
  // OK checks the bound slots before it writes, so cancelling the list leaves the table empty and
  // the form open for another try.
  EXPECT_TRUE(stored("CNS").empty());
  ui->type("?MVTR:CCOSTO", "100");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(stored("CCOSTO"), (Rows{{"100"}}));
}

// Neither VIEJA nor D9 exists among the values, and neither slot is bound: TO requires Ccosto
// alone and TD nothing. Unbound slots are not looked up, so they cannot block OK, and they are not
// blanked when the record is saved.
TEST_F(FrmMVTRTest, AValueNoLongerRequiredIsKeptAsStored) {
  require("TO", {"Ccosto"});
  int number = addReference({.values = {{"CCOSTO", "100"}, {"AREA", "VIEJA"}, {"DPTOT", "D9"}}});
  openForm(ChangeRequest, number);
  EXPECT_FALSE(usable("?MVTR:AREA"));
  EXPECT_EQ(text("?MVTR:AREA"), "VIEJA");
  EXPECT_EQ(text("?LOC:DSCAREA"), "");
  ui->type("?MVTR:CCOSTO", "101");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(stored("CCOSTO, AREA, DPTOT"), (Rows{{"101", "VIEJA", "D9"}}));
}

// Dependent values -----------------------------------------------------------------------------

class FrmMVTRDependantsTest : public FrmMVTRTest {
protected:
  // The base set-up comes first because it defines the dimensions, values and movement used here.
  // Value 100 of Ccosto carries Area A1 and Depto D1; 101 carries nothing. TO does not require
  // Depto while TD does, which lets the tests tell the sides apart.
  void SetUp() override {
    FrmMVTRTest::SetUp();
    addParentDimension("Ccosto");
    addDependentValue("Ccosto", "100", "Area", "A1");
    addDependentValue("Ccosto", "100", "Depto", "D1");
    require("TO", {"Ccosto", "Area"});
    require("TD", {"Ccosto", "Area", "Depto"});
    addSharedValue("Depto", "D2", "Depto Dos");
    // The starting values differ from A1 and D1, so a filled dependant is visible. OTRO sits in
    // the one dependant slot that TO leaves unbound and should survive.
    number_ = addReference({.values = {{"AREA", "A2"}, {"AREAT", "A2"}, {"DPTO", "OTRO"}, {"DPTOT", "D2"}}});
  }
  // Set by SetUp to the stored record; openForm takes 0 to mean that there is no record to fetch.
  int number_ = 0;
};

// Typing 100 at the origin turns AREA into A1 but leaves DPTO at OTRO, as TO does not require
// Depto. At the destination the same 100 gives both A1 and D1. In either case the opposite side
// keeps its values.
TEST_F(FrmMVTRDependantsTest, AnAcceptedValueFillsTheDependantsItsOwnSideRequires) {
  struct Case {
    std::string entry;
    Rows stored;  // AREA, DPTO, AREAT, DPTOT
  };
  for (const Case& c : {Case{"?MVTR:CCOSTO", {{"A1", "OTRO", "A2", "D2"}}},
                        Case{"?MVTR:CCOSTOT", {{"A2", "OTRO", "A1", "D1"}}}}) {
    SCOPED_TRACE(c.entry);
    // Both passes save the same record, so the second would otherwise start from the dependants
    // filled by the first.
    exec("UPDATE MVTR SET CCOSTO = '', CCOSTOT = '', AREA = 'A2', AREAT = 'A2', DPTO = 'OTRO', DPTOT = 'D2'");
    ui = std::make_unique<ScriptedDisplay>();
    openForm(ChangeRequest, number_);
    ui->type(c.entry, "100");
    // Ccosto is required on both sides, so the other one needs a valid value before OK can save.
    // 101 has no dependants and therefore changes nothing else.
    ui->type(c.entry == "?MVTR:CCOSTO" ? "?MVTR:CCOSTOT" : "?MVTR:CCOSTO", "101");
    ui->press("?OK");
    ASSERT_TRUE(closed()) << top().procedure << " " << ui->lastMessage();
    EXPECT_EQ(stored("AREA, DPTO, AREAT, DPTOT"), c.stored);
  }
}

// With TD on both sides the origin requires Depto as well, so 100 now fills DPTO with D1, which it
// does not do under TO. AREAT stays A2: sharing a transaction does not make one side's value spill
// into the other.
TEST_F(FrmMVTRDependantsTest, ADependantShowsItsDescriptionAndBothSidesCanShareOneTransaction) {
  addMovement({.consecutive = "M2", .origin = "TD", .destination = "TD"});
  int number = addReference({.consecutive = "M2", .values = {{"AREA", "A2"}, {"AREAT", "A2"}}});
  openForm(ChangeRequest, number, "M2");
  EXPECT_EQ(boundSlots(""), boundSlots("T"));
  ui->type("?MVTR:CCOSTO", "100");
  EXPECT_EQ(text("?MVTR:AREA"), "A1");
  EXPECT_EQ(text("?LOC:DSCAREA"), "Area Uno");
  EXPECT_EQ(text("?MVTR:DPTO"), "D1");
  EXPECT_EQ(text("?LOC:DSCDPTO"), "Depto Uno");
  EXPECT_EQ(text("?MVTR:AREAT"), "A2");
  ui->press("?CANCEL");
}

// The record is stored with Ccosto 100 beside Area A2. Opening it leaves that pair alone, but
// returning from the cancelled list accepts the unchanged 100 again, and that replaces A2 with A1.
TEST_F(FrmMVTRDependantsTest, ACancelledPickFillsTheDependantsOfTheValueAsItIsAgain) {
  exec("UPDATE MVTR SET CCOSTO = '100'");
  openForm(ChangeRequest, number_);
  EXPECT_EQ(text("?MVTR:AREA"), "A2");
  ui->press("?BCCOSTO");
  ASSERT_EQ(top().procedure, "Kopa0:BrwDTX");
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:FrmMVTR");
  EXPECT_EQ(text("?MVTR:CCOSTO"), "100");
  EXPECT_EQ(text("?LOC:DSCCCOSTO"), "Ventas");
  EXPECT_EQ(text("?MVTR:AREA"), "A1");
  ui->press("?CANCEL");
}

TEST_F(FrmMVTRDependantsTest, ADependantWhoseEntryTheRightsDisabledIsFilledAndStaysDisabled) {
  // The answer is registered before the form opens, since the entry is already disabled when it
  // appears. Filling the dependant writes its value and description without enabling the entry
  // again.
  waq55::setControlAnswer("", "Kopa2:FrmMVTR", "?MVTR:AREA", "1D");
  openForm(ChangeRequest, number_);
  EXPECT_FALSE(usable("?MVTR:AREA"));
  ui->type("?MVTR:CCOSTO", "100");
  EXPECT_EQ(text("?MVTR:AREA"), "A1");
  EXPECT_EQ(text("?LOC:DSCAREA"), "Area Uno");
  EXPECT_FALSE(usable("?MVTR:AREA"));
  ui->press("?CANCEL");
}

// Viewing and failures -------------------------------------------------------------------------

TEST_F(FrmMVTRTest, ViewingShowsEveryValueAndChangesNothing) {
  require("TO", {"Ccosto"});
  int number = addReference({.values = {{"CCOSTO", "100"}, {"AREAT", "A1"}}});
  openForm(ViewRequest, number);
  EXPECT_EQ(text("?LOC:DSCCCOSTO"), "Ventas");
  // Nine names on two sides make eighteen entries, bound or not: each must be read-only and its
  // button unusable.
  for (const char* f : kFields)
    for (const std::string side : {"", "T"}) {
      std::string name = std::string(f) + side;
      EXPECT_TRUE(control("?MVTR:" + name).readOnly) << name;
      EXPECT_FALSE(usable("?B" + name)) << name;
    }
  // Read-only is not the same as disabled: the entry of a bound slot can still be reached.
  EXPECT_TRUE(usable("?MVTR:CCOSTO"));
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(stored("CCOSTO, AREAT"), (Rows{{"100", "A1"}}));
}

TEST_F(FrmMVTRTest, ARefusedRequirementStatementStopsWithTheDatabasesMessageAndLeavesTheSideDisabled) {
  require("TO", {"Ccosto"});
  // Without the column TRANS the statement that reads the requirements fails, while the rest of
  // the form can still open.
  exec("ALTER TABLE TRR RENAME COLUMN TRANS TO TRANS_APARTE");
  // The destructor renames the column back on every way out of the test, including the early
  // return of a failed ASSERT. Otherwise the table would stay altered for whatever runs next.
  struct Restore {
    ~Restore() { Database::execute("ALTER TABLE TRR RENAME COLUMN TRANS_APARTE TO TRANS"); }
  } restore;
  openForm(InsertRequest);
  ASSERT_EQ(top().procedure, "Kopa2:FrmMVTR");
  // Each side runs its own statement, so one broken column gives two messages. The form still
  // opens, with both groups disabled.
  ASSERT_EQ(ui->messages().size(), 2u);
  for (const auto& m : ui->messages()) {
    EXPECT_TRUE(m.isStop);
    // The text is put in upper case first because the case in which the database reports the
    // column is not fixed.
    EXPECT_NE(upper(m.request.text).find("TRANS"), std::string::npos) << m.request.text;
  }
  EXPECT_FALSE(usable("?GROUP1"));
  EXPECT_FALSE(usable("?GROUP2"));
  ui->press("?CANCEL");
}

}  // namespace
