// Paging through a table of 100,000 rows: what a list costs per page, however large the table.
// The database is a fresh SQLite file, or KOPA2_BENCH_DB (any database setting) when it is set.
#include <kopa/data/database.h>
#include <kopa/data/view.h>

#include <benchmark/benchmark.h>
#include <soci/soci.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace kopa {
namespace {

constexpr int Rows = 100000;

const TableDecl& trf() { return Catalog::instance().table("TRF"); }

void fill() {
  static bool done = false;
  if (done) return;
  done = true;
  if (const char* s = std::getenv("KOPA2_BENCH_DB"); s && *s) {
    Database::open(s);
  } else {
    auto path = std::filesystem::temp_directory_path() / "kopa2-bench-view.db";
    std::filesystem::remove(path);
    Database::open("sqlite:" + path.string(), Database::OpenMode::CreateMissing);
  }
  Database::execute("DELETE FROM TRF");
  soci::session& s = Database::session();
  soci::transaction tx(s);
  std::string company, code, description;
  int term = 0;
  soci::statement insert = (s.prepare << "INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) "
                                         "VALUES (:c, :t, :d, :p, 0)",
                            soci::use(company), soci::use(code), soci::use(description), soci::use(term));
  char buf[32];
  for (int i = 0; i < Rows; ++i) {
    company = i % 10 == 0 ? "02" : "01";
    std::snprintf(buf, sizeof buf, "T%06d", i);
    code = buf;
    std::snprintf(buf, sizeof buf, "Descripcion %05d", (i * 7919) % Rows);
    description = buf;
    term = i % 90;
    insert.execute(true);
  }
  tx.commit();
}

View companyView(bool byDescription) {
  View v(trf());
  v.setOrder(byDescription ? trf().key("TRF:TRFLLAVE1") : nullptr);
  v.addRange(trf().fieldIndex("TRF:COMPANIA"), [] { return std::string("01"); });
  return v;
}

// One page after another, from the first row to the last.
void BM_PageThroughTable(benchmark::State& state) {
  fill();
  View v = companyView(state.range(1) != 0);
  size_t page = static_cast<size_t>(state.range(0));
  size_t rows = 0;
  for (auto _ : state) {
    std::vector<Record> out;
    DataStatus st = v.first(page, out);
    while (st) {
      rows += out.size();
      Record last = out.back();
      st = v.after(last, page, out);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(rows));
}
BENCHMARK(BM_PageThroughTable)->Args({25, 0})->Args({25, 1})->Args({200, 1})->Unit(benchmark::kMillisecond);

// One page from the middle of the table, as a locator's seek gives it.
void BM_SeekOnePage(benchmark::State& state) {
  fill();
  View v = companyView(true);
  Record from(trf());
  from["TRF:COMPANIA"] = "01";
  int n = 0;
  for (auto _ : state) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "Descripcion %05d", (n++ * 37) % Rows);
    from["TRF:DESCRIPCION"] = buf;
    std::vector<Record> out;
    benchmark::DoNotOptimize(v.atOrAfter(from, 25, out));
  }
}
BENCHMARK(BM_SeekOnePage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kopa
