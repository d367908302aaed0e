/*
 * Checks that LEERVSV returns a named variable from the VSV table and creates it on first use with
 * the description, type and default it was given. After that the stored value wins and the default
 * passed by the caller is ignored.
 */
#include <kopa/cl/file_manager.h>
#include <kopa/data/database.h>
#include <kopa/testing/test_database.h>
#include <kopa/zulq.h>

#include <gtest/gtest.h>

namespace kopa::zulq {
namespace {

class SystemVariablesTest : public kopa::testing::DatabaseTest {
protected:
  // Repeats the same name, description and type, so between two calls only the default can differ.
  static std::string readTercero(const std::string& defaultValue = "0") {
    return LEERVSV("TRFI:TerceroNoREQ", 0, "Tercero No Requerido en Plantillas de Transaciones",
                   "Numerica", defaultValue);
  }
  static Database::Rows stored() {
    Database::Rows rows;
    EXPECT_TRUE(Database::query("SELECT NOMBRE, DESCRIPCION, TIPO, VALOR FROM VSV", rows));
    return rows;
  }
};

TEST_F(SystemVariablesTest, TheFirstReadCreatesTheVariableWithItsDefault) {
  EXPECT_EQ(readTercero(), "0");

  auto rows = stored();
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0], (std::vector<std::string>{
                              "TRFI:TerceroNoREQ",
                              "Tercero No Requerido en Plantillas de Transaciones", "Numerica",
                              "0"}));
}

TEST_F(SystemVariablesTest, LaterReadsGiveTheStoredValueNotTheDefault) {
  readTercero();
  FileManager& fm = Access("VSV");
  fm.buffer().clear();
  fm.buffer()["VSV:NOMBRE"] = "TRFI:TerceroNoREQ";
  // Loads the existing row, so that the update changes its value and keeps its other columns.
  ASSERT_EQ(fm.TryFetch("VSV:VSVLLAVE"), 0);
  fm.buffer()["VSV:VALOR"] = "1";
  ASSERT_TRUE(fm.TryUpdate());

  EXPECT_EQ(readTercero("0"), "1");
  // A second, different default rules out a match by chance.
  EXPECT_EQ(readTercero("7"), "1");
  EXPECT_EQ(stored().rows.size(), 1u);
}

TEST_F(SystemVariablesTest, EachNameIsAVariableOfItsOwn) {
  EXPECT_EQ(readTercero("0"), "0");
  EXPECT_EQ(LEERVSV("MCH:Cbte_Bco", 0, "Contabilizar Egresos por Comporbante de Cuenta Bancaria",
                    "Numerica", "1"),
            "1");
  // The variable still holds the "0" from its first read; neither the default 5 nor the other
  // variable's "1" reaches it.
  EXPECT_EQ(readTercero("5"), "0");
  EXPECT_EQ(stored().rows.size(), 2u);
}

}  // namespace
}  // namespace kopa::zulq
