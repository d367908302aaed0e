// The benchmarks, then the removal of the rows they made where the database is not their own.
#include "bench_database.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const char* keep = std::getenv("KOPA2_BENCH_KEEP");
  if (!kopa::bench::ownFile() && !(keep && *keep == '1')) kopa::bench::removeOwnRows();
  return 0;
}
