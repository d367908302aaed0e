// The final-settlement form's record navigation: first, previous, next and last payment form of
// the list it was opened from, each saving as OK saves (or refused as OK is), the list then
// opening the form again on the record it moved to.
#include "fpf_rows.h"

#include <procedure_test.h>

#include <kopa/data/globals.h>
#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;
using Texts = std::vector<std::string>;

class FrmFPFDNavigationTest : public ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    for (const char* code : {"D1", "D2", "D3", "D4"}) addPaymentForm(code, "D");
    addPaymentForm("F1", "F");  // another source: not in the list
  }
  // The final-settlement list with the form open on its `row`-th payment form.
  void openOn(int row) {
    open("KOPA2:BRWFPF_D");
    ui->row("?Browse:1", row);
    ui->press("?Change:3");
    ASSERT_EQ(top().procedure, "Kopa2:FrmFPF_D") << ui->lastMessage();
  }
  std::string shown() { return control("?FPF:FORMAPAGO").text; }
  bool toolOff(const std::string& name) { return top().tool(name)->disabled; }
};

TEST_F(FrmFPFDNavigationTest, EachButtonSavesAndOpensTheFormOnTheRecordItNames) {
  openOn(2);
  EXPECT_EQ(shown(), "D2");
  ui->type("?FPF:DESCRIPCION", "Segunda");
  ui->press("?Toolbar:Down");
  ASSERT_EQ(top().procedure, "Kopa2:FrmFPF_D");
  EXPECT_EQ(shown(), "D3");
  EXPECT_EQ(rows("SELECT DESCRIPCION FROM FPF WHERE FORMAPAGO = 'D2'"), (std::vector<Texts>{{"Segunda"}}));
  struct Step {
    const char* tool;
    const char* lands;
  } steps[] = {{"?Toolbar:Up", "D2"}, {"?Toolbar:Bottom", "D4"}, {"?Toolbar:Top", "D1"}};
  for (const Step& s : steps) {
    ui->press(s.tool);
    ASSERT_EQ(top().procedure, "Kopa2:FrmFPF_D") << s.tool;
    EXPECT_EQ(shown(), s.lands) << s.tool;
  }
  ui->press("?Cancel");
  ASSERT_EQ(top().procedure, "Kopa2:BrwFPF_D");
  EXPECT_EQ(top().control(top().number("?Browse:1")).list->selectedRow(), 1);
}

TEST_F(FrmFPFDNavigationTest, TheButtonsThatLeadNowhereAreOffAndAFormNotOpenedFromAListHasNone) {
  openOn(1);
  EXPECT_TRUE(toolOff("?Toolbar:Top"));
  EXPECT_TRUE(toolOff("?Toolbar:Up"));
  EXPECT_FALSE(toolOff("?Toolbar:Down"));
  EXPECT_FALSE(toolOff("?Toolbar:Bottom"));
  ui->press("?Toolbar:Bottom");
  EXPECT_FALSE(toolOff("?Toolbar:Up"));
  EXPECT_TRUE(toolOff("?Toolbar:Down"));
  ui->press("?Toolbar:Down");  // off: refused, the form stays
  EXPECT_EQ(shown(), "D4");
  EXPECT_FALSE(ui->lastMessage().empty());
  ui->press("?Cancel");
  ui->close();

  open("KOPA2:FRMFPF_D", ChangeRequest, paymentFormInBuffer("D2"));
  for (const char* t : {"?Toolbar:Top", "?Toolbar:Up", "?Toolbar:Down", "?Toolbar:Bottom"}) EXPECT_TRUE(toolOff(t)) << t;
}

TEST_F(FrmFPFDNavigationTest, ARecordOkRefusesStaysWithNothingWrittenAndTheNextOkMovesNowhere) {
  openOn(2);
  ui->type("?FPF:FORMAPAGO", "D1");  // another payment form's code: OK refuses it
  ui->press("?Toolbar:Down");
  ASSERT_EQ(top().procedure, "Kopa2:FrmFPF_D");
  EXPECT_EQ(shown(), "D1");
  EXPECT_FALSE(ui->lastMessage().empty());
  ui->type("?FPF:FORMAPAGO", "D2");
  ui->press("?OK");  // a plain OK after the refused move: back to the list
  ASSERT_EQ(top().procedure, "Kopa2:BrwFPF_D");
  EXPECT_EQ(rows("SELECT COUNT(*) FROM FPF WHERE FUENTE = 'D'"), (std::vector<Texts>{{"4"}}));
}

TEST_F(FrmFPFDNavigationTest, InViewModeTheButtonsMoveAndShowTheNextRecordInViewModeToo) {
  grantOpenOnly("Kopa2:BrwFPF_D");  // no rights: the list opens its form in view mode
  grant("Kopa2:FrmFPF_D", false, false, false, true);
  openOn(3);
  ui->press("?Toolbar:Up");
  ASSERT_EQ(top().procedure, "Kopa2:FrmFPF_D");
  EXPECT_EQ(shown(), "D2");
  EXPECT_TRUE(top().viewOnly);
  ui->press("?OK");
  EXPECT_EQ(top().procedure, "Kopa2:BrwFPF_D");
}

}  // namespace
