// A form's save: the transaction form opened to insert, its code and description typed, then OK
// pressed until the form has written the record and closed. The floor writes the same record
// with one prepared insert committed on its own.
#include "bench_database.h"
#include "browse_session.h"
#include "floor.h"
#include "pairs.h"

#include <kopa/data/globals.h>
#include <kopa/procedures.h>
#include <kopa/rt/scripted_display.h>

#include <benchmark/benchmark.h>

namespace kopa::bench {
namespace {

void BM_FormSave(benchmark::State& state) {
  std::string own = company("SAVE"), floorOwn = company("SAVEFLOOR");
  fillTransactions(own, 0);
  fillTransactions(floorOwn, 0);
  signOn(own);
  auto floor = Floor::open(setting(), 1, 1);
  Pairs pairs;
  int n = 0;
  for (auto _ : state) {
    std::string c = code(n++);
    ScriptedDisplay ui;
    typeNewTransaction(ui, c);
    double p = pairs.measure([&] { floor->insert(floorOwn, c, "Guardada " + c); },
                             [&] {
                               ui.press("?OK");
                               ui.waitFinished();
                             });
    state.SetIterationTime(p);
    if (!ui.finished() || !ui.messages().empty()) state.SkipWithError("the form did not save its record");
  }
  pairs.report(state);
  fillTransactions(own, 0);
  fillTransactions(floorOwn, 0);
  signOn(company());
}
BENCHMARK(BM_FormSave)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kopa::bench
