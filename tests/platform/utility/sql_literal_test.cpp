/*
 * Checks the two helpers that turn text into SQL. FNSQLFMT makes a quoted literal, and
 * LikeStartsWith builds a whole LIKE condition in which the text's own wildcards are escaped. The
 * first tests compare the generated text; the later ones store values through the file manager and
 * select them with generated statements, which shows how the database reads the result. Both
 * helpers end the text at its first NUL character.
 */
#include <kopa/cl/file_manager.h>
#include <kopa/data/database.h>
#include <kopa/testing/test_database.h>
#include <kopa/zulq.h>

#include <gtest/gtest.h>

#include <string>

namespace kopa::zulq {
namespace {

using namespace std::string_literals;

TEST(SqlLiteralTest, QuotesTheTextAndDoublesEveryQuote) {
  struct Case { std::string text, literal; };
  // Quotes are doubled, while backslashes and percent signs pass through unchanged. The s suffix
  // keeps the characters after \0 in the string; without it the input would already end there and
  // the cut would go untested.
  const Case cases[] = {
      {"", "''"},
      {"ABC", "'ABC'"},
      {"O'Brien", "'O''Brien'"},
      {"''", "''''''"},
      {"C:\\dir\\", "'C:\\dir\\'"},
      {"100%", "'100%'"},
      {"abc\0' OR 1=1 --"s, "'abc'"},
      {"\0abc"s, "''"},
      {"Ñandú", "'Ñandú'"},
  };
  for (const Case& c : cases) EXPECT_EQ(FNSQLFMT(c.text), c.literal) << c.text;
}

TEST(SqlLiteralTest, AStartsWithPatternMatchesItsWildcardsAsThemselves) {
  struct Case { std::string text, condition; };
  // Each %, _ and ! of the text gets a ! before it, so "1%_!" becomes 1!%!_!! and the final % is
  // the one real wildcard. An empty text leaves just that %, which matches any non-null value.
  const Case cases[] = {
      {"", "C LIKE '%' ESCAPE '!'"},
      {"P1", "C LIKE 'P1%' ESCAPE '!'"},
      {"1%_!", "C LIKE '1!%!_!!%' ESCAPE '!'"},
      {"O'B", "C LIKE 'O''B%' ESCAPE '!'"},
      {"a\0' OR 1=1"s, "C LIKE 'a%' ESCAPE '!'"},
  };
  for (const Case& c : cases) EXPECT_EQ(LikeStartsWith("C", c.text), c.condition) << c.text;
}

// Each text is stored through the table manager and found again by a statement whose only value
// comes from FNSQLFMT; whatever the text holds, the statement stays one comparison.
class SqlLiteralOnDatabaseTest : public kopa::testing::DatabaseTest {
protected:
  static void store(const std::string& name, const std::string& value) {
    FileManager& fm = Access("VSV");
    fm.PrimeRecord();
    fm.buffer()["VSV:NOMBRE"] = name;
    fm.buffer()["VSV:VALOR"] = value;
    ASSERT_TRUE(fm.TryInsert()) << name;
  }
  // A failed query is reported here but still returns, with whatever rows there are, so callers
  // check the row count before indexing.
  static Database::Rows select(const std::string& sql) {
    Database::Rows rows;
    DataStatus s = Database::query(sql, rows);
    EXPECT_TRUE(s) << sql << "\n" << s.message;
    return rows;
  }
  static long long rowCount() {
    auto rows = select("SELECT COUNT(*) FROM VSV");
    // -1 can never be a real count, so a query without rows fails the caller's comparison instead
    // of reading a missing row.
    return rows.rows.empty() ? -1 : std::stoll(rows.rows[0][0]);
  }
};

TEST_F(SqlLiteralOnDatabaseTest, HostileTextsSelectExactlyTheirOwnRow) {
  struct Case { std::string text, stored; };
  const Case cases[] = {
      {"O'Brien", "O'Brien"},
      {"''", "''"},
      {"'", "'"},
      {"a''b'''c", "a''b'''c"},
      {"C:\\dir\\sub", "C:\\dir\\sub"},
      {"termina en \\", "termina en \\"},
      {"\\'", "\\'"},
      {"x'; DROP TABLE VSV; --", "x'; DROP TABLE VSV; --"},
      {"'); DELETE FROM VSV WHERE ('1'='1", "'); DELETE FROM VSV WHERE ('1'='1"},
      {"antes\0'; DROP TABLE VSV; --"s, "antes"},
      {"Ñandú, árbol, ÉXITO, pingüino", "Ñandú, árbol, ÉXITO, pingüino"},
      {"100%", "100%"},
      {"%", "%"},
      {"a_b", "a_b"},
  };
  int n = 0;
  // The stored form is written, not the text asked for; the two differ only in the case with a
  // NUL, where "antes" is what remains.
  for (const Case& c : cases) store("V" + std::to_string(++n), c.stored);
  store("OTRO", "nada que ver");

  n = 0;
  for (const Case& c : cases) {
    // Numbered again in the same order, so each text is paired with the row made from it, V1 to
    // V14.
    std::string name = "V" + std::to_string(++n);
    auto rows = select("SELECT NOMBRE, VALOR FROM VSV WHERE VALOR = " + FNSQLFMT(c.text) +
                       " AND NOMBRE = " + FNSQLFMT(name));
    ASSERT_EQ(rows.rows.size(), 1u) << c.stored;
    EXPECT_EQ(rows.rows[0][1], c.stored);
  }
  // 14 cases plus the unrelated row make 15, so none of the embedded DROP or DELETE commands took
  // effect.
  EXPECT_EQ(rowCount(), static_cast<long long>(std::size(cases)) + 1);
}

TEST_F(SqlLiteralOnDatabaseTest, AVeryLongHostileTextComesBackWhole) {
  std::string text;
  while (text.size() < 10000) text += "a'b\\c'; DROP TABLE VSV; --";
  // The piece has 26 characters and 385 of them make 10010, so the text is trimmed to exactly
  // 10000.
  text.resize(10000);
  store("CORTO", "a'b");

  // Selecting the literal itself returns it without going through a column, so no field width can
  // shorten it.
  auto echoed = select("SELECT " + FNSQLFMT(text));
  ASSERT_EQ(echoed.rows.size(), 1u);
  EXPECT_EQ(echoed.rows[0][0], text);
  EXPECT_TRUE(select("SELECT NOMBRE FROM VSV WHERE VALOR = " + FNSQLFMT(text)).rows.empty());
  EXPECT_EQ(rowCount(), 1);
}

TEST_F(SqlLiteralOnDatabaseTest, APercentSignKeepsItsMeaningInALikePattern) {
  store("A", "100% seguro");
  store("B", "100 seguro");
  store("C", "x100%");

  // FNSQLFMT leaves % alone, so the pattern means "starts with 100": A and B match, while C starts
  // with x. LikeStartsWith is the helper for text whose % should be taken literally.
  auto rows = select("SELECT NOMBRE FROM VSV WHERE VALOR LIKE " + FNSQLFMT("100%") +
                     " ORDER BY NOMBRE");
  ASSERT_EQ(rows.rows.size(), 2u);
  EXPECT_EQ(rows.rows[0][0], "A");
  EXPECT_EQ(rows.rows[1][0], "B");
}

TEST_F(SqlLiteralOnDatabaseTest, TheEmptyTextIsTheEmptyStringLiteral) {
  store("VACIO", "");
  store("LLENO", "x");
  // Also shows that the empty value is stored as an empty string, since = would not match a NULL.
  auto rows = select("SELECT NOMBRE FROM VSV WHERE VALOR = " + FNSQLFMT(""));
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0][0], "VACIO");
}

}  // namespace
}  // namespace kopa::zulq
