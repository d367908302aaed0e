// A check box of a new row holds the value it shows: left untouched, its unticked value, never a
// blank that the lists would show empty. Every check box of every form opened to insert over the
// demo data, on the scripted display; a stored blank still reads as unticked.
#include <demo_openings.h>
#include <demo_rows.h>
#include <procedure_test.h>

#include <kopa/cl/file_manager.h>
#include <kopa/rt/window.h>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace kopa;

class NewRowChecks : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    for (const auto& refused : kopa2::host::addDemoRows("01")) ADD_FAILURE() << refused;
  }
};

TEST_F(NewRowChecks, EveryCheckBoxOfANewRowHoldsTheValueItShows) {
  std::set<std::string> checked;
  for (const kopa2::testing::Opening& o : kopa2::testing::demoOpenings()) {
    if (o.request != InsertRequest) continue;
    SCOPED_TRACE(o.name);
    ui->start([o] { o.run(); });
    Window* w = ui->top();
    for (int n = 1; w && n <= w->count(); ++n) {
      Control& c = w->control(n);
      if (c.kind() != ControlKind::Check || !c.variable) continue;
      std::string held;
      onThread([&] { held = c.variable->clipped(); });
      const std::string where = o.name + " " + c.name();
      EXPECT_EQ(held, c.selected ? c.def().trueValue : c.def().falseValue) << where;
      checked.insert(where);
    }
    for (int attempt = 0; attempt < 5 && ui->top(); ++attempt) ui->close();
    ASSERT_TRUE(closed()) << o.name << " did not close";
  }
  for (const char* box : {"Kopa2:FrmBCT ?BCT:INDSERIE", "Kopa2:FrmTRFI ?TRFI:IND_DISTRIBUIR", "Kopa2:FrmTCJ ?TCJ:IND_CHG_FEC",
                          "Kopa2:FrmCDJ ?CDJ:CDJMAYOR", "Kopa2:FrmCDJ ?CDJ:IND_BORRAR", "Kopa2:FrmFPF ?FPF:IND_BCO"})
    EXPECT_TRUE(checked.count(box)) << box << " was not reached";
}

// A row another program stored with a blank flag shows it unticked, and saving the row untouched
// keeps what was stored.
TEST_F(NewRowChecks, AStoredBlankReadsAsUntickedAndStaysAsItWas) {
  exec("UPDATE TCJ SET IND_CHG_FEC = '' WHERE CAJA = 'CJ03' AND TURNO = 'N'");
  open("KOPA2:FRMTCJ", ChangeRequest, [] {
    buffer("CDJ").clear();
    field("CDJ:CAJA") = "CJ03";
    Access("CDJ").Fetch("CDJ:CDJLLAVE");
    field("TCJ:CAJA") = "CJ03";
    field("TCJ:TURNO") = "N";
    Access("TCJ").Fetch("TCJ:TCJLLAVE");
  });
  ASSERT_EQ(top().procedure, "Kopa2:FrmTCJ");
  EXPECT_EQ(control("?TCJ:IND_CHG_FEC").selected, 0);
  ui->press("?OK");
  EXPECT_TRUE(closed()) << ui->lastMessage();
  EXPECT_EQ(rows("SELECT IND_CHG_FEC FROM TCJ WHERE CAJA = 'CJ03' AND TURNO = 'N'"),
            (std::vector<std::vector<std::string>>{{""}}));
}

}  // namespace
