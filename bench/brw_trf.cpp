// The transaction browse over 1,000,000 transactions of one company, driven as a user drives it
// through the scripted display: opening until the first page shows, moving down 100 pages, and
// typing a code into the locator until its row is highlighted. Each is reported against the bare
// SQL query of one page by key on the same database (counter "vs_sql": how many such queries
// the operation costs), with the rows the browse holds and reads, and the process's memory.
// The database is a fresh SQLite file, or KOPA2_BENCH_DB (any database setting) when it is set.
#include <kopa/cl/browse.h>
#include <kopa/data/database.h>
#include <kopa/data/globals.h>
#include <kopa/procedures.h>
#include <kopa/rt/scripted_display.h>
#include <kopa/waq55.h>
#include <kopa2/module.h>

#include <benchmark/benchmark.h>
#include <soci/soci.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace kopa {
namespace {

constexpr int kRows = 1000000;
constexpr const char* kCompany = "BM";  // a company of its own: other benchmarks fill TRF too
constexpr int kPagesPerRun = 100;
constexpr int kPageRows = 12;  // the transaction list's page: as many rows as its control shows

using Clock = std::chrono::steady_clock;

std::string code(int i) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "T%07d", i);
  return buf;
}

std::string setting() {
  if (const char* s = std::getenv("KOPA2_BENCH_DB"); s && *s) return s;
  return "sqlite:" + (std::filesystem::temp_directory_path() / "kopa2-bench-browse.db").string();
}

int companyRows() {
  Database::Rows r;
  Database::query(std::string("SELECT COUNT(*) FROM TRF WHERE COMPANIA = '") + kCompany + "'", r);
  return r.rows.empty() ? 0 : std::atoi(r.rows[0][0].c_str());
}

// The database with its million rows, the user and the module, ready on the calling thread.
void prepare() {
  if (Database::setting() != setting()) Database::open(setting(), Database::OpenMode::CreateMissing);
  if (companyRows() != kRows) {
    Database::execute(std::string("DELETE FROM TRF WHERE COMPANIA = '") + kCompany + "'");
    soci::session& s = Database::session();
    soci::transaction tx(s);
    constexpr int kBatch = 500;
    for (int i = 0; i < kRows; i += kBatch) {
      std::string sql = "INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) VALUES ";
      for (int k = i; k < i + kBatch && k < kRows; ++k) {
        char row[96];
        std::snprintf(row, sizeof row, "%s('%s', '%s', 'Descripcion %07d', %d, 0)", k > i ? ", " : "", kCompany,
                      code(k).c_str(), (k * 7919) % kRows, k % 90);
        sql += row;
      }
      s << sql;
    }
    tx.commit();
  }
  static bool once = false;
  if (once) return;
  once = true;
  auto ini = std::filesystem::temp_directory_path() / "kopa2-bench.ini";
  setenv("KOPA2_INI", ini.c_str(), 1);
  kopa2::moduleLoad();
  kopa2::registerProcedures();
  // Rights of the procedure itself, as a user's rights are kept.
  waq55::grant("bench", "Kopa2:BrwTRF", true, true, true, true);
  waq::USUARIO().set("bench");
  waq::APLICACION().set("KOPA2");
  glo::CIAUSR().set(kCompany);
}

// The baseline: one page of the list by key, every column, as a page query is written by hand.
double sqlPageSeconds(int samples) {
  soci::session& s = Database::session();
  std::string company = kCompany, from;
  static std::mt19937 rng(7);
  std::uniform_int_distribution<int> pick(0, kRows - 1);
  auto start = Clock::now();
  size_t rows = 0;
  const std::string sql = "SELECT * FROM TRF WHERE COMPANIA = :c AND TRANSACCION > :t "
                          "ORDER BY COMPANIA, TRANSACCION LIMIT " + std::to_string(kPageRows);
  for (int i = 0; i < samples; ++i) {
    from = code(pick(rng));
    soci::rowset<soci::row> rs = (s.prepare << sql, soci::use(company), soci::use(from));
    for (auto it = rs.begin(); it != rs.end(); ++it) ++rows;
  }
  benchmark::DoNotOptimize(rows);
  return std::chrono::duration<double>(Clock::now() - start).count() / samples;
}

double baseline() {
  static double seconds = [] {
    prepare();
    sqlPageSeconds(50);
    return sqlPageSeconds(500);
  }();
  return seconds;
}

double residentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

// The browse opened again and again on one procedure thread, as a menu opens it.
class BrowseSession {
public:
  BrowseSession() {
    ui_.start([this] {
      while (!stop_) {
        GLOBALREQUEST() = 0;
        callProcedure("KOPA2:BRWTRF");
      }
    });
  }
  ~BrowseSession() {
    stop_ = true;
    ui_.close();
    ui_.waitFinished();
  }
  ScriptedDisplay& ui() { return ui_; }
  BrowseClass& transactions() { return dynamic_cast<BrowseClass&>(*ui_.top()->find("?Browse:1")->list); }

private:
  ScriptedDisplay ui_;
  std::atomic<bool> stop_{false};
};

void report(benchmark::State& state, double secondsPerOp, BrowseSession& s, uint64_t readBefore, int64_t ops) {
  if (s.transactions().pageRows != kPageRows) state.SkipWithError("the baseline reads another page size");
  state.counters["vs_sql"] = secondsPerOp / baseline();
  state.counters["rows_held"] = static_cast<double>(s.transactions().rows());
  state.counters["rows_read_per_op"] =
      static_cast<double>(s.transactions().rowsRead() - readBefore) / static_cast<double>(ops);
  state.counters["rss_mb"] = residentMegabytes();
}

void BM_SqlPageByKey(benchmark::State& state) {
  prepare();
  for (auto _ : state) benchmark::DoNotOptimize(sqlPageSeconds(1));
  state.counters["vs_sql"] = 1;
}
BENCHMARK(BM_SqlPageByKey)->Unit(benchmark::kMicrosecond);

void BM_OpenBrowseUntilFirstPage(benchmark::State& state) {
  prepare();
  BrowseSession s;
  double seconds = 0;
  int64_t ops = 0;
  uint64_t read = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    s.ui().close();  // the browse closes and opens again on its first page
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    ++ops;
    read += s.transactions().rowsRead();
  }
  report(state, seconds / static_cast<double>(ops), s, s.transactions().rowsRead(), 1);
  state.counters["rows_read_per_op"] = static_cast<double>(read) / static_cast<double>(ops);
}
BENCHMARK(BM_OpenBrowseUntilFirstPage)->Unit(benchmark::kMillisecond);

void BM_MoveDownHundredPages(benchmark::State& state) {
  prepare();
  BrowseSession s;
  uint64_t before = s.transactions().rowsRead();
  double seconds = 0;
  int64_t pages = 0;
  for (auto _ : state) {
    // Near the end of the list the pages would be short: back to the top, untimed.
    BrowseClass& b = s.transactions();
    int margin = 2 * kPagesPerRun * static_cast<int>(b.pageRows);
    if (b.rows() && b.record(b.rows() - 1)["TRF:TRANSACCION"].clipped() > code(kRows - margin)) {
      state.PauseTiming();
      uint64_t read = b.rowsRead();
      s.ui().scroll("?Browse:1", EventKind::ScrollTop);
      before += b.rowsRead() - read;
      state.ResumeTiming();
    }
    auto start = Clock::now();
    for (int p = 0; p < kPagesPerRun; ++p) s.ui().scroll("?Browse:1", EventKind::PageDown);
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    pages += kPagesPerRun;
  }
  report(state, seconds / static_cast<double>(pages), s, before, pages);
  state.SetItemsProcessed(pages);
}
BENCHMARK(BM_MoveDownHundredPages)->Unit(benchmark::kMillisecond);

void BM_LocateCode(benchmark::State& state) {
  prepare();
  BrowseSession s;
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> pick(0, kRows - 1);
  uint64_t before = s.transactions().rowsRead();
  double seconds = 0;
  int64_t ops = 0;
  for (auto _ : state) {
    std::string wanted = code(pick(rng));
    auto start = Clock::now();
    s.ui().type("?TRF:TRANSACCION", wanted);
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    ++ops;
    BrowseClass& b = s.transactions();
    if (b.cells(static_cast<size_t>(b.current() - 1))[0] != wanted) state.SkipWithError("the locator missed its row");
  }
  report(state, seconds / static_cast<double>(ops), s, before, ops);
}
BENCHMARK(BM_LocateCode)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kopa
