// The imputation-base form end to end: the base looked up through the alias list, and a concept
// never made its own base, neither at the entry nor at OK.
#include "ipf_rows.h"

#include <procedure_test.h>

#include <kopa/rt/display.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;

// The entry and the OK button must give this same message. It is compared whole, so a change of
// wording in the form has to be made here too.
const char* const kOwnBase = "Un concepto no puede ser base de imputación de sí mismo: elija otro concepto.";

// Opens the base form under concept C1 and follows a base code from the typed entry, or from the
// alias list, to the IPFB row. Two buffers matter: IPF holds the concept whose bases are edited,
// and IPFB holds the line itself. The tests check that looking up a base leaves the first one on
// C1.
class FrmIPFBTest : public ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    addConcept({.code = "C1", .description = "Comisiones"});
    addConcept({.code = "C2", .description = "Intereses"});
    addConcept({.code = "C3", .description = "Impuestos"});
    // Another company's concept, which must neither be accepted as a base nor be listed.
    addConcept({.code = "X9", .description = "Otra compañía", .company = "02"});
  }
  // Puts C1 in the IPF buffer and primes the line under it. For requests other than an insert the
  // primed values are then used as the key to fetch the stored row, so that row must have been
  // added beforehand with the same base.
  void openBase(int request = InsertRequest, const std::string& base = "") {
    open("KOPA2:FRMIPFB", request, [request, base] {
      conceptInBuffer("C1")();
      newRowOf("IPFB", [base](Record& r) {
        r["IPFB:COMPANIA"] = "01";
        r["IPFB:IMPUTACION"] = "C1";
        r["IPFB:IMPUTACIONB"] = base;
      })();
      if (request != InsertRequest) {
        ASSERT_EQ(Access("IPFB").Fetch("IPFB:IPFBLLAVE"), 0);
      }
    });
  }
  std::vector<std::vector<std::string>> bases() { return rows("SELECT IMPUTACION, IMPUTACIONB FROM IPFB"); }
};

TEST_F(FrmIPFBTest, ABaseOfTheCompanyIsTakenWithoutAListAndWritten) {
  openBase();
  EXPECT_EQ(top().title, "Registro de Bases de Imputacion");
  EXPECT_EQ(control("?IPF:DESCRIPCION").text, "Comisiones");
  ui->type("?IPFB:IMPUTACIONB", "C2");
  EXPECT_EQ(top().procedure, "Kopa2:FrmIPFB");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bases(), (std::vector<std::vector<std::string>>{{"C1", "C2"}}));
  EXPECT_EQ(bufferField("IPF:IMPUTACION"), "C1");  // the concept stays in its buffer
}

TEST_F(FrmIPFBTest, TheConceptsOwnCodeIsRefusedAtTheEntryAndAtOk) {
  openBase();
  ui->type("?IPFB:IMPUTACIONB", "C1");
  EXPECT_EQ(ui->lastMessage(), kOwnBase);
  EXPECT_EQ(top().focus(), control("?IPFB:IMPUTACIONB").number());
  // Cleared so that the count below covers OK alone: the refusal must come exactly once, not from
  // the entry and the save both.
  ui->clearMessages();
  ui->press("?OK");
  EXPECT_FALSE(closed());
  ASSERT_EQ(ui->messages().size(), 1u);
  EXPECT_EQ(ui->lastMessage(), kOwnBase);
  EXPECT_TRUE(bases().empty());
  ui->type("?IPFB:IMPUTACIONB", "C3");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(bases(), (std::vector<std::vector<std::string>>{{"C1", "C3"}}));
}

TEST_F(FrmIPFBTest, AStoredOwnBaseIsRefusedAtOkEvenWhenTheRightsDisableTheEntry) {
  // Written straight to the table, as the form itself refuses such a line.
  addBase("C1", "C1");
  waq::GRUPO().set("CAJ");
  // The entry is disabled, so its own check cannot be relied on; OK has to compare the two codes
  // again.
  waq55::setControlAnswer("CAJ", "Kopa2:FrmIPFB", "?IPFB:IMPUTACIONB", "1D");
  openBase(ChangeRequest, "C1");
  ui->press("?OK");
  EXPECT_FALSE(closed());
  EXPECT_EQ(ui->lastMessage(), kOwnBase);
  ui->press("?Cancel");
  EXPECT_NE(response(), CompletedResponse);
}

TEST_F(FrmIPFBTest, AnUnknownCodeOpensTheOtherConceptsOfTheCompanyAndTakesThePick) {
  openBase();
  ui->type("?IPFB:IMPUTACIONB", "X9");
  ASSERT_EQ(top().procedure, "Kopa2:SLCA_IPF");
  // C1 is left out because it is the concept being edited, and X9 because it belongs to company
  // 02.
  EXPECT_EQ(shownColumn(control("?Browse:1")), (std::vector<std::string>{"C2", "C3"}));
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  EXPECT_EQ(top().procedure, "Kopa2:FrmIPFB");
  EXPECT_EQ(control("?IPFB:IMPUTACIONB").text, "C3");
  EXPECT_EQ(control("?IPF:DESCRIPCION").text, "Comisiones");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(bases(), (std::vector<std::vector<std::string>>{{"C1", "C3"}}));
}

TEST_F(FrmIPFBTest, CancellingTheAliasListLeavesTheBaseCode) {
  openBase();
  ui->type("?IPFB:IMPUTACIONB", "C2");
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "Kopa2:SLCA_IPF");
  ui->press("?Close");
  EXPECT_EQ(control("?IPFB:IMPUTACIONB").text, "C2");
  // An unknown code opens the list by itself, and closing it must keep ZZ and return the focus to
  // it.
  ui->type("?IPFB:IMPUTACIONB", "ZZ");
  ui->press("?Close");
  EXPECT_EQ(control("?IPFB:IMPUTACIONB").text, "ZZ");
  EXPECT_EQ(top().focus(), control("?IPFB:IMPUTACIONB").number());
  ui->press("?Cancel");
  EXPECT_TRUE(bases().empty());
}

}  // namespace
