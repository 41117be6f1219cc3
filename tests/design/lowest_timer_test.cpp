// The deepest depths as timer settings, and how the Design tab and its report word them.
#include "design/lowest_timer.h"

#include <gtest/gtest.h>

#include "design/design_texts.h"
#include "tests/support/model_test_support.h"

namespace sorvane::design {
namespace {

// The worked case with 23 h at 100 %: 0.3336 in a revolution at full speed with 800 gpm (k 1).
RunInputs TimedRun(const char* hours = "23") {
  AnalysisCase input = test_support::WorkedCase();
  input.fullTimerHoursPerRevolution = hours;
  return ReadRunInputs(input);
}

TEST(LowestTimer, EachOutcomeOfTheSearch) {
  struct Row {
    DeepestDepth depth;
    TimerSetting setting;  // by hand: 100 * 0.3336 / depth, rounded up
  };
  for (const Row& row : std::initializer_list<Row>{
           {{DepthOutcome::kFound, 0.575}, 59},            // 58.01 %
           {{DepthOutcome::kFound, 0.703}, 48},            // 47.45 %
           {{DepthOutcome::kFound, 0.3336}, 100},          // 99.99 %
           {{DepthOutcome::kFound, 0.253}, std::nullopt},  // 131.8 %: even 100 % is too much
           {{DepthOutcome::kDeeperThanRange, 10}, 4},      // 3.34 % for 10 in, which keeps it
           {{DepthOutcome::kRunsOffAtEveryDepth, 0}, std::nullopt},
           {{DepthOutcome::kNotAvailable, kNotAvailable}, std::nullopt}}) {
    EXPECT_EQ(LowestTimerOf(TimedRun(), 1, row.depth), row.setting) << row.depth.depthIn;
  }
}

TEST(LowestTimer, NoTableWithoutTheHoursAtFullSpeed) {
  EXPECT_FALSE(ComputeLowestTimerTable(TimedRun(""), DeepestDepthTable{}));
  const std::optional<LowestTimerTable> t = ComputeLowestTimerTable(TimedRun(), {});
  ASSERT_TRUE(t);
  EXPECT_NEAR(t->fullTimerDepthIn[1], 0.3336, 5e-5);
  EXPECT_EQ(t->endOfLateral[0][0], std::nullopt);  // nothing was computed
}

TEST(LowestTimer, TextsInEitherUnits) {
  const DeepestDepth found{DepthOutcome::kFound, 0.575};
  EXPECT_EQ(LowestTimerText(62, 0.3336, found), "run at 62 % or faster");
  EXPECT_EQ(LowestTimerText(62, 0.3336, found, UnitSystem::kMetric), "run at 62 % or faster");
  EXPECT_EQ(LowestTimerText(std::nullopt, 0.5512, {DepthOutcome::kFound, 0.4}),
            "at full speed the pivot applies 0.55 in: choose wider sprinklers");
  EXPECT_EQ(LowestTimerText(std::nullopt, 0.5512, {DepthOutcome::kFound, 0.4}, UnitSystem::kMetric),
            "at full speed the pivot applies 14.0 mm: choose wider sprinklers");
  EXPECT_EQ(LowestTimerText(std::nullopt, 0.5512, {DepthOutcome::kRunsOffAtEveryDepth, 0}),
            "at full speed the pivot applies 0.55 in: choose wider sprinklers");
  EXPECT_EQ(LowestTimerText(std::nullopt, 0.5512, {DepthOutcome::kNotAvailable, kNotAvailable}),
            "-");
  EXPECT_EQ(LowestTimerText(std::nullopt, kNotAvailable, found), "-");
}

}  // namespace
}  // namespace sorvane::design
