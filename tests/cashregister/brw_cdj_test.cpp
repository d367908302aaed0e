// The register lists end to end: every register with its own billing centre, the sort tabs and
// their locators, the pick of a register, the register form from the list, and the configuration
// window that opens the lists of the register in hand.
#include "register_rows.h"

#include <kopa/procedures.h>
#include <kopa/waq55.h>
#include <kopa2/register_lookup.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using namespace kopa;
using namespace kopa2::testing;

// What a list the configuration window opened found when it was called.
struct Call {
  // No request expected in these tests is -1, so a record that was never filled in cannot pass for
  // a call with request 0.
  int request = -1;
  std::string registerCode;
};

// Besides the rows it adds, this fixture changes two things that outlast a test: the register
// lookup flag and the procedure registry. TearDown puts both back.
class BrwCDJTest : public ProcedureTest {
protected:
  void TearDown() override {
    // Cleared here as well, because a test that stops at a failed check may not have reached its
    // own reset.
    kopa2::RegisterLookupActive = 0;
    // The registry outlives the test: the real lists come back (a list not built yet stays
    // unavailable).
    for (auto& [name, info] : replaced_) registerProcedure(info);
    ProcedureTest::TearDown();
  }
  void addCentre(const std::string& code, const std::string& description, const std::string& address,
                 const std::string& city) {
    addRow("CCJ", {{"CCJ:IDCCJ", code}, {"CCJ:DESCRIPCION", description}, {"CCJ:DIRECCION", address},
                   {"CCJ:CIUDAD", city}});
  }
  // The three registers sort differently by each key: C1, C2, C3 by code, C3, C2, C1 by
  // description and C3, C1, C2 by centre. Centre A is used by C3 but has no row of its own.
  void threeRegisters() {
    addCentre("N", "Norte", "Calle 100", "BOG");
    addCentre("S", "Sur", "Carrera 1", "CAL");
    addRegister({.code = "C2", .description = "BETA", .centre = "S"});
    addRegister({.code = "C1", .description = "GAMMA", .centre = "N"});
    addRegister({.code = "C3", .description = "ALFA", .centre = "A"});
  }
  Texts codes() { return shownColumn(control("?BROWSE:1")); }
  bool configurationShown() { return !control("?Button6").hidden; }
  // The lists of the configuration window replaced by recorders of how they were called.
  void recordListCalls() {
    for (const char* list : {"KOPA2:BRWCDHCDJ", "KOPA2:BRWTCJ", "KOPA2:BRWUTJ", "KOPA2:BRWJFP", "KOPA2:BRWVGSDCDJ"}) {
      // The real entry is copied before the recorder takes its name. If there is none, an entry
      // without a function is kept, so that restoring it leaves the list unavailable again.
      const ProcedureInfo* real = findProcedure(list);
      replaced_[list] = real ? *real : ProcedureInfo{list, list, "", "", {}};
      // The recorder holds its own share of the map, so the map lives as long as the registered
      // function, even beyond the fixture.
      registerProcedure({list, list, "", "", [calls = calls_, list](const std::vector<std::string>&) {
                           (*calls)[list] = {GLOBALREQUEST(), field("CDJ:CAJA").clipped()};
                           // The caller gets the answer of a list that was closed without a pick.
                           GLOBALRESPONSE() = CancelledResponse;
                         }});
    }
  }
  bool called(const std::string& list) { return calls_->count(list) > 0; }
  const Call& callOf(const std::string& list) { return calls_->at(list); }

  std::shared_ptr<std::map<std::string, Call>> calls_ = std::make_shared<std::map<std::string, Call>>();
  std::map<std::string, ProcedureInfo> replaced_;
};

TEST_F(BrwCDJTest, EachRegisterShowsItsOwnBillingCentreAndNoneWhenItsCentreIsMissing) {
  threeRegisters();
  addRegister({.code = "C4", .description = "DELTA", .centre = "", .maximum = 1500.5});
  open("KOPA2:BRWCDJ");
  EXPECT_EQ(top().title, "Cajas por Centros de Facturacion");
  auto shown = shownRows(control("?BROWSE:1"));
  ASSERT_EQ(shown.size(), 4u);
  // Skips the first six columns and keeps the centre's code, description, address and city.
  auto centre = [](const Texts& row) { return Texts(row.begin() + 6, row.end()); };
  EXPECT_EQ(centre(shown[0]), (Texts{"N", "Norte", "Calle 100", "BOG"}));
  EXPECT_EQ(centre(shown[1]), (Texts{"S", "Sur", "Carrera 1", "CAL"}));
  // The code A is shown although no such centre exists, and the rest is blank. The row must not
  // repeat the Sur data of the row above it.
  EXPECT_EQ(centre(shown[2]), (Texts{"A", "", "", ""}));
  EXPECT_EQ(centre(shown[3]), (Texts{"", "", "", ""}));
  EXPECT_EQ(shown[3][1], "DELTA");
  // Only the formatted amount is looked for, so padding around it does not matter.
  EXPECT_NE(shown[3][2].find("1,500.50"), std::string::npos) << shown[3][2];
}

// The typed text goes into the locator entry of the tab; located is the code of the register that
// must then be highlighted.
struct SortCase {
  int tab;
  std::string locator, typed;
  Texts order;
  std::string located;
};
// GoogleTest calls this to print a parameter; without it a failed case would be shown as raw
// bytes.
void PrintTo(const SortCase& c, std::ostream* os) { *os << "tab " << c.tab; }

class BrwCDJSortTest : public BrwCDJTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(BrwCDJSortTest, EachTabListsInItsOrderAndItsEntryLocatesTheFirstMatchingRow) {
  const SortCase& c = GetParam();
  threeRegisters();
  open("KOPA2:BRWCDJ");
  // The list already opens on the first tab, so that case checks the order without choosing a tab.
  if (c.tab != 1) ui->tab("?CURRENTTAB", c.tab);
  EXPECT_EQ(codes(), c.order);
  ui->type(c.locator, c.typed);
  EXPECT_EQ(highlighted(control("?BROWSE:1")), c.located);
}
// A small "g" finds GAMMA, the last row by description, so that locator ignores case and accepts
// the start of a text.
INSTANTIATE_TEST_SUITE_P(Tabs, BrwCDJSortTest,
                         ::testing::Values(SortCase{1, "?CDJ:CAJA", "C2", {"C1", "C2", "C3"}, "C2"},
                                           SortCase{2, "?CDJ:DESCRIPCION", "g", {"C3", "C2", "C1"}, "C1"},
                                           SortCase{3, "?CDJ:IDCCJ", "N", {"C3", "C1", "C2"}, "C1"}));

TEST_F(BrwCDJTest, AnEmptyListOffersNoConfiguration) {
  open("KOPA2:BRWCDJ");
  EXPECT_TRUE(shownRows(control("?BROWSE:1")).empty());
  // With no row highlighted there is no register to configure, so the button is hidden.
  EXPECT_FALSE(configurationShown());
}

TEST_F(BrwCDJTest, NoConfigurationWhileARegisterShiftFormUsesTheRegisterLookup) {
  threeRegisters();
  kopa2::RegisterLookupActive = 1;
  open("KOPA2:BRWCDJ");
  EXPECT_FALSE(configurationShown());
  // The flag is cleared while the list is open. The button comes back once another row is
  // highlighted.
  kopa2::RegisterLookupActive = 0;
  ui->row("?BROWSE:1", 2);
  EXPECT_TRUE(configurationShown());
}

TEST_F(BrwCDJTest, OnlyInSelectModeDoesTheListPickARegister) {
  threeRegisters();
  open("KOPA2:BRWCDJ");
  // Opened without a request the list only maintains registers, so the select button is hidden and
  // closing answers as a cancel.
  EXPECT_TRUE(control("?Select").hidden);
  ui->press("?Close");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CancelledResponse);

  open("KOPA2:BRWCDJ", SelectRequest);
  ui->row("?BROWSE:1", 3);
  ui->press("?Select");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("CDJ:CAJA"), "C3");
}

TEST_F(BrwCDJTest, TheSelectionListPicksARegisterByAnyOfItsOrders) {
  threeRegisters();
  open("KOPA2:SLCCDJ", SelectRequest);
  EXPECT_EQ(top().title, "Cajas por Centros de Facturacion");
  // These controls are absent from the selection list, not merely hidden: find returns null for
  // them.
  EXPECT_EQ(top().find("?Insert:2"), nullptr);
  EXPECT_EQ(top().find("?Button6"), nullptr);
  ui->tab("?CURRENTTAB", 2);
  EXPECT_EQ(codes(), (Texts{"C3", "C2", "C1"}));
  // By description row 2 is BETA, which is register C2; by code it would be C2 as well, so the
  // order is checked just above.
  ui->row("?BROWSE:1", 2);
  ui->press("?Select");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("CDJ:CAJA"), "C2");
  EXPECT_EQ(bufferField("CDJ:DESCRIPCION"), "BETA");
}

TEST_F(BrwCDJTest, TheListOpensTheRegisterFormOnTheHighlightedRegister) {
  threeRegisters();
  open("KOPA2:BRWCDJ");
  ui->row("?BROWSE:1", 2);
  ui->press("?Change:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCDJ");
  EXPECT_EQ(control("?CDJ:CAJA").text, "C2");
  ui->press("?Cancel");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCDJ");
}

TEST_F(BrwCDJTest, WithoutRightsTheListOpensTheRegisterFormForViewingOnly) {
  threeRegisters();
  // The user may only open the list but has full rights on the form. The form must still open for
  // viewing, so the limit comes from the list.
  grantOpenOnly("Kopa2:BrwCDJ");
  waq55::grant("tester", "Kopa2:FrmCDJ", true, true, true, true);
  open("KOPA2:BRWCDJ");
  ui->press("?Change:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCDJ");
  ui->type("?CDJ:DESCRIPCION", "OTRA");
  // OK closes the form without writing what was typed: C1, the first row, keeps its description.
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCDJ");
  EXPECT_EQ(rows("SELECT DESCRIPCION FROM CDJ WHERE CAJA = 'C1'")[0][0], "GAMMA");
}

TEST_F(BrwCDJTest, EachConfigurationButtonOpensItsListOnTheRegisterInHandAsAMaintenanceList) {
  threeRegisters();
  recordListCalls();
  // The list is opened to select, yet each configuration list must be called with request 0. The
  // select request must not pass through the configuration window.
  open("KOPA2:BRWCDJ", SelectRequest);
  ui->row("?BROWSE:1", 2);
  // Both windows have a button of this name. In the list it opens the configuration; in the
  // configuration window it opens the variables list.
  ui->press("?Button6");
  ASSERT_EQ(top().procedure, "Kopa2:MnuCnfCDJ");
  EXPECT_EQ(top().title, "Configuracion de Caja");
  EXPECT_EQ(control("?CDJ:CAJA").text, "C2");
  EXPECT_EQ(control("?CDJ:DESCRIPCION").text, "BETA");
  const std::pair<const char*, const char*> buttons[] = {{"?Button2", "KOPA2:BRWCDHCDJ"},
                                                         {"?Button3", "KOPA2:BRWTCJ"},
                                                         {"?Button4", "KOPA2:BRWUTJ"},
                                                         {"?Button5", "KOPA2:BRWJFP"},
                                                         {"?Button6", "KOPA2:BRWVGSDCDJ"}};
  for (auto [button, list] : buttons) {
    ui->press(button);
    ASSERT_TRUE(called(list)) << list;
    EXPECT_EQ(callOf(list).request, 0) << list;
    EXPECT_EQ(callOf(list).registerCode, "C2") << list;
  }
  ui->press("?Close");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCDJ");
  // Going through the five lists must not move the highlight from the register that was being
  // configured.
  EXPECT_EQ(highlighted(control("?BROWSE:1")), "C2");
}

TEST_F(BrwCDJTest, VariablesAreCreatedForTheRegisterBeforeItsVariablesListOpens) {
  threeRegisters();
  // A variable defined for use "Cajas" but not yet created for any register. The window has to add
  // the VGSD row for C1 before it opens the list.
  addRow("VGS", {{"VGS:IDVARIABLE", "IMPRESORA"}, {"VGS:USO", "Cajas"}, {"VGS:DESCRIPCION", "Impresora"}});
  recordListCalls();
  // The configuration window is opened directly, so the register has to be in the CDJ buffer
  // beforehand.
  open("KOPA2:MNUCNFCDJ", 0, registerInBuffer("C1"));
  ui->press("?Button6");
  EXPECT_TRUE(called("KOPA2:BRWVGSDCDJ"));
  EXPECT_EQ(rows("SELECT USO, IDENTIFICADOR, IDVARIABLE FROM VGSD"),
            (std::vector<Texts>{{"Cajas", "C1", "IMPRESORA"}}));
}

TEST_F(BrwCDJTest, VariablesThatCannotBeCreatedOpenNothingAndSayNothing) {
  recordListCalls();
  // The cleared buffer has no register code that variables could be created for.
  open("KOPA2:MNUCNFCDJ", 0, [] { buffer("CDJ").clear(); });
  ui->press("?Button6");
  EXPECT_FALSE(called("KOPA2:BRWVGSDCDJ"));
  // The press is ignored without a message, and the window stays open until it is closed.
  EXPECT_TRUE(ui->messages().empty());
  EXPECT_EQ(top().procedure, "Kopa2:MnuCnfCDJ");
  ui->press("?Close");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CancelledResponse);
}

}  // namespace
