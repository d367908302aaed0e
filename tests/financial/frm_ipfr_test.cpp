// The reference form of a financial concept end to end: the default dimension, the lookup in
// the company's dimensions and the write of the reference row.
#include "ipf_rows.h"

#include <procedure_test.h>

#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;

// Opens the reference form under concept C1 and checks which dimension ends up in the IPFR row:
// the default one, a typed one or one picked from the list. The concept must be in its buffer and
// the new row primed with company and concept, as the form shows both.
class FrmIPFRTest : public ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    addConcept({.code = "C1", .description = "Comisiones", .references = "1"});
    addDimension("Ccosto", "Centro de costo");
    addDimension("Proyecto", "Proyectos");
    // Belongs to company 02, so typing it must open the list, and the list must not contain it.
    addDimension("Area", "Area de otra compañía", "02");
  }
  // The browse leaves the highlighted concept in IPF and primes the new row from it.
  void openNew() {
    // Two buffers are filled in one callback: IPF, which gives the description shown on the form,
    // and IPFR, which gives the key of the new row.
    open("KOPA2:FRMIPFR", InsertRequest, [] {
      conceptInBuffer("C1")();
      newRowOf("IPFR", [](Record& r) {
        r["IPFR:COMPANIA"] = "01";
        r["IPFR:IMPUTACION"] = "C1";
      })();
    });
  }
};

TEST_F(FrmIPFRTest, ANewReferenceOpensOnCcostoUnderTheConceptAndIsWritten) {
  openNew();
  EXPECT_EQ(top().title, "Registro de Referencias por Concepto");
  EXPECT_EQ(control("?IPFR:INDICE").text, "Ccosto");
  EXPECT_EQ(control("?IPFR:COMPANIA").text, "01");
  EXPECT_EQ(control("?IPFR:IMPUTACION").text, "C1");
  EXPECT_EQ(control("?IPF:DESCRIPCION").text, "Comisiones");
  // Nothing is typed, so the Ccosto in the written row is the form's default.
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(rows("SELECT COMPANIA, IMPUTACION, INDICE FROM IPFR"), (std::vector<std::vector<std::string>>{{"01", "C1", "Ccosto"}}));
}

TEST_F(FrmIPFRTest, ADimensionOfTheCompanyIsTakenWithoutAList) {
  openNew();
  ui->type("?IPFR:INDICE", "Proyecto");
  EXPECT_EQ(top().procedure, "Kopa2:FrmIPFR");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT INDICE FROM IPFR")[0][0], "Proyecto");
}

TEST_F(FrmIPFRTest, ADimensionTheCompanyLacksOpensItsDimensionsAndTakesThePick) {
  openNew();
  ui->type("?IPFR:INDICE", "Area");  // only another company has it
  ASSERT_EQ(top().procedure, "Kopa0:BrwTRC");
  EXPECT_EQ(shownColumn(control("?Browse:1")), (std::vector<std::string>{"Ccosto", "Proyecto"}));
  // The second row is Proyecto. Picking something other than the default shows that the pick
  // really reached the entry.
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  EXPECT_EQ(control("?IPFR:INDICE").text, "Proyecto");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT INDICE FROM IPFR")[0][0], "Proyecto");
}

TEST_F(FrmIPFRTest, CancelledDimensionListsLeaveTheName) {
  openNew();
  ui->type("?IPFR:INDICE", "Nada");
  ui->press("?Close");
  EXPECT_EQ(control("?IPFR:INDICE").text, "Nada");
  EXPECT_EQ(top().focus(), control("?IPFR:INDICE").number());
  // Back to a valid name, so that the list below is opened by the button and not by a failed
  // entry.
  ui->type("?IPFR:INDICE", "Ccosto");
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "Kopa0:BrwTRC");
  ui->press("?Close");
  EXPECT_EQ(control("?IPFR:INDICE").text, "Ccosto");
  ui->press("?Cancel");
  EXPECT_TRUE(rows("SELECT * FROM IPFR").empty());
}

TEST_F(FrmIPFRTest, ASecondReferenceToTheSameDimensionIsRefusedByTheTableManager) {
  // This dimension is also the default of a new row, so pressing OK without typing is enough to
  // produce the duplicate.
  addReference("C1", "Ccosto");
  openNew();
  ui->press("?OK");
  EXPECT_FALSE(closed());
  EXPECT_FALSE(ui->lastMessage().empty());
  ui->press("?Cancel");
  // The count stays at the one row added above.
  EXPECT_EQ(rows("SELECT * FROM IPFR").size(), 1u);
}

}  // namespace
