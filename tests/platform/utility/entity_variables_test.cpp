/*
 * Checks how CREARVGSD gives one instance of an entity its variables: definitions come from VGS,
 * and a row per variable goes into VGSD under the instance's identifier. The tests define
 * variables, call it, and read VGSD with plain SQL, so what is compared is what was stored.
 * Repeating the call must be harmless to values already entered.
 */
#include <kopa/cl/file_manager.h>
#include <kopa/data/database.h>
#include <kopa/testing/test_database.h>
#include <kopa/zulq.h>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace kopa::zulq {
namespace {

class EntityVariablesTest : public kopa::testing::DatabaseTest {
protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // The entity is spelled three ways on purpose; a request for "Cajas" must find all three
    // definitions and leave out the one for Bodegas.
    define("LIMITE", "Cajas", "Numerica");
    define("APERTURA", "CAJAS", "Fecha");
    define("NOTA", "cajas", "Texto");
    define("BODEGA", "Bodegas", "Texto");
  }
  static void define(const std::string& name, const std::string& entity, const std::string& type) {
    FileManager& fm = Access("VGS");
    fm.PrimeRecord();
    fm.buffer()["VGS:IDVARIABLE"] = name;
    fm.buffer()["VGS:USO"] = entity;
    fm.buffer()["VGS:DESCRIPCION"] = "Variable " + name;
    fm.buffer()["VGS:TIPO"] = type;
    ASSERT_TRUE(fm.TryInsert()) << name;
  }
  // (USO, IDVARIABLE, DATO) of the values of one identifier.
  static std::set<std::vector<std::string>> valuesOf(const std::string& identifier) {
    Database::Rows rows;
    EXPECT_TRUE(Database::query(
        "SELECT USO, IDVARIABLE, DATO FROM VGSD WHERE IDENTIFICADOR = '" + identifier + "'", rows));
    // Returned as a set because the query has no ORDER BY, so tests must not depend on the order
    // of rows.
    return {rows.rows.begin(), rows.rows.end()};
  }
  static void setValue(const std::string& entity, const std::string& identifier,
                       const std::string& name, const std::string& value) {
    FileManager& fm = Access("VGSD");
    fm.buffer().clear();
    fm.buffer()["VGSD:USO"] = entity;
    fm.buffer()["VGSD:IDENTIFICADOR"] = identifier;
    fm.buffer()["VGSD:IDVARIABLE"] = name;
    // TryFetch answers 0 when it finds the row. Fetching first loads the whole record, so the
    // update below changes DATO and keeps the other columns; it also means CREARVGSD must have
    // created the row before.
    ASSERT_EQ(fm.TryFetch(fm.table().primaryKey().name), 0);
    fm.buffer()["VGSD:DATO"] = value;
    ASSERT_TRUE(fm.TryUpdate());
  }
};

TEST_F(EntityVariablesTest, CreatesOneValuePerVariableOfTheEntityWhateverItsCapitals) {
  EXPECT_NE(CREARVGSD("Cajas", "C01"), 0);

  // Each value carries the entity as its definition stores it, so the definition is found again.
  EXPECT_EQ(valuesOf("C01"), (std::set<std::vector<std::string>>{
                                 {"CAJAS", "APERTURA", ""},
                                 {"Cajas", "LIMITE", ""},
                                 {"cajas", "NOTA", ""},
                             }));
  // Creating values for C01 must not touch another instance.
  EXPECT_TRUE(valuesOf("C02").empty());
}

TEST_F(EntityVariablesTest, AskingAgainKeepsTheValuesAndAddsOnlyNewVariables) {
  ASSERT_NE(CREARVGSD("Cajas", "C01"), 0);
  // The leading blanks are part of the value and must survive the second call unchanged.
  setValue("Cajas", "C01", "LIMITE", "   1,000,000");
  // Defined after the first call, so the second has exactly one value to add: three rows become
  // four.
  define("TURNOS", "Cajas", "Numerica");

  EXPECT_NE(CREARVGSD("Cajas", "C01"), 0);
  EXPECT_EQ(valuesOf("C01"), (std::set<std::vector<std::string>>{
                                 {"CAJAS", "APERTURA", ""},
                                 {"Cajas", "LIMITE", "   1,000,000"},
                                 {"Cajas", "TURNOS", ""},
                                 {"cajas", "NOTA", ""},
                             }));
}

TEST_F(EntityVariablesTest, EachIdentifierGetsValuesOfItsOwn) {
  ASSERT_NE(CREARVGSD("Cajas", "C01"), 0);
  ASSERT_NE(CREARVGSD("Cajas", "C02"), 0);
  EXPECT_EQ(valuesOf("C01").size(), 3u);
  EXPECT_EQ(valuesOf("C02").size(), 3u);
}

TEST_F(EntityVariablesTest, AnswersZeroWithoutAnInstance) {
  EXPECT_EQ(CREARVGSD("Cajas", ""), 0);
  EXPECT_EQ(CREARVGSD("Cajas", "   "), 0);
  EXPECT_EQ(CREARVGSD("", "C01"), 0);
  EXPECT_EQ(CREARVGSD("Cajas", std::string(21, 'C')), 0);  // wider than the identifier field
  // Counts the whole table, not one identifier, so a row stored under a blank or shortened key
  // would be noticed too.
  Database::Rows rows;
  ASSERT_TRUE(Database::query("SELECT COUNT(*) FROM VGSD", rows));
  EXPECT_EQ(rows.rows[0][0], "0");
}

TEST_F(EntityVariablesTest, AnEntityWithoutVariablesIsReadyWithNoValues) {
  // A nonzero answer means the instance is ready, not that rows were created; zero is what the
  // test above gets for a missing or unusable entity or identifier.
  EXPECT_NE(CREARVGSD("Clientes", "C01"), 0);
  EXPECT_TRUE(valuesOf("C01").empty());
}

}  // namespace
}  // namespace kopa::zulq
