#pragma once
// A project operation measured side by side with the floor's operation for the same work: each
// pair runs both, one right after the other, in an order that alternates so that neither always
// finds the other's warm caches. A busy machine slows both of a pair alike; the median of the
// pairs' ratios is what the report gives.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace kopa::bench {

class Pairs {
public:
  // Runs one pair; returns the project operation's seconds.
  template <class Floor, class Project>
  double measure(Floor&& floor, Project&& project) {
    double f = 0, p = 0;
    if (pairs_.size() % 2 == 0) {
      f = seconds(floor);
      p = seconds(project);
    } else {
      p = seconds(project);
      f = seconds(floor);
    }
    pairs_.push_back({f, p});
    return p;
  }

  // Counters: vs_floor (the median of project / floor), floor_us and project_us (medians).
  void report(benchmark::State& state) const;

private:
  template <class Op>
  static double seconds(Op& op) {
    auto start = std::chrono::steady_clock::now();
    op();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  struct Pair {
    double floor, project;
  };
  std::vector<Pair> pairs_;
};

double residentMegabytes();

}  // namespace kopa::bench
