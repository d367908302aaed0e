// The branch form end to end: a new branch keeps the bank it was opened for, and a change is
// written back. (Its view mode is tested with the bank form's.)
#include "bank_rows.h"

#include <procedure_test.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing::bank_hierarchy;
using kopa2::testing::newRowOf;

using Texts = std::vector<std::string>;

class FrmBCUTest : public kopa2::testing::ProcedureTest {};

TEST_F(FrmBCUTest, ANewBranchKeepsTheBankItWasOpenedForAndWritesEveryField) {
  addBank("07", "Banco Siete");
  open("KOPA2:FRMBCU", InsertRequest, newRowOf("BCU", [](Record& r) { r["BCU:BANCO"] = "07"; }));
  EXPECT_EQ(top().title, "Registro de Sucursales");
  EXPECT_EQ(control("?BCU:BANCO").text, "07");
  EXPECT_TRUE(control("?BCU:BANCO").readOnly);
  ui->type("?BCU:SUCURSAL", "01");
  ui->type("?BCU:DESCRIPCION", "Centro");
  ui->type("?BCU:COD_ENT", "E-1");
  ui->type("?BCU:CAMPO1", "111005");
  ui->type("?BCU:SUCURSALALTERNO", "A1");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(rows("SELECT BANCO, SUCURSAL, DESCRIPCION, COD_ENT, CAMPO1, SUCURSALALTERNO FROM BCU"),
            (std::vector<Texts>{{"07", "01", "Centro", "E-1", "111005", "A1"}}));
}

TEST_F(FrmBCUTest, AChangedBranchIsWrittenBack) {
  addBank("07", "Banco Siete");
  addBranch("07", "01", "Centro");
  open("KOPA2:FRMBCU", ChangeRequest, branchInBuffer("07", "01"));
  ui->type("?BCU:DESCRIPCION", "Centro Histórico");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT DESCRIPCION FROM BCU"), (std::vector<Texts>{{"Centro Histórico"}}));
}

}  // namespace
