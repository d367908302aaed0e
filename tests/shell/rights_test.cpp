// Access rights in every window: per-control answers, the rights locks and the two alert keys.
#include <procedure_test.h>

#include <kopa/cl/file_manager.h>
#include <kopa/rt/event.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;

// Opens the FRMTRF form with recorded answers for single controls and checks which controls end up
// hidden or disabled, then presses AltF12 and AltF11 in it. The answers have to be recorded before
// the form opens. The key tests look at the calls waq55 recorded, so every test starts with that
// record cleared.
class RightsTest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    // Must match the group that answer() records its answers under.
    waq::GRUPO().set("CAJ");
    waq::CNFOPCION().set("2.0   ");
    waq55::clearRecordedCalls();
  }
  // An answer takes effect only while the procedure is also marked as having control rules, so
  // both are set together.
  void answer(const std::string& control, const std::string& answer) {
    waq55::setControlAnswer("CAJ", "Kopa2:FrmTRF", control, answer);
    waq55::setControlRights("Kopa2:FrmTRF", true);
  }
};

TEST_F(RightsTest, ControlAnswersHideOrDisableTheirControls) {
  struct Case {
    std::string answer;
    int request;
    bool hidden, disabled;
  };
  // The digit of an answer picks the request it applies to: 1 for insert, 2 for change, so 2V
  // leaves an insert alone. With 1, a blank or an X hides the control and a D in either case
  // disables it. With 2, V disables it and a blank does nothing.
  const Case cases[] = {
      {"1 ", InsertRequest, true, false},   {"1D", InsertRequest, false, true},
      {"1d", InsertRequest, false, true},   {"1X", InsertRequest, true, false},
      {"2V", ChangeRequest, false, true},   {"2V", InsertRequest, false, false},
      {"2 ", ChangeRequest, false, false},  {"3D", InsertRequest, false, false},
  };
  exec("INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) VALUES ('01', 'T1', 'x', 0, 0)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer + " request " + std::to_string(c.request));
    answer("?TRF:PLAZO", c.answer);
    ui = std::make_unique<ScriptedDisplay>();
    open("KOPA2:FRMTRF", c.request, [] {
      field("TRF:COMPANIA") = "01";
      field("TRF:TRANSACCION") = "T1";
      Access("TRF").Fetch("TRF:TRFLLAVE");
    });
    int n = top().number("?TRF:PLAZO");
    EXPECT_EQ(!top().visible(n), c.hidden);
    EXPECT_EQ(control("?TRF:PLAZO").disabled, c.disabled);
    ui->press("?Cancel");
  }
}

// Direct calls on the window take the place of its rules: unhide can't show a control locked as
// hidden, nor can enable free one locked as disabled. A lock covers just its own state.
TEST_F(RightsTest, ARightsLockOutlivesTheWindowsOwnRules) {
  answer("?TRF:PLAZO", "1 ");
  answer("?TRF:AMORTIZACION", "1D");
  open("KOPA2:FRMTRF", InsertRequest);
  onThread([this] {
    Window& w = top();
    w.unhide(w.number("?TRF:PLAZO"));
    w.enable(w.number("?TRF:AMORTIZACION"));
    w.unhide(w.number("?TRF:AMORTIZACION"));
  });
  EXPECT_FALSE(top().visible(top().number("?TRF:PLAZO")));
  EXPECT_TRUE(control("?TRF:AMORTIZACION").disabled);
  EXPECT_TRUE(top().visible(top().number("?TRF:AMORTIZACION")));  // shown, but stays disabled
}

TEST_F(RightsTest, WithoutRulesNoControlIsTouchedYetEveryListedControlIsNamed) {
  waq55::setControlAnswer("CAJ", "Kopa2:FrmTRF", "?TRF:PLAZO", "1 ");
  // The recorded answer would hide PLAZO on insert; without control rules it has no effect.
  waq55::setControlRights("Kopa2:FrmTRF", false);
  ui->answer(ButtonYes);
  open("KOPA2:FRMTRF", InsertRequest);
  EXPECT_TRUE(top().visible(top().number("?TRF:PLAZO")));
  ui->key(AltF12);
  ASSERT_EQ(top().procedure, "WAQ045");
  auto call = waq55::lastWaq045();
  ASSERT_TRUE(call);
  std::vector<std::string> names;
  for (auto& c : call->controls) names.push_back(c.NOMBRECONTROL);
  EXPECT_EQ(names, (std::vector<std::string>{"?OK", "?Cancel", "?Help", "?TRF:TRANSACCION", "?TRF:DESCRIPCION",
                                             "?TRF:PLAZO", "?TRF:AMORTIZACION"}));
  EXPECT_TRUE(call->fields.empty());
  EXPECT_EQ(control("?List").list->rowCount(), 7u);
  ui->press("?Close");
  EXPECT_EQ(top().procedure, "Kopa2:FrmTRF");
}

TEST_F(RightsTest, AltF12AsksWithTheProceduresNameAndCancelOpensNothing) {
  ui->answer(ButtonCancel);
  open("KOPA2:FRMTRF", InsertRequest);
  ui->key(AltF12);
  ASSERT_EQ(ui->messages().size(), 1u);
  const auto& m = ui->messages()[0].request;
  EXPECT_EQ(m.text, "Define Seguridad en KOPA2| para el Procedimiento :| ? Kopa2:FrmTRF");
  EXPECT_EQ(m.caption, "KOPA2 VERSION 2.0");
  EXPECT_EQ(m.icon, MessageIcon::Information);
  EXPECT_EQ(m.buttons, ButtonYes | ButtonCancel);
  EXPECT_EQ(m.defaultButton, ButtonCancel);
  EXPECT_EQ(top().procedure, "Kopa2:FrmTRF");
  EXPECT_FALSE(waq55::lastWaq045());
}

// Yes alone is not enough: the definition window needs rights of its own, and when it is refused
// the form stays on top and no call is recorded.
TEST_F(RightsTest, AltF12ConfirmedButRefusedForTheDefinitionWindowOpensNothing) {
  grant("Kopa2:FrmTRF", true, true, true, true);  // nothing for WAQ045
  ui->answer(ButtonYes);
  open("KOPA2:FRMTRF", InsertRequest);
  ui->key(AltF12);
  EXPECT_EQ(top().procedure, "Kopa2:FrmTRF");
  EXPECT_FALSE(waq55::lastWaq045());
}

TEST_F(RightsTest, AltF11HandsTheProcedureNameToTheSecurityModule) {
  waq::APLICACION().set("KOPA2");
  open("KOPA2:FRMTRF", InsertRequest);
  ui->key(AltF11);
  auto calls = waq55::traertfCalls();
  ASSERT_EQ(calls.size(), 1u);
  // Only this text has the colon turned into an underscore; the procedure field keeps it.
  EXPECT_EQ(calls[0].workText, "Kopa2_FrmTRF");
  EXPECT_EQ(calls[0].application, "KOPA2");
  EXPECT_EQ(calls[0].module, "KOPA2");
  EXPECT_EQ(calls[0].procedure, "Kopa2:FrmTRF");
}

}  // namespace
