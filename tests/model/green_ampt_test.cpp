#include "model/green_ampt.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/application_pattern.h"
#include "model/root_finder.h"
#include "model/run_driver.h"
#include "tests/support/model_test_support.h"

namespace sorvane {
namespace {

using test_support::PivotCase;
using test_support::RecordingMessages;
using test_support::WorkedCase;

class GreenAmptRun : public ::testing::Test {
 protected:
  void Run(const AnalysisCase& input) {
    ASSERT_EQ(ComputeRun(input, ctx, results), RunOutcome::kComputed);
  }
  RecordingMessages messages;
  ModelContext ctx = ModelContext::StartUp(&messages);
  AnalysisResults results;
};

// The worked case at 800 gpm with the window's initial soil and no storage.
TEST_F(GreenAmptRun, BothFormsOfTheWorkedCase) {
  Run(WorkedCase());
  const int k = 1;
  // Location 10: the constant-deficit ponding time is 0.0685 h (0.068 to the digits given).
  EXPECT_NEAR(results.gaTimeToPonding[k][9], 0.0685, 0.00005);
  EXPECT_NEAR(results.gaPercentRunoff[k][9], 46.9, 0.05);
  EXPECT_NEAR(results.vmTimeToPonding[k][9], 0.068, 0.0005);
  EXPECT_NEAR(results.vmInfiltrationAtEnd[k][9], 13.3, 0.05);
  EXPECT_NEAR(results.vmPercentRunoff[k][9], 47.2, 0.05);
  // Location 5.
  EXPECT_NEAR(results.gaPercentRunoff[k][4], 26.1, 0.05);
  EXPECT_NEAR(results.vmPercentRunoff[k][4], 26.7, 0.05);
  // Location 1 does not pond: the ponding time is recorded as twice the pass.
  const double tp1 = results.timeToPeak[k][0][0];
  EXPECT_EQ(results.gaPercentRunoff[k][0], 0);
  EXPECT_EQ(results.vmPercentRunoff[k][0], 0);
  EXPECT_EQ(results.gaTimeToPonding[k][0], 4 * tp1);
  EXPECT_EQ(results.vmTimeToPonding[k][0], 4 * tp1);
  EXPECT_NEAR(results.gaTimeToPonding[k][0], 6.753, 0.0005);
  // Without ponding there is no depth at the end of runoff, and nothing is left from before.
  EXPECT_FALSE(IsAvailable(results.vmInfiltrationAtEnd[k][0]));
  EXPECT_TRUE(messages.notices.empty());
}

TEST_F(GreenAmptRun, TheCaseSoilIsUsed) {
  Run(WorkedCase());
  const double ga = results.gaPercentRunoff[1][9], vm = results.vmPercentRunoff[1][9];
  struct Row {
    const char* what;
    void (*change)(AnalysisCase&);
  };
  for (const Row& row : {Row{"ks", [](AnalysisCase& c) { c.ks = "8"; }},
                         Row{"suction", [](AnalysisCase& c) { c.suctionHead = "120"; }},
                         Row{"thetaS", [](AnalysisCase& c) { c.thetaS = "0.45"; }},
                         Row{"thetaI", [](AnalysisCase& c) { c.thetaI = "0.1"; }}}) {
    AnalysisCase c = WorkedCase();
    row.change(c);
    Run(c);
    EXPECT_NE(results.gaPercentRunoff[1][9], ga) << row.what;
    EXPECT_NE(results.vmPercentRunoff[1][9], vm) << row.what;
  }
  AnalysisCase c = WorkedCase();
  c.omega = "0.0005";
  Run(c);
  EXPECT_EQ(results.gaPercentRunoff[1][9], ga);  // omega is the varying form's alone
  EXPECT_NE(results.vmPercentRunoff[1][9], vm);
}

TEST_F(GreenAmptRun, SurfaceStorageIsSubtracted) {
  AnalysisCase c = WorkedCase();
  c.surfStoreValue = "0.1";  // 2.54 mm
  Run(c);
  const double stored = results.gaPercentRunoff[1][9];
  Run(WorkedCase());
  const double Dpass = FullPassDepth(results.peakRate[1][9][0], results.timeToPeak[1][9][0]);
  EXPECT_NEAR(results.gaPercentRunoff[1][9] - stored, 2.54 / Dpass * 100, 1e-9);
}

// A short pass (LEPA bubblers, a wetted diameter of 1 to 2 ft) ponds within a thousandth of an
// hour at the outer end. The runoff must keep growing outward, as the peak rate does.
TEST_F(GreenAmptRun, ShortPassPondsEarlyAndRunoffGrowsOutward) {
  Run(PivotCase("2840", "1256", "0.66", "1.06"));
  for (int k = 0; k < 3; ++k) {
    for (int j = 1; j < 10; ++j) {
      EXPECT_GT(results.gaPercentRunoff[k][j], results.gaPercentRunoff[k][j - 1]) << k << " " << j;
      EXPECT_GT(results.vmPercentRunoff[k][j], results.vmPercentRunoff[k][j - 1]) << k << " " << j;
    }
    EXPECT_GT(results.gaPercentRunoff[k][9], 85) << k;
    for (int j = 0; j < 10; ++j) {
      const double tp = results.timeToPeak[k][j][0];
      const double ts = results.gaTimeToPonding[k][j];
      EXPECT_GT(ts, 0) << k << " " << j;
      EXPECT_LT(ts, tp) << k << " " << j;
      // The rate reaches the capacity within a hundredth of the time to peak after the time
      // found, not before it.
      const double ip = results.peakRate[k][j][0];
      EXPECT_LE(EvaluateEquation(Equation::kFindTs, ts, {5.3, 200, 0.25, ip, tp}), 0)
          << k << " " << j;
      EXPECT_GT(EvaluateEquation(Equation::kFindTs, ts + tp / 100, {5.3, 200, 0.25, ip, tp}), 0)
          << k << " " << j;
    }
  }
  EXPECT_NEAR(results.gaTimeToPonding[1][9], 0.00037, 0.00001);
  EXPECT_TRUE(messages.notices.empty());
}

// A pass long enough to use up the varying deficit (omega 0.0020, the value the window derives
// from its initial texts): the search must stay inside the profile.
TEST_F(GreenAmptRun, PassThatFillsTheProfile) {
  AnalysisCase c = WorkedCase();
  c.omega = "0.0020";
  Run(c);
  const double limit = 0.25 * 0.25 / (2 * 0.002);  // 15.625 mm
  for (int k = 0; k < 3; ++k) {
    for (int j = 0; j < 10; ++j) {
      const double vm = results.vmPercentRunoff[k][j];
      ASSERT_TRUE(IsAvailable(vm)) << k << " " << j;
      EXPECT_TRUE(IsAvailable(results.vmTimeToPonding[k][j]));
      EXPECT_LE(results.vmInfiltrationAtEnd[k][j], limit);
      // A filled profile takes nothing: more runs off than with the constant deficit.
      EXPECT_GE(vm, results.gaPercentRunoff[k][j]) << k << " " << j;
      if (j > 1) {
        EXPECT_GE(vm, results.vmPercentRunoff[k][j - 1] - 1e-9) << k << " " << j;
      }
    }
  }
  // Where the profile fills during the pass the rest of the pass runs off: everything
  // applied beyond the 15.625 mm the profile holds.
  const double filled = (25.4012 - limit) / 25.4012 * 100;
  for (int j = 0; j < 5; ++j) {
    EXPECT_NEAR(results.vmPercentRunoff[1][j], filled, 0.01) << j;
    EXPECT_NEAR(results.vmInfiltrationAtEnd[1][j], limit, 1e-9) << j;
  }
  EXPECT_NEAR(results.vmPercentRunoff[1][5], 39.0, 0.05);
  EXPECT_NEAR(results.vmPercentRunoff[1][9], 50.9, 0.05);
  EXPECT_TRUE(messages.notices.empty());
}

// Omega 0 or no deficit leave the varying form without a formula; the constant form and the
// intake-family results are unaffected.
TEST_F(GreenAmptRun, VaryingFormUndefinedLeavesTheRestStanding) {
  Run(WorkedCase());
  const AnalysisResults reference = results;
  struct Row {
    const char* omega;
    const char* thetaI;
  };
  for (const Row& row : {Row{"0", "0.25"}, Row{"", "0.25"}, Row{"0.0002", "0.5"}}) {
    AnalysisCase c = WorkedCase();
    c.omega = row.omega;
    c.thetaI = row.thetaI;
    Run(c);
    const bool sameDeficit = std::string(row.thetaI) == "0.25";
    for (int k = 0; k < 3; ++k) {
      for (int j = 0; j < 10; ++j) {
        EXPECT_FALSE(IsAvailable(results.vmPercentRunoff[k][j])) << row.omega << " " << j;
        EXPECT_FALSE(IsAvailable(results.vmTimeToPonding[k][j]));
        EXPECT_FALSE(IsAvailable(results.vmInfiltrationAtEnd[k][j]));
        EXPECT_TRUE(IsAvailable(results.gaPercentRunoff[k][j])) << row.omega << " " << j;
        if (sameDeficit) {
          EXPECT_EQ(results.gaPercentRunoff[k][j], reference.gaPercentRunoff[k][j]);
        }
        for (int m = 0; m < 3; ++m)
          EXPECT_EQ(results.percentRunoff[k][j][m], reference.percentRunoff[k][j][m]);
      }
    }
  }
  EXPECT_TRUE(messages.notices.empty());
}

// When the first point after the peak that ponds is t_p + t_p/25, the bracket's lower end
// t_p + t_p/26 was never examined and can be ponded already.
TEST(GreenAmptPonding, CrossingJustAfterThePeak) {
  RecordingMessages messages;
  const ModelContext ctx = ModelContext::StartUp(&messages);
  const double ip = 95.78384, tp = 0.168827;
  const GreenAmptSoil soil{20, 200, 0.25, 0.0002};
  const EquationParams p{soil.Ks, soil.Hw, soil.dT, ip, tp, 0, 0, 0};
  ASSERT_LT(EvaluateEquation(Equation::kFindTs, tp, p), 0);
  ASSERT_GE(EvaluateEquation(Equation::kFindTs, tp + tp / 26, p), 0);

  const GreenAmptOutcome out =
      GreenAmptAtLocation(ctx, GreenAmptForm::kConstantDeficit, soil, ip, tp, 0);
  EXPECT_GT(out.timeToPonding, tp);
  EXPECT_LT(out.timeToPonding, tp + tp / 26);
  EXPECT_NEAR(out.percentRunoff, 4.3, 0.05);
  EXPECT_TRUE(messages.notices.empty());
}

TEST(GreenAmptPonding, PatternThatIsNoEllipseHasNoResult) {
  const ModelContext ctx = ModelContext::StartUp();
  const GreenAmptSoil soil{5.3, 200, 0.25, 0.0002};
  for (GreenAmptForm form : {GreenAmptForm::kConstantDeficit, GreenAmptForm::kVaryingDeficit})
    for (double tp : {0.0, -1.0, kNotAvailable}) {
      const GreenAmptOutcome out = GreenAmptAtLocation(ctx, form, soil, 95, tp, 0);
      EXPECT_FALSE(IsAvailable(out.percentRunoff)) << tp;
      EXPECT_FALSE(IsAvailable(out.timeToPonding)) << tp;
      EXPECT_FALSE(IsAvailable(out.infiltrationAtEnd)) << tp;
    }
}

TEST(GreenAmptFormulas, CapacityAndTime) {
  // The varying capacity is 0 once the deficit is used up.
  EXPECT_EQ(GreenAmptCapacityVarMC(5.3, 200, 0.25, 0.002, 15.625), 0);
  EXPECT_GT(GreenAmptCapacityVarMC(5.3, 200, 0.25, 0.002, 15.6), 5.3);
  EXPECT_TRUE(IsDeficitUsedUp(0.25, 0.002, 15.625));
  EXPECT_FALSE(IsDeficitUsedUp(0.25, 0.002, 15.6));
  EXPECT_DOUBLE_EQ(VarMCDepthLimit(0.25, 0.002), 15.625);
  // With a small omega the varying form approaches the constant one.
  EXPECT_NEAR(GreenAmptCapacityVarMC(5.3, 200, 0.25, 1e-9, 10),
              GreenAmptCapacity(5.3, 200, 0.25, 10), 1e-3);
  EXPECT_NEAR(GreenAmptTimeVarMC(5.3, 200, 0.25, 1e-9, 10, 3, 0.07),
              GreenAmptTime(5.3, 200, 0.25, 10, 3, 0.07), 1e-3);
  // The time formulas start at the ponding time.
  EXPECT_DOUBLE_EQ(GreenAmptTime(5.3, 200, 0.25, 3, 3, 0.07), 0.07);
  EXPECT_DOUBLE_EQ(GreenAmptTimeVarMC(5.3, 200, 0.25, 0.0002, 3, 3, 0.07), 0.07);
}

}  // namespace
}  // namespace sorvane
