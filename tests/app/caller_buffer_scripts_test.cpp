// Windows that read what their caller left in a buffer, driven headless: each script seeds its
// rows and presets the buffers before the procedure starts, then acts on the window.
#include <procedure_test.h>
#include <runner.h>

#include <kopa/procedures.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

using namespace kopa;
using namespace kopa2::host;

struct ScriptCase {
  std::string file, exported;
  int request;
  std::string output;
};

class CallerBufferScripts : public kopa2::testing::ProcedureTest {
protected:
  // A driver of its own per script: one procedure thread per display.
  int run(const ScriptCase& c) {
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "scripts" / c.file);
    EXPECT_TRUE(in) << c.file << " is missing";
    auto lines = parseScript(in);
    ScriptedDriver driver;
    ScriptRunner runner(driver, out, err);
    return runner.run(lines, [c] {
      GLOBALREQUEST() = static_cast<uint8_t>(c.request);
      callProcedure(c.exported);
    });
  }
  std::ostringstream out, err;
};

TEST_F(CallerBufferScripts, EachWindowWorksOnWhatTheScriptLeftInItsCallersBuffer) {
  const ScriptCase cases[] = {
      // Only the register's forms, and of them those not tied to another invoice type.
      {"slc_jfp_fac.kopa", "KOPA2:SLCJFP_FAC", SelectRequest, "1: EF | Efectivo |  |  | DB | 0 |  |  | C1\n"},
      // The invoice's attachments, not the other invoice's.
      {"brw_fcta.kopa", "KOPA2:BRWFCTA", 0, "1: Orden de compra |  | F1 | 1\n2: Remision |  | F1 | 2\n"},
      // The new record takes the movement's consecutive.
      {"frm_mvtr.kopa", "KOPA2:FRMMVTR", InsertRequest, "M7 | M71\n"},
      // The definitions the line's concept references, not another concept's.
      {"slc_dtripfr.kopa", "KOPA2:SLCDTRIPFR", SelectRequest, "1: Area | Area\n2: Ccosto | Centro de costo\n"},
  };
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.file);
    out.str("");
    err.str("");
    EXPECT_EQ(run(c), ExitOk) << err.str();
    EXPECT_EQ(out.str(), c.output);
  }
}

}  // namespace
