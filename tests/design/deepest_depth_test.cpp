/*
 * Checks the search for the deepest application whose runoff stays within an allowed percentage.
 * Most tests start a CaseProbe and ask either for the whole table or for single questions, then
 * judge the answers by their outcome. The main parameterized test does not trust the search: it
 * reruns the case in full at and just beyond each depth found. The others fix the choice of the
 * first crossing, columns without figures, limits on the percentage, texts, stop requests and
 * diameters by segment.
 */
#include "design/deepest_depth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/design_texts.h"
#include "full_run.h"
#include "tests/support/model_test_support.h"

namespace sorvane::design {
namespace {

using sorvane::test_support::CustomPairCase;
using sorvane::test_support::PivotCase;
using test_support::FullRunFigure;
using test_support::WithFields;

struct DepthCase {
  std::string name;
  AnalysisCase input;
  double allowedPercent;
};

// The case is taken by value and returned, so this helper and the two below can be wrapped around
// a PivotCase inside an initializer without touching a shared case.
AnalysisCase WithStorage(AnalysisCase c, const char* surfaceIn, const char* residueIn) {
  c.storageOption = kUserConstant;
  c.surfStoreValue = surfaceIn;
  c.residueValue = residueIn;
  return c;
}

AnalysisCase WithSoil(AnalysisCase c, const char* ks, const char* thetaI) {
  c.ks = ks;
  c.thetaI = thetaI;
  return c;
}

// The pivot as built: spray pads near the pivot, wider sprinklers outwards.
AnalysisCase BySegment(AnalysisCase c) {
  // The flag and the list are set together. The last entry, 60, is the diameter at the end of the
  // lateral, and a later test compares it with a single-diameter case of 60 ft, so the two must
  // change together.
  c.wettedDiameterBySegment = true;
  c.segmentWettedDiameterFt = {"16", "18", "24", "28", "28", "44", "48", "56", "60", "60"};
  return c;
}

void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }

// The questions of the table, with where their answers stand in it.
std::vector<std::pair<DepthQuestion, DeepestDepth>> Entries(const DeepestDepthTable& t) {
  // For each of three k there are two measures for three intake columns and two for Green-Ampt, so
  // 3 x 8 = 24 pairs come back.
  std::vector<std::pair<DepthQuestion, DeepestDepth>> entries;
  for (int k = 0; k < 3; ++k) {
    for (int m = 0; m < 3; ++m) {
      // Row m of the table is the intake column the tab numbers m + 1.
      const DesignColumn column{false, m + 1};
      // The table is indexed by row first and k second, while the question names k first. Swapping
      // them would pair questions with the answers of others.
      entries.push_back({{k, column, RunoffMeasure::kEndOfLateral}, t.endOfLateral[m][k]});
      entries.push_back({{k, column, RunoffMeasure::kFieldAverage}, t.fieldAverage[m][k]});
    }
    entries.push_back(
        {{k, kGreenAmptColumn, RunoffMeasure::kEndOfLateral}, t.greenAmptEndOfLateral[k]});
    entries.push_back(
        {{k, kGreenAmptColumn, RunoffMeasure::kFieldAverage}, t.greenAmptFieldAverage[k]});
  }
  return entries;
}

// Names the question in the failure trace, since one test body goes through all 24 of them.
std::string Describe(const DepthQuestion& q) {
  return std::string(q.measure == RunoffMeasure::kEndOfLateral ? "end of lateral"
                                                               : "field average") +
         " k=" + std::to_string(q.k) +
         (q.column.greenAmpt ? " Green-Ampt" : " m=" + std::to_string(q.column.intakeColumn));
}

class DeepestDepthAgainstFullRuns : public ::testing::TestWithParam<DepthCase> {};

// The definition, checked with full runs of the case at the depth found: that depth meets P,
// 0.002 in deeper does not; at the bounds the bound itself tells.
TEST_P(DeepestDepthAgainstFullRuns, FoundDepthMeetsAndDeeperDoesNot) {
  const DepthCase& c = GetParam();
  const auto probe = CaseProbe::Start(c.input);
  ASSERT_TRUE(probe);
  const auto table = ComputeDeepestDepthTable(*probe, c.allowedPercent);
  ASSERT_TRUE(table);
  const double P = c.allowedPercent;
  int found = 0;
  for (const auto& [question, depth] : Entries(*table)) {
    SCOPED_TRACE(Describe(question));
    // Reruns the typed case with only the depth replaced; the empty optional leaves the diameters
    // as they are, including those by segment.
    auto figureAt = [&](double depthIn) {
      return FullRunFigure(WithFields(c.input, depthIn, std::nullopt), question);
    };
    switch (depth.outcome) {
      // Both sides of the limit are tested: with an answer of 0.373 in, a run at 0.373 must meet P
      // and one at 0.375 must not. The small margin leaves room for the resolution of the search.
      case DepthOutcome::kFound:
        ++found;
        EXPECT_TRUE(MeetsAllowed(figureAt(depth.depthIn), P)) << depth.depthIn;
        EXPECT_FALSE(MeetsAllowed(figureAt(depth.depthIn + 0.002), P)) << depth.depthIn;
        break;
      // The depth is 0 here and not a usable answer. The availability check separates a case that
      // runs off too much from one that has no figure at all.
      case DepthOutcome::kRunsOffAtEveryDepth:
        EXPECT_EQ(depth.depthIn, 0);
        EXPECT_FALSE(MeetsAllowed(figureAt(kShallowestDepthIn), P));
        EXPECT_TRUE(IsAvailable(figureAt(kShallowestDepthIn)));
        break;
      // The search stops at the upper bound, so the depth is that bound and says only that the
      // limit lies deeper.
      case DepthOutcome::kDeeperThanRange:
        EXPECT_EQ(depth.depthIn, kDeepestDepthIn);
        EXPECT_TRUE(MeetsAllowed(figureAt(kDeepestDepthIn), P));
        break;
      case DepthOutcome::kNotAvailable:
        EXPECT_FALSE(IsAvailable(figureAt(kShallowestDepthIn)));
        EXPECT_EQ(DeepestDepthText(depth), "-");
        break;
    }
  }
  EXPECT_GT(found, 0) << "a case that finds no depth checks nothing";
}

// The allowed percentages run from 0 to 50, the two ends of the range that ClampedAllowedPercent
// keeps. Each case must yield at least one found depth, so a new one that answers only with bounds
// would fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeepestDepthAgainstFullRuns,
    ::testing::Values(DepthCase{"WorkedCaseNoRunoff", PivotCase("1300", "800", "1", "40"), 0},
                      DepthCase{"DiametersBySegment",
                                BySegment(PivotCase("1300", "800", "1", "40")), 5},
                      DepthCase{"WorkedCaseFivePercent", PivotCase("1300", "800", "1", "40"), 5},
                      DepthCase{"FamilyPoint1Fifty", PivotCase("1300", "800", "1", "40", 0), 50},
                      DepthCase{"Family3SmallDrops", PivotCase("2600", "1200", "0.5", "2", 6), 2},
                      DepthCase{"Family3Fifty", PivotCase("1300", "800", "1", "40", 6), 50},
                      DepthCase{"StorageHoldsTheExcess",
                                WithStorage(PivotCase("1300", "800", "1", "40"), "0.3", "0.07"), 0},
                      DepthCase{"WetGreenAmptSoil",
                                WithSoil(PivotCase("1000", "600", "1", "30", 4), "2", "0.45"), 10},
                      DepthCase{"CustomPair", CustomPairCase(), 0}),
    [](const auto& info) { return info.param.name; });

// Where a pass can use up the varying deficit, the Green-Ampt field average of this case
// exceeds 10 % from about 4.98 in and meets it again at 5.3 in: the answer is the first crossing,
// and every step shallower than it meets P.
TEST(DeepestDepth, GreenAmptRunoffThatFallsAgainDeeperStopsAtTheFirstCrossing) {
  AnalysisCase input = PivotCase("2091.1", "1349", "2.36", "173.5", 2);
  input.storageOption = kConstantPercent;
  input.surfStoreValue = "3";
  input.residueValue = "23";
  input = WithSoil(input, "7.92", "0.29");
  input.suctionHead = "139";
  input.rootZoneDepth = "1000";
  const auto probe = CaseProbe::Start(input);
  ASSERT_TRUE(probe);
  const DepthQuestion question{0, kGreenAmptColumn, RunoffMeasure::kFieldAverage};
  const double P = 10;
  auto figureAt = [&](double depthIn) {
    return FullRunFigure(WithFields(input, depthIn, std::nullopt), question);
  };
  // Makes sure the case really meets P again at 5.3 in. Without that second stretch the test could
  // not tell the first crossing from a later one.
  ASSERT_TRUE(MeetsAllowed(figureAt(5.3), P));

  const auto depth = SearchDeepestDepths(*probe, {question}, P);
  ASSERT_TRUE(depth);
  ASSERT_EQ(depth->front().outcome, DepthOutcome::kFound);
  // An answer below 5 in belongs to the crossing near 4.98 in; a search that came down from the
  // deep end could stop beyond 5.3 in instead.
  EXPECT_LT(depth->front().depthIn, 5);
  // Goes up from the shallowest depth by the step of the scan, so a stretch above P that is wider
  // than one step cannot hide below the answer.
  for (double d = kShallowestDepthIn; d <= depth->front().depthIn; d += kDepthScanStepIn)
    EXPECT_TRUE(MeetsAllowed(figureAt(d), P)) << d;
  EXPECT_FALSE(MeetsAllowed(figureAt(depth->front().depthIn + 0.001), P));
}

// Rows 0 and 2 stand for intake columns 1 and 3, which have no figures for a custom pair. Row 1
// must still give an outcome for each k, so the gaps do not spread to the pair's own column.
TEST(DeepestDepth, CustomPairComputesOnlyItsOwnColumn) {
  const auto probe = CaseProbe::Start(CustomPairCase());
  ASSERT_TRUE(probe);
  const auto table = ComputeDeepestDepthTable(*probe, 0);
  ASSERT_TRUE(table);
  for (int k = 0; k < 3; ++k) {
    for (int m : {0, 2}) {
      EXPECT_EQ(table->endOfLateral[m][k].outcome, DepthOutcome::kNotAvailable);
      EXPECT_EQ(table->fieldAverage[m][k].outcome, DepthOutcome::kNotAvailable);
      EXPECT_EQ(DeepestDepthText(table->fieldAverage[m][k]), "-");
    }
    EXPECT_NE(table->fieldAverage[1][k].outcome, DepthOutcome::kNotAvailable);
  }
}

// The capacity for k = 0 lies 100 gpm below the typed one, as 800 gives 700, so a typed 100 leaves
// 0 and nothing can be computed there. For k = 1 the capacity is the typed 100 itself, and its
// answer must not be lost with the other.
TEST(DeepestDepth, AtTheSmallestCapacityOfAHundredGpmNothingIsComputed) {
  const auto probe = CaseProbe::Start(PivotCase("1300", "100", "1", "40"));
  ASSERT_TRUE(probe);
  const auto table = ComputeDeepestDepthTable(*probe, 0);
  ASSERT_TRUE(table);
  for (int m = 0; m < 3; ++m)
    EXPECT_EQ(table->endOfLateral[m][0].outcome, DepthOutcome::kNotAvailable);
  EXPECT_EQ(table->greenAmptFieldAverage[0].outcome, DepthOutcome::kNotAvailable);
  EXPECT_NE(table->endOfLateral[1][1].outcome, DepthOutcome::kNotAvailable);
}

// Asks one question twice, with 0 and with 10 percent. Both outcomes must be kFound before the
// depths are compared, because with other outcomes the depth is a bound or a filler.
TEST(DeepestDepth, MoreAllowedRunoffNeverGivesAShallowerDepth) {
  const auto probe = CaseProbe::Start(PivotCase("1300", "800", "1", "40"));
  ASSERT_TRUE(probe);
  const std::vector<DepthQuestion> question{{1, {false, 2}, RunoffMeasure::kEndOfLateral}};
  const auto none = SearchDeepestDepths(*probe, question, 0);
  const auto some = SearchDeepestDepths(*probe, question, 10);
  ASSERT_TRUE(none && some);
  ASSERT_EQ(none->front().outcome, DepthOutcome::kFound);
  ASSERT_EQ(some->front().outcome, DepthOutcome::kFound);
  EXPECT_LT(none->front().depthIn, some->front().depthIn);
  // The worked case runs off 9.5 % at the end of the lateral with 1 in; 10 % allows about that.
  EXPECT_NEAR(some->front().depthIn, 1, 0.1);
}

// NaN is below no bound and above none, so a plain comparison with 0 and 50 would let it through;
// it has to become 0 explicitly. Values inside the range come back unchanged.
TEST(DeepestDepth, AllowedPercentIsKeptWithinZeroToFifty) {
  EXPECT_EQ(ClampedAllowedPercent(-3), 0);
  EXPECT_EQ(ClampedAllowedPercent(80), 50);
  EXPECT_EQ(ClampedAllowedPercent(std::nan("")), 0);
  EXPECT_EQ(ClampedAllowedPercent(12.5), 12.5);
}

TEST(DeepestDepth, TextsOfTheOutcomes) {
  // The first kNotAvailable is the outcome; the second, outside the enum, is the number that fills
  // the depth.
  EXPECT_EQ(DeepestDepthText({DepthOutcome::kNotAvailable, kNotAvailable}), "-");
  EXPECT_EQ(DeepestDepthText({DepthOutcome::kRunsOffAtEveryDepth, 0}), "runs off at every depth");
  EXPECT_EQ(DeepestDepthText({DepthOutcome::kDeeperThanRange, 10}), "more than 10 in");
  EXPECT_EQ(DeepestDepthText({DepthOutcome::kFound, 0.373}), "0.373");
  EXPECT_EQ(DeepestDepthText({DepthOutcome::kFound, 1.2}), "1.200");
}

// The stop is requested before the call, so the result does not depend on timing. An empty
// optional comes back, not a table filled in part.
TEST(DeepestDepth, AStopRequestGivesNoAnswer) {
  const auto probe = CaseProbe::Start(PivotCase("1300", "800", "1", "40"));
  ASSERT_TRUE(probe);
  std::stop_source stop;
  stop.request_stop();
  EXPECT_FALSE(ComputeDeepestDepthTable(*probe, 0, stop.get_token()));
}

// With diameters by segment the end of the lateral is computed with its own diameter: its
// deepest depths are those of the single-diameter case of that diameter.
TEST(DeepestDepthBySegment, TheEndOfTheLateralTakesItsOwnDiameter) {
  const auto bySegment = CaseProbe::Start(BySegment(PivotCase("1300", "800", "1", "40")));
  const auto single = CaseProbe::Start(PivotCase("1300", "800", "1", "60"));
  ASSERT_TRUE(bySegment && single);
  const auto a = ComputeDeepestDepthTable(*bySegment, 5);
  const auto b = ComputeDeepestDepthTable(*single, 5);
  ASSERT_TRUE(a && b);
  // The whole tables are compared exactly, with no tolerance, so the end of the lateral must go
  // through the same numbers in both cases.
  EXPECT_EQ(a->endOfLateral, b->endOfLateral);
  EXPECT_EQ(a->greenAmptEndOfLateral, b->greenAmptEndOfLateral);
  EXPECT_NE(a->fieldAverage, b->fieldAverage);  // the narrower inner segments run off sooner
}

}  // namespace
}  // namespace sorvane::design
