/*
 * Checks the grid of depths and wetted diameters behind the design map and the runoff percentages
 * computed on it. The grid comes from a case's run inputs and is passed with a CaseProbe and a
 * column to ComputeDesignMap, whose result is indexed by diameter first and depth second. Sampled
 * points are compared with full runs of the changed case, and further tests cover the number of
 * threads and a stop request.
 */
#include "design/design_map.h"

#include <gtest/gtest.h>

#include <cmath>

#include "full_run.h"
#include "tests/support/model_test_support.h"

namespace sorvane::design {
namespace {

using sorvane::test_support::PivotCase;
using test_support::FullRun;
using test_support::FullRunFieldAverage;
using test_support::SameFigure;
using test_support::WithFields;

// The ends must be exact, while inner points may be off by 0.00006, enough for rounding to four
// decimals. From 0.05 to 3, for instance, the step is 2.95 / 40 = 0.07375, which needs a fifth
// decimal.
void ExpectEvenlySpaced(const std::vector<double>& values, double low, double high) {
  ASSERT_EQ(values.size(), static_cast<size_t>(kMapPoints));
  EXPECT_EQ(values.front(), low);
  EXPECT_EQ(values.back(), high);
  const double step = (high - low) / (kMapPoints - 1);
  for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], low + step * i, 0.00006);
}

TEST(DesignMapGrid, SpansTheUsualRangesAtLeast41PointsEach) {
  const MapGrid grid = DesignMapGrid(ReadRunInputs(PivotCase("1300", "800", "1", "40")));
  ExpectEvenlySpaced(grid.depthIn, 0.1, 3);
  ExpectEvenlySpaced(grid.wettedDiameterFt, 1, 150);
}

// Each case pushes one end of one range outwards: a depth of 3.5 beyond 3, a diameter of 200
// beyond 150 and a depth of 0.05 below 0.1. The opposite end must stay where it was.
TEST(DesignMapGrid, WidensToHoldTheCasesOwnDesign) {
  ExpectEvenlySpaced(DesignMapGrid(ReadRunInputs(PivotCase("1300", "800", "3.5", "40"))).depthIn,
                     0.1, 3.5);
  ExpectEvenlySpaced(
      DesignMapGrid(ReadRunInputs(PivotCase("1300", "800", "1", "200"))).wettedDiameterFt, 1, 200);
  ExpectEvenlySpaced(DesignMapGrid(ReadRunInputs(PivotCase("1300", "800", "0.05", "40"))).depthIn,
                     0.05, 3);
}

// With 40 steps the second depth is 0.1 + 2.9 / 40 = 0.1725 and the second diameter 1 + 149 / 40 =
// 4.725. Binary noise from the division would show here as a long text.
TEST(DesignMapGrid, PointsHaveShortFieldTexts) {
  const MapGrid grid = DesignMapGrid(ReadRunInputs(PivotCase("1300", "800", "1", "40")));
  EXPECT_EQ(ExactNumberText(grid.depthIn[1]), "0.1725");
  EXPECT_EQ(ExactNumberText(grid.wettedDiameterFt[1]), "4.725");
}

struct MapCase {
  const char* name;
  AnalysisCase input;
  DesignColumn column;
};
void PrintTo(const MapCase& c, std::ostream* os) { *os << c.name; }

class DesignMapAgainstFullRuns : public ::testing::TestWithParam<MapCase> {};

// Points spread over the map, corners included: the figure a full run of the case gives with
// the point's texts in the depth and diameter fields.
TEST_P(DesignMapAgainstFullRuns, PointsEqualFullRuns) {
  const MapCase& c = GetParam();
  const auto probe = CaseProbe::Start(c.input);
  ASSERT_TRUE(probe);
  const MapGrid grid = DesignMapGrid(ReadRunInputs(c.input));
  const auto map = ComputeDesignMap(*probe, c.column, grid, 4);
  ASSERT_TRUE(map);
  ASSERT_EQ(map->percent.size(), grid.wettedDiameterFt.size());
  int available = 0;
  // Eight diameters and six depths give 48 full runs in place of one for each point. Index 40 is
  // the last of the 41 points, so these lists depend on the size of the grid.
  for (size_t d : {0, 3, 7, 14, 20, 27, 34, 40}) {
    for (size_t a : {0, 6, 13, 20, 33, 40}) {
      const AnalysisCase changed = WithFields(c.input, grid.depthIn[a], grid.wettedDiameterFt[d]);
      // The map has no index for capacity, so the full run is read at the typed capacity only.
      const double expected =
          FullRunFieldAverage(changed, FullRun(changed), kTypedCapacity, c.column);
      EXPECT_PRED2(SameFigure, map->percent[d][a], expected)
          << "depth " << grid.depthIn[a] << " diameter " << grid.wettedDiameterFt[d];
      if (IsAvailable(expected)) ++available;
    }
  }
  // If no sampled point had a figure, the comparisons would prove little, so at least one must be
  // available.
  EXPECT_GT(available, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignMapAgainstFullRuns,
    ::testing::Values(
        MapCase{"WorkedCaseSelectedFamily", PivotCase("1300", "800", "1", "40"), {false, 2}},
        MapCase{"WorkedCaseFamilyBelow", PivotCase("1300", "800", "1", "40"), {false, 1}},
        MapCase{"WorkedCaseGreenAmpt", PivotCase("1300", "800", "1", "40"), kGreenAmptColumn},
        MapCase{"DeepAndWide", PivotCase("2000", "1500", "4", "180", 6), {false, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// Splitting the work must not change a figure or put it in the wrong place. A smaller grid is
// asked for, and its points are all compared between one thread and eight.
TEST(DesignMap, OneThreadAndManyGiveTheSameMap) {
  const AnalysisCase input = PivotCase("1300", "800", "1", "40");
  const auto probe = CaseProbe::Start(input);
  ASSERT_TRUE(probe);
  const MapGrid grid = DesignMapGrid(ReadRunInputs(input), 9);
  const auto one = ComputeDesignMap(*probe, {false, 2}, grid, 1);
  const auto many = ComputeDesignMap(*probe, {false, 2}, grid, 8);
  ASSERT_TRUE(one && many);
  for (size_t d = 0; d < grid.wettedDiameterFt.size(); ++d)
    for (size_t a = 0; a < grid.depthIn.size(); ++a)
      EXPECT_PRED2(SameFigure, one->percent[d][a], many->percent[d][a]);
}

// The token is already stopped when the work begins, so the empty result is certain whatever the
// four threads do.
TEST(DesignMap, AStopRequestGivesNoMap) {
  const AnalysisCase input = PivotCase("1300", "800", "1", "40");
  const auto probe = CaseProbe::Start(input);
  ASSERT_TRUE(probe);
  std::stop_source stop;
  stop.request_stop();
  EXPECT_FALSE(ComputeDesignMap(*probe, {false, 2}, DesignMapGrid(ReadRunInputs(input)), 4,
                                stop.get_token()));
}

}  // namespace
}  // namespace sorvane::design
