/*
 * Makes three jobs wait for each other, which only works while three threads run at once.
 */
#include "engine/core/ThreadPool.h"

#include <gtest/gtest.h>

#include <latch>

#include "support/LogWatch.h"

namespace moonleaf {
namespace {

TEST(ThreadPool, RunsJobsSideBySideAndSurvivesExceptions) {
  test::ExpectError("job failed");
  std::latch meeting(3);
  ThreadPool pool(3);
  pool.Queue([] { throw std::runtime_error("job failed"); });
  // If the exception had ended its thread, two jobs would wait here for the third forever.
  for (int i = 0; i < 3; ++i) pool.Queue([&] { meeting.arrive_and_wait(); });
  pool.WaitUntilIdle();
  EXPECT_TRUE(meeting.try_wait());
}

}  // namespace
}  // namespace moonleaf
