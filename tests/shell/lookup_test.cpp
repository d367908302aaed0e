// Field lookups: a form's code field looked up in the transactions, with the transaction browse
// as its list, through Run(number, 4) or called directly.
#include <procedure_test.h>

#include <kopa/procedures.h>
#include <kopa/rt/display.h>
#include <kopa/waq55.h>
#include <kopa2/lookup.h>
#include <kopa2/procedure_window.h>
#include <kopa2/windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace {

using namespace kopa;
using namespace kopa2;

struct LookupOptions {
  bool direct = false;  // the list called directly instead of through Run(1, 4)
};
// LookupForm reads this in its constructor, so it has to be set before openForm().
LookupOptions options;
// Counts the follow-up runs, which tells a test whether a code was accepted and how often.
std::atomic<int> followUps{0};
std::string descriptionSeen;  // TRF:DESCRIPCION when the follow-up steps ran

// ?TRF:DESCRIPCION is bound to the TRF record and not to the form's own, so its text comes from
// the row that the lookup loads.
WindowDef lookupWindow() {
  using namespace wd;
  WindowDef w{.id = "TESTLOOKUP", .title = "Prueba de consultas"};
  w.controls = {sheet("?CurrentTab"), tab("?Tab:1", "General", "?CurrentTab"),
                prompt("?TRFP:TRANSACCION:Prompt", "Transacción :", "?Tab:1"),
                entry("?TRFP:TRANSACCION", "TRFP:TRANSACCION", "@s16", "", 0, "?Tab:1"),
                button("?CallLookup", "...", "", "?Tab:1"),
                show("?TRF:DESCRIPCION", "TRF:DESCRIPCION", "@s60", "?Tab:1"),
                entry("?TRFP:PROCESO", "TRFP:PROCESO", "@s20", "", 0, "?Tab:1")};
  okCancelHelp(w);
  return w;
}

// The process of a template line, whose transaction code is looked up in TRF.
class LookupForm : public FormWindow {
public:
  LookupForm() : FormWindow("Kopa2:TestLookup", "TESTLOOKUP", "TRFP") {
    tables = {{"TRFP", false}, {"TRF", false}};
    procedures = {{1, "KOPA2:BRWTRF"}};
    // The lookup is tied together by names: the code typed in the entry is sought in TRF by this
    // key, and a picked TRF:TRANSACCION goes back into TRFP:TRANSACCION.
    CodeLookup transaction{.entry = "?TRFP:TRANSACCION",
                           .button = "?CallLookup",
                           .table = "TRF",
                           .key = "TRF:TRFLLAVE",
                           .code = "TRF:TRANSACCION",
                           .followUp = [](ProcedureWindow&) {
                             ++followUps;
                             // Copied while the step runs, so a test can show that the row was
                             // already loaded by then and not merely once the form had settled.
                             descriptionSeen = field("TRF:DESCRIPCION").clipped();
                           }};
    // One of the two ways is filled in, not both. list = 1 goes through Run and the procedures
    // table, where the form's lack of rights turns the request into view mode; a procedure name
    // skips that.
    if (options.direct) transaction.procedure = "KOPA2:BRWTRF";
    else transaction.list = 1;
    lookups = {transaction};
  }
};

class LookupTest : public kopa2::testing::ProcedureTest {
protected:
  // The options, the counter and the seen text are globals that outlive a test, so they are reset
  // here. T3 belongs to company 02 and gives a code that exists but must not be found.
  void SetUp() override {
    ProcedureTest::SetUp();
    static std::once_flag once;
    std::call_once(once, [] {
      registerWindowDefinition(lookupWindow());
      registerProcedure({"KOPA2:TESTLOOKUP", "Kopa2:TestLookup", "", "", runProcedure<LookupForm>});
    });
    options = {};
    followUps = 0;
    descriptionSeen.clear();
    exec("INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION) VALUES ('01', 'T1', 'Uno'), ('01', 'T2', 'Dos'), "
         "('02', 'T3', 'De otra compañía')");
    // The template line the form's rows belong to.
    exec("INSERT INTO TRFI (COMPANIA, TRANSACCION, IMPUTACION, ITEM) VALUES ('', 'T1', '', 0)");
  }
  void openForm(int request = InsertRequest) {
    open("KOPA2:TESTLOOKUP", request);
    ASSERT_EQ(top().procedure, "Kopa2:TestLookup");
  }
  void setRequired(bool on) {
    onThread([&] { top().setRequired(top().number("?TRFP:TRANSACCION"), on); });
  }
  bool focusOnEntry() { return top().focus() == top().number("?TRFP:TRANSACCION"); }
  bool shown(const std::string& c) { return top().visible(top().number(c)); }
  // Reads the first column of the transaction browse, so it can be called only while that list is
  // the window on top.
  std::vector<std::string> column() {
    std::vector<std::string> out;
    ListModel* l = control("?Browse:1").list;
    for (size_t r = 0; r < l->rowCount(); ++r) out.push_back(l->cells(r)[0]);
    return out;
  }
};

TEST_F(LookupTest, ABlankOptionalCodeIsAcceptedWithoutFetchOrList) {
  openForm();
  ui->type("?TRFP:TRANSACCION", "");
  EXPECT_EQ(top().procedure, "Kopa2:TestLookup");
  EXPECT_EQ(followUps, 1);
  EXPECT_EQ(bufferField("TRF:TRANSACCION"), "");
}

TEST_F(LookupTest, ABlankRequiredCodeOpensTheList) {
  openForm();
  setRequired(true);
  ui->type("?TRFP:TRANSACCION", "");
  EXPECT_EQ(top().procedure, "Kopa2:BrwTRF");
  EXPECT_TRUE(shown("?Select:2"));
}

TEST_F(LookupTest, AValidCodeOpensNoListAndTheFollowUpSeesTheRow) {
  openForm();
  ui->type("?TRFP:TRANSACCION", "T2");
  EXPECT_EQ(top().procedure, "Kopa2:TestLookup");
  EXPECT_EQ(followUps, 1);
  EXPECT_EQ(descriptionSeen, "Dos");
  EXPECT_EQ(control("?TRF:DESCRIPCION").text, "Dos");
}

TEST_F(LookupTest, ACodeOfAnotherCompanyIsNotFound) {
  openForm();
  ui->type("?TRFP:TRANSACCION", "T3");
  // T3 exists, but the search stays inside company 01, so the code is treated like an unknown one
  // and the list offers just T1 and T2.
  EXPECT_EQ(top().procedure, "Kopa2:BrwTRF");
  EXPECT_EQ(column(), (std::vector<std::string>{"T1", "T2"}));
}

TEST_F(LookupTest, ACodeNotFoundTakesThePickedCode) {
  openForm();
  ui->type("?TRFP:TRANSACCION", "X");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF");
  ui->row("?Browse:1", 2);
  ui->press("?Select:2");
  ASSERT_EQ(top().procedure, "Kopa2:TestLookup");
  // The pick counts as an accepted code: it replaces the X in the record and on screen, and the
  // follow-up runs once, the failed first try having run none.
  EXPECT_EQ(bufferField("TRFP:TRANSACCION"), "T2");
  EXPECT_EQ(control("?TRFP:TRANSACCION").text, "T2");
  EXPECT_EQ(followUps, 1);
  EXPECT_EQ(descriptionSeen, "Dos");
}

TEST_F(LookupTest, ACodeNotFoundAndACancelledListKeepTheTypedCodeWithTheFocus) {
  openForm();
  ui->type("?TRFP:TRANSACCION", "X");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF");
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:TestLookup");
  EXPECT_EQ(bufferField("TRFP:TRANSACCION"), "X");
  // Keeping the focus makes the user deal with X before going on; the follow-up must not run for a
  // code without a row.
  EXPECT_TRUE(focusOnEntry());
  EXPECT_EQ(followUps, 0);
}

TEST_F(LookupTest, TheButtonOpensTheListOnTheCurrentCodeAndACancelStillRunsTheFollowUp) {
  openForm();
  ui->type("?TRFP:TRANSACCION", "T2");
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF");
  // The list opens positioned on the code in the entry: T2 is the second of its two rows, and rows
  // count from 1.
  EXPECT_EQ(control("?Browse:1").list->selectedRow(), 2);
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:TestLookup");
  EXPECT_EQ(bufferField("TRFP:TRANSACCION"), "T2");
  // One run came from typing T2 and one from the button, where giving up the list leaves the code
  // that was valid already.
  EXPECT_EQ(followUps, 2);
}

TEST_F(LookupTest, TheButtonCopiesThePickedCode) {
  openForm();
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF");
  ui->press("?Select:2");
  ASSERT_EQ(top().procedure, "Kopa2:TestLookup");
  EXPECT_EQ(bufferField("TRFP:TRANSACCION"), "T1");
  EXPECT_EQ(control("?TRF:DESCRIPCION").text, "Uno");
}

TEST_F(LookupTest, InAViewModeFormACodeNotFoundOpensNothingAndSelectsTheEntryAgain) {
  openForm(ViewRequest);
  ui->type("?TRFP:TRANSACCION", "X");
  EXPECT_EQ(top().procedure, "Kopa2:TestLookup");
  EXPECT_TRUE(focusOnEntry());
  EXPECT_EQ(followUps, 0);
}

TEST_F(LookupTest, AFormWithoutRightsOpensItsListInViewModeUnlessItCallsDirectly) {
  struct Case {
    bool direct;
    bool selectShown;
  };
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.direct ? "direct" : "through Run");
    options.direct = c.direct;
    // Granted before the form opens. In view mode the browse hides ?Select:2, so the button cannot
    // pick a row; the direct call does not pass the form's lack of rights on and keeps the button.
    waq55::grant("tester", "Kopa2:TestLookup", false, false, false, false, true);
    openForm();
    ui->type("?TRFP:TRANSACCION", "X");
    ASSERT_EQ(top().procedure, "Kopa2:BrwTRF");
    EXPECT_EQ(shown("?Select:2"), c.selectShown);
    ui->close();
    ui->close();
    ASSERT_TRUE(closed());
  }
}

TEST_F(LookupTest, ADirectCallTakesThePickButClosingTheFormReportsNothingWritten) {
  options.direct = true;
  openForm();
  ui->type("?TRFP:TRANSACCION", "X");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF");
  ui->row("?Browse:1", 1);
  ui->press("?Select:2");
  ASSERT_EQ(top().procedure, "Kopa2:TestLookup");
  EXPECT_EQ(bufferField("TRFP:TRANSACCION"), "T1");
  ui->close();
  ASSERT_TRUE(closed());
  // The pick made in the list must not count as the form's result: nothing was saved, so the form
  // still answers cancelled.
  EXPECT_EQ(response(), CancelledResponse);
}

TEST_F(LookupTest, OkChecksTheCodeAgainAndACancelledPickStopsTheWrite) {
  openForm();
  ui->type("?TRFP:TRANSACCION", "X");
  ui->close();  // the list
  ui->type("?TRFP:PROCESO", "C1");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF");
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:TestLookup");
  EXPECT_TRUE(focusOnEntry());
  EXPECT_TRUE(rows("SELECT * FROM TRFP").empty());
  // The same OK goes on once a code is picked: the list closes, T1 replaces X and the row is
  // written without another press.
  ui->press("?OK");
  ui->row("?Browse:1", 1);
  ui->press("?Select:2");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT TRANSACCION, PROCESO FROM TRFP"), (std::vector<std::vector<std::string>>{{"T1", "C1"}}));
}

// OK with a blank required code says which entry it is each time before its list opens; the
// user's own Enter on the blank entry opens the list without a word.
TEST_F(LookupTest, OkOnABlankRequiredCodeNamesTheEntryBeforeEachListItOpens) {
  openForm();
  setRequired(true);
  ui->type("?TRFP:PROCESO", "C1");
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    // Cleared in each round so that the count of 1 refers to this OK alone; the second round shows
    // that the message is repeated.
    ui->clearMessages();
    ui->press("?OK");
    ASSERT_EQ(top().procedure, "Kopa2:BrwTRF");
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].request.text, "Debe dar un valor en Transacción.");
    ui->close();
    ASSERT_EQ(top().procedure, "Kopa2:TestLookup");
    EXPECT_TRUE(focusOnEntry());
  }
  ui->clearMessages();
  ui->type("?TRFP:TRANSACCION", "");
  EXPECT_EQ(top().procedure, "Kopa2:BrwTRF");
  EXPECT_TRUE(ui->messages().empty()) << ui->lastMessage();
  ui->row("?Browse:1", 1);
  ui->press("?Select:2");
  ui->press("?OK");
  ASSERT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(rows("SELECT TRANSACCION FROM TRFP"), (std::vector<std::vector<std::string>>{{"T1"}}));
}

TEST_F(LookupTest, ACodeLongerThanItsPictureIsRefused) {
  openForm();
  ui->type("?TRFP:TRANSACCION", "T1");
  // Seventeen characters against the sixteen of @s16. The text is refused whole instead of being
  // cut, so the T1 entered before is still in the record.
  ui->type("?TRFP:TRANSACCION", "ABCDEFGHIJKLMNOPQ");
  EXPECT_FALSE(ui->lastMessage().empty());
  EXPECT_EQ(top().procedure, "Kopa2:TestLookup");
  EXPECT_EQ(bufferField("TRFP:TRANSACCION"), "T1");
}

}  // namespace
