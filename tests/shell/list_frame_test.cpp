// The list frame: sort by tab, the select button, inserts into ranged lists, forced resets and
// the update-button rights, on a small browse of transactions and their template lines.
#include <procedure_test.h>

#include <kopa/cl/browse.h>
#include <kopa/procedures.h>
#include <kopa/rt/display.h>
#include <kopa/waq55.h>
#include <kopa2/browse_window.h>
#include <kopa2/windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace {

using namespace kopa;
using namespace kopa2;

// What the next test browse is opened with.
struct TestBrowseOptions {
  // True still shows the button when the request is SelectRequest; false shows it from the menu
  // too.
  bool hideSelect = true;
};
// TestBrowse reads this in its constructor, so a test has to set it before open(); a later change
// does not reach an open window.
TestBrowseOptions options;

WindowDef browseWindow() {
  using namespace wd;
  WindowDef w{.id = "TESTLISTS", .title = "Prueba de listas"};
  w.controls = {
      list("?Browse:1", {column("Transacción", "TRF:TRANSACCION", "@s16"), column("Descripción", "TRF:DESCRIPCION", "@s40")}),
      button("?Select:2", "&Seleccionar"),
      button("?Insert:3", "&Insertar"),
      button("?Change:3", "Ca&mbiar"),
      button("?Delete:3", "&Borrar"),
      list("?List", {column("Imputacion", "TRFI:IMPUTACION", "@s16"), column("Prioridad", "TRFI:PRIORIDAD", "@n3"),
                     column("Item", "TRFI:ITEM", "@n3")}),
      button("?Insert", "&Insertar"),
      button("?Change", "&Cambiar"),
      button("?Delete", "&Borrar"),
      button("?Filter", "Filtrar"),
      button("?ShowAll", "Mostrar todo"),
      button("?Missing", "Sin procedimiento"),
      button("?Close", "Sa&lir"),
      sheet("?CurrentTab"),
      tab("?Tab:1", "Por Imputación", "?CurrentTab"),
      tab("?Tab:2", "Por Prioridad", "?CurrentTab"),
      tab("?Tab:3", "Por Item", "?CurrentTab"),
  };
  return w;
}

class TestBrowse : public BrowseWindow {
public:
  // Builds a parent and child pair: the upper list shows the company's transactions, the lower one
  // the lines of the row selected above. The lists carry the numbers from procedures in
  // ASKPROCEDURE, 1 above and 2 below, so swapping the two forms would open the wrong one.
  TestBrowse() : BrowseWindow("Kopa2:TestBrowse", "TESTLISTS") {
    tables = {{"TRF", true}};
    // SetUp leaves number 3 out of the registry, and ?Missing runs it to get the answer for an
    // unknown procedure.
    procedures = {{1, "KOPA2:TESTFRMTRF"}, {2, "KOPA2:TESTFRMTRFI"}, {3, "KOPA2:TESTNOTBUILT"}};
    helpButton = false;
    // This range limits the rows and also supplies the company of a new record: with GLO:CIAUSR at
    // 07 the list comes up empty and the insert form starts with TRF:COMPANIA at 07.
    ListRange company{"TRF:COMPANIA", "GLO:CIAUSR"};
    addList({.list = "?Browse:1", .table = "TRF", .select = "?Select:2", .hideSelect = options.hideSelect,
             .insert = "?Insert:3", .change = "?Change:3", .remove = "?Delete:3",
             .orders = {{"TRF:TRFLLAVE", {company}, {LocatorKind::None, "", ""}}}});
    // Position in the list of orders decides which tab gets which: tab 1 takes the third,
    // TRFILLAVE, tab 2 the first, TRFILLAVE1, and tab 3 the second, TRFILLAVE2. Moving an entry
    // therefore changes the sorting behind the tabs.
    ListRange parent{.field = "TRFI:TRANSACCION", .parent = "TRF"};
    // The first tab's order is registered last.
    addList({.list = "?List", .table = "TRFI", .insert = "?Insert", .change = "?Change", .remove = "?Delete",
             .sortTabs = "?CurrentTab",
             .orders = {{"TRFI:TRFILLAVE1", {parent}, {}}, {"TRFI:TRFILLAVE2", {parent}, {}},
                        {"TRFI:TRFILLAVE", {parent}, {LocatorKind::Step, "", "TRFI:IMPUTACION"}}}});
  }
  // The base class handles the control first and its result is what goes back; the test's own
  // buttons act afterwards.
  int TakeAccepted() override {
    int rc = BrowseWindow::TakeAccepted();
    // The filter goes in before the reset so that the forced read already applies it: of Abono,
    // Cargo and Ajuste, the pattern A% leaves T1 and T3.
    if (accepted() == ctl("?Filter")) {
      browse(1).SetFilter("DESCRIPCION LIKE 'A%'");
      Reset(true);
    }
    // A rule that would show every update button again.
    if (accepted() == ctl("?ShowAll"))
      for (const char* c : {"?Insert:3", "?Change:3", "?Delete:3", "?Insert", "?Change", "?Delete"}) win().unhide(ctl(c));
    if (accepted() == ctl("?Missing")) missingResult = Run(3, ChangeRequest);
    return rc;
  }
  static inline std::atomic<int> missingResult{0};
};

// There is no entry for TRF:COMPANIA here, so a company found in the new record cannot have been
// typed: it has to come from the list's range.
WindowDef trfFormWindow() {
  using namespace wd;
  WindowDef w{.id = "TESTFRMTRF", .title = "Transacción de prueba"};
  w.controls = {sheet("?CurrentTab"), tab("?Tab:1", "General", "?CurrentTab"),
                entry("?TRF:TRANSACCION", "TRF:TRANSACCION", "@s16", "", 0, "?Tab:1"),
                entry("?TRF:DESCRIPCION", "TRF:DESCRIPCION", "@s60", "", 0, "?Tab:1")};
  okCancelHelp(w);
  return w;
}

WindowDef lineFormWindow() {
  using namespace wd;
  WindowDef w{.id = "TESTFRMTRFI", .title = "Línea de prueba"};
  w.controls = {sheet("?CurrentTab"), tab("?Tab:1", "General", "?CurrentTab"),
                entry("?TRFI:IMPUTACION", "TRFI:IMPUTACION", "@s30", "", 0, "?Tab:1"),
                entry("?TRFI:ITEM", "TRFI:ITEM", "@n3", "", 0, "?Tab:1")};
  okCancelHelp(w);
  return w;
}

// Forms that prime nothing themselves: what they find in a new record came from the list.
class TestFrmTRF : public FormWindow {
public:
  TestFrmTRF() : FormWindow("Kopa2:TestFrmTRF", "TESTFRMTRF", "TRF") { tables = {{"TRF", false}}; }
};
class TestFrmTRFI : public FormWindow {
public:
  TestFrmTRFI() : FormWindow("Kopa2:TestFrmTRFI", "TESTFRMTRFI", "TRFI") { tables = {{"TRFI", false}}; }
};

class ListFrameTest : public kopa2::testing::ProcedureTest {
protected:
  // Windows and procedures are registered once for the whole run, while the options and the rows
  // are set anew before each test.
  void SetUp() override {
    ProcedureTest::SetUp();
    static std::once_flag once;
    std::call_once(once, [] {
      registerWindowDefinition(browseWindow());
      registerWindowDefinition(trfFormWindow());
      registerWindowDefinition(lineFormWindow());
      registerProcedure({"KOPA2:TESTBROWSE", "Kopa2:TestBrowse", "", "", runProcedure<TestBrowse>});
      registerProcedure({"KOPA2:TESTFRMTRF", "Kopa2:TestFrmTRF", "", "", runProcedure<TestFrmTRF>});
      registerProcedure({"KOPA2:TESTFRMTRFI", "Kopa2:TestFrmTRFI", "", "", runProcedure<TestFrmTRFI>});
    });
    options = {};
    // Only T1 gets lines below, so T2 and T3 serve as parents with an empty lower list.
    exec("INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION) VALUES ('01', 'T1', 'Abono'), ('01', 'T2', 'Cargo'), "
         "('01', 'T3', 'Ajuste')");
    // Imputation, priority and item order the three lines differently.
    exec("INSERT INTO TRFI (COMPANIA, TRANSACCION, IMPUTACION, PRIORIDAD, ITEM) VALUES ('01', 'T1', 'A', 3, 2), "
         "('01', 'T1', 'B', 1, 3), ('01', 'T1', 'C', 2, 1)");
  }
  // Reads the rows as the list model holds them now, in their present order; an empty list gives
  // an empty vector.
  std::vector<std::string> column(const std::string& list, size_t col) {
    std::vector<std::string> out;
    ListModel* l = control(list).list;
    for (size_t r = 0; r < l->rowCount(); ++r) out.push_back(l->cells(r)[col]);
    return out;
  }
  // The cast is to a reference, so a list of another type throws std::bad_cast instead of yielding
  // a null pointer.
  BrowseClass& browse(const std::string& list) { return dynamic_cast<BrowseClass&>(*control(list).list); }
  bool shown(const std::string& c) { return top().visible(top().number(c)); }
};

using Texts = std::vector<std::string>;

// Lines A, B and C have priorities 3, 1, 2 and items 2, 3, 1, so tab 2 must give B, C, A and tab 3
// must give C, A, B. The fourth case returns to tab 1 in the same window to check that its order
// comes back.
TEST_F(ListFrameTest, TheTabChoosesTheSortOrderWithTheFirstTabOnTheLastOrder) {
  struct Case {
    int tab;
    Texts lines;
  };
  for (const Case& c : {Case{1, {"A", "B", "C"}}, Case{2, {"B", "C", "A"}}, Case{3, {"C", "A", "B"}},
                        Case{1, {"A", "B", "C"}}}) {
    SCOPED_TRACE(c.tab);
    if (!ui->top()) open("KOPA2:TESTBROWSE");
    ui->tab("?CurrentTab", c.tab);
    EXPECT_EQ(column("?List", 0), c.lines);
    EXPECT_EQ(browse("?List").order(), BrowseClass::sortForTab(c.tab, 3));
  }
}

TEST_F(ListFrameTest, EveryListGetsItsRuntimePropertyAndTheBrowseAlertsKeyFive) {
  open("KOPA2:TESTBROWSE");
  // at() throws when the key is absent, so these lines tell a property set to 0 from one that was
  // never set.
  EXPECT_EQ(browse("?Browse:1").listProperties.at(0x7CFD), 0);
  EXPECT_EQ(browse("?List").listProperties.at(0x7CFD), 0);
  EXPECT_TRUE(top().alerted(5));
  EXPECT_EQ(browse("?Browse:1").ASKPROCEDURE, 1);
  EXPECT_EQ(browse("?List").ASKPROCEDURE, 2);
}

TEST_F(ListFrameTest, TheSelectButtonFollowsHideSelectAndTheRequest) {
  struct Case {
    bool hideSelect;
    int request;
    bool shown;
  };
  for (const Case& c : {Case{true, 0, false}, Case{true, SelectRequest, true}, Case{false, 0, true}}) {
    SCOPED_TRACE(std::to_string(c.hideSelect) + "/" + std::to_string(c.request));
    options.hideSelect = c.hideSelect;
    open("KOPA2:TESTBROWSE", c.request);
    EXPECT_EQ(shown("?Select:2"), c.shown);
    ui->close();
    ASSERT_TRUE(closed());
  }
}

// Enter (or a double click) on a row: in a window opened to pick it picks the upper list's row
// from either list, as Seleccionar does; from the menu it changes the row it is on.
TEST_F(ListFrameTest, EnterOnARowPicksInAWindowOpenedToPickAndChangesElsewhere) {
  struct Case {
    int request;
    const char* list;
    const char* opened;  // the form it opens, or "" when the window closed
  };
  const Case cases[] = {{SelectRequest, "?Browse:1", ""},
                        {SelectRequest, "?List", ""},
                        {0, "?Browse:1", "Kopa2:TestFrmTRF"},
                        {0, "?List", "Kopa2:TestFrmTRFI"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.request) + " " + c.list);
    open("KOPA2:TESTBROWSE", c.request);
    // Under the first tab row 2 is B. The upper list stays on T1, so the pick must return T1 even
    // when Enter falls on the lower list.
    ui->row("?List", 2);
    ui->press(c.list);
    if (*c.opened) {
      ASSERT_FALSE(closed());
      EXPECT_EQ(top().procedure, c.opened);
      ui->press("?Cancel");
      ui->close();
      ASSERT_TRUE(closed());
      continue;
    }
    ASSERT_TRUE(closed());
    EXPECT_EQ(response(), CompletedResponse);
    EXPECT_EQ(bufferField("TRF:TRANSACCION"), "T1");
    EXPECT_EQ(bufferField("TRFI:IMPUTACION"), "B");  // the lower list's row stays in its buffer
  }
}

TEST_F(ListFrameTest, InsertOnAChildListOpensTheFormWithTheParentsKeyAndShowsTheNewLine) {
  open("KOPA2:TESTBROWSE");
  ui->row("?Browse:1", 2);  // T2: no lines
  EXPECT_TRUE(column("?List", 0).empty());
  ui->press("?Insert");
  ASSERT_EQ(top().procedure, "Kopa2:TestFrmTRFI");
  // The list's range names TRFI:TRANSACCION alone, yet the company must arrive too, as the other
  // part of the parent's key. T2 had no lines, so neither value can come from a selected line.
  EXPECT_EQ(bufferField("TRFI:COMPANIA"), "01");
  EXPECT_EQ(bufferField("TRFI:TRANSACCION"), "T2");
  ui->type("?TRFI:IMPUTACION", "NUEVA");
  ui->type("?TRFI:ITEM", "7");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:TestBrowse");
  EXPECT_EQ(column("?List", 0), (Texts{"NUEVA"}));
  EXPECT_EQ(bufferField("TRFI:IMPUTACION"), "NUEVA");
  EXPECT_EQ(bufferField("TRF:TRANSACCION"), "T2");
  EXPECT_EQ(rows("SELECT COMPANIA, TRANSACCION FROM TRFI WHERE IMPUTACION = 'NUEVA'")[0], (Texts{"01", "T2"}));
}

TEST_F(ListFrameTest, InsertOnAListRangedOnTheCompanyOpensTheFormWithTheCompany) {
  // Set before opening, so the browse starts on a company with no rows. ?Change:3 has nothing to
  // act on and stays unusable until the insert gives the list a row.
  glo::CIAUSR().set("07");
  open("KOPA2:TESTBROWSE");
  EXPECT_TRUE(column("?Browse:1", 0).empty());
  EXPECT_FALSE(top().usable(top().number("?Change:3")));
  ui->press("?Insert:3");
  ASSERT_EQ(top().procedure, "Kopa2:TestFrmTRF");
  EXPECT_EQ(bufferField("TRF:COMPANIA"), "07");
  ui->type("?TRF:TRANSACCION", "N1");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:TestBrowse");
  EXPECT_EQ(column("?Browse:1", 0), (Texts{"N1"}));
  EXPECT_TRUE(top().usable(top().number("?Change:3")));
}

TEST_F(ListFrameTest, ACancelledInsertLeavesTheListAsItWas) {
  open("KOPA2:TESTBROWSE");
  ui->row("?Browse:1", 3);
  ui->press("?Insert:3");
  ASSERT_EQ(top().procedure, "Kopa2:TestFrmTRF");
  ui->press("?Cancel");
  ASSERT_EQ(top().procedure, "Kopa2:TestBrowse");
  EXPECT_EQ(column("?Browse:1", 0), (Texts{"T1", "T2", "T3"}));
  // The insert form used the same record buffer for its new row, so finding T3 here means that the
  // browse loaded its selected row again.
  EXPECT_EQ(bufferField("TRF:TRANSACCION"), "T3");
}

TEST_F(ListFrameTest, AForcedResetReadsTheListAgainUnderANewFilter) {
  open("KOPA2:TESTBROWSE");
  ui->press("?Filter");
  EXPECT_EQ(column("?Browse:1", 0), (Texts{"T1", "T3"}));
  EXPECT_EQ(column("?List", 0), (Texts{"A", "B", "C"}));
}

TEST_F(ListFrameTest, PopupKeysOnTheListRunItsActions) {
  open("KOPA2:TESTBROWSE");
  ui->row("?Browse:1", 2);
  ui->key(BrowseClass::kChangeKey, "?Browse:1");
  ASSERT_EQ(top().procedure, "Kopa2:TestFrmTRF");
  EXPECT_EQ(control("?TRF:TRANSACCION").text, "T2");
  ui->press("?Cancel");
  // The answer is given ahead of the key, since the delete asks for confirmation while the key is
  // being handled.
  ui->answer(ButtonYes);
  ui->key(BrowseClass::kDeleteKey, "?Browse:1");
  ASSERT_EQ(top().procedure, "Kopa2:TestBrowse");
  EXPECT_EQ(column("?Browse:1", 0), (Texts{"T1", "T3"}));
}

TEST_F(ListFrameTest, AStepLocatorMovesToTheFirstLineAtOrAfterTheKey) {
  open("KOPA2:TESTBROWSE");
  // The window opens on the first tab, whose order is the one with a step locator on
  // TRFI:IMPUTACION. 'Z' lies past the last line, so the list stops on C.
  ui->key('B', "?List");
  EXPECT_EQ(bufferField("TRFI:IMPUTACION"), "B");
  ui->key('Z', "?List");
  EXPECT_EQ(bufferField("TRFI:IMPUTACION"), "C");
}

TEST_F(ListFrameTest, AProcedureTheRegistryDoesNotKnowAnswersNotAvailableAndCancelled) {
  open("KOPA2:TESTBROWSE");
  ui->press("?Missing");
  EXPECT_EQ(ui->lastMessage(), "El procedimiento KOPA2:TESTNOTBUILT no está disponible");
  EXPECT_EQ(TestBrowse::missingResult, CancelledResponse);
  EXPECT_EQ(top().procedure, "Kopa2:TestBrowse");
}

struct RightsCase {
  bool add, change, remove, view;
  Texts hidden;
  Texts shown;
};

// GoogleTest finds this overload by the argument's type and uses it to name the failing case in
// readable form.
void PrintTo(const RightsCase& c, std::ostream* os) {
  *os << "add " << c.add << " change " << c.change << " delete " << c.remove << " view " << c.view;
}

class ListRightsTest : public ListFrameTest, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(ListRightsTest, UpdateButtonsFollowTheRightsAndNoRuleShowsThemAgain) {
  const RightsCase& c = GetParam();
  grant("Kopa2:TestBrowse", c.add, c.change, c.remove, c.view);
  open("KOPA2:TESTBROWSE");
  // ?ShowAll tries to unhide all six buttons first, so one that is still hidden afterwards was
  // held back by the rights.
  ui->press("?ShowAll");
  for (const auto& b : c.hidden) EXPECT_FALSE(shown(b)) << b;
  for (const auto& b : c.shown) EXPECT_TRUE(shown(b)) << b;
  for (const char* l : {"?Browse:1", "?List"}) {
    // A missing right also leaves the list's control number at 0, and the popup needs all three:
    // with change alone, CHANGECONTROL is set, INSERTCONTROL and DELETECONTROL are 0 and POPUP is
    // null.
    EXPECT_EQ(browse(l).INSERTCONTROL != 0, c.add) << l;
    EXPECT_EQ(browse(l).CHANGECONTROL != 0, c.change) << l;
    EXPECT_EQ(browse(l).DELETECONTROL != 0, c.remove) << l;
    EXPECT_EQ(browse(l).POPUP != nullptr, c.add && c.change && c.remove) << l;
  }
}

// Both lists follow the rights of the one browse, so the buttons come in pairs such as ?Delete:3
// and ?Delete.
INSTANTIATE_TEST_SUITE_P(
    Flags, ListRightsTest,
    ::testing::Values(RightsCase{true, true, true, false, {}, {"?Insert:3", "?Change:3", "?Delete:3", "?Insert", "?Change", "?Delete"}},
                      RightsCase{false, false, false, true, {"?Insert:3", "?Change:3", "?Delete:3", "?Insert", "?Change", "?Delete"}, {}},
                      RightsCase{false, true, false, false, {"?Insert:3", "?Delete:3", "?Insert", "?Delete"}, {"?Change:3", "?Change"}},
                      RightsCase{true, true, false, false, {"?Delete:3", "?Delete"}, {"?Insert:3", "?Change:3", "?Insert", "?Change"}}));

TEST_F(ListFrameTest, RightsAreReadOnceWhenTheWindowOpens) {
  grant("Kopa2:TestBrowse", true, true, true, false);
  waq55::grant("tester", "Kopa2:TestFrmTRF", true, true, true, false);
  open("KOPA2:TESTBROWSE");
  // Taken away while the window is open: ?Change:3 still opens its form and ?Delete:3 still shows,
  // because the browse keeps the rights it read at the start. The form has full rights in both
  // rounds, so it cannot affect the outcome.
  grant("Kopa2:TestBrowse", false, false, false, true);
  waq55::grant("tester", "Kopa2:TestFrmTRF", true, true, true, false);
  ui->press("?Change:3");
  EXPECT_EQ(top().procedure, "Kopa2:TestFrmTRF");
  ui->press("?Cancel");
  EXPECT_TRUE(shown("?Delete:3"));
}

}  // namespace
