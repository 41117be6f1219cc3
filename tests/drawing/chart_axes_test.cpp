/*
 * Checks that axis ticks fall on round steps inside a range, and that a range without width or
 * running backwards gets none.
 */
#include "drawing/chart_axes.h"

#include <gtest/gtest.h>

#include <vector>

namespace sorvane::drawing {
namespace {

struct TicksRow {
  double low, high;
  std::vector<double> ticks;
};

class AxisTicksTest : public ::testing::TestWithParam<TicksRow> {};

TEST_P(AxisTicksTest, RoundStepsCoverTheRange) {
  const TicksRow& row = GetParam();
  const std::vector<double> ticks = AxisTicks(row.low, row.high);
  // Stops on a different count, so the loop never indexes past the shorter list.
  ASSERT_EQ(ticks.size(), row.ticks.size());
  for (size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], row.ticks[i], 1e-12) << i;
}

// Ticks stay within the range: from 0.0638 to 3.0363 the first is 0.5, not 0, and the last is 3.
INSTANTIATE_TEST_SUITE_P(Rows, AxisTicksTest,
                         ::testing::Values(TicksRow{0, 3, {0, 0.5, 1, 1.5, 2, 2.5, 3}},
                                           TicksRow{0, 150, {0, 25, 50, 75, 100, 125, 150}},
                                           TicksRow{0.0638, 3.0363, {0.5, 1, 1.5, 2, 2.5, 3}},
                                           TicksRow{0, 100, {0, 20, 40, 60, 80, 100}},
                                           TicksRow{3, 3, {}}, TicksRow{1, 0, {}}));

}  // namespace
}  // namespace sorvane::drawing
