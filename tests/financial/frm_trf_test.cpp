// The transaction form end to end: insert, change, delete and view through the frame.
#include <procedure_test.h>

#include <kopa/cl/file_manager.h>
#include <kopa/data/globals.h>
#include <kopa/procedures.h>
#include <kopa/rt/display.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;

// Drives the form KOPA2:FRMTRF through a scripted display and checks what it leaves in the
// controls, the response and the TRF table. Change, delete and view act on the record already in
// the TRF buffer, so those tests store a row with addTransaction and hand inBuffer to open, which
// loads it. Typing and presses go through ui. Once closed() holds, response() and SQL through
// rows() tell whether the form wrote.
class FrmTRFTest : public kopa2::testing::ProcedureTest {
protected:
  // The values are placed between quotes as they come, so they must not hold a single quote. Each
  // row gets PLAZO 30 and AMORTIZACION 12; the change test expects that 30 on opening.
  void addTransaction(const std::string& company, const std::string& code, const std::string& description) {
    exec("INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) VALUES ('" + company + "', '" +
         code + "', '" + description + "', 30, 12)");
  }
  // Leaves a stored transaction in the TRF buffer, as the browse does before it calls the form.
  std::function<void()> inBuffer(const std::string& company, const std::string& code) {
    // The strings are captured by value because the function runs after inBuffer has returned.
    return [company, code] {
      buffer("TRF").clear();
      field("TRF:COMPANIA") = company;
      field("TRF:TRANSACCION") = code;
      // ASSERT_EQ leaves only this lambda, which has to return void for it to compile. A failed
      // fetch marks the test as failed, but does not by itself stop the test body.
      ASSERT_EQ(Access("TRF").Fetch("TRF:TRFLLAVE"), 0);
    };
  }
};

TEST_F(FrmTRFTest, InsertPrimesTheUsersCompanyAndWritesTheRecord) {
  // Set before opening, because the company is primed and not typed: the 07 in the stored row
  // comes from here.
  glo::CIAUSR().set("07");
  open("KOPA2:FRMTRF", InsertRequest);
  EXPECT_EQ(top().procedure, "Kopa2:FrmTRF");
  EXPECT_EQ(top().title, "Registro de Transacciones Financieras");
  ui->type("?TRF:TRANSACCION", "PAGO");
  ui->type("?TRF:DESCRIPCION", "Pago a proveedores");
  ui->type("?TRF:PLAZO", "30");
  ui->type("?TRF:AMORTIZACION", "6");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  auto r = rows("SELECT COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION FROM TRF");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0], (std::vector<std::string>{"07", "PAGO", "Pago a proveedores", "30", "6"}));
}

TEST_F(FrmTRFTest, ChangeWritesTheRecordLeftInTheBuffer) {
  addTransaction("01", "T1", "Antes");
  open("KOPA2:FRMTRF", ChangeRequest, inBuffer("01", "T1"));
  EXPECT_EQ(control("?TRF:DESCRIPCION").text, "Antes");
  EXPECT_EQ(control("?TRF:PLAZO").text, "30");
  ui->type("?TRF:DESCRIPCION", "Después");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(rows("SELECT DESCRIPCION FROM TRF WHERE TRANSACCION = 'T1'")[0][0], "Después");
}

TEST_F(FrmTRFTest, DeleteAsksNamingTheRecordUnderTheWindowsTitleAndRemovesIt) {
  addTransaction("01", "T1", "Borrar");
  // The answer is given before the form opens because the question comes up during opening, with
  // no button pressed in between.
  ui->answer(ButtonYes);
  open("KOPA2:FRMTRF", DeleteRequest, inBuffer("01", "T1"));
  ASSERT_TRUE(closed());
  ASSERT_EQ(ui->messages().size(), 1u);
  EXPECT_EQ(ui->messages()[0].request.text, "¿Desea borrar este registro de Transacciones Financieras?|T1 Borrar");
  EXPECT_EQ(ui->messages()[0].request.caption, "Registro de Transacciones Financieras");
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_TRUE(rows("SELECT * FROM TRF").empty());
}

TEST_F(FrmTRFTest, DeleteAnsweredNoKeepsTheRecord) {
  addTransaction("01", "T1", "Queda");
  ui->answer(ButtonNo);
  open("KOPA2:FRMTRF", DeleteRequest, inBuffer("01", "T1"));
  ASSERT_TRUE(closed());
  EXPECT_NE(response(), CompletedResponse);
  EXPECT_EQ(rows("SELECT * FROM TRF").size(), 1u);
}

TEST_F(FrmTRFTest, OkInViewModeClosesWithoutWriting) {
  addTransaction("01", "T1", "Solo ver");
  open("KOPA2:FRMTRF", ViewRequest, inBuffer("01", "T1"));
  // Typed so that a write on OK would show: the row would then read Cambiado instead of Solo ver.
  ui->type("?TRF:DESCRIPCION", "Cambiado");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_NE(response(), CompletedResponse);
  EXPECT_EQ(rows("SELECT DESCRIPCION FROM TRF")[0][0], "Solo ver");
}

TEST_F(FrmTRFTest, CancelLeavesNothingWritten) {
  open("KOPA2:FRMTRF", InsertRequest);
  ui->type("?TRF:TRANSACCION", "X");
  ui->press("?Cancel");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CancelledResponse);
  EXPECT_TRUE(rows("SELECT * FROM TRF").empty());
}

TEST_F(FrmTRFTest, InputThePictureCannotHoldIsRefusedWithAMessage) {
  struct Case {
    const char* control;
    std::string typed;
  };
  // Three refusals: letters in a numeric entry, six digits in PLAZO, and 17 characters in
  // TRANSACCION.
  for (const Case& c : {Case{"?TRF:PLAZO", "treinta"}, Case{"?TRF:PLAZO", "123456"},
                        Case{"?TRF:TRANSACCION", std::string(17, 'A')}}) {
    SCOPED_TRACE(c.typed);
    // A new display for each case starts with no messages, so one left by the case before cannot
    // satisfy the check below.
    ui = std::make_unique<ScriptedDisplay>();
    open("KOPA2:FRMTRF", InsertRequest);
    ui->type(c.control, c.typed);
    // Checked before a button is pressed, so the message belongs to the typing itself and not to
    // OK.
    ASSERT_FALSE(ui->messages().empty());
    EXPECT_FALSE(ui->lastMessage().empty());
    ui->press("?Cancel");
  }
  EXPECT_TRUE(rows("SELECT * FROM TRF").empty());
}

TEST_F(FrmTRFTest, DuplicateKeyIsReportedAndTheFormKeepsTheRecord) {
  addTransaction("01", "T1", "Primera");
  open("KOPA2:FRMTRF", InsertRequest);
  ui->type("?TRF:TRANSACCION", "T1");
  ui->type("?TRF:DESCRIPCION", "Segunda");
  ui->press("?OK");
  // The refused insert leaves the same form open with its entries. Changing only the key to T2 is
  // then enough to store the record, which makes two rows.
  ASSERT_FALSE(closed());
  EXPECT_FALSE(ui->lastMessage().empty());
  EXPECT_EQ(control("?TRF:DESCRIPCION").text, "Segunda");
  auto r = rows("SELECT DESCRIPCION FROM TRF");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0][0], "Primera");
  ui->type("?TRF:TRANSACCION", "T2");
  ui->press("?OK");
  EXPECT_TRUE(closed());
  EXPECT_EQ(rows("SELECT * FROM TRF").size(), 2u);
}

TEST_F(FrmTRFTest, HistoryKeyRecallsTheLastWrittenValueOfThisThreadOnly) {
  // Two forms one after the other on one thread: the second recalls what the first wrote.
  ui->start([] {
    for (int i = 0; i < 2; ++i) {
      GLOBALREQUEST() = InsertRequest;
      kopa::callProcedure("KOPA2:FRMTRF");
    }
  });
  ui->type("?TRF:TRANSACCION", "H1");
  ui->type("?TRF:DESCRIPCION", "Recordada");
  ui->press("?OK");
  // The first form has written and gone; the one now open is the second pass of the loop, so
  // closed() must be false.
  ASSERT_FALSE(closed());
  ui->key(CtrlQuote, "?TRF:DESCRIPCION");
  EXPECT_EQ(control("?TRF:DESCRIPCION").text, "Recordada");
  ui->press("?Cancel");
  // Another thread has a history of its own, still empty.
  open("KOPA2:FRMTRF", InsertRequest);
  // The same key on the same control as above, but the form now runs on a new thread, so there is
  // no Recordada to recall.
  ui->key(CtrlQuote, "?TRF:DESCRIPCION");
  EXPECT_EQ(control("?TRF:DESCRIPCION").text, "");
  ui->press("?Cancel");
}

}  // namespace
