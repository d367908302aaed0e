// The transaction browse on the desktop display (offscreen), as a clerk uses it: opened until
// its first page is on screen, then ten codes typed into its locator key by key, each until its
// row is highlighted on screen; over 1,000, 1,000,000 and 10,000,000 transactions of one
// company. The time of the eleven steps is the benchmark's; what a longer list costs more is
// what the display's path grows with the list.
#include "bench_database.h"

#include <kopa/data/globals.h>
#include <kopa/desktop/desktop_driver.h>
#include <kopa/procedures.h>

#include <benchmark/benchmark.h>

#include <QTreeWidget>

#include <random>

namespace kopa::bench {
namespace {

std::string companyOf(int rows) { return rows == 1000000 ? company() : company("D" + std::to_string(rows)); }

std::string highlighted(desktop::DesktopDriver& driver) {
  auto* list = qobject_cast<QTreeWidget*>(driver.widget("?Browse:1"));
  return list && list->currentItem() ? list->currentItem()->text(0).toStdString() : std::string();
}

void BM_DesktopOpenAndTenLocates(benchmark::State& state) {
  int rows = static_cast<int>(state.range(0));
  std::string own = companyOf(rows);
  fillTransactions(own, rows);
  signOn(own);
  desktop::DesktopDriver driver;
  driver.settleOnDrawing(true);  // each step until it is on screen, as the clerk sees it
  std::mt19937 rng(17);
  std::uniform_int_distribution<int> pick(0, rows - 1);
  for (auto _ : state) {
    driver.start([] {
      GLOBALREQUEST() = 0;
      callProcedure("KOPA2:BRWTRF");
    });
    for (int i = 0; i < 10; ++i) {
      std::string wanted = code(pick(rng));
      driver.type("?TRF:TRANSACCION", wanted);
      if (highlighted(driver) != wanted) state.SkipWithError("the locator missed its row");
    }
    state.PauseTiming();
    driver.settleOnDrawing(false);
    driver.close();
    driver.settleOnDrawing(true);
    state.ResumeTiming();
  }
  signOn(company());
}
BENCHMARK(BM_DesktopOpenAndTenLocates)->Arg(1000)->Arg(1000000)->Arg(10000000)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kopa::bench
