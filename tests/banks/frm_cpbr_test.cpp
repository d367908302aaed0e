// The reference form of a bank concept end to end: the default dimension, the lookup among the
// dimensions of the user's company and the write of the reference row.
#include "cpb_rows.h"

#include <procedure_test.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;
using namespace kopa2::testing::bank_concepts;
using Texts = std::vector<std::string>;

// Exercises the reference form from opening to the stored CPBR row, with dimensions of two
// companies on file. SetUp stores the concept and the dimensions, openNew primes an insert under
// that concept, and written reads back the concept and dimension pairs. A name that is no
// dimension of the user's company brings up the dimension list over the form, so a test has to
// pick from that list or close it before it can press the form's own buttons.
class FrmCPBRTest : public ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    addBankConcept({.code = "TRF", .description = "Abono", .references = "1"});
    addDimension("Ccosto", "Centro de costo");
    addDimension("Proyecto", "Proyectos");
    // This one is stored under company 02, so it exists in the table but must neither be accepted
    // by name nor appear in the list.
    addDimension("Area", "Area de otra compañía", "02");
  }
  // The browse leaves the highlighted concept in CPB and primes the new row from it.
  void openNew() {
    open("KOPA2:FRMCPBR", InsertRequest, [] {
      bankConceptInBuffer("TRF")();
      newRowOf("CPBR", [](Record& r) { r["CPBR:CPTBCO"] = "TRF"; })();
    });
  }
  std::vector<Texts> written() { return rows("SELECT CPTBCO, INDICE FROM CPBR"); }
};

TEST_F(FrmCPBRTest, ANewReferenceOpensOnCcostoUnderTheConceptAndIsWritten) {
  openNew();
  EXPECT_EQ(top().title, "Registro de Referencias Por Concepto Bancario");
  EXPECT_EQ(control("?CPBR:CPTBCO").text, "TRF");
  EXPECT_EQ(control("?CPB:DESCRIPCION").text, "Abono");
  EXPECT_EQ(control("?CPBR:INDICE").text, "Ccosto");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(written(), (std::vector<Texts>{{"TRF", "Ccosto"}}));
}

TEST_F(FrmCPBRTest, ADimensionOfTheCompanyIsTakenWithoutTheList) {
  openNew();
  ui->type("?CPBR:INDICE", "Proyecto");
  // The form is still the top window, which shows that the name was accepted without its list
  // opening.
  EXPECT_EQ(top().procedure, "Kopa2:FrmCPBR");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(written(), (std::vector<Texts>{{"TRF", "Proyecto"}}));
}

TEST_F(FrmCPBRTest, ADimensionOnlyAnotherCompanyDefinesOpensTheCompanysDimensionsAndTakesThePick) {
  openNew();
  // A lookup by name alone would find company 02's row and accept it; the list opens because the
  // company is part of the check.
  ui->type("?CPBR:INDICE", "Area");
  ASSERT_EQ(top().procedure, "Kopa0:BrwTRC");
  EXPECT_EQ(shownColumn(control("?Browse:1")), (Texts{"Ccosto", "Proyecto"}));
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  EXPECT_EQ(top().procedure, "Kopa2:FrmCPBR");
  EXPECT_EQ(control("?CPBR:INDICE").text, "Proyecto");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(written(), (std::vector<Texts>{{"TRF", "Proyecto"}}));
}

TEST_F(FrmCPBRTest, ACancelledListKeepsTheTypedNameWithTheFocusAndNothingIsWritten) {
  openNew();
  ui->type("?CPBR:INDICE", "Area");
  ui->press("?Close");
  EXPECT_EQ(control("?CPBR:INDICE").text, "Area");
  EXPECT_EQ(top().focus(), control("?CPBR:INDICE").number());
  ui->press("?OK");  // the name is checked again and its list opens again
  ASSERT_EQ(top().procedure, "Kopa0:BrwTRC");
  // The list lies over the form and has to be closed first, or Cancel would be pressed on the
  // wrong window.
  ui->press("?Close");
  ui->press("?Cancel");
  ASSERT_TRUE(closed());
  EXPECT_TRUE(written().empty());
}

TEST_F(FrmCPBRTest, TheDefaultCcostoMustBeADimensionOfTheCompanyToo) {
  // The row goes before the form opens, yet Ccosto is still proposed as the default. Nobody types
  // in the field, so the check that opens the list has to come from OK.
  exec("DELETE FROM TRC WHERE INDICE = 'Ccosto'");
  openNew();
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa0:BrwTRC");
  ui->press("?Close");
  ui->press("?Cancel");
  EXPECT_TRUE(written().empty());
}

}  // namespace
