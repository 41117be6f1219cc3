/*
 * Checks the comparison of sprinkler packages against complete model runs. A single probe started
 * from the case serves the comparison of all packages; the test then repeats each package end as a
 * full run with that wetted diameter typed into the case. Runoff figures must agree exactly, and
 * the deepest depth is tested from both sides of its limit. Separate tests cover the package list
 * and the direction in which runoff changes with diameter.
 */
#include "design/package_comparison.h"

#include <gtest/gtest.h>

#include "design/sprinkler_packages.h"
#include "full_run.h"
#include "tests/support/model_test_support.h"

namespace sorvane::design {
namespace {

using sorvane::test_support::PivotCase;
using test_support::FullRun;
using test_support::FullRunFieldAverage;
using test_support::FullRunFigure;
using test_support::SameFigure;
using test_support::ShownPercent;
using test_support::WithFields;

TEST(SprinklerPackages, TheNineRowsOfTheGuideWithARange) {
  const auto packages = SprinklerPackagesWithRange();
  ASSERT_EQ(packages.size(), 9u);
  EXPECT_EQ(packages.front().name, "High Pressure Impact (Variable Spacing)");
  EXPECT_EQ(packages.front().smallFt, 80);
  EXPECT_EQ(packages.front().largeFt, 110);
  EXPECT_EQ(packages.back().name, "Ultra Low Pressure (LEPA Bubble Mode)");
  EXPECT_EQ(packages.back().smallFt, 1);
  EXPECT_EQ(packages.back().largeFt, 2);
  for (const SprinklerPackage& p : packages) {
    // The constant spacing variant of the first row must stay out of this list.
    EXPECT_NE(p.name, "High Pressure Impact (Constant Spacing)");
    // Strictly less, so the two ends of a package are different diameters.
    EXPECT_LT(p.smallFt, p.largeFt) << p.name;
  }
}

struct PackageCase {
  const char* name;
  AnalysisCase input;
  DesignColumn column;
  double allowedPercent;
};
// GoogleTest finds this overload by argument type and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const PackageCase& c, std::ostream* os) { *os << c.name; }

class PackagesAgainstFullRuns : public ::testing::TestWithParam<PackageCase> {};

TEST_P(PackagesAgainstFullRuns, EveryEntryIsAFullRunAtThatDiameter) {
  const PackageCase& c = GetParam();
  const auto probe = CaseProbe::Start(c.input);
  ASSERT_TRUE(probe);
  const auto rows = ComparePackages(*probe, c.column, c.allowedPercent);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), SprinklerPackagesWithRange().size());
  for (size_t i = 0; i < rows->size(); ++i) {
    const PackageComparison& row = (*rows)[i];
    EXPECT_EQ(row.name, SprinklerPackagesWithRange()[i].name);
    for (const PackageEnd& end : row.ends) {
      SCOPED_TRACE(row.name + " at " + std::to_string(end.wettedDiameterFt));
      // Only the diameter changes; the depth stays as the case has it, which is what the runoff
      // figures below are for.
      const AnalysisCase changed = WithFields(c.input, std::nullopt, end.wettedDiameterFt);
      const AnalysisResults r = FullRun(changed);
      for (int k = 0; k < 3; ++k) {
        // SameFigure rather than plain equality, because a figure that is not available is NaN and
        // NaN never equals itself.
        EXPECT_PRED2(SameFigure, end.fieldAverage[k], FullRunFieldAverage(changed, r, k, c.column));
        EXPECT_PRED2(SameFigure, end.endOfLateral[k], ShownPercent(r, k, 9, c.column));
      }
      // The search is judged on the field average at the typed capacity, so the full runs below
      // must answer the same question.
      const DepthQuestion question{kTypedCapacity, c.column, RunoffMeasure::kFieldAverage};
      const DeepestDepth& depth = end.deepestDepth;
      if (depth.outcome == DepthOutcome::kFound) {
        // The found depth must itself keep to the allowed percent, while 0.002 in more must not: a
        // result of 0.575 in passes only if a run at 0.577 in fails. Passing no diameter keeps the
        // one already set in the changed case.
        EXPECT_TRUE(
            MeetsAllowed(FullRunFigure(WithFields(changed, depth.depthIn, std::nullopt), question),
                         c.allowedPercent));
        EXPECT_FALSE(MeetsAllowed(
            FullRunFigure(WithFields(changed, depth.depthIn + 0.002, std::nullopt), question),
            c.allowedPercent));
      } else {
        // Only the bounds remain: the same answer as a search at that diameter on its own.
        const auto alone =
            SearchDeepestDepths(*probe, {question}, c.allowedPercent, end.wettedDiameterFt);
        ASSERT_TRUE(alone);
        EXPECT_EQ(alone->front(), depth);
      }
    }
  }
}

// In a column such as {false, 2} the first value says it is not Green-Ampt and the second picks
// the intake column.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackagesAgainstFullRuns,
    ::testing::Values(PackageCase{"WorkedCase", PivotCase("1300", "800", "1", "40"), {false, 2}, 0},
                      PackageCase{"WorkedCaseGreenAmpt", PivotCase("1300", "800", "1", "40"),
                                  kGreenAmptColumn, 5},
                      PackageCase{
                          "Family30", PivotCase("1300", "800", "1.5", "40", 6), {false, 3}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PackageComparison, SmallerDropsRunOffMore) {
  const auto probe = CaseProbe::Start(PivotCase("1300", "800", "1", "40"));
  ASSERT_TRUE(probe);
  const auto rows = ComparePackages(*probe, {false, 2}, 0);
  ASSERT_TRUE(rows);
  // The first package spans 80 to 110 ft and the last 1 to 2 ft, so these two ends lie far apart.
  // The strict comparisons below also fail on NaN, so both figures must be available.
  const PackageEnd& impact = rows->front().ends[1];
  const PackageEnd& bubble = rows->back().ends[0];
  EXPECT_LT(impact.fieldAverage[1], bubble.fieldAverage[1]);
  EXPECT_GT(impact.deepestDepth.depthIn, bubble.deepestDepth.depthIn);
}

}  // namespace
}  // namespace sorvane::design
