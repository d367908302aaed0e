// A procedure that names a control its window lacks fails the test that reaches the name, on the
// procedure's thread too; the names the frame is given (the rights list, the history fields) are
// reached whenever the window opens. A window without an "Ayuda" button says so.
#include <procedure_test.h>

#include <kopa/procedures.h>
#include <kopa/testing/programmer_errors.h>
#include <kopa2/procedure_window.h>
#include <kopa2/windows.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <mutex>

namespace {

using namespace kopa;
using namespace kopa2;

WindowDef windowWithoutHelp() {
  using namespace wd;
  WindowDef w{.id = "TESTNOHELP", .title = "Prueba de nombres"};
  w.controls = {entry("?TRF:TRANSACCION", "TRF:TRANSACCION", "@s16"), button("?OK", "&Aceptar"),
                button("?Cancel", "Cancelar")};
  return w;
}

class NamedForm : public FormWindow {
public:
  NamedForm(std::vector<std::string> rights, bool help)
      : FormWindow("Kopa2:TestNames", "TESTNOHELP", "TRF") {
    tables = {{"TRF", false}};
    rightsControls = std::move(rights);
    helpButton = help;
  }
};

void runMistyped(const std::vector<std::string>&) {
  NamedForm({"?TRF:TRANSACION", "?OK", "?Cancel"}, false).runBody();
}
void runWithoutHelpUnsaid(const std::vector<std::string>&) { NamedForm({"?OK"}, true).runBody(); }
void runWithoutHelpSaid(const std::vector<std::string>&) {
  NamedForm({"?TRF:TRANSACCION", "?OK", "?Cancel"}, false).runBody();
}

class WrongNamesTest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    static std::once_flag once;
    std::call_once(once, [] {
      registerWindowDefinition(windowWithoutHelp());
      registerProcedure({"KOPA2:TESTMISTYPED", "Kopa2:TestNames", "", "", runMistyped});
      registerProcedure({"KOPA2:TESTHELPUNSAID", "Kopa2:TestNames", "", "", runWithoutHelpUnsaid});
      registerProcedure({"KOPA2:TESTHELPSAID", "Kopa2:TestNames", "", "", runWithoutHelpSaid});
    });
  }
};

TEST_F(WrongNamesTest, AMistypedControlFailsTheTestThatOpensTheWindowWhichStillOpens) {
  EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(open("KOPA2:TESTMISTYPED", InsertRequest),
                                         "la ventana TESTNOHELP no tiene el control ?TRF:TRANSACION");
  ASSERT_FALSE(closed());
  ui->press("?Cancel");
  EXPECT_TRUE(closed());
}

TEST_F(WrongNamesTest, AWindowWithoutAHelpButtonMustSaySo) {
  kopa::testing::ProgrammerErrors errors;
  open("KOPA2:TESTHELPUNSAID", InsertRequest);
  ui->press("?Cancel");
  EXPECT_EQ(errors.taken(), std::vector<std::string>{"la ventana TESTNOHELP no tiene el control ?Help"});
  open("KOPA2:TESTHELPSAID", InsertRequest);
  ui->key(F1Key);  // presses nothing
  ASSERT_FALSE(closed());
  ui->press("?Cancel");
  EXPECT_TRUE(errors.taken().empty());
}

}  // namespace
