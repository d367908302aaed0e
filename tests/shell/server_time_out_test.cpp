// A PostgreSQL server that does not answer in time while a form saves: the user is told, the
// form keeps what was typed, and nothing is written until a later OK succeeds.
#include <procedure_test.h>

#include <kopa/data/connection_setting.h>
#include <kopa/data/database.h>

#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;

class ServerTimeOutTest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    if (!kopa::testing::onPostgres()) GTEST_SKIP() << "on PostgreSQL only: an embedded SQLite has no server to wait for";
    ProcedureTest::SetUp();
    Database::open(kopa::testing::testDatabaseSetting() + " statement_timeout=0.3");
  }
  void TearDown() override {
    if (!kopa::testing::onPostgres()) return;
    ProcedureTest::TearDown();
    Database::open(kopa::testing::testDatabaseSetting());
  }
};

TEST_F(ServerTimeOutTest, ASaveTheServerDoesNotAnswerInTimeIsReportedAndTheFormKeepsItsValues) {
  open("KOPA2:FRMTRF", InsertRequest);
  ui->type("?TRF:TRANSACCION", "PAGO");
  ui->type("?TRF:DESCRIPCION", "Pago a proveedores");
  ui->type("?TRF:PLAZO", "30");
  // Another session holds the table: the insert waits for it past its time.
  soci::session other(soci::postgresql, readConnectionSetting(kopa::testing::testDatabaseSetting()).libpq);
  other << "BEGIN";
  other << "LOCK TABLE TRF IN ACCESS EXCLUSIVE MODE";
  ui->press("?OK");
  ASSERT_FALSE(closed());
  ASSERT_FALSE(ui->messages().empty());
  EXPECT_NE(ui->lastMessage().find("El servidor de base de datos no respondió en 0,3 s"), std::string::npos)
      << ui->lastMessage();
  EXPECT_EQ(control("?TRF:TRANSACCION").text, "PAGO");
  EXPECT_EQ(control("?TRF:DESCRIPCION").text, "Pago a proveedores");
  EXPECT_EQ(control("?TRF:PLAZO").text, "30");
  other << "ROLLBACK";
  EXPECT_TRUE(rows("SELECT TRANSACCION FROM TRF").empty());
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(rows("SELECT TRANSACCION, DESCRIPCION FROM TRF"),
            (std::vector<std::vector<std::string>>{{"PAGO", "Pago a proveedores"}}));
}

}  // namespace
