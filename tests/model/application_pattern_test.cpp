#include "model/application_pattern.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/run_inputs.h"
#include "tests/support/model_test_support.h"

namespace sorvane {
namespace {

using test_support::WorkedCase;

// The worked case at 800 gpm: the pattern at the end of the lateral and at location 1.
TEST(ApplicationPattern, PeakRateAndTimeToPeakOfTheWorkedCase) {
  const RunInputs q = ReadRunInputs(WorkedCase());
  struct Row {
    int j;
    double ip, ipTol, tp, tpTol;
  };
  for (const Row& row :
       {Row{9, 95.78, 0.005, 0.16883, 0.000005}, Row{0, 9.578, 0.0005, 1.6883, 0.00005}}) {
    EXPECT_NEAR(PeakRate(q.Q[1], q.r[row.j], q.R, q.L), row.ip, row.ipTol) << row.j;
    EXPECT_NEAR(TimeToPeak(q.r[row.j], q.R, q.T[1]), row.tp, row.tpTol) << row.j;
  }
}

TEST(ApplicationPattern, FullPassDepthIsTheSameAtEveryLocation) {
  const RunInputs q = ReadRunInputs(WorkedCase());
  for (int j = 0; j < 10; ++j) {
    const double ip = PeakRate(q.Q[1], q.r[j], q.R, q.L);
    const double tp = TimeToPeak(q.r[j], q.R, q.T[1]);
    EXPECT_NEAR(FullPassDepth(ip, tp), 25.4012, 0.00005) << j;
    EXPECT_NEAR(CumulativeApplication(ip, tp, 2 * tp), 25.4012, 0.00005) << j;
  }
  // From location 5 to 10 the peak rate doubles while the time to peak halves.
  const double ip5 = PeakRate(q.Q[1], q.r[4], q.R, q.L), ip10 = PeakRate(q.Q[1], q.r[9], q.R, q.L);
  const double tp5 = TimeToPeak(q.r[4], q.R, q.T[1]), tp10 = TimeToPeak(q.r[9], q.R, q.T[1]);
  EXPECT_DOUBLE_EQ(ip10, 2 * ip5);
  EXPECT_DOUBLE_EQ(tp10, tp5 / 2);
}

TEST(ApplicationPattern, RateIsAnEllipseOverThePass) {
  const double ip = 95.78, tp = 0.16883;
  EXPECT_DOUBLE_EQ(ApplicationRate(ip, tp, tp), ip);
  EXPECT_EQ(ApplicationRate(ip, tp, 0), 0);
  EXPECT_EQ(ApplicationRate(ip, tp, 2 * tp), 0);
  EXPECT_EQ(ApplicationRate(ip, tp, 3 * tp), 0);
  // Before the pattern arrives nothing falls (and no root of a negative number is taken).
  EXPECT_EQ(ApplicationRate(ip, tp, -tp), 0);
  EXPECT_NEAR(ApplicationRate(ip, tp, tp / 2), ip * std::sqrt(0.75), 1e-12);
}

TEST(ApplicationPattern, CumulativeDepthHalfAtPeakFullAtTheEnd) {
  const double ip = 95.78, tp = 0.16883, full = (kPi / 2) * ip * tp;
  EXPECT_DOUBLE_EQ(CumulativeApplication(ip, tp, tp), full / 2);
  EXPECT_DOUBLE_EQ(CumulativeApplication(ip, tp, 2 * tp), full);
  EXPECT_DOUBLE_EQ(CumulativeApplication(ip, tp, 5 * tp), full);
  EXPECT_EQ(CumulativeApplication(ip, tp, 0), 0);
  EXPECT_EQ(CumulativeApplication(ip, tp, -1), 0);
  // The depth is the integral of the rate: compare with a fine midpoint sum.
  const int n = 20000;
  const double t = 1.3 * tp;
  double sum = 0;
  for (int i = 0; i < n; ++i) sum += ApplicationRate(ip, tp, (i + 0.5) * t / n) * t / n;
  EXPECT_NEAR(CumulativeApplication(ip, tp, t), sum, 1e-5);
}

TEST(ApplicationPattern, ArcSinIsTheArcSine) {
  for (double x : {-0.999, -0.5, 0.0, 0.3, 0.9999})
    EXPECT_NEAR(ArcSin(x), std::asin(x), 1e-12) << x;
}

}  // namespace
}  // namespace sorvane
