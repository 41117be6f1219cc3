#include "model/root_finder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/application_pattern.h"
#include "model/green_ampt.h"
#include "tests/support/model_test_support.h"

namespace sorvane {
namespace {

using test_support::RecordingMessages;

// The worked case's soil and its pattern at the end of the lateral.
constexpr double kKs = 5.3, kHw = 200, kDT = 0.25, kOmega = 0.0002;
constexpr double kIp = 95.78384, kTp = 0.168827;

class RootFinderTest : public ::testing::Test {
 protected:
  RecordingMessages messages;
  ModelContext ctx = ModelContext::StartUp(&messages);
  const EquationParams pondingParams{kKs, kHw, kDT, kIp, kTp, kOmega, 0, 0};
};

// The model's ponding bracket for a pass of 0.17 h closes after 8 halvings.
TEST_F(RootFinderTest, PondingBracketOfTheModelNeedsEightHalvings) {
  const double tp = 0.17;
  const EquationParams p{kKs, kHw, kDT, kIp, tp, 0, 0, 0};
  const RootSearch search = BisectRoot(Equation::kFindTs, 0.001, tp, 0.001, p);
  EXPECT_TRUE(search.converged);
  EXPECT_EQ(search.halvings, 8);
}

TEST_F(RootFinderTest, HalvingsGrowWithTheLogOfWidthOverTolerance) {
  struct Row {
    double x1, x2, tol;
    int halvings;
  };
  for (const Row& row : {Row{0.001, 0.3, 0.001, 9}, Row{0.001, 0.3, 0.00001, 15},
                         Row{0.0001, 0.0401, 0.0001, 9}, Row{0.001, 2.0, 1e-9, 31}}) {
    const RootSearch search = BisectRoot(Equation::kFindTs, row.x1, row.x2, row.tol, pondingParams);
    EXPECT_EQ(search.halvings, row.halvings) << row.x2 << " " << row.tol;
    EXPECT_EQ(search.halvings, static_cast<int>(std::ceil(std::log2((row.x2 - row.x1) / row.tol))));
  }
  EXPECT_TRUE(messages.notices.empty());
}

TEST_F(RootFinderTest, BracketBeyondFortyHalvingsGivesTheMessageOncePerCall) {
  for (double tol : {0.0, 1e-14}) {
    messages.notices.clear();
    const double root =
        FindRoot(ctx, Equation::kFindTs, 0.001, kTp, tol, {kKs, kHw, kDT, kIp, kTp});
    ASSERT_EQ(messages.notices.size(), 1u) << tol;
    EXPECT_EQ(messages.notices[0], "Exceeded the max iterations of 40");
    // The best value so far is still returned: the ponding time of the worked case.
    EXPECT_NEAR(root, 0.0685, 0.0001);
  }
  EXPECT_FALSE(CanBisect(0.001, kTp, 0));
  EXPECT_FALSE(CanBisect(0, 2e9, 0.001));
  EXPECT_TRUE(CanBisect(0, 1e9, 0.001));
}

TEST_F(RootFinderTest, BracketsAreNotChecked) {
  // No sign change between the ends: the search halves toward one end and returns next to it.
  const RootSearch search = BisectRoot(Equation::kFindTs, 0.001, 0.01, 0.0001, pondingParams);
  EXPECT_NEAR(search.root, 0.01, 0.0001);
}

TEST_F(RootFinderTest, VaryingDeficitBeyondTheDepthLimit) {
  const double omega = 0.002, limit = kDT * kDT / (2 * omega);  // 15.625 mm
  // "FindF@TfVarMC" is 0 beyond the limit, so the bisection takes such a point at once.
  const EquationParams end{kKs, kHw, kDT, kIp, kTp, 5, 0.05, omega};
  EXPECT_EQ(EvaluateEquation(Equation::kFindFAtTfVarMC, limit + 1, end), 0);
  const RootSearch search = BisectRoot(Equation::kFindFAtTfVarMC, 40, 5, 0.001, end);
  EXPECT_EQ(search.halvings, 1);
  EXPECT_EQ(search.root, 22.5);
  // "FindFgivenTVarMC" beyond the limit is the positive constant dT^2 / (2 Omega).
  const EquationParams given{0, kHw, kDT, omega, 0.3, 0.05, 5, 0};
  EXPECT_DOUBLE_EQ(EvaluateEquation(Equation::kFindFGivenTVarMC, limit + 1, given), limit);
}

// The depth-given-time equation inverts the time formula of the Green-Ampt model, with Ks in
// slot 0 as every other equation has it.
TEST_F(RootFinderTest, DepthGivenTimeInvertsTheTimeFormula) {
  const double ts = 0.0685, Fs = 3.1, F = 12.0;
  const double tv = GreenAmptTimeVarMC(kKs, kHw, kDT, kOmega, F, Fs, ts);
  EXPECT_NEAR(EvaluateEquation(Equation::kFindFGivenTVarMC, F, {kKs, kHw, kDT, kOmega, tv, ts, Fs}),
              0, 1e-9);
  EXPECT_NEAR(FindRoot(ctx, Equation::kFindFGivenTVarMC, Fs, 25.4, 0.00001,
                       {kKs, kHw, kDT, kOmega, tv, ts, Fs}),
              F, 0.0001);
  // Just after ponding the depth is barely above the depth at ponding.
  EXPECT_NEAR(FindRoot(ctx, Equation::kFindFGivenTVarMC, Fs, 25.4, 0.00001,
                       {kKs, kHw, kDT, kOmega, ts + 1e-6, ts, Fs}),
              Fs, 0.0001);
  EXPECT_TRUE(messages.notices.empty());
}

TEST_F(RootFinderTest, PondedExcessOfTheIntakeCurve) {
  // "Findt@ss2": applied depth less the shifted cumulative intake less X.
  const double K = 34.163, N = -0.345, tsh = 0.02, X = 1.5, t = 0.2;
  const double expected =
      CumulativeApplication(kIp, kTp, t) - K * std::pow(t - tsh, N + 1) / (N + 1) - X;
  EXPECT_DOUBLE_EQ(EvaluateEquation(Equation::kFindTAtSs2, t, {kIp, kTp, K, N, tsh, X}), expected);
}

TEST_F(RootFinderTest, PondingAndEndOfRunoffOfTheWorkedCase) {
  const double ts = FindRoot(ctx, Equation::kFindTs, 0.001, kTp, 0.001, {kKs, kHw, kDT, kIp, kTp});
  EXPECT_NEAR(ts, 0.0685, 0.00005);
  const double Fs = CumulativeApplication(kIp, kTp, ts);
  const double Fe = FindRoot(ctx, Equation::kFindFAtTf, FullPassDepth(kIp, kTp), Fs, 0.001,
                             {kKs, kHw, kDT, kIp, kTp, Fs, ts});
  // At the end of runoff the falling rate meets the capacity again.
  const double tf = GreenAmptTime(kKs, kHw, kDT, Fe, Fs, ts);
  EXPECT_NEAR(ApplicationRate(kIp, kTp, tf), GreenAmptCapacity(kKs, kHw, kDT, Fe), 0.05);
  EXPECT_TRUE(messages.notices.empty());
}

}  // namespace
}  // namespace sorvane
