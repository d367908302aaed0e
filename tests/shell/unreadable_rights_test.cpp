// Rights that could not be read are the database's failure, never a missing right: the window
// does not open, the user is told that the database failed, and one action tells it once.
#include <procedure_test.h>

#include <kopa/data/database.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;

class UnreadableRightsTest : public kopa2::testing::ProcedureTest {
protected:
  void TearDown() override {
    ProcedureTest::TearDown();
    Database::open(kopa::testing::testDatabaseSetting());
  }
  // No message of the action says that a right is missing; returns how many it showed.
  size_t messagesSince(size_t before) {
    for (size_t i = before; i < ui->messages().size(); ++i)
      EXPECT_EQ(ui->messages()[i].request.text.find("No tiene permiso"), std::string::npos)
          << ui->messages()[i].request.text;
    return ui->messages().size() - before;
  }
};

TEST_F(UnreadableRightsTest, ADatabaseThatIsGoneIsToldOnceInAnActionAndNeverAsAMissingRight) {
  exec("INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) VALUES ('01', 'T1', 'Una', 0, 0)");
  open("KOPA2:BRWTRF");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTRF");
  Database::close();
  size_t before = ui->messages().size();
  ui->press("?Change:3");
  EXPECT_EQ(messagesSince(before), 1u);
  EXPECT_NE(ui->lastMessage().find("La base de datos no está abierta"), std::string::npos) << ui->lastMessage();
  EXPECT_EQ(top().procedure, "Kopa2:BrwTRF");
}

TEST_F(UnreadableRightsTest, AWindowWhoseControlRightsCannotBeReadDoesNotOpen) {
  waq55::setControlAnswer("", "Kopa2:FrmTRF", "?OK", "1 ");
  exec("ALTER TABLE WAQC RENAME TO WAQC_APARTE");
  open("KOPA2:FRMTRF", InsertRequest);
  exec("ALTER TABLE WAQC_APARTE RENAME TO WAQC");
  EXPECT_TRUE(closed());
  EXPECT_EQ(messagesSince(0), 1u);
  EXPECT_EQ(ui->lastMessage().rfind("No se pudo abrir la ventana \"", 0), 0u) << ui->lastMessage();
  EXPECT_NE(ui->lastMessage().find("no se pudieron leer sus derechos de acceso.|La base de datos rechazó la operación"),
            std::string::npos)
      << ui->lastMessage();
}

TEST_F(UnreadableRightsTest, AProcedureWhoseRightsCannotBeReadDoesNotOpen) {
  exec("ALTER TABLE WAQD RENAME TO WAQD_APARTE");
  open("KOPA2:BRWTRF");
  exec("ALTER TABLE WAQD_APARTE RENAME TO WAQD");
  EXPECT_TRUE(closed());
  EXPECT_EQ(messagesSince(0), 1u);
  EXPECT_NE(ui->lastMessage().find("no se pudieron leer sus derechos de acceso"), std::string::npos) << ui->lastMessage();
}

}  // namespace
