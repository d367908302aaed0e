// The sibling modules' selection lists end to end: each lists the rows of its context, opens on
// the row its caller primed, and leaves the chosen row in the table's buffer with response 1.
#include <kopa/data/catalog.h>
#include <kopa/data/database.h>
#include <kopa/data/globals.h>
#include <kopa/data/record.h>
#include <kopa/procedures.h>
#include <kopa/rt/scripted_display.h>
#include <kopa/selection_list.h>
#include <kopa/siblings.h>
#include <kopa/testing/test_database.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kopa {
namespace {

using siblings::ContextRange;
using siblings::SelectionListSetup;

// Strips the table prefix: "MND:CODIGO" gives "CODIGO". Without a colon, find returns npos, npos +
// 1 wraps to 0 and the whole text comes back.
std::string column(const std::string& qualified) { return qualified.substr(qualified.find(':') + 1); }

// Tests insert rows with addRow, start a list with openList and drive its window through ui. The
// rows and the opened list take their context from the same globals, so a test that changes a
// global between the two steps changes which rows belong.
class SelectionListTest : public testing::DatabaseTest {
protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    registerSiblingProcedures();
    // Without this grant the lists would be refused, as the last test shows by taking the rights
    // away again.
    waq55::grant("tester", "*", true, true, true, true);
    glo::INDICE().set("CCOSTO");
    glo::BODEGA().set("B1");
    glo::CUPCTABLA().set("IPF");
    glo::TIPOPLT().set("Documento");
    ui = std::make_unique<ScriptedDisplay>();
  }
  void TearDown() override {
    // The display goes before the database, the reverse of the order in SetUp, so a procedure it
    // still runs does not lose its tables first.
    ui.reset();
    DatabaseTest::TearDown();
  }

  // The value a range of the list takes in the caller's context.
  static std::string contextValue(const ContextRange& r) {
    switch (r.source) {
      case ContextRange::Source::Global: return findGlobal(r.value)->get();
      // Must equal the class that openList puts in the primed fields, or rows added as in context
      // would fall outside the list.
      case ContextRange::Source::Primed: return "C";
      case ContextRange::Source::Literal: return r.value;
    }
    return {};
  }

  // A row of the list's table: its code and description, in the context or out of it.
  void addRow(const SelectionListSetup& s, const std::string& code, bool inContext) {
    // For the code "A1" the values start as 'A1', 'Desc A1'; the loop then appends one column and
    // one value per range.
    std::string cols = column(s.code) + ", " + column(s.description), vals = "'" + code + "', 'Desc " + code + "'";
    for (const auto& r : s.ranges) {
      cols += ", " + column(r.field);
      // "ZZ" differs from the context values set in this fixture, so such a row fails each of the
      // list's ranges. A list without ranges has no way to exclude it.
      vals += ", '" + (inContext ? contextValue(r) : std::string("ZZ")) + "'";
    }
    DataStatus st = Database::execute("INSERT INTO " + s.table + " (" + cols + ") VALUES (" + vals + ")");
    ASSERT_TRUE(st) << st.message;
  }

  // Opens the list as a caller does: the buffer primed with the current code and the primed
  // class, the request set.
  void openList(const SelectionListSetup& s, int request, const std::string& primedCode) {
    // The setup is captured by reference and must outlive the running procedure, while the request
    // and code are copied because they belong to this call. The buffer is primed inside the
    // started function, on the side where onThread and response read it later.
    ui->start([&s, request, primedCode] {
      buffer(s.table).clear();
      field(s.code) = primedCode;
      for (const auto& r : s.ranges)
        if (r.source == ContextRange::Source::Primed) field(r.field) = "C";
      GLOBALREQUEST() = static_cast<uint8_t>(request);
      callProcedure(s.exported);
    });
  }

  // Reads the first column of each row in display order. It needs an open window, since top() is
  // null once the list has closed.
  std::vector<std::string> codes() {
    std::vector<std::string> out;
    ListModel* l = ui->top()->find("?Browse:1")->list;
    for (size_t r = 0; r < l->rowCount(); ++r) out.push_back(l->cells(r)[0]);
    return out;
  }
  // Reads the field where the procedure ran, because that is where the pick was left. It also
  // works after the window has closed.
  std::string onThread(const std::string& name) {
    std::string v;
    ui->onProcedureThread([&] { v = field(name).clipped(); });
    return v;
  }
  int response() {
    int r = 0;
    ui->onProcedureThread([&] { r = GLOBALRESPONSE(); });
    return r;
  }

  std::unique_ptr<ScriptedDisplay> ui;
};

class EverySelectionList : public SelectionListTest, public ::testing::WithParamInterface<size_t> {
protected:
  // The test parameter is an index into selectionLists(), so the instantiation's range must stay
  // within its size.
  const SelectionListSetup& traits() { return siblings::selectionLists()[GetParam()]; }
};

TEST_P(EverySelectionList, ListsItsContextOpensOnThePrimedRowAndLeavesThePick) {
  const SelectionListSetup& s = traits();
  addRow(s, "A1", true);
  addRow(s, "A2", true);
  // The outside row sorts before A1, so if the list let it in it would appear first and also shift
  // the selected row. It is skipped for lists without ranges, where it would rightly be listed.
  if (!s.ranges.empty()) addRow(s, "A0", false);
  openList(s, SelectRequest, "A2");
  ASSERT_NE(ui->top(), nullptr) << s.exported;
  EXPECT_EQ(ui->top()->procedure, s.name);
  EXPECT_EQ(codes(), (std::vector<std::string>{"A1", "A2"})) << s.exported;
  // selectedRow counts from 1 while cells counts from 0, so A2 is row 2 here and cells(1) on the
  // next check.
  EXPECT_EQ(ui->top()->find("?Browse:1")->list->selectedRow(), 2) << s.exported;
  EXPECT_EQ(ui->top()->find("?Browse:1")->list->cells(1)[1], "Desc A2");
  ui->press("?Select");
  ASSERT_EQ(ui->top(), nullptr);
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(onThread(s.code), "A2");
  EXPECT_EQ(onThread(s.description), "Desc A2");
}

// The end is exclusive, giving indexes 0 to 19. Keep it in step with selectionLists(): a shorter
// collection would be read past its end, and a longer one would leave its last lists untested.
INSTANTIATE_TEST_SUITE_P(Siblings, EverySelectionList, ::testing::Range<size_t>(0, 20),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "KOPA1:BRWMND" becomes "KOPA1_BRWMND".
                           std::string n = siblings::selectionLists()[info.param].exported;
                           for (char& c : n)
                             if (c == ':') c = '_';
                           return n;
                         });

const SelectionListSetup& byName(const std::string& exported) {
  for (const auto& s : siblings::selectionLists())
    if (s.exported == exported) return s;
  // A mistyped name ends the test with a failure instead of handing back a reference to nothing.
  throw std::runtime_error("no list " + exported);
}

TEST_F(SelectionListTest, EveryListTheFormsCallIsRegistered) {
  for (const char* name : {"KOPA0:BRWDTX", "KOPA0:BRWDTS", "KOPA0:BRWTRC", "KOPA0:BRWGCSP", "KOPA0:SLCDTR",
                           "KOPA1:BRWMND", "KOPA1:BRWBDG", "KOPA1:BRWLIP", "KOPA1:BRWTRA", "KOPA1:SLCPRO",
                           "KOPAC:BRWCUPC", "KOPAC:SLCCUPC", "KOPAC:BRWRET", "KOPAC:SLCCUEDET", "KOPAC:BRWCFTP",
                           "KOPAC:BRWCFTS", "KOPAC:SLCCBT", "BRAX:BRWPLT", "CO2:BRWCMP", "COMUN:BRWMAM"}) {
    const ProcedureInfo* p = findProcedure(name);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_TRUE(p->body) << name;
  }
}

TEST_F(SelectionListTest, LocatorMovesToTheFirstCodeAtOrAfterTheText) {
  const SelectionListSetup& s = byName("KOPA1:BRWMND");
  for (const char* c : {"COP", "EUR", "USD"}) addRow(s, c, true);
  openList(s, SelectRequest, "");
  EXPECT_EQ(onThread("MND:CODIGO"), "COP");
  // No code starts with F. COP and EUR sort before it, so the locator lands on USD, the first code
  // after it.
  ui->type("?Locator", "F");
  EXPECT_EQ(onThread("MND:CODIGO"), "USD");
  ui->press("?Select");
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(onThread("MND:CODIGO"), "USD");
}

TEST_F(SelectionListTest, ClosingWithoutAPickAnswersCancelled) {
  const SelectionListSetup& s = byName("KOPA1:BRWMND");
  addRow(s, "COP", true);
  openList(s, SelectRequest, "");
  ui->press("?Close");
  ASSERT_EQ(ui->top(), nullptr);
  EXPECT_EQ(response(), CancelledResponse);
}

TEST_F(SelectionListTest, ViewRequestListsRowsWithoutTheSelectButton) {
  const SelectionListSetup& s = byName("KOPA1:BRWMND");
  addRow(s, "COP", true);
  openList(s, ViewRequest, "");
  EXPECT_EQ(codes(), (std::vector<std::string>{"COP"}));
  EXPECT_FALSE(ui->top()->visible(ui->top()->number("?Select")));
  // Closes the window without a button; the caller still gets a definite cancelled answer.
  ui->close();
  EXPECT_EQ(response(), CancelledResponse);
}

TEST_F(SelectionListTest, AnUnsetPolicyTableListsEveryPolicyOfTheCompany) {
  const SelectionListSetup& s = byName("KOPAC:SLCCUPC");
  addRow(s, "P1", true);
  // addRow reads the globals at the moment it is called, so P1 is stored under IPF and P2 under
  // CPB. With the global then emptied, both must appear: a blank value lifts that restriction
  // instead of matching blank rows.
  glo::CUPCTABLA().set("CPB");
  addRow(s, "P2", true);
  glo::CUPCTABLA().set("");
  openList(s, SelectRequest, "");
  EXPECT_EQ(codes(), (std::vector<std::string>{"P1", "P2"}));
}

TEST_F(SelectionListTest, ARefusedUserSeesNoWindowButHearsWhyAndTheCallerNoPick) {
  // Uses the same user and "*" as the grant in SetUp, and so overrides it.
  waq55::grant("tester", "*", false, false, false, false);
  const SelectionListSetup& s = byName("KOPA1:BRWMND");
  addRow(s, "COP", true);
  openList(s, SelectRequest, "");
  EXPECT_EQ(ui->top(), nullptr);
  EXPECT_EQ(response(), CancelledResponse);
  ASSERT_EQ(ui->messages().size(), 1u);
  // rfind from position 0 matches only at the start of the message, leaving the window title after
  // the quote unchecked.
  EXPECT_EQ(ui->lastMessage().rfind("No tiene permiso para abrir la ventana \"", 0), 0u) << ui->lastMessage();
}

}  // namespace
}  // namespace kopa
