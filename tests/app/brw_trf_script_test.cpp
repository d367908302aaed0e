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
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "scripts" / "brw_trf.kopa");
  ASSERT_TRUE(in) << "the script file is missing";
  exec("INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) VALUES ('01', 'B', 'Alfa', 0, 0), "
       "('01', 'A', 'Beta', 0, 0), ('02', 'Z', 'Otra', 0, 0)");
  exec("INSERT INTO TRFI (COMPANIA, TRANSACCION, IMPUTACION, ITEM, PRIORIDAD, IND_DISTRIBUIR) "
       "VALUES ('01', 'A', 'C1', 1, 1, '1')");
  auto lines = parseScript(in);
  ScriptedDriver driver;
  std::ostringstream out, err;
  ScriptRunner runner(driver, out, err);
  driver.start([] {
    GLOBALREQUEST() = SelectRequest;
    callProcedure("KOPA2:BRWTRF");
  });
  ASSERT_EQ(runner.run(lines), ExitOk) << err.str();
  std::string output = out.str();
  std::fprintf(stderr, "%s", output.c_str());
  EXPECT_NE(output.find("TRF:TRANSACCION = B\n"), std::string::npos) << output;
  EXPECT_NE(output.find("TRF:TRANSACCION = C\n"), std::string::npos) << output;
  EXPECT_NE(output.find("response = 1\nTRF:DESCRIPCION = Gamma"), std::string::npos) << output;
  // The first tab lists by code, the second by description.
  size_t byCode = output.find("A"), beta = output.find("Beta"), alfa = output.find("Alfa");
  EXPECT_LT(byCode, alfa);
  EXPECT_LT(beta, alfa) << output;
}

}  // namespace
