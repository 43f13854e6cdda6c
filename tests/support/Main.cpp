/*
 * Runs the tests with a listener that hears the engine's log. While a test runs, Check stores each
 * line and fails the test on an error that matches no expectation; at the end, expectations that
 * were not met fail it as well, and both lists are emptied for the next test.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "engine/core/EngineLog.h"
#include "support/LogWatch.h"

namespace moonleaf::test {
namespace {

struct Expectation {
  std::string text;
  bool met = false;
};

std::mutex mutex;
std::vector<Expectation> expectations;
std::vector<std::string> lines;

void Check(LogType type, std::string_view line) {
  const std::scoped_lock lock(mutex);
  lines.emplace_back(line);
  // Lesser types are kept for CountLogged but can't meet an expectation.
  if (type < LogType::Error) return;
  bool expected = false;
  for (Expectation& expectation : expectations) {
    // Goes through the whole list, so one line can meet several expectations.
    if (line.find(expectation.text) != std::string_view::npos) expected = expectation.met = true;
  }
  if (!expected) ADD_FAILURE() << "Logged error: " << line;
}

class LogWatch : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { listener_ = EngineLog::Listen(Check); }

  void OnTestEnd(const testing::TestInfo&) override {
    EngineLog::StopListening(listener_);
    for (const auto& [text, met] : expectations) EXPECT_TRUE(met) << "No error with: " << text;
    expectations.clear();
    lines.clear();
  }

  int listener_ = 0;
};

}  // namespace

void ExpectError(std::string text) {
  const std::scoped_lock lock(mutex);
  expectations.push_back({std::move(text)});
}

int CountLogged(std::string_view text) {
  const std::scoped_lock lock(mutex);
  return static_cast<int>(std::ranges::count_if(
      lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace moonleaf::test

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The list owns the listener. End events go in reverse order, so its failures are in before the
  // default printer reports the test.
  testing::UnitTest::GetInstance()->listeners().Append(new moonleaf::test::LogWatch);
  return RUN_ALL_TESTS();
}
