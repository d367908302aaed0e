// The procedure frame: Init and Kill paths, the request protocol and Run(number, request).
#include <procedure_test.h>

#include <kopa/cl/ini.h>
#include <kopa/procedures.h>
#include <kopa/waq55.h>
#include <kopa2/procedure_window.h>
#include <kopa2/windows.h>

#include <gtest/gtest.h>

#include <atomic>

namespace {

using namespace kopa;
using namespace kopa2;

// Atomic because the probe runs on the procedure's thread while the test reads the results from
// its own.
std::atomic<int> probeCalls{0};
std::atomic<int> probeRequest{-1};

// A callee that only notes the request it was called with and completes.
void probe(const std::vector<std::string>&) {
  ++probeCalls;
  // Noted on entry, since this global is the way Run hands its request to the callee.
  probeRequest = GLOBALREQUEST();
  GLOBALRESPONSE() = CompletedResponse;
}

WindowDef callerWindow() {
  using namespace wd;
  WindowDef w{.id = "TESTFRAME", .title = "Prueba del marco"};
  w.controls = {sheet("?CurrentTab"), tab("?Tab:1", "General", "?CurrentTab"),
                entry("?TRF:TRANSACCION", "TRF:TRANSACCION", "@s16", "", 0, "?Tab:1"),
                button("?Call1", "Llamar 1"), button("?Call9", "Llamar 9")};
  okCancelHelp(w);
  return w;
}

// A form whose buttons dispatch through Run(number, request).
class Caller : public FormWindow {
public:
  // Number 1 leads to the probe. Number 9, which the second button uses, is left out on purpose to
  // test a call with no target.
  Caller() : FormWindow("Kopa2:TestCaller", "TESTFRAME", "TRF") {
    tables = {{"TRF", false}};
    procedures = {{1, "TEST:PROBE"}};
  }
  // Static because runProcedure creates the window itself, so the test has no object to ask.
  static inline std::atomic<int> lastResult{-1};
  int TakeAccepted() override {
    // The base class handles the event first and its result is returned whatever Run answers, so
    // the calls to Run do not alter the form's own flow.
    int rc = FormWindow::TakeAccepted();
    if (accepted() == ctl("?Call1")) lastResult = Run(1, InsertRequest);
    if (accepted() == ctl("?Call9")) {
      // A recognisable value planted just before the call, so the test can tell an untouched
      // response from one that Run set.
      GLOBALRESPONSE() = 77;
      lastResult = Run(9, InsertRequest);
    }
    return rc;
  }
};

// A form whose priming refuses.
class NoPrime : public FormWindow {
public:
  NoPrime() : FormWindow("Kopa2:TestNoPrime", "TESTFRAME", "TRF") { tables = {{"TRF", false}}; }
  int PrimeFields() override { return StepStop; }
};

class FrameTest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    // The window and procedure registries outlast a test, so the definitions are registered once
    // per process, by whichever test of this fixture runs first.
    static std::once_flag once;
    std::call_once(once, [] {
      registerWindowDefinition(callerWindow());
      registerProcedure({"TEST:PROBE", "Test:Probe", "", "", probe});
      registerProcedure({"KOPA2:TESTCALLER", "Kopa2:TestCaller", "", "", runProcedure<Caller>});
      registerProcedure({"KOPA2:TESTNOPRIME", "Kopa2:TestNoPrime", "", "", runProcedure<NoPrime>});
    });
    // These are shared by all the tests; -1 stands for "not called yet", which 0 could not, being
    // a request value itself.
    probeCalls = 0;
    probeRequest = -1;
    Caller::lastResult = -1;
  }
};

TEST_F(FrameTest, RunPassesTheRequestAndReturnsTheCalleesResponse) {
  open("KOPA2:TESTCALLER", ChangeRequest);
  ui->press("?Call1");
  EXPECT_EQ(probeCalls, 1);
  EXPECT_EQ(probeRequest, InsertRequest);
  EXPECT_EQ(Caller::lastResult, CompletedResponse);
}

TEST_F(FrameTest, AUserHoldingNoRightRunsEveryCalleeInViewMode) {
  // The window may open but carries no right to insert, change or delete. Run therefore still
  // calls the probe, but lowers InsertRequest to ViewRequest.
  grantOpenOnly("Kopa2:TestCaller");
  open("KOPA2:TESTCALLER", ChangeRequest);
  ASSERT_FALSE(closed());
  ui->press("?Call1");
  EXPECT_EQ(probeRequest, ViewRequest);
  EXPECT_EQ(Caller::lastResult, CompletedResponse);
}

TEST_F(FrameTest, AWindowInViewModeReturnsCancelledFromRunWithoutCalling) {
  open("KOPA2:TESTCALLER", ViewRequest);
  ui->press("?Call1");
  EXPECT_EQ(probeCalls, 0);
  // Starts at -1, so this also proves that Run returned; the probe's own answer would have been
  // CompletedResponse.
  EXPECT_EQ(Caller::lastResult, CancelledResponse);
}

TEST_F(FrameTest, ANumberWithNoProcedureReturnsTheResponseUnchanged) {
  open("KOPA2:TESTCALLER", ChangeRequest);
  ui->press("?Call9");
  EXPECT_EQ(probeCalls, 0);
  EXPECT_EQ(Caller::lastResult, 77);
}

TEST_F(FrameTest, TheGlobalRequestReadsZeroInsideAnOpenWindow) {
  open("KOPA2:TESTCALLER", ChangeRequest);
  int seen = -1;
  // The request is taken over when the window opens and the global is reset, so code running
  // inside the window does not see ChangeRequest there.
  onThread([&] { seen = GLOBALREQUEST(); });
  EXPECT_EQ(seen, 0);
}

TEST_F(FrameTest, AProcedureFromTheMenuWithRequestZeroOpensOutsideViewMode) {
  open("KOPA2:FRMTRF", NoRequest);
  ASSERT_FALSE(closed());
  // An enabled OK button is the sign that the form is not in view mode, even though no request was
  // given.
  EXPECT_FALSE(control("?OK").disabled);
  ui->type("?TRF:DESCRIPCION", "se puede escribir");
  ui->press("?OK");
  EXPECT_TRUE(closed());
  // OK closes the form, but with request zero nothing is written: the typed description leaves no
  // row in TRF.
  EXPECT_TRUE(rows("SELECT * FROM TRF").empty());
}

TEST_F(FrameTest, ARefusedProcedureSaysSoShowsNoWindowAndSavesNoPosition) {
  // The user has rights, but for another procedure, so the refusal depends on the name and not on
  // an empty rights table.
  grant("Kopa2:SomethingElse", true, true, true, true);  // nothing for the form
  open("KOPA2:FRMTRF", InsertRequest);
  EXPECT_TRUE(closed());
  EXPECT_NE(response(), CompletedResponse);
  ASSERT_EQ(ui->messages().size(), 1u);
  EXPECT_EQ(ui->lastMessage(), "No tiene permiso para abrir la ventana \"Registro de Transacciones Financieras\".");
  EXPECT_FALSE(ModuleSettings().hasSection("Kopa2:FrmTRF"));
}

TEST_F(FrameTest, AnOpenedWindowSavesItsPositionUnderTheProcedureName) {
  open("KOPA2:FRMTRF", InsertRequest);
  // Set on the window directly, as if the user had moved it; cancelling must still save the
  // position, because it does not belong to the record being edited.
  top().x = 120;
  top().y = 45;
  ui->press("?Cancel");
  ASSERT_TRUE(closed());
  EXPECT_EQ(ModuleSettings().value("Kopa2:FrmTRF", "X"), "120");
  // The next opening restores it.
  open("KOPA2:FRMTRF", InsertRequest);
  EXPECT_EQ(top().x, 120);
  EXPECT_EQ(top().y, 45);
  ui->press("?Cancel");
}

TEST_F(FrameTest, RefusedPrimingOpensNoWindowAndSavesNoPosition) {
  open("KOPA2:TESTNOPRIME", InsertRequest);
  EXPECT_TRUE(closed());
  EXPECT_NE(response(), CompletedResponse);
  // PrimeFields stops the opening before there is a window, so there is no position to save.
  EXPECT_FALSE(ModuleSettings().hasSection("Kopa2:TestNoPrime"));
}

TEST_F(FrameTest, ErrorsNameTheProcedureWhileItRunsAndNothingAfter) {
  open("KOPA2:FRMTRF", InsertRequest);
  std::string during, after;
  onThread([&] { during = ModuleErrors().procedureName(); });
  ui->press("?Cancel");
  // Read on the same thread after the form has closed, where a name left behind would be attached
  // to later errors.
  onThread([&] { after = ModuleErrors().procedureName(); });
  EXPECT_EQ(during, "Kopa2:FrmTRF");
  EXPECT_EQ(after, "");
}

}  // namespace
