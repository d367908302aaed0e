/*
 * Checks reading rows with SQL written by hand, through a cursor that fills a record and through a
 * query that returns plain text. The cursor is opened on a statement and then asked for one row at
 * a time; each row lands in the table's buffer by column name, and NotFound marks the end. A row
 * read this way can go on to the store's update like one fetched by key. The tests also cover
 * literals passed through unchanged and statements the database refuses.
 */
#include "data_fixture.h"

namespace kopa {
namespace {

using test::addTemplateLine;
using test::addTransaction;

class SqlCursorTest : public testing::DatabaseTest {};

TEST_F(SqlCursorTest, RowsOfAStatementLandInTheBufferByColumnNameInOrder) {
  ASSERT_TRUE(addTransaction("01", "T1", "Uno"));
  ASSERT_TRUE(addTransaction("02", "T1", "Otra compañía"));
  ASSERT_TRUE(addTemplateLine("01", "T1", "B", 1, 20));
  ASSERT_TRUE(addTemplateLine("01", "T1", "A", 2, 10));
  ASSERT_TRUE(addTemplateLine("02", "T1", "C", 3, 5));
  SqlCursor cursor;
  // The statement exactly as the template-line form writes it.
  ASSERT_TRUE(cursor.open("SELECT * FROM TRFI  WHERE TRFI.COMPANIA = '01' AND TRFI.TRANSACCION = 'T1' ORDER BY TRFI.PRIORIDAD "));
  Record& line = buffer("TRFI");
  std::vector<std::string> concepts;
  while (cursor.next(line)) {
    concepts.push_back(line["TRFI:IMPUTACION"].str());
    EXPECT_EQ(line["TRFI:COMPANIA"].str(), "01");
  }
  // A was added second but has priority 10 against 20 for B, so it comes first. The line of
  // company 02 has priority 5 and would lead the list if the WHERE clause were lost.
  EXPECT_EQ(concepts, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(cursor.next(line).code, DataStatus::NotFound);
}

TEST_F(SqlCursorTest, ColumnsMapWithoutRegardToCaseAndNullsReadBlank) {
  Record& r = buffer("TRF");
  // Old values are put in first, so the blanks and zeros expected below must come from the NULLs
  // of the row and not from an empty buffer.
  r["TRF:DESCRIPCION"] = "previo";
  r["TRF:PLAZO"] = 9;
  SqlCursor cursor;
  // The column "otra" has no field in TRF and must be passed over without an error.
  ASSERT_TRUE(cursor.open("SELECT 'x1' AS transaccion, NULL AS descripcion, NULL AS plazo, 7 AS AMORTIZACION, 'y' AS otra"));
  ASSERT_TRUE(cursor.next(r));
  EXPECT_EQ(r["TRF:TRANSACCION"].str(), "x1");
  EXPECT_EQ(r["TRF:DESCRIPCION"].str(), "");
  EXPECT_EQ(r["TRF:PLAZO"].integer(), 0);
  EXPECT_EQ(r["TRF:AMORTIZACION"].integer(), 7);
}

TEST_F(SqlCursorTest, ARowReadBySqlCanBeChangedAndWrittenBack) {
  ASSERT_TRUE(addTransaction("01", "T1", "Leída"));
  SqlCursor cursor;
  ASSERT_TRUE(cursor.open("SELECT * FROM TRF WHERE TRF.COMPANIA = '01'"));
  Record& r = buffer("TRF");
  ASSERT_TRUE(cursor.next(r));
  // The update finds its row through the position that reading left in the record, so the cursor
  // has to record it just as a fetch does.
  r["TRF:DESCRIPCION"] = "Escrita";
  ASSERT_TRUE(store::update(r));
  EXPECT_EQ(test::countRows("SELECT COUNT(*) FROM TRF WHERE DESCRIPCION = 'Escrita'"), 1);
}

TEST_F(SqlCursorTest, LiteralsWithColonsQuotesAndBackslashesArePassedAsWritten) {
  // In C++ source "\\d" is one backslash and a d. The colon matters because SOCI marks bound
  // parameters with one, so ":b" inside a literal must not be taken for a parameter.
  ASSERT_TRUE(addTransaction("01", "T1", "a:b 'c' \\d"));
  SqlCursor cursor;
  ASSERT_TRUE(cursor.open("SELECT * FROM TRF WHERE TRF.DESCRIPCION = 'a:b ''c'' \\d'"));
  Record& r = buffer("TRF");
  ASSERT_TRUE(cursor.next(r));
  EXPECT_EQ(r["TRF:TRANSACCION"].str(), "T1");
}

TEST_F(SqlCursorTest, ARefusedStatementReturnsTheDatabasesMessage) {
  SqlCursor cursor;
  DataStatus st = cursor.open("SELECT * FROM TRFI WHERE TRFI.NOEXISTE = '1'");
  EXPECT_EQ(st.code, DataStatus::Refused);
  // PostgreSQL folds unquoted names to lower case, so its message spells the column differently
  // from the statement.
  EXPECT_NE(st.message.find(testing::onPostgres() ? "noexiste" : "NOEXISTE"), std::string::npos) << st.message;
  // After a failed open the cursor holds no rows, and next answers as it does at the end of a
  // result.
  EXPECT_EQ(cursor.next(buffer("TRFI")).code, DataStatus::NotFound);
}

TEST_F(SqlCursorTest, QueryReturnsRowsAsTextWithColumnNames) {
  ASSERT_TRUE(addTransaction("01", "T1", "Uno", 30));
  Database::Rows rows;
  ASSERT_TRUE(Database::query("SELECT TRANSACCION, PLAZO FROM TRF", rows));
  ASSERT_EQ(rows.columns.size(), 2u);
  EXPECT_TRUE(sameTextNoCase(rows.columns[0], "TRANSACCION"));
  EXPECT_EQ(rows.rows, (std::vector<std::vector<std::string>>{{"T1", "30"}}));
  EXPECT_EQ(Database::execute("DELETE FROM NOEXISTE").code, DataStatus::Refused);
}

}  // namespace
}  // namespace kopa
