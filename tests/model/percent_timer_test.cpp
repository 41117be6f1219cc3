// The percent timer against hand arithmetic: the depth at 100 % is the capacity times the hours
// at 100 % over the area, the setting of a depth d is 100 times that depth over d.
#include "model/percent_timer.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/model_test_support.h"

namespace sorvane {
namespace {

using test_support::WorkedCase;

// A run of round numbers: 27.777 L/s over 10 ha for T hours gives T mm (27.777 * T / (10 *
// 2.7777)), twice that at 55.554 L/s.
RunInputs RoundRun(double fullTimerHours) {
  RunInputs run;
  run.area = 10;
  run.gpm = {1, 1, 1};
  run.Q = {27.777, 55.554, 13.8885};
  run.fullTimerHours = fullTimerHours;
  return run;
}

TEST(PercentTimer, DepthAtFullSpeedIsCapacityTimesHoursOverArea) {
  struct Row {
    double hours;
    int k;
    double depthMm;
  };
  for (const Row& row :
       {Row{12, 0, 12}, Row{12, 1, 24}, Row{12, 2, 6}, Row{0.5, 0, 0.5}, Row{100, 1, 200}}) {
    EXPECT_NEAR(FullTimerDepthMm(RoundRun(row.hours), row.k), row.depthMm, 1e-9)
        << row.hours << " h, k " << row.k;
  }
}

TEST(PercentTimer, SettingIsHundredTimesTheDepthAtFullSpeedOverTheDepth) {
  struct Row {
    double fullMm;
    double depthMm;
    double percent;  // by hand
    bool canRun;
  };
  for (const Row& row : {Row{12, 24, 50, true}, Row{12, 12, 100, true},
                         Row{12, 19.5, 61.538462, true}, Row{12, 25.4, 47.244094, true},
                         Row{12, 10, 120, false}, Row{8.4728, 6.35, 133.42992, false}}) {
    const double p = TimerPercentForDepth(row.fullMm, row.depthMm);
    EXPECT_NEAR(p, row.percent, 1e-5) << row.fullMm << " / " << row.depthMm;
    EXPECT_EQ(CanRunTimerPercent(p), row.canRun) << row.fullMm << " / " << row.depthMm;
  }
}

TEST(PercentTimer, NothingWithoutTheHoursAtFullSpeedOrAFlow) {
  EXPECT_FALSE(IsAvailable(FullTimerDepthMm(RoundRun(kNotAvailable), 0)));
  EXPECT_FALSE(IsAvailable(FullTimerDepthMm(RoundRun(0), 0)));
  RunInputs dry = RoundRun(12);
  dry.gpm[0] = 0;
  EXPECT_FALSE(IsAvailable(FullTimerDepthMm(dry, 0)));
  EXPECT_FALSE(IsAvailable(TimerPercentForDepth(12, 0)));
  EXPECT_FALSE(IsAvailable(TimerPercentForDepth(kNotAvailable, 12)));
  EXPECT_FALSE(CanRunTimerPercent(kNotAvailable));
  EXPECT_EQ(LowestTimerPercent(RoundRun(kNotAvailable), 0, 20), std::nullopt);
}

// 1300 ft (49.3249 ha), 800 gpm (50.472 L/s), 1 in, 23 h at 100 %: 50.472 * 23 / (49.3249 *
// 2.7777) = 8.4728 mm (0.3336 in) at full speed, so 1 in takes 100 * 8.4728 / 25.4 = 33.36 %;
// 700 gpm 29.19 %, 900 gpm 37.53 %. The hours per revolution at that setting are the hours at
// 100 % over it: 23 / 0.3336 = 68.95 h, the Results tab's figure.
TEST(PercentTimer, TypedDepthOfTheWorkedCase) {
  AnalysisCase input = WorkedCase();
  input.fullTimerHoursPerRevolution = "23";
  const RunInputs run = ReadRunInputs(input);
  EXPECT_DOUBLE_EQ(run.fullTimerHours, 23);
  EXPECT_NEAR(FullTimerDepthMm(run, 1), 8.4728, 5e-5);
  const double byHand[] = {29.19, 33.36, 37.53};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(TypedDepthTimerPercent(run, k), byHand[k], 0.005) << k;
    EXPECT_NEAR(TypedDepthTimerPercent(run, k) * run.T[k], 100 * 23, 1e-9) << k;
  }
}

TEST(PercentTimer, EmptyHoursAreNotGiven) {
  const RunInputs run = ReadRunInputs(WorkedCase());
  EXPECT_FALSE(IsAvailable(run.fullTimerHours));
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(IsAvailable(TypedDepthTimerPercent(run, k)));
}

// Rounded up: at the whole percent above the exact setting the pivot applies less than the
// deepest depth, at the one below more.
TEST(PercentTimer, LowestSettingIsTheExactOneRoundedUp) {
  struct Row {
    double deepestMm;  // at 12 mm per revolution at 100 % (k = 0)
    std::optional<int> percent;
  };
  for (const Row& row :
       {Row{19.5, 62}, Row{24, 50}, Row{12, 100}, Row{12.1, 100}, Row{11.9, std::nullopt},
        Row{0, std::nullopt}, Row{254, 5}, Row{2000, 1}, Row{36, 34}}) {
    EXPECT_EQ(LowestTimerPercent(RoundRun(12), 0, row.deepestMm), row.percent) << row.deepestMm;
  }
}

}  // namespace
}  // namespace sorvane
