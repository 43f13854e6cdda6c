// What a benchmark needs: a place in the list, a stopwatch and a count of allocations.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace moonleaf::bench {

// Defining one of these adds `moonleaf-bench NAME [N]`. The last line that `run` prints is the
// figure, as name=value.
struct Benchmark {
  Benchmark(std::string_view name, int defaultCount, void (*run)(int count));
};

// Calls of operator new since the process began.
std::int64_t Allocations();

template <class Work>
double Microseconds(Work&& work) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

}  // namespace moonleaf::bench
