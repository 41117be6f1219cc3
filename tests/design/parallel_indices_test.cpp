#include "design/parallel_indices.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace sorvane::design {
namespace {

class ForEachIndexThreads : public ::testing::TestWithParam<int> {};

TEST_P(ForEachIndexThreads, RunsEveryIndexExactlyOnce) {
  for (const size_t count : {size_t{0}, size_t{1}, size_t{7}, size_t{1681}}) {
    // One atomic counter per index exposes both a skipped and a repeated index, even when threads
    // overlap.
    std::vector<std::atomic<int>> runs(count);
    EXPECT_TRUE(ForEachIndex(count, GetParam(), {}, [&](size_t i) { ++runs[i]; }));
    for (size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i].load(), 1) << i << " of " << count;
  }
}

// Counts below one must still do all the work, and 5000 threads exceed even the largest index
// count, 1681.
INSTANTIATE_TEST_SUITE_P(Threads, ForEachIndexThreads, ::testing::Values(-1, 0, 1, 3, 16, 5000));

TEST(ForEachIndex, StopsBetweenPointsWhenAsked) {
  std::stop_source stop;
  std::atomic<int> runs = 0, startedAfterStop = 0;
  const bool complete = ForEachIndex(1000, 4, stop.get_token(), [&](size_t) {
    // Counted from the request itself: points that start while the tenth is still asking
    // for the stop are not the pool's to hold back.
    if (stop.stop_requested()) ++startedAfterStop;
    if (++runs == 10) stop.request_stop();
  });
  EXPECT_FALSE(complete);
  EXPECT_LT(runs.load(), 1000);
  // Each of the four threads finishes the point it is on, then takes no other.
  EXPECT_LE(startedAfterStop.load(), 4);
}

TEST(ForEachIndex, AFailingPointIsReportedToTheCaller) {
  EXPECT_THROW(ForEachIndex(100, 4, {},
                            [](size_t i) {
                              if (i == 42) throw std::runtime_error("point 42");
                            }),
               std::runtime_error);
}

}  // namespace
}  // namespace sorvane::design
