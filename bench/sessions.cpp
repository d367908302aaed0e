// Many users at once, each with a session of its own, as a PostgreSQL server serves them: each
// user pages down the transaction browse, types codes into its locator and now and then saves a
// new transaction through its form, for a few seconds. What counts is the total of steps a second
// of all the users (an action on a window is a step), that no step fails and that every saved
// transaction is there afterwards.
#include "bench_database.h"
#include "browse_session.h"

#include <kopa/data/database.h>
#include <kopa/data/globals.h>
#include <kopa/procedures.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

namespace kopa::bench {
namespace {

constexpr int kRows = 1000000;
constexpr auto kRun = std::chrono::seconds(5);

std::string savedCode(int user, int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "S%02d%05d", user, n);
  return buf;
}

int countSaved() {
  Database::Rows r;
  DataStatus st = Database::query("SELECT COUNT(*) FROM TRF WHERE COMPANIA = '" + company() +
                                  "' AND TRANSACCION LIKE 'S%'", r);
  return st && !r.rows.empty() ? std::stoi(r.rows[0][0]) : -1;
}

struct Tally {
  std::atomic<bool> stop{false};
  std::atomic<long> steps{0}, failures{0}, saved{0};
};

// One user until told to stop: five pages down, a code typed into the locator, and every fourth
// time a new transaction saved (its form opened from the browse, two entries typed, OK).
void work(int user, Tally& t) {
  try {
    BrowseSession s;
    std::mt19937 rng(static_cast<unsigned>(user));
    std::uniform_int_distribution<int> pick(0, kRows - 1);
    for (int round = 1; !t.stop; ++round) {
      for (int p = 0; p < 5; ++p) {
        s.ui().scroll("?Browse:1", EventKind::PageDown);
        ++t.steps;
      }
      s.ui().type("?TRF:TRANSACCION", code(pick(rng)));
      ++t.steps;
      if (round % 4) continue;
      // The form opened from the browse, on the browse's own thread, as a clerk opens it.
      std::string c = savedCode(user, round / 4);
      size_t said = s.ui().messages().size();
      s.ui().press("?Insert:3");
      s.ui().type("?TRF:TRANSACCION", c);
      s.ui().type("?TRF:DESCRIPCION", "Guardada " + c);
      s.ui().press("?OK");  // until the browse waits again, or the form says why not
      t.steps += 4;
      bool back = s.ui().top() && s.ui().top()->find("?Browse:1");
      if (back && s.ui().messages().size() == said) ++t.saved;
      else ++t.failures;
      if (!back) return;
    }
  } catch (const std::exception&) {
    ++t.failures;
  }
}

void BM_ConcurrentUsers(benchmark::State& state) {
  fillTransactions(company(), kRows);
  signOn(company());
  Database::execute("DELETE FROM TRF WHERE COMPANIA = '" + company() + "' AND TRANSACCION LIKE 'S%'");
  int users = static_cast<int>(state.range(0));
  Tally t;
  double seconds = 0;
  uint64_t connectsBefore = Database::connectionsMade();
  for (auto _ : state) {
    std::vector<std::thread> threads;
    auto start = std::chrono::steady_clock::now();
    for (int u = 0; u < users; ++u) threads.emplace_back(work, u, std::ref(t));
    std::this_thread::sleep_for(kRun);
    t.stop = true;
    for (auto& th : threads) th.join();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
  }
  int found = countSaved();
  state.counters["steps_per_second"] = static_cast<double>(t.steps) / seconds;
  state.counters["failures"] = static_cast<double>(t.failures);
  state.counters["saved"] = static_cast<double>(t.saved);
  state.counters["rows_lost"] = static_cast<double>(t.saved - found);
  state.counters["connections"] = static_cast<double>(Database::connectionsMade() - connectsBefore);
  Database::execute("DELETE FROM TRF WHERE COMPANIA = '" + company() + "' AND TRANSACCION LIKE 'S%'");
}
BENCHMARK(BM_ConcurrentUsers)->Arg(20)->Arg(50)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kopa::bench
