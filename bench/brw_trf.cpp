// The transaction browse over 1,000,000 transactions of one company, driven as a user drives it
// through the scripted display: opened until its first page shows, moved down 100 pages, a code
// typed into its locator until its row is highlighted, and opened on a new procedure thread as
// the launcher opens it. Each operation is paired with the floor's operation for the same rows
// (bench/floor.h) and reported as the median of their ratios, "vs_floor".
#include "bench_database.h"
#include "browse_session.h"
#include "floor.h"
#include "pairs.h"

#include <kopa/data/globals.h>
#include <kopa/procedures.h>

#include <benchmark/benchmark.h>

#include <random>

namespace kopa::bench {
namespace {

constexpr int kRows = 1000000;
constexpr int kPagesPerRun = 100;

void prepare() {
  fillTransactions(company(), kRows);
  signOn(company());
}

Floor& floor() {
  static std::unique_ptr<Floor> f = Floor::open(setting(), browsePageRows(), browseLineRows());
  return *f;
}

// A second connection of the floor's, as a pool would keep it for the next window.
Floor& pooledFloor() {
  static std::unique_ptr<Floor> f = Floor::open(setting(), browsePageRows(), browseLineRows());
  return *f;
}

// What a benchmark of the browse tells besides the pairs: the rows the list holds, the rows it
// read and the statements it sent per operation, the process's memory.
struct BrowseCounts {
  uint64_t rowsRead = 0, statements = 0;
  void start(BrowseSession& s) {
    rowsRead = s.transactions().rowsRead();
    statements = s.statements();
  }
};

void report(benchmark::State& state, const Pairs& pairs, BrowseSession& s, const BrowseCounts& before, int64_t ops) {
  pairs.report(state);
  double n = static_cast<double>(std::max<int64_t>(ops, 1));
  state.counters["rows_held"] = static_cast<double>(s.transactions().rows());
  state.counters["rows_read_per_op"] = static_cast<double>(s.transactions().rowsRead() - before.rowsRead) / n;
  state.counters["statements_per_op"] = static_cast<double>(s.statements() - before.statements) / n;
  state.counters["rss_mb"] = residentMegabytes();
}

// The floor alone: one page by key from a random code.
void BM_SqlPageByKey(benchmark::State& state) {
  prepare();
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> pick(0, kRows - 1);
  for (auto _ : state) floor().pageAfter(company(), code(pick(rng)));
  state.counters["vs_floor"] = 1;
}
BENCHMARK(BM_SqlPageByKey)->Unit(benchmark::kMicrosecond);

// Closed and opened again on its procedure thread until the first page shows; the floor reads
// the first page and the lines of its first row.
void BM_OpenBrowseUntilFirstPage(benchmark::State& state) {
  prepare();
  BrowseSession s;
  Pairs pairs;
  BrowseCounts before;
  before.start(s);
  uint64_t read = 0;
  int64_t ops = 0;
  for (auto _ : state) {
    double p = pairs.measure([] { floor().firstPage(company()); },
                             [&] { s.ui().close(); });  // the browse closes and opens again
    state.SetIterationTime(p);
    read += s.transactions().rowsRead();  // each window's list counts its own
    ++ops;
  }
  report(state, pairs, s, before, ops);
  state.counters["rows_read_per_op"] = static_cast<double>(read) / static_cast<double>(ops);
}
BENCHMARK(BM_OpenBrowseUntilFirstPage)->UseManualTime()->Unit(benchmark::kMicrosecond);

// 100 page downs from where the last run left the list; each page paired with the floor's read
// of the same rows (the page after the last row shown).
void BM_MoveDownHundredPages(benchmark::State& state) {
  prepare();
  BrowseSession s;
  Pairs pairs;
  BrowseCounts before;
  before.start(s);
  int64_t pages = 0;
  for (auto _ : state) {
    // Near the end of the list the pages would be short: back to the top, untimed and uncounted.
    int margin = 2 * kPagesPerRun * static_cast<int>(browsePageRows());
    if (s.lastCode() > code(kRows - margin)) {
      state.PauseTiming();
      BrowseCounts top;
      top.start(s);
      s.ui().scroll("?Browse:1", EventKind::ScrollTop);
      BrowseCounts after;
      after.start(s);
      before.rowsRead += after.rowsRead - top.rowsRead;
      before.statements += after.statements - top.statements;
      state.ResumeTiming();
    }
    double seconds = 0;
    for (int p = 0; p < kPagesPerRun; ++p) {
      std::string last = s.lastCode();
      seconds += pairs.measure([&] { floor().pageAfter(company(), last); },
                               [&] { s.ui().scroll("?Browse:1", EventKind::PageDown); });
    }
    state.SetIterationTime(seconds);
    pages += kPagesPerRun;
  }
  report(state, pairs, s, before, pages);
  state.SetItemsProcessed(pages);
}
BENCHMARK(BM_MoveDownHundredPages)->UseManualTime()->Unit(benchmark::kMillisecond);

// A random code typed into the locator until its row is highlighted; the floor reads the page
// at or after the code.
void BM_LocateCode(benchmark::State& state) {
  prepare();
  BrowseSession s;
  Pairs pairs;
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> pick(0, kRows - 1);
  BrowseCounts before;
  before.start(s);
  int64_t ops = 0;
  for (auto _ : state) {
    std::string wanted = code(pick(rng));
    double p = pairs.measure([&] { floor().pageAtOrAfter(company(), wanted); },
                             [&] { s.ui().type("?TRF:TRANSACCION", wanted); });
    state.SetIterationTime(p);
    ++ops;
    if (s.currentCode() != wanted) state.SkipWithError("the locator missed its row");
  }
  report(state, pairs, s, before, ops);
}
BENCHMARK(BM_LocateCode)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A window opened on a new procedure thread, as the launcher opens one, until its first page
// shows; the floor reads the first page on a connection its pool kept, as the program's window
// takes the session an ended thread left.
void BM_ColdOpenOnNewThread(benchmark::State& state) {
  prepare();
  Pairs pairs;
  for (auto _ : state) {
    ScriptedDisplay ui;
    double p = pairs.measure([&] { pooledFloor().firstPage(company()); },
                             [&] {
                               ui.start([] {
                                 GLOBALREQUEST() = 0;
                                 callProcedure("KOPA2:BRWTRF");
                               });
                             });
    state.SetIterationTime(p);
    state.PauseTiming();
    ui.close();
    ui.waitFinished();
    state.ResumeTiming();
  }
  pairs.report(state);
}
BENCHMARK(BM_ColdOpenOnNewThread)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A key the window does not answer: what an action costs that reads nothing, the hand-off to the
// procedure thread and back (both sleep while they wait).
void BM_ActionHandOff(benchmark::State& state) {
  prepare();
  BrowseSession s;
  for (auto _ : state) s.ui().key(1234, "?Browse:1");
}
BENCHMARK(BM_ActionHandOff)->Unit(benchmark::kMicrosecond);

// The process's memory after the browse went over a list of N rows: 200 pages down, 50 codes
// located, the end of the list and back to the top; and what the process grew by meanwhile (the
// rows were made before). Both stay the same however long the list.
void BM_MemoryByRows(benchmark::State& state) {
  int rows = static_cast<int>(state.range(0));
  std::string own = rows == kRows ? company() : company("M" + std::to_string(rows));
  fillTransactions(own, rows);
  signOn(own);
  std::mt19937 rng(13);
  std::uniform_int_distribution<int> pick(0, rows - 1);
  size_t held = 0;
  double before = residentMegabytes();
  for (auto _ : state) {
    BrowseSession s;
    for (int p = 0; p < 200; ++p) s.ui().scroll("?Browse:1", EventKind::PageDown);
    for (int l = 0; l < 50; ++l) s.ui().type("?TRF:TRANSACCION", code(pick(rng)));
    s.ui().scroll("?Browse:1", EventKind::ScrollBottom);
    s.ui().scroll("?Browse:1", EventKind::ScrollTop);
    held = s.transactions().rows();
  }
  state.counters["rows_held"] = static_cast<double>(held);
  state.counters["rss_mb"] = residentMegabytes();
  state.counters["rss_growth_mb"] = residentMegabytes() - before;
  signOn(company());
}
BENCHMARK(BM_MemoryByRows)->Arg(10000)->Arg(100000)->Arg(1000000)->Arg(5000000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kopa::bench
