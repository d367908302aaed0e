// The distribution-process form end to end: the dimension and account lookups, the description
// of the dimension beside it, and the write of the process.
#include "pdr_rows.h"

#include <procedure_test.h>

#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;
using Rows = std::vector<std::vector<std::string>>;

// Opens the distribution-process form over two dimension definitions and two accounts of the
// user's company. The tests follow the dimension and the account from the entry or the pick list
// to the PDR row, with the description of the dimension as the visible sign that its definition
// was found.
class FrmPDRTest : public ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    addDefinition("Ccosto", "Centro de costo", true);
    addDefinition("Sucursal", "Sucursales", false);
    addAccount("5105", "Gastos");
    addAccount("5110", "Honorarios");
  }
};

TEST_F(FrmPDRTest, ANewProcessIsWrittenWithItsDimensionAndAccount) {
  open("KOPA2:FRMPDR", InsertRequest);
  EXPECT_EQ(top().title, "Registro de Procesos para Distribución");
  ui->type("?PDR:PROCESO", "P1");
  ui->type("?PDR:DESCRIPCION", "Gastos por centro");
  ui->type("?PDR:INDICE", "Sucursal");
  // The description appears as soon as the dimension is accepted, before anything is saved.
  EXPECT_EQ(control("?DTR:DESCRIPCION").text, "Sucursales");
  ui->type("?PDR:CUENTA", "5105");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(rows("SELECT PROCESO, DESCRIPCION, INDICE, CUENTA FROM PDR"),
            (Rows{{"P1", "Gastos por centro", "Sucursal", "5105"}}));
}

TEST_F(FrmPDRTest, AProcessMayBeSavedWithoutDimensionOrAccount) {
  open("KOPA2:FRMPDR", InsertRequest);
  // Only the code is given. The blank dimension and account must neither open a list nor stop OK,
  // and are stored blank.
  ui->type("?PDR:PROCESO", "P1");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT PROCESO, INDICE, CUENTA FROM PDR"), (Rows{{"P1", "", ""}}));
}

TEST_F(FrmPDRTest, AnUnknownDimensionOpensTheDefinitionsAndThePickShowsItsDescription) {
  open("KOPA2:FRMPDR", InsertRequest);
  // Zona has no definition, so the entry opens the list of definitions.
  ui->type("?PDR:INDICE", "Zona");
  ASSERT_EQ(top().procedure, "Kopa0:SlcDTR");
  ui->row("?Browse:1", 1);  // Ccosto
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "Kopa2:FrmPDR");
  EXPECT_EQ(control("?PDR:INDICE").text, "Ccosto");
  EXPECT_EQ(control("?DTR:DESCRIPCION").text, "Centro de costo");
}

TEST_F(FrmPDRTest, ACancelledPickKeepsTheTypedCodeWithTheFocusOnIt) {
  open("KOPA2:FRMPDR", InsertRequest);
  ui->type("?PDR:CUENTA", "9999");
  ASSERT_EQ(top().procedure, "KopaC:SlcCUEDET");
  // Closes the list, which is the top window, and not the form.
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:FrmPDR");
  EXPECT_EQ(control("?PDR:CUENTA").text, "9999");
  EXPECT_EQ(top().focus(), top().number("?PDR:CUENTA"));
}

TEST_F(FrmPDRTest, TheAccountButtonPicksAmongTheDetailAccountsOfTheUsersCompany) {
  // With the two accounts of the set-up this makes three, yet the list must show two; its second
  // row is 5110.
  addAccount("5120", "De otra compañía", "02");
  open("KOPA2:FRMPDR", InsertRequest);
  ui->press("?CallLookup:2");
  ASSERT_EQ(top().procedure, "KopaC:SlcCUEDET");
  ASSERT_EQ(top().find("?Browse:1")->list->rowCount(), 2u);
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  EXPECT_EQ(control("?PDR:CUENTA").text, "5110");
}

TEST_F(FrmPDRTest, AChangeShowsTheStoredDimensionsDescriptionAndKeepsTheFifthField) {
  addProcess("P1", "Antes", "Ccosto", "5105");
  // Set in the table before the form reads the row. The save has to carry it through unchanged,
  // although the test changes only the description.
  exec("UPDATE PDR SET CAMPO5 = 'RESERVADO'");
  open("KOPA2:FRMPDR", ChangeRequest, processInBuffer("P1"));
  EXPECT_EQ(control("?DTR:DESCRIPCION").text, "Centro de costo");
  ui->type("?PDR:DESCRIPCION", "Después");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT DESCRIPCION, CAMPO5 FROM PDR"), (Rows{{"Después", "RESERVADO"}}));
}

TEST_F(FrmPDRTest, AStoredDimensionWithoutDefinitionShowsABlankDescription) {
  // The process names a dimension that was never defined. The form must open all the same and show
  // no description, not one left over from another record.
  addProcess("P1", "Proceso", "Perdida");
  open("KOPA2:FRMPDR", ViewRequest, processInBuffer("P1"));
  EXPECT_EQ(control("?DTR:DESCRIPCION").text, "");
}

}  // namespace
