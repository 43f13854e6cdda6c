/*
 * Turns the command line into one benchmark run. Benchmark constructors at namespace scope fill a
 * map before main starts; Run then looks up the name, settles the count and calls the entry.
 * Errors logged during the run raise a counter that decides the exit status. The replaced operator
 * new feeds the count behind Allocations().
 */
#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <map>

#include "Bench.h"
#include "engine/core/EngineLog.h"

namespace moonleaf::bench {
namespace {

struct Entry {
  int defaultCount;
  void (*run)(int count);
};

// A static inside the function is built on first use, so it is ready whichever source file's
// Benchmark is constructed first.
std::map<std::string_view, Entry>& All() {
  static std::map<std::string_view, Entry> all;
  return all;
}

// operator new may run before main, so this has to be zero without waiting for a constructor.
constinit std::atomic<std::int64_t> allocations;

int Usage() {
  fmt::print(stderr, "usage: moonleaf-bench NAME [N]\nNAME is one of:");
  for (const auto& [name, entry] : All()) fmt::print(stderr, " {}", name);
  fmt::print(stderr, "\n");
  return EXIT_FAILURE;
}

int Run(int argc, char** argv) {
  const auto found = argc == 2 || argc == 3 ? All().find(argv[1]) : All().end();
  if (found == All().end()) return Usage();
  // atoi gives 0 for text that is not a number, which the next line rejects along with negative
  // counts.
  const int count = argc == 3 ? std::atoi(argv[2]) : found->second.defaultCount;
  if (count <= 0) return Usage();

  static std::atomic<int> errors;
  EngineLog::Listen([](LogType type, std::string_view text) {
    if (type < LogType::Error) return;
    fmt::print(stderr, "error: {}\n", text);
    ++errors;
  });
  Guarded([&] { found->second.run(count); });
  return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

Benchmark::Benchmark(std::string_view name, int defaultCount, void (*run)(int count)) {
  // The key is a view, so the name must outlive the map, as a string literal does.
  All()[name] = {defaultCount, run};
}

std::int64_t Allocations() { return allocations; }

}  // namespace moonleaf::bench

// The sanitizers bring an operator new of their own.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
[[gnu::noinline]] void* operator new(std::size_t size) {
  moonleaf::bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

int main(int argc, char** argv) { return moonleaf::bench::Run(argc, argv); }
