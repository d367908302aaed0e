// The program's start on a database whose schema is current: the database opened as the program
// opens it, with the statements it ran to set the schema up. The floor connects alone.
#include "bench_database.h"
#include "floor.h"
#include "pairs.h"

#include <kopa/data/database.h>

#include <benchmark/benchmark.h>

namespace kopa::bench {
namespace {

void BM_StartUpOnCurrentSchema(benchmark::State& state) {
  openDatabase();
  Pairs pairs;
  int statements = 0;
  for (auto _ : state) {
    double p = pairs.measure([] { Floor::connectOnly(setting()); },
                             [&] {
                               Database::close();
                               Database::open(setting());
                             });
    state.SetIterationTime(p);
    statements = Database::schemaStatements();
  }
  pairs.report(state);
  state.counters["schema_statements"] = statements;
}
BENCHMARK(BM_StartUpOnCurrentSchema)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kopa::bench
