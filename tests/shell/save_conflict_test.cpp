// Two users on one record: a form's save or delete of a record another user changed since the
// form read it is refused with a message, writes nothing and keeps what the user typed; read
// again, the record can be changed.
#include <procedure_test.h>

#include <kopa/cl/file_manager.h>
#include <kopa/procedures.h>
#include <kopa/rt/display.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace kopa;
using Rows = std::vector<std::vector<std::string>>;

class SaveConflictTest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    exec("INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) VALUES ('01', 'T1', 'Original', "
         "30, 12)");
  }
  static void transactionInBuffer() {
    buffer("TRF").clear();
    field("TRF:COMPANIA") = "01";
    field("TRF:TRANSACCION") = "T1";
    ASSERT_EQ(Access("TRF").Fetch("TRF:TRFLLAVE"), 0);
  }
  // The second user, on a thread and a display of their own, with the transaction's form open.
  static std::unique_ptr<ScriptedDisplay> secondUserChanging() {
    auto other = std::make_unique<ScriptedDisplay>();
    other->start([] {
      transactionInBuffer();
      GLOBALREQUEST() = ChangeRequest;
      callProcedure("KOPA2:FRMTRF");
    });
    return other;
  }
  Rows stored() { return rows("SELECT DESCRIPCION, PLAZO, AMORTIZACION FROM TRF"); }
  static constexpr const char* kChanged = "El registro fue cambiado por otro usuario.";
};

TEST_F(SaveConflictTest, TheSecondSaveIsRefusedKeepsTheFormAndAfterReadingAgainGoesThrough) {
  open("KOPA2:BRWTRF");
  ui->press("?Change:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRF");
  auto other = secondUserChanging();
  ASSERT_NE(other->top(), nullptr);

  other->type("?TRF:DESCRIPCION", "Del otro usuario");
  other->press("?OK");
  ASSERT_EQ(other->top(), nullptr) << other->lastMessage();

  ui->type("?TRF:PLAZO", "45");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRF");
  EXPECT_NE(ui->lastMessage().find(kChanged), std::string::npos) << ui->lastMessage();
  EXPECT_EQ(control("?TRF:PLAZO").text, "45");
  EXPECT_EQ(control("?TRF:DESCRIPCION").text, "Original");
  EXPECT_EQ(stored(), (Rows{{"Del otro usuario", "30", "12"}}));
  // A second OK does not force it either.
  ui->clearMessages();
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRF");
  EXPECT_NE(ui->lastMessage().find(kChanged), std::string::npos) << ui->lastMessage();
  EXPECT_EQ(stored(), (Rows{{"Del otro usuario", "30", "12"}}));

  // Back in the list, the record read again shows the other user's change and takes this one's.
  ui->press("?Cancel");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF");
  ui->press("?Change:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTRF");
  EXPECT_EQ(control("?TRF:DESCRIPCION").text, "Del otro usuario");
  ui->type("?TRF:PLAZO", "45");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF") << ui->lastMessage();
  EXPECT_EQ(stored(), (Rows{{"Del otro usuario", "45", "12"}}));
}

TEST_F(SaveConflictTest, ADeleteOfARecordChangedSinceItWasReadIsRefused) {
  ui->answer(ButtonYes);
  open("KOPA2:FRMTRF", DeleteRequest, [] {
    transactionInBuffer();
    // Another user changes it between the list's reading and the delete.
    std::thread([] {
      transactionInBuffer();
      field("TRF:PLAZO") = 60;
      ASSERT_EQ(Access("TRF").Update(), 0);
    }).join();
  });
  ASSERT_TRUE(closed());
  EXPECT_NE(response(), CompletedResponse);
  EXPECT_NE(ui->lastMessage().find(kChanged), std::string::npos) << ui->lastMessage();
  EXPECT_EQ(stored(), (Rows{{"Original", "60", "12"}}));
}

}  // namespace
