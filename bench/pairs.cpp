/*
 * Reduces the measured pairs to medians for the benchmark's counters, and reads the process's
 * resident memory.
 */
#include "pairs.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace kopa::bench {

namespace {
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
  std::nth_element(v.begin(), mid, v.end());
  if (v.size() % 2) return *mid;
  // nth_element leaves nothing larger before mid, so the largest there is the lower middle value:
  // 4, 1, 3, 2 gives (3 + 2) / 2 = 2.5.
  return (*mid + *std::max_element(v.begin(), mid)) / 2;
}
}  // namespace

void Pairs::report(benchmark::State& state) const {
  std::vector<double> ratios, floors, projects;
  for (const Pair& p : pairs_) {
    // A floor time of zero cannot divide; the pair is left out of all three medians and the count.
    if (p.floor <= 0) continue;
    ratios.push_back(p.project / p.floor);
    floors.push_back(p.floor);
    projects.push_back(p.project);
  }
  state.counters["vs_floor"] = median(ratios);
  state.counters["floor_us"] = median(floors) * 1e6;
  state.counters["project_us"] = median(projects) * 1e6;
  state.counters["pairs"] = static_cast<double>(ratios.size());
}

double residentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

}  // namespace kopa::bench
