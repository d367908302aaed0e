// Groups of controls that follow a flag: shown (or enabled) and required while it holds, hidden
// (or disabled) and optional while not; their field cleared at once or on OK, a check box only
// by unticking it; applied when the form opens and after the controls that drive them.
#include <procedure_test.h>

#include <kopa/procedures.h>
#include <kopa2/procedure_window.h>
#include <kopa2/windows.h>

#include <gtest/gtest.h>

#include <mutex>

namespace {

using namespace kopa;
using namespace kopa2;

WindowDef groupsWindow() {
  using namespace wd;
  WindowDef w{.id = "TESTGROUPS", .title = "Prueba de grupos"};
  w.controls = {entry("?IPF:IMPUTACION", "IPF:IMPUTACION", "@s30"),
                entry("?IPF:DESCRIPCION", "IPF:DESCRIPCION", "@s60"),
                dropList("?IPF:TP_IMPT", "IPF:TP_IMPT", "Normal|#N|Costo|#C"),
                prompt("?IPF:TASA:Prompt", "Tasa :"),
                entry("?IPF:TASA", "IPF:TASA", "@n10.2"),
                dropList("?IPF:NTZ", "IPF:NTZ", "Debito|#DB|Credito|#CR"),
                check("?IPF:IND_REF", "Referencias ?", "IPF:IND_REF")};
  okCancelHelp(w);
  return w;
}

// A cost concept asks for its rate, kept hidden until OK; a debit concept with a description
// may hold references, unticked at once otherwise.
class GroupsForm : public FormWindow {
public:
  GroupsForm() : FormWindow("Kopa2:TestGroups", "TESTGROUPS", "IPF") {
    tables = {{"IPF", false}};
    dependentControls = {
        {.flag = "IPF:TP_IMPT",
         .holds = IsAnyCase({"C"}),
         .shown = {"?IPF:TASA:Prompt", "?IPF:TASA"},
         .required = {"?IPF:TASA"},
         .cleared = "IPF:TASA"},
        {.flag = "IPF:NTZ",
         .holds = [](const Value& nature) { return nature == "DB" && !field("IPF:DESCRIPCION").blank(); },
         .enabled = {"?IPF:IND_REF"},
         .cleared = "IPF:IND_REF",
         .clearing = Clearing::AtOnce,
         .alsoAfter = {"?IPF:DESCRIPCION"}}};
  }
  int PrimeFields() override {
    field("IPF:IMPUTACION") = "C1";
    field("IPF:DESCRIPCION") = "Concepto";
    field("IPF:TP_IMPT") = "C";
    field("IPF:NTZ") = "DB";
    field("IPF:IND_REF") = primedReference;
    return FormWindow::PrimeFields();
  }
  static inline std::string primedReference = "1";
};

class DependentControlsTest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    static std::once_flag once;
    std::call_once(once, [] {
      registerWindowDefinition(groupsWindow());
      registerProcedure({"KOPA2:TESTGROUPS", "Kopa2:TestGroups", "", "", runProcedure<GroupsForm>});
    });
    GroupsForm::primedReference = "1";
  }
  std::string stored(const std::string& column) {
    auto r = rows("SELECT " + column + " FROM IPF WHERE IMPUTACION = 'C1'");
    return r.empty() ? "no row" : r[0][0];
  }
};

TEST_F(DependentControlsTest, AGroupFollowsItsFlagFromTheOpeningAndItsHiddenFieldIsClearedOnlyByOk) {
  open("KOPA2:TESTGROUPS", InsertRequest);
  EXPECT_TRUE(control("?IPF:TASA").required);
  EXPECT_FALSE(control("?IPF:TASA:Prompt").hidden);
  ui->type("?IPF:TASA", "5");
  ui->type("?IPF:TP_IMPT", "Normal");
  EXPECT_TRUE(control("?IPF:TASA").hidden);
  EXPECT_TRUE(control("?IPF:TASA:Prompt").hidden);
  EXPECT_FALSE(control("?IPF:TASA").required);
  EXPECT_EQ(bufferField("IPF:TASA"), "5") << "hiding keeps the value until OK";
  ui->type("?IPF:TP_IMPT", "Costo");
  EXPECT_FALSE(control("?IPF:TASA").hidden);
  EXPECT_EQ(bufferField("IPF:TASA"), "5");
  ui->type("?IPF:TP_IMPT", "Normal");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(std::stod(stored("TASA")), 0.0);
}

TEST_F(DependentControlsTest, AGroupThatHoldsOnOkKeepsItsFieldAndRequiresIt) {
  open("KOPA2:TESTGROUPS", InsertRequest);
  ui->press("?OK");
  ASSERT_FALSE(closed()) << "the rate is required";
  ui->type("?IPF:TASA", "5");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(std::stod(stored("TASA")), 5.0);
}

TEST_F(DependentControlsTest, ACheckBoxIsUntickedAtOnceAndAValueItDoesNotShowTickedStays) {
  struct Case {
    const char* primed;
    const char* after;
  };
  // A blank is no value of a new row's check box: it starts unticked, as it shows.
  for (const Case& c : {Case{"1", "0"}, Case{"Q", "Q"}, Case{"", "0"}}) {
    SCOPED_TRACE(std::string("primed \"") + c.primed + "\"");
    GroupsForm::primedReference = c.primed;
    open("KOPA2:TESTGROUPS", InsertRequest);
    EXPECT_FALSE(control("?IPF:IND_REF").disabled);
    ui->type("?IPF:NTZ", "Credito");
    EXPECT_TRUE(control("?IPF:IND_REF").disabled);
    EXPECT_EQ(bufferField("IPF:IND_REF"), c.after);
    ui->press("?Cancel");
    ASSERT_TRUE(closed());
  }
  // A flag read from another field too: the group follows that field's control as well.
  GroupsForm::primedReference = "1";
  open("KOPA2:TESTGROUPS", InsertRequest);
  ui->type("?IPF:DESCRIPCION", "");
  EXPECT_TRUE(control("?IPF:IND_REF").disabled);
  EXPECT_EQ(bufferField("IPF:IND_REF"), "0");
  ui->type("?IPF:DESCRIPCION", "Otra");
  EXPECT_FALSE(control("?IPF:IND_REF").disabled);
  ui->press("?Cancel");
}

}  // namespace
