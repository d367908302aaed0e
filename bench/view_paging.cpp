// Paging through a list of 100,000 rows of one company, in a table where another company has
// rows too: what a list costs per page, however large the table.
#include "bench_database.h"

#include <kopa/data/view.h>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace kopa::bench {
namespace {

constexpr int kRows = 100000;

const TableDecl& trf() { return Catalog::instance().table("TRF"); }

void fill() {
  static bool done = false;
  if (done) return;
  done = true;
  fillTransactions(company("VIEW"), kRows);
  fillTransactions(company("VIEWOTHER"), kRows / 10);
}

View companyView(bool byDescription) {
  View v(trf());
  v.setOrder(byDescription ? trf().key("TRF:TRFLLAVE1") : nullptr);
  v.addRange(trf().fieldIndex("TRF:COMPANIA"), [] { return company("VIEW"); });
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

// One page from the middle of the list, as a locator's seek gives it.
void BM_SeekOnePage(benchmark::State& state) {
  fill();
  View v = companyView(true);
  Record from(trf());
  from["TRF:COMPANIA"] = company("VIEW");
  int n = 0;
  for (auto _ : state) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "Descripcion %07d", (n++ * 37) % kRows);
    from["TRF:DESCRIPCION"] = buf;
    std::vector<Record> out;
    benchmark::DoNotOptimize(v.atOrAfter(from, 25, out));
  }
}
BENCHMARK(BM_SeekOnePage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kopa::bench
