// The deferral-transaction form end to end: the company, the policy lookup, the writes.
#include "deferral_rows.h"

#include <kopa/cl/file_manager.h>
#include <kopa/data/globals.h>
#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;

// Each test adds its own policies and transactions and then drives the form through the scripted
// display. What was saved is read back from the table with SQL, not from the form's buffer.
class FrmTRDTest : public kopa2::testing::DeferralTest {
protected:
  // The transaction in the TRD buffer, as the browse leaves it before it calls the form.
  std::function<void()> inBuffer(const std::string& code) {
    // Returns the step instead of running it, so that open can be given it; the code is copied
    // because the caller's string may be gone by then. Both key fields are set on a cleared buffer
    // before the fetch, and 0 means that the row was found.
    return [code] {
      buffer("TRD").clear();
      field("TRD:COMPANIA") = "01";
      field("TRD:TRANSACCION") = code;
      ASSERT_EQ(Access("TRD").Fetch("TRD:TRDLLAVE"), 0);
    };
  }
  // The policy is typed last on purpose: an unknown one opens the policy list over the form, and
  // anything typed after it would go to the list.
  void typeTransaction(const std::string& code, const std::string& description, const std::string& policy) {
    ui->type("?TRD:TRANSACCION", code);
    ui->type("?TRD:DESCRIPCION", description);
    ui->type("?TRD:POLCONTABLE", policy);
  }
};

TEST_F(FrmTRDTest, InsertStoresTheTransactionWithTheUsersCompany) {
  // Company and policy must agree: the policy is added under 07 and has to be found there.
  glo::CIAUSR().set("07");
  addPolicy("DIF", "07");
  open("KOPA2:FRMTRD", InsertRequest);
  EXPECT_EQ(top().procedure, "Kopa2:FrmTRD");
  EXPECT_EQ(top().title, "Registro de Transacciones de Diferidos");
  typeTransaction("SEGURO", "Seguros pagados por anticipado", "DIF");
  // Still being on the form shows that DIF was found; a failed lookup would have put the policy
  // list on top.
  EXPECT_EQ(top().procedure, "Kopa2:FrmTRD");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(rows("SELECT COMPANIA, TRANSACCION, DESCRIPCION, POLCONTABLE FROM TRD"),
            (std::vector<Texts>{{"07", "SEGURO", "Seguros pagados por anticipado", "DIF"}}));
}

TEST_F(FrmTRDTest, AMissingPolicyOpensThePolicyListAndThePickIsCopiedBack) {
  addPolicy("A1");
  addPolicy("B2");
  open("KOPA2:FRMTRD", InsertRequest);
  ui->type("?TRD:TRANSACCION", "T1");
  ui->type("?TRD:DESCRIPCION", "Uno");
  ui->type("?TRD:POLCONTABLE", "ZZ");
  ASSERT_EQ(top().procedure, "KopaC:SlcCUPC");
  // Rows count from 1, so the second is B2, after A1.
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRD");
  EXPECT_EQ(text("?TRD:POLCONTABLE"), "B2");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT POLCONTABLE FROM TRD")[0][0], "B2");
}

// The unknown text stays in the entry after the cancel, for the user to correct. It is not
// accepted by that: the form can be left with Cancel, and nothing is written.
TEST_F(FrmTRDTest, ACancelledPolicyPickPutsTheCursorBackOnTheEntry) {
  addPolicy("A1");
  open("KOPA2:FRMTRD", InsertRequest);
  ui->type("?TRD:POLCONTABLE", "ZZ");
  ASSERT_EQ(top().procedure, "KopaC:SlcCUPC");
  ui->close();
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRD");
  EXPECT_EQ(top().focus(), top().number("?TRD:POLCONTABLE"));
  EXPECT_EQ(text("?TRD:POLCONTABLE"), "ZZ");
  ui->press("?Cancel");
  EXPECT_TRUE(rows("SELECT * FROM TRD").empty());
}

TEST_F(FrmTRDTest, ThePolicyButtonPicksFromTheListAndACancelChangesNothing) {
  addPolicy("A1");
  addTransaction("T1", "Uno", "A1");
  open("KOPA2:FRMTRD", ChangeRequest, inBuffer("T1"));
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "KopaC:SlcCUPC");
  ui->close();
  EXPECT_EQ(text("?TRD:POLCONTABLE"), "A1");
  // Added while the form is open. The list is built anew at each call, so the second one shows C3
  // in row 2, below A1.
  addPolicy("C3");
  ui->press("?CallLookup");
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  EXPECT_EQ(text("?TRD:POLCONTABLE"), "C3");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT POLCONTABLE FROM TRD")[0][0], "C3");
}

// Accepting the entry with nothing in it is enough to start the lookup. Two windows are then open,
// and the list has to be closed before the form can be cancelled.
TEST_F(FrmTRDTest, ABlankPolicyIsLookedUpBecauseTheEntryIsRequired) {
  addPolicy("A1");
  open("KOPA2:FRMTRD", InsertRequest);
  ui->type("?TRD:POLCONTABLE", "");
  EXPECT_EQ(top().procedure, "KopaC:SlcCUPC");
  ui->close();
  ui->press("?Cancel");
}

// The repeated code passes while it is typed and is refused when OK tries to write. The form stays
// open with the typed values, and the stored row keeps "Primera".
TEST_F(FrmTRDTest, ADuplicateCodeIsReportedAndTheFormStaysOpen) {
  addPolicy("A1");
  addTransaction("T1", "Primera", "A1");
  open("KOPA2:FRMTRD", InsertRequest);
  typeTransaction("T1", "Segunda", "A1");
  ui->press("?OK");
  ASSERT_FALSE(closed());
  EXPECT_FALSE(ui->lastMessage().empty());
  EXPECT_EQ(rows("SELECT DESCRIPCION FROM TRD"), (std::vector<Texts>{{"Primera"}}));
  ui->press("?Cancel");
}

TEST_F(FrmTRDTest, ChangeAndDeleteWorkOnTheTransactionInTheBuffer) {
  addPolicy("A1");
  addTransaction("T1", "Antes", "A1");
  open("KOPA2:FRMTRD", ChangeRequest, inBuffer("T1"));
  EXPECT_EQ(text("?TRD:DESCRIPCION"), "Antes");
  ui->type("?TRD:DESCRIPCION", "Después");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT DESCRIPCION FROM TRD")[0][0], "Después");
  // The yes is queued before the form opens because a delete asks for confirmation straight away.
  // Once answered, it deletes and closes without a button being pressed.
  ui->answer(ButtonYes);
  // The row is fetched into the buffer again, so the delete works on the transaction as the change
  // left it.
  open("KOPA2:FRMTRD", DeleteRequest, inBuffer("T1"));
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_TRUE(rows("SELECT * FROM TRD").empty());
}

TEST_F(FrmTRDTest, ViewModeWritesNothing) {
  addTransaction("T1", "Solo ver");
  open("KOPA2:FRMTRD", ViewRequest, inBuffer("T1"));
  ui->type("?TRD:DESCRIPCION", "Cambiada");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  // The response lets the caller tell a viewed transaction from a saved one, although OK closed
  // the form in both cases.
  EXPECT_NE(response(), CompletedResponse);
  EXPECT_EQ(rows("SELECT DESCRIPCION FROM TRD")[0][0], "Solo ver");
}

}  // namespace
