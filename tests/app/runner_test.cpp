// The headless runner: a script acts on a procedure and reports, with stable output and exit codes.
#include <procedure_test.h>
#include <runner.h>

#include <kopa/procedures.h>

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace kopa;
using namespace kopa2::host;

class RunnerTest : public kopa2::testing::ProcedureTest {
protected:
  int runScript(const std::string& script, int request = InsertRequest) {
    std::istringstream in(script);
    auto lines = parseScript(in);
    ScriptRunner runner(driver, out, err);
    driver.start([request] {
      GLOBALREQUEST() = static_cast<uint8_t>(request);
      callProcedure("KOPA2:FRMTRF");
    });
    return runner.run(lines);
  }
  ScriptedDriver driver;
  std::ostringstream out, err;
};

TEST_F(RunnerTest, AScriptThatRunsToItsEndExitsZeroAndPrintsWhatItWasAskedFor) {
  int rc = runScript(R"(
    expect window kopa2:frmtrf
    type ?TRF:TRANSACCION T9      # a code
    type ?TRF:DESCRIPCION "Con ""comillas"" y blancos"
    expect ?TRF:DESCRIPCION text "Con ""comillas"" y blancos"
    expect ?TRF:PLAZO enabled
    press ?OK
    expect closed
    response
    sql "SELECT TRANSACCION, DESCRIPCION FROM TRF"
  )");
  EXPECT_EQ(rc, ExitOk) << err.str();
  EXPECT_EQ(out.str(), "response = 1\nT9 | Con \"comillas\" y blancos\n");
}

TEST_F(RunnerTest, AFailedExpectationExitsOneWithTheLineAndTheActualValue) {
  int rc = runScript("expect ?TRF:TRANSACCION text XYZ\n");
  EXPECT_EQ(rc, ExitExpectation);
  EXPECT_NE(err.str().find("línea 1: expect ?TRF:TRANSACCION text XYZ"), std::string::npos);
  EXPECT_NE(err.str().find("\"\""), std::string::npos);
}

TEST_F(RunnerTest, BadLinesExitTwo) {
  for (const char* script : {"press ?NoSuchControl\n", "frobnicate\n", "tab ?CurrentTab uno\n", "answer maybe\n"}) {
    SCOPED_TRACE(script);
    err.str("");
    ScriptRunner runner(driver, out, err);
    std::istringstream in(script);
    if (!driver.top()) driver.start([] {
      GLOBALREQUEST() = InsertRequest;
      callProcedure("KOPA2:FRMTRF");
    });
    EXPECT_EQ(runner.run(parseScript(in)), ExitError);
    EXPECT_FALSE(err.str().empty());
  }
  std::istringstream unclosed("type ?TRF:DESCRIPCION \"sin cerrar\n");
  EXPECT_THROW(parseScript(unclosed), ScriptSyntaxError);
}

TEST_F(RunnerTest, ShowListsTheControlsInWindowOrderWithTheirFlags) {
  int rc = runScript("type ?TRF:PLAZO 15\nshow\n");
  ASSERT_EQ(rc, ExitOk) << err.str();
  std::string shown = out.str();
  EXPECT_EQ(shown.substr(0, shown.find('\n')), "Registro de Transacciones Financieras");
  EXPECT_NE(shown.find("?TRF:PLAZO entry \"15\"\n"), std::string::npos);
  EXPECT_LT(shown.find("?TRF:TRANSACCION entry"), shown.find("?TRF:DESCRIPCION entry"));
  EXPECT_NE(shown.find("?String1 text \"------------------ en dias ------------------\"\n"), std::string::npos);
}

TEST_F(RunnerTest, MessagesShownToTheUserArePrinted) {
  int rc = runScript("type ?TRF:PLAZO abc\n");
  EXPECT_EQ(rc, ExitOk);
  EXPECT_EQ(out.str().rfind("message: ", 0), 0u) << out.str();
}

}  // namespace
