// The distribution-process browse end to end: the process list by code and description, the
// lines of the highlighted process with their value descriptions and factor types, the forms it
// opens and select mode.
#include "pdr_rows.h"

#include <procedure_test.h>

#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;
using Texts = std::vector<std::string>;

// Rows are seeded straight into the tables before open(), so the first page read by the browse
// already holds them. The tests then drive the scripted display and read back what the lists and
// the PDR buffer show.
class BrwPDRTest : public ProcedureTest {
protected:
  // The codes are stored out of order and the descriptions sort differently: by code the list is
  // P1, P2, P3, by description it is P2 (Alfa), P3 (Beta), P1 (Gamma). A test can therefore tell
  // which sort order a tab uses.
  void threeProcesses() {
    addProcess("P2", "Alfa", "Ccosto");
    addProcess("P3", "Beta", "Sucursal");
    addProcess("P1", "Gamma", "Tercero");
  }
  Texts processes() { return shownColumn(control("?Browse:1")); }
  // The lines' tab shows the line list.
  Texts lineColumn(size_t column) {
    // The third tab stays current after the call, so a caller that needs another tab has to switch
    // back itself.
    ui->tab("?CurrentTab", 3);
    return shownColumn(control("?List"), column);
  }
};

TEST_F(BrwPDRTest, TheFirstTabListsByCodeTheSecondByDescriptionTheLinesTabByCode) {
  threeProcesses();
  open("KOPA2:BRWPDR");
  EXPECT_EQ(top().title, "Procesos para Distribución");
  EXPECT_EQ(processes(), (Texts{"P1", "P2", "P3"}));
  ui->tab("?CurrentTab", 2);
  EXPECT_EQ(processes(), (Texts{"P2", "P3", "P1"}));
  // The locator on the second tab searches descriptions: "B" lands on Beta, so the buffer must
  // hold P3.
  ui->type("?PDR:DESCRIPCION", "B");
  EXPECT_EQ(bufferField("PDR:PROCESO"), "P3");
  ui->tab("?CurrentTab", 3);
  EXPECT_EQ(processes(), (Texts{"P1", "P2", "P3"}));
}

TEST_F(BrwPDRTest, TheLinesFollowTheHighlightedProcess) {
  threeProcesses();
  // Item 2 is stored before item 1, so the expected A, B shows the lines sorted by item and not by
  // insertion.
  addLine({.process = "P2", .item = 2, .data = "B"});
  addLine({.process = "P2", .item = 1, .data = "A"});
  addLine({.process = "P3", .item = 1, .data = "S"});
  open("KOPA2:BRWPDR");
  EXPECT_TRUE(lineColumn(0).empty());  // P1 has none
  // The lines' tab is still current and lists processes by code, so row 2 is P2 and row 3 is P3.
  ui->row("?Browse:1", 2);
  EXPECT_EQ(lineColumn(0), (Texts{"A", "B"}));
  ui->row("?Browse:1", 3);
  EXPECT_EQ(lineColumn(0), (Texts{"S"}));
}

TEST_F(BrwPDRTest, ALineIsDescribedInItsProcesssDimensionAThirdPartyByItsName) {
  addDefinition("Ccosto", "Centro de costo", true);
  addDefinition("Sucursal", "Sucursal", false);
  addCompanyValue("Ccosto", "C10", "Ventas");
  addCompanyValue("Ccosto", "C20", "De otra compañía", "02");
  addSharedValue("Sucursal", "N", "Norte");
  // The code "800" and "ALT1" differ on purpose: the PT line holds "ALT1", so its name is found
  // through that second value.
  addThirdParty("800", "Proveedor Uno", "ALT1");
  addProcess("PC", "Por centro", "Ccosto");
  addProcess("PS", "Por sucursal", "Sucursal");
  addProcess("PT", "Por tercero", "Tercero");
  addLine({.process = "PC", .item = 1, .data = "C10"});
  addLine({.process = "PC", .item = 2, .data = "C20"});  // another company's value
  addLine({.process = "PS", .item = 1, .data = "N"});
  addLine({.process = "PS", .item = 2, .data = "X"});  // no such value
  addLine({.process = "PT", .item = 1, .data = "ALT1"});
  open("KOPA2:BRWPDR");
  // PC sorts first by code and is highlighted on opening, so no row has to be picked before
  // reading its lines.
  EXPECT_EQ(lineColumn(1), (Texts{"Ventas", ""}));
  ui->tab("?CurrentTab", 1);
  ui->row("?Browse:1", 2);
  EXPECT_EQ(lineColumn(1), (Texts{"Norte", ""}));
  ui->tab("?CurrentTab", 1);
  ui->row("?Browse:1", 3);
  EXPECT_EQ(lineColumn(1), (Texts{"Proveedor Uno"}));
}

TEST_F(BrwPDRTest, TheFactorTypeIsSpelledOut) {
  addProcess("P1", "Proceso");
  // A blank and an unknown code both read as "No", the same as "N", while column 2 keeps the raw
  // code.
  const char* codes[] = {"P", "V", "N", "", "X"};
  for (int i = 0; i < 5; ++i) addLine({.process = "P1", .item = i + 1, .factor = codes[i], .value = 1.5});
  open("KOPA2:BRWPDR");
  EXPECT_EQ(lineColumn(3), (Texts{"Porcentaje", "Valor", "No", "No", "No"}));
  EXPECT_EQ(lineColumn(2), (Texts{"P", "V", "N", "", "X"}));
}

TEST_F(BrwPDRTest, AnEmptyProcessListShowsNoLines) {
  open("KOPA2:BRWPDR");
  EXPECT_TRUE(processes().empty());
  EXPECT_TRUE(lineColumn(0).empty());
}

TEST_F(BrwPDRTest, SelectModeLeavesTheHighlightedProcessInTheBuffer) {
  threeProcesses();
  addLine({.process = "P2", .item = 1});
  open("KOPA2:BRWPDR", SelectRequest);
  EXPECT_TRUE(top().visible(top().number("?Select:2")));
  ui->row("?Browse:1", 2);
  ui->press("?Select:2");
  // The response and the buffer are checked once the browse has ended, so a browse still open
  // stops the test here.
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("PDR:PROCESO"), "P2");
  EXPECT_EQ(bufferField("PDR:DESCRIPCION"), "Alfa");
}

TEST_F(BrwPDRTest, FromTheMenuTheSelectButtonIsHidden) {
  threeProcesses();
  open("KOPA2:BRWPDR");
  EXPECT_FALSE(top().visible(top().number("?Select:2")));
}

TEST_F(BrwPDRTest, InsertOnTheProcessListWritesAProcessAndListsIt) {
  open("KOPA2:BRWPDR");
  // "?Insert:3" belongs to the process list; the line list has its own "?Insert".
  ui->press("?Insert:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmPDR");
  ui->type("?PDR:PROCESO", "NUEVO");
  ui->type("?PDR:DESCRIPCION", "Nuevo proceso");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwPDR");
  EXPECT_EQ(processes(), (Texts{"NUEVO"}));
}

TEST_F(BrwPDRTest, InsertOnTheLineListNumbersTheLineUnderTheHighlightedProcess) {
  threeProcesses();
  addLine({.process = "P2", .item = 4, .data = "A"});
  open("KOPA2:BRWPDR");
  ui->row("?Browse:1", 2);
  ui->tab("?CurrentTab", 3);
  ui->press("?Insert");
  ASSERT_EQ(top().procedure, "Kopa2:FrmPDRI");
  EXPECT_EQ(control("?PDRI:PROCESO").text, "P2");
  // The number is one past the item already stored, 4 + 1 = 5, and shows in the form before
  // anything is saved.
  EXPECT_EQ(control("?PDRI:ITEM").text, "5");
  ui->type("?PDRI:VALOR", "50");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwPDR");
  // The older line was seeded without a value and shows zero. Both texts are padded to 18
  // characters, so the decimal points line up.
  EXPECT_EQ(shownColumn(control("?List"), 4), (Texts{"          0.000000", "         50.000000"}));
  EXPECT_EQ(rows("SELECT ITEM FROM PDRI WHERE PROCESO = 'P2' AND VALOR = 50")[0][0], "5");
}

}  // namespace
