// Rows the data module numbers, saved by two sessions at once: they take turns on the number, so
// both save with numbers of their own; a save that meets another user's row on its own key is
// still refused.
#include "data_fixture.h"

#include <barrier>
#include <chrono>
#include <set>
#include <thread>

namespace kopa {
namespace {

using test::countRows;

class AutoNumbersTest : public testing::DatabaseTest {
protected:
  // Two sessions save `rows` at once while this one holds the table: both are waiting when the
  // table is let go (on PostgreSQL one at its insert, the other for its turn on the number;
  // SQLite lets one writer in at a time, so there they only run together).
  std::vector<DataStatus> saveAtOnce(std::vector<Record>& rows) {
    const std::string& table = rows.front().table().sqlName;
    bool pg = Database::isPostgres();
    EXPECT_TRUE(Database::execute(pg ? "BEGIN" : "BEGIN IMMEDIATE"));
    if (pg) {
      EXPECT_TRUE(Database::execute("LOCK TABLE " + table + " IN SHARE MODE"));
    }
    std::barrier started(static_cast<std::ptrdiff_t>(rows.size() + 1));
    std::vector<DataStatus> saved(rows.size());
    std::vector<std::thread> sessions;
    for (size_t i = 0; i < rows.size(); ++i)
      sessions.emplace_back([&, i] {
        started.arrive_and_wait();
        saved[i] = store::insert(rows[i]);
      });
    started.arrive_and_wait();
    if (pg) waitUntilWaiting(table, rows.size());
    EXPECT_TRUE(Database::execute("COMMIT"));
    for (auto& s : sessions) s.join();
    return saved;
  }
  // Until `n` sessions wait: for the table this one holds, or for their turn on the number.
  static void waitUntilWaiting(const std::string& table, size_t n) {
    const std::string waiting = "SELECT COUNT(*) FROM pg_locks WHERE NOT granted AND (relation = '" + table +
                                "'::regclass OR (locktype = 'advisory' AND classid::bigint = (hashtext(current_schema()) & 2147483647)))";
    for (int i = 0; i < 60'000 && countRows(waiting) < static_cast<int>(n); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(countRows(waiting), static_cast<int>(n));
  }
};

struct NumberedTable {
  const char* table;
  const char* numberField;
  const char* parentSql;
  void (*fill)(Record& row, const char* own);  // `own` sets the row's key apart per session
};

TEST_F(AutoNumbersTest, TwoSessionsThatTakeTheSameNumberAtOnceBothSaveWithNumbersOfTheirOwn) {
  const NumberedTable cases[] = {
      {"BCOA", "BCOA:CNSBCOA", "INSERT INTO BCO (BANCO) VALUES ('01')",
       [](Record& r, const char* own) {
         r["BCOA:BANCO"] = "01";
         r["BCOA:BANCO_REF"] = own;
       }},
      // The number completes the key: both rows are of one movement.
      {"MVTR", "MVTR:NUMERO", "INSERT INTO MVT (COMPANIA, CONSECUTIVO) VALUES ('01', 'M1')",
       [](Record& r, const char* own) {
         r["MVTR:COMPANIA"] = "01";
         r["MVTR:CNSMVT"] = "M1";
         r["MVTR:CNS"] = own;
       }},
  };
  for (const NumberedTable& c : cases) {
    SCOPED_TRACE(c.table);
    testing::emptyAllTables();
    ASSERT_TRUE(Database::execute(c.parentSql));
    std::vector<Record> rows;
    for (const char* own : {"A", "B"}) {
      rows.emplace_back(Catalog::instance().table(c.table));
      c.fill(rows.back(), own);
    }
    std::vector<DataStatus> saved = saveAtOnce(rows);
    for (const DataStatus& st : saved) EXPECT_TRUE(st) << st.message;
    std::set<int64_t> numbers{rows[0][c.numberField].integer(), rows[1][c.numberField].integer()};
    EXPECT_EQ(numbers, (std::set<int64_t>{1, 2}));
    EXPECT_EQ(countRows(std::string("SELECT COUNT(*) FROM ") + c.table), 2);
  }
}

TEST_F(AutoNumbersTest, TwoSessionsSavingTheSameKeyAtOnceOneIsRefusedForTheKeyAndKeepsNoNumber) {
  ASSERT_TRUE(Database::execute("INSERT INTO BCO (BANCO) VALUES ('01')"));
  std::vector<Record> rows;
  for (const char* code : {"ACH-A", "ACH-B"}) {
    rows.emplace_back(Catalog::instance().table("BCOA"));
    rows.back()["BCOA:BANCO"] = "01";
    rows.back()["BCOA:BANCO_REF"] = "02";
    rows.back()["BCOA:CDGACH"] = code;
  }
  std::vector<DataStatus> saved = saveAtOnce(rows);
  size_t refused = saved[0] ? 1 : 0;
  ASSERT_TRUE(saved[1 - refused]) << saved[1 - refused].message;
  EXPECT_EQ(saved[refused].code, DataStatus::DuplicateKey);
  EXPECT_EQ(saved[refused].message, "Ya existe un registro con la misma llave en Códigos ACH de Bancos (BCOA:BCOALLAVE)");
  EXPECT_EQ(rows[refused]["BCOA:CNSBCOA"].integer(), 0);
  EXPECT_EQ(countRows("SELECT COUNT(*) FROM BCOA"), 1);
}

}  // namespace
}  // namespace kopa
