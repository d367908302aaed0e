/*
 * Defines two dimensions in the DTR table and looks them up with VERDTR. A lookup has two results
 * that must agree: the returned name and the row left in the DTR buffer.
 */
#include <kopa/cl/file_manager.h>
#include <kopa/testing/test_database.h>
#include <kopa/zulq.h>

#include <gtest/gtest.h>

namespace kopa::zulq {
namespace {

class DimensionCheckTest : public kopa::testing::DatabaseTest {
protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    define("CCOSTO", "Centro de Costo", 1);
    define("Proyecto", "Proyectos", 0);
  }
  static void define(const std::string& name, const std::string& description, int perCompany) {
    FileManager& fm = Access("DTR");
    fm.PrimeRecord();
    fm.buffer()["DTR:INDICE"] = name;
    fm.buffer()["DTR:DESCRIPCION"] = description;
    fm.buffer()["DTR:PER_COMPANY"] = perCompany;
    // A failed ASSERT in a helper returns from the helper alone; the calling SetUp goes on, with
    // the failure recorded.
    ASSERT_TRUE(fm.TryInsert()) << name;
  }
};

TEST_F(DimensionCheckTest, ADefinedDimensionAppliesAndItsRowStaysInTheBuffer) {
  struct Case { const char* asked; const char* answer; const char* description; int perCompany; };
  // The answer is the name as stored, not as asked: "PROYECTO" gives "Proyecto". Case and trailing
  // blanks do not affect the match.
  const Case cases[] = {
      {"CCOSTO", "CCOSTO", "Centro de Costo", 1},
      {"ccosto", "CCOSTO", "Centro de Costo", 1},
      {"CCOSTO   ", "CCOSTO", "Centro de Costo", 1},
      {"PROYECTO", "Proyecto", "Proyectos", 0},
      {"proyecto", "Proyecto", "Proyectos", 0},
  };
  for (const Case& c : cases) {
    // Emptied before each lookup, so the description and flag checked below cannot be left over
    // from the previous case.
    buffer("DTR").clear();
    EXPECT_EQ(VERDTR(c.asked, 0), c.answer) << c.asked;
    EXPECT_EQ(field("DTR:DESCRIPCION").clipped(), c.description) << c.asked;
    EXPECT_EQ(field("DTR:PER_COMPANY").integer(), c.perCompany) << c.asked;
  }
}

TEST_F(DimensionCheckTest, AnUndefinedDimensionAnswersBlankAndLeavesNoRow) {
  // The near misses show that the whole name must match: "CCOST" is one letter short of CCOSTO and
  // "CCOSTOX" one too long.
  for (const char* asked : {"UBICACION", "", "   ", "CCOST", "CCOSTOX",
                            "CCOSTO-Y-UN-NOMBRE-MAS-LARGO-QUE-EL-CAMPO"}) {
    VERDTR("CCOSTO", 0);  // a row in the buffer first
    EXPECT_EQ(VERDTR(asked, 0), "") << asked;
    EXPECT_TRUE(field("DTR:INDICE").blank()) << asked;
    EXPECT_EQ(field("DTR:PER_COMPANY").integer(), 0) << asked;
  }
}

}  // namespace
}  // namespace kopa::zulq
