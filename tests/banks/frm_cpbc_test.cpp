// The reconciliation-equivalence form end to end: the bank concept looked up in the bank-concept
// browse, its cut to sixteen characters and the free texts.
#include "cpb_rows.h"

#include <procedure_test.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing;
using namespace kopa2::testing::bank_concepts;
using Texts = std::vector<std::string>;

// Drives the equivalence form as a user would, through a scripted display, and compares the CPBC
// rows left in the database afterwards. SetUp stores one bank and two concepts, openNew starts an
// insert with the bank already in place, and written reads the table back. Tests type into the
// concept field or press its lookup button, and when the bank-concept browse comes up they must
// leave it before acting on the form again.
class FrmCPBCTest : public ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    addBank("01", "Banco Uno");
    addBankConcept({.code = "CHQ", .description = "Cheque"});
    addBankConcept({.code = "TRANSFERENCIAS-EXTERIOR", .description = "Giros"});  // longer than 16
  }
  // The list leaves the bank in BCO and primes the new row's bank.
  void openNew() {
    // Both helpers return a callable, so each needs its trailing parentheses; without them neither
    // the bank nor the new row would be primed before the form opens.
    open("KOPA2:FRMCPBC", InsertRequest, [] {
      bankInBuffer("01")();
      newRowOf("CPBC", [](Record& r) { r["CPBC:BANCO"] = "01"; })();
    });
  }
  std::vector<Texts> written() { return rows("SELECT BANCO, CPTBCO, CPTBCOEQ, DESCRIPCION FROM CPBC"); }
};

TEST_F(FrmCPBCTest, AConceptOnFileIsTakenWithoutAListAndTheEquivalenceIsWrittenForTheBank) {
  openNew();
  EXPECT_EQ(top().title, "Registro Equivalencias de Conciliacion");
  EXPECT_EQ(control("?BCO:BANCO").text, "01");
  ui->type("?CPBC:CPTBCO", "CHQ");
  EXPECT_EQ(top().procedure, "Kopa2:FrmCPBC");
  ui->press("?OK");  // equivalent and description may stay blank
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(written(), (std::vector<Texts>{{"01", "CHQ", "", ""}}));
}

TEST_F(FrmCPBCTest, ASecondEquivalenceOfTheSameConceptForTheBankIsRefusedAndTheFormStaysOpen) {
  addEquivalence("01", "CHQ", "C1", "Cheque pagado");
  openNew();
  ui->type("?CPBC:CPTBCO", "CHQ");
  // C2 differs from the stored C1, so the refusal rests on bank and concept alone and not on a
  // repeated equivalent.
  ui->type("?CPBC:CPTBCOEQ", "C2");
  ui->press("?OK");
  EXPECT_FALSE(closed());
  EXPECT_FALSE(ui->lastMessage().empty());
  ui->press("?Cancel");
  ASSERT_TRUE(closed());
  EXPECT_NE(response(), CompletedResponse);
  EXPECT_EQ(written(), (std::vector<Texts>{{"01", "CHQ", "C1", "Cheque pagado"}}));
}

TEST_F(FrmCPBCTest, AnUnknownConceptIsPickedInTheBankConceptBrowse) {
  openNew();
  ui->type("?CPBC:CPTBCO", "ZZ");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCPB");
  EXPECT_TRUE(top().visible(control("?Select").number()));
  // Row 1 is CHQ, which sorts ahead of TRANSFERENCIAS-EXTERIOR.
  ui->row("?Browse:1", 1);
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCPBC");
  EXPECT_EQ(control("?CPBC:CPTBCO").text, "CHQ");
  ui->type("?CPBC:CPTBCOEQ", "GIR");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(written(), (std::vector<Texts>{{"01", "CHQ", "GIR", ""}}));
}

// Cut to the sixteen characters the equivalence holds, the code would name another concept.
TEST_F(FrmCPBCTest, AConceptCodeLongerThanTheFieldIsRefusedAndTheFieldKeepsItsCode) {
  // The first sixteen characters of TRANSFERENCIAS-EXTERIOR are exactly this code, so a silent cut
  // would store a valid but wrong concept. This row also moves the long code to row 3 of the
  // browse.
  addBankConcept({.code = "TRANSFERENCIAS-E", .description = "Transferencias"});
  for (const char* through : {"?CPBC:CPTBCO", "?CallLookup"}) {
    SCOPED_TRACE(through);
    ui = std::make_unique<ScriptedDisplay>();
    openNew();
    ui->type("?CPBC:CPTBCO", "CHQ");
    if (std::string(through) == "?CPBC:CPTBCO") ui->type("?CPBC:CPTBCO", "ZZ");
    else ui->press("?CallLookup");
    ASSERT_EQ(top().procedure, "Kopa2:BrwCPB");
    ui->row("?Browse:1", 3);  // TRANSFERENCIAS-EXTERIOR
    // The answer is given before the press because the refusal message comes up while Select is
    // being handled.
    ui->answer(ButtonOk);
    ui->press("?Select");
    ASSERT_EQ(top().procedure, "Kopa2:FrmCPBC");
    EXPECT_NE(ui->lastMessage().find("TRANSFERENCIAS-EXTERIOR"), std::string::npos) << ui->lastMessage();
    // The field held ZZ before the first pick and CHQ before the second, so the check rules out
    // the cut code, which would be wrong in both passes.
    EXPECT_NE(control("?CPBC:CPTBCO").text, "TRANSFERENCIAS-E");
    ui->press("?Cancel");
  }
  EXPECT_TRUE(written().empty());
}

TEST_F(FrmCPBCTest, ACancelledPickKeepsTheTypedCodeWithTheFocusAndTheButtonLeavesItToo) {
  openNew();
  ui->type("?CPBC:CPTBCO", "ZZ");
  ui->press("?Close");
  EXPECT_EQ(control("?CPBC:CPTBCO").text, "ZZ");
  EXPECT_EQ(top().focus(), control("?CPBC:CPTBCO").number());
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCPB");
  ui->press("?Close");
  EXPECT_EQ(control("?CPBC:CPTBCO").text, "ZZ");
  // The same button that just left ZZ alone now brings back a pick, so the earlier cancel has not
  // blocked later lookups.
  ui->press("?CallLookup");
  ui->row("?Browse:1", 1);
  ui->press("?Select");
  EXPECT_EQ(control("?CPBC:CPTBCO").text, "CHQ");
  ui->press("?Cancel");
  ASSERT_TRUE(closed());
  EXPECT_TRUE(written().empty());
}

}  // namespace
