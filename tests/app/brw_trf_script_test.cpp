// The transaction browse driven by a script file through the headless runner.
#include <procedure_test.h>
#include <runner.h>

#include <kopa/procedures.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace kopa;
using namespace kopa2::host;

class BrwTRFScriptTest : public kopa2::testing::ProcedureTest {};

TEST_F(BrwTRFScriptTest, TheScriptRunsToItsEndWithStableOutput) {
  // The path is built from this source's own __FILE__, so the script is looked up in the scripts
  // folder beside it.
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "scripts" / "brw_trf.kopa");
  ASSERT_TRUE(in) << "the script file is missing";
  // Codes and descriptions sort in opposite ways (A is Beta, B is Alfa), so the two tabs give
  // different orders. The row of company 02 must stay out of the output.
  exec("INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) VALUES ('01', 'B', 'Alfa', 0, 0), "
       "('01', 'A', 'Beta', 0, 0), ('02', 'Z', 'Otra', 0, 0)");
  exec("INSERT INTO TRFI (COMPANIA, TRANSACCION, IMPUTACION, ITEM, PRIORIDAD, IND_DISTRIBUIR) "
       "VALUES ('01', 'A', 'C1', 1, 1, '1')");
  auto lines = parseScript(in);
  ScriptedDriver driver;
  std::ostringstream out, err;
  ScriptRunner runner(driver, out, err);
  // The procedure starts here, before the runner sees a line, so both inserts have to come first.
  driver.start([] {
    GLOBALREQUEST() = SelectRequest;
    callProcedure("KOPA2:BRWTRF");
  });
  // An assertion, so that a script that stops early reports the runner's own message instead of a
  // mismatch on half the output.
  ASSERT_EQ(runner.run(lines), ExitOk) << err.str();
  // The first tab lists by code, the second by description; the line's concept has no row.
  EXPECT_EQ(out.str(),
            "1: A | Beta | 01 | 01\n"
            "2: B | Alfa | 01 | 01\n"
            "1: C1 |  |   1 |   1 |  |  |        0.0000 |  | 1 | 01 | A | \n"
            "1: B | Alfa | 01 | 01\n"
            "2: A | Beta | 01 | 01\n"
            "TRF:TRANSACCION = B\n"
            "TRF:TRANSACCION = C\n"
            "response = 1\n"
            "TRF:DESCRIPCION = Gamma\n");
}

}  // namespace
