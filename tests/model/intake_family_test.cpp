#include "model/intake_family.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/application_pattern.h"
#include "model/run_inputs.h"
#include "tests/support/model_test_support.h"

namespace sorvane {
namespace {

using test_support::PivotCase;

TEST(IntakeFamily, CurvesOfFamilyPointOneAtOneHour) {
  const ModelContext ctx = ModelContext::StartUp();
  const IntakePowerLaw soil = ColumnIntake(ctx, {}, 0, 1);
  EXPECT_NEAR(IntakeRate(soil.K, soil.N, 1), 6.3246, 1e-12);
  EXPECT_NEAR(IntakeDepth(soil.K, soil.N, 1), 16.4275, 0.00005);
  EXPECT_DOUBLE_EQ(IntakeDepth(soil.K, soil.N, 1), 6.3246 / 0.385);
}

TEST(IntakeFamily, TimeShiftStartsTheCurveAtTheApplicationRate) {
  const double K = 34.163, N = -0.345, ts = 0.144, is = 80;
  const double tsh = IntakeTimeShift(K, N, ts, is);
  EXPECT_NEAR(IntakeRate(K, N, ts - tsh), is, 1e-9);
}

TEST(IntakeFamily, CustomPairIsUsedOnlyForColumnTwo) {
  const ModelContext ctx = ModelContext::StartUp();
  IntakePowerLaw pair{10, -0.5};
  const IntakePowerLaw custom = ColumnIntake(ctx, pair, 1, 8);
  EXPECT_EQ(custom.K, 10);
  EXPECT_EQ(custom.N, -0.5);
  EXPECT_TRUE(custom.IsUsable());
  // Column 1 keeps its family; a slot outside the table is empty.
  EXPECT_EQ(ColumnIntake(ctx, pair, 0, 7).K, 83.82);
  EXPECT_FALSE(ColumnIntake(ctx, pair, 2, 9).IsUsable());
  // A zero in the pair leaves column 2 to the empty slot 8.
  pair.N = 0;
  EXPECT_FALSE(ColumnIntake(ctx, pair, 1, 8).IsUsable());
}

TEST(IntakeFamily, PairsThatDescribeNoCurve) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Row {
    double K, N;
    bool usable;
  };
  for (const Row& row : {Row{6.3246, -0.615, true}, Row{10, 0.5, true}, Row{0, -0.5, false},
                         Row{-3, -0.5, false}, Row{10, 0, false}, Row{10, -1, false},
                         Row{10, -1.5, false}, Row{inf, -0.5, false}, Row{10, -inf, false}}) {
    EXPECT_EQ((IntakePowerLaw{row.K, row.N}.IsUsable()), row.usable) << row.K << " " << row.N;
  }
}

// The worked pattern at the end of the lateral, 800 gpm.
struct Pattern {
  double ip = 95.78384, tp = 0.168827;
  double A() const { return (kPi / 2) * tp * tp; }
  double B() const { return ip / tp; }
};

// The tenth step of the first scan is the end of the pass, where nothing is applied: a test
// rate above 0.01 there decides nothing, so the search reports no ponding.
TEST(PondingScan, TenthStepIsTheEndOfThePass) {
  const Pattern p;
  // A soil that takes every rate of the pass (family "3.0" scaled up).
  const IntakeScan s = ScanPonding(10, p.tp * 2 / 10, 0, p.tp, 400, -0.245, p.A(), p.B());
  EXPECT_EQ(s.status, kNoDecision);
  EXPECT_EQ(s.idx, 11);
  EXPECT_DOUBLE_EQ(s.t, p.tp * 2);
  EXPECT_EQ(s.i, 0);
  EXPECT_NEAR(s.D, (kPi / 2) * p.ip * p.tp, 1e-9);
  // And the search stops there: no refinement of a scan without a decision.
  const IntakeSearch search = SearchPonding(10, p.tp, 400, -0.245, p.A(), p.B());
  EXPECT_EQ(search.last.status, kNoDecision);
  EXPECT_TRUE(search.settled);
  EXPECT_EQ(search.last.dt, p.tp * 2 / 10);
}

TEST(PondingScan, CrossingIsRefinedUntilTheRatesAgree) {
  const Pattern p;
  const ModelContext ctx = ModelContext::StartUp();
  const IntakePowerLaw soil = ColumnIntake(ctx, {}, 0, 3);  // "0.5"
  const IntakeScan first = ScanPonding(10, p.tp * 2 / 10, 0, p.tp, soil.K, soil.N, p.A(), p.B());
  EXPECT_EQ(first.status, kCrossingInStep);
  const IntakeSearch search = SearchPonding(10, p.tp, soil.K, soil.N, p.A(), p.B());
  EXPECT_TRUE(search.settled);
  EXPECT_EQ(search.last.status, kConverged);
  EXPECT_NEAR(search.last.t, 0.088, 0.0005);
  // The crossing lies in the first scan's deciding step.
  EXPECT_GT(search.last.t, (first.idx - 1) * first.dt);
  EXPECT_LE(search.last.t, first.idx * first.dt);
  const double f = IntakeRate(soil.K, soil.N, search.last.t);
  const double c = f * IntakeDepth(soil.K, soil.N, search.last.t) / search.last.D;
  EXPECT_LE(std::fabs(c - search.last.i), 0.01);
}

TEST(RunoffEndScan, AStepBeyondThePassIsACrossing) {
  const Pattern p;
  // A soil that never takes up the rate again: only the end of the pass can stop the runoff.
  const double ts = 0.05;
  const IntakeScan s = ScanRunoffEnd(10, (p.tp * 2 - ts) / 3.5, ts, p.tp, p.B(), 1, -0.5, 0);
  EXPECT_EQ(s.status, kCrossingInStep);
  EXPECT_GT(s.t, 2 * p.tp);
  EXPECT_EQ(s.idx, 4);
  // Refined like any other crossing, the search converges where the falling rate meets the
  // curve, just before the end of the pass.
  const IntakeSearch search = SearchRunoffEnd(10, p.tp, ts, p.B(), 1, -0.5, 0);
  EXPECT_TRUE(search.settled);
  EXPECT_EQ(search.last.status, kConverged);
  EXPECT_LE(search.last.t, 2 * p.tp);
  EXPECT_NEAR(search.last.t, 2 * p.tp, 1e-4);
}

// At very high peak rates the inline depth loses so much precision that the rates never come
// within 0.01 mm/h: the refinement must give up and say so.
TEST(IntakeSearchBound, HopelessRefinementEndsUnsettled) {
  const RunInputs q = ReadRunInputs(PivotCase("150", "400000", "1", "1", test_support::kFamily20));
  const ModelContext ctx = ModelContext::StartUp();
  const IntakePowerLaw soil = ColumnIntake(ctx, {}, 2, IntakeColumnFamily(q.F0, 2));
  const double ip = PeakRate(q.Q[2], q.r[9], q.R, q.L);
  const double tp = TimeToPeak(q.r[9], q.R, q.T[2]);
  const IntakeSearch search = SearchPonding(10, tp, soil.K, soil.N, (kPi / 2) * tp * tp, ip / tp);
  EXPECT_FALSE(search.settled);
  EXPECT_EQ(search.last.status, kCrossingInStep);
}

}  // namespace
}  // namespace sorvane
