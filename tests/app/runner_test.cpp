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
  // Parses the script before starting the form, so a syntax error is thrown with no window open.
  // The procedure is already started when the runner gets the lines, which is why scripts run this
  // way cannot use preset.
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
  // One driver serves the whole test, so a window that one script leaves open is still there for
  // the next runner.
  ScriptedDriver driver;
  std::ostringstream out, err;
};

TEST_F(RunnerTest, AScriptThatRunsToItsEndExitsZeroAndPrintsWhatItWasAskedFor) {
  // Inside a quoted word a doubled quote stands for one, as the stored description printed by the
  // last line shows. The # starts a remark that is not typed.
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
  // The code of a new record is empty, so the actual value appears as a bare pair of quotes.
  EXPECT_NE(err.str().find("\"\""), std::string::npos);
}

TEST_F(RunnerTest, BadLinesExitTwo) {
  // In turn: an unknown control, an unknown command, a tab that is not given as a number and an
  // answer that is not one of those known.
  for (const char* script : {"press ?NoSuchControl\n", "frobnicate\n", "tab ?CurrentTab uno\n", "answer maybe\n"}) {
    SCOPED_TRACE(script);
    // Emptied for each script, or the message of an earlier one would satisfy the check below.
    err.str("");
    ScriptRunner runner(driver, out, err);
    std::istringstream in(script);
    // A bad line need not close the window, so the form is started only when none is up.
    if (!driver.top()) driver.start([] {
      GLOBALREQUEST() = InsertRequest;
      callProcedure("KOPA2:FRMTRF");
    });
    EXPECT_EQ(runner.run(parseScript(in)), ExitError);
    EXPECT_FALSE(err.str().empty());
  }
  // An unclosed quote is found while parsing and arrives as an exception, not as an exit code,
  // before any line runs.
  std::istringstream unclosed("type ?TRF:DESCRIPCION \"sin cerrar\n");
  EXPECT_THROW(parseScript(unclosed), ScriptSyntaxError);
}

TEST_F(RunnerTest, ShowListsTheControlsInWindowOrderWithTheirFlags) {
  int rc = runScript("type ?TRF:PLAZO 15\nshow\n");
  ASSERT_EQ(rc, ExitOk) << err.str();
  std::string shown = out.str();
  EXPECT_EQ(shown.substr(0, shown.find('\n')), "Registro de Transacciones Financieras");
  // The line break right after the closing quote means that no flag follows the value.
  EXPECT_NE(shown.find("?TRF:PLAZO entry \"15\"\n"), std::string::npos);
  EXPECT_LT(shown.find("?TRF:TRANSACCION entry"), shown.find("?TRF:DESCRIPCION entry"));
  EXPECT_NE(shown.find("?String1 text \"------------------ en dias ------------------\"\n"), std::string::npos);
}

// Text the field refuses is not a script error: the run still ends with ExitOk, and the message
// goes to the normal output.
TEST_F(RunnerTest, MessagesShownToTheUserArePrinted) {
  int rc = runScript("type ?TRF:PLAZO abc\n");
  EXPECT_EQ(rc, ExitOk);
  EXPECT_EQ(out.str().rfind("message: ", 0), 0u) << out.str();
}

// The lines before the first that acts on a window run before the procedure starts: rows seeded
// by `sql` are there when it opens, and `preset` fills its thread's buffers.
TEST_F(RunnerTest, SqlAndPresetLinesBeforeTheFirstWindowCommandRunBeforeTheProcedure) {
  // The literal needs its own delimiter because the SQL holds a parenthesis followed by a quote,
  // which would end a plain raw string.
  std::istringstream in(R"script(
    sql "INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION) VALUES ('01', 'T5', 'Quinta')"
    preset fetch TRF "TRANSACCION = 'T5'"
    preset TRF:PLAZO 45
    expect ?TRF:DESCRIPCION text Quinta
    expect ?TRF:PLAZO text 45
    press ?OK
    sql "SELECT TRANSACCION, PLAZO FROM TRF"
  )script");
  // The start is handed to the runner instead of being made on the driver, so that the runner can
  // place it after the leading lines. T5 is inserted and fetched into the buffer, its PLAZO is set
  // to 45 there, and OK stores it, so the last query prints T5 | 45.
  ScriptRunner runner(driver, out, err);
  int rc = runner.run(parseScript(in), [] {
    GLOBALREQUEST() = ChangeRequest;
    callProcedure("KOPA2:FRMTRF");
  });
  EXPECT_EQ(rc, ExitOk) << err.str();
  EXPECT_EQ(out.str(), "T5 | 45\n");
}

TEST_F(RunnerTest, BadPresetLinesExitTwoNamingTheLineBeforeTheProcedureStarts) {
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"preset TRF:NOEXISTE 1\n", "línea 1: campo desconocido: TRF:NOEXISTE"},
      {"preset XYZ:CAMPO 1\n", "línea 1: tabla desconocida: XYZ"},
      {"preset TRF:PLAZO\n", "línea 1: preset necesita TABLA:CAMPO VALOR o fetch TABLA \"CONDICIÓN\""},
      {"preset fetch TRF \"TRANSACCION = 'NADA'\"\n", "línea 1: ninguna fila de TRF cumple TRANSACCION = 'NADA'"},
      {"sql \"SELECT 1\"\npreset fetch TRF \"NOCOLUMNA = 1\"\n", "línea 2: la base de datos rechazó la condición"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    err.str("");
    // A driver for each case leaves the fixture's own unused for the late preset below.
    ScriptedDriver own;
    ScriptRunner runner(own, out, err);
    std::istringstream in(c.script);
    bool started = false;
    EXPECT_EQ(runner.run(parseScript(in), [&started] { started = true; }), ExitError);
    // Only the start is compared, which leaves room for further detail after the message.
    EXPECT_EQ(err.str().rfind(c.error, 0), 0u) << err.str();
    EXPECT_FALSE(started);
  }
  // After the first command that acts on a window a preset is too late.
  err.str("");
  std::istringstream late("expect window kopa2:frmtrf\npreset TRF:PLAZO 1\n");
  ScriptRunner runner(driver, out, err);
  EXPECT_EQ(runner.run(parseScript(late), [] {
    GLOBALREQUEST() = InsertRequest;
    callProcedure("KOPA2:FRMTRF");
  }), ExitError);
  EXPECT_EQ(err.str().rfind("línea 2: preset va antes", 0), 0u) << err.str();
}

}  // namespace
