#pragma once
// The benchmarks' database and the rows they own. The database is the benchmarks' own SQLite file
// in the temporary folder, or the one KOPA2_BENCH_DB names (any database setting). Every row a
// benchmark writes belongs to a company of its own ("KOPA2-BENCH..."): no other row is read,
// changed or deleted. In a database the benchmarks do not own, their rows are removed when the
// program ends (KOPA2_BENCH_KEEP=1 keeps them for the next run); their own file keeps its rows.
#include <string>

namespace kopa::bench {

std::string setting();
bool ownFile();  // the benchmarks' own SQLite file

// Opens the database on the calling thread, once.
void openDatabase();

// The company of the benchmarks' own for `use` ("" the browse's million rows, "MEM-10000"...).
std::string company(const std::string& use = "");

// Transaction codes as the filled rows have them: "T0000000", "T0000001"...
std::string code(int i);

// Leaves `rows` transactions in `company` (codes code(0)..code(rows - 1), descriptions in
// another order), filling or refilling them when their count differs.
void fillTransactions(const std::string& company, int rows);

// The module loaded, its procedures registered and a user of the benchmarks' own signed on with
// every right, in `company`.
void signOn(const std::string& company);

// Removes every row of the benchmarks' companies (whatever run left them).
void removeOwnRows();

}  // namespace kopa::bench
