#include "model/end_gun.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/application_pattern.h"
#include "model/run_driver.h"
#include "model/run_inputs.h"
#include "model/segment_runoff.h"
#include "tests/support/model_test_support.h"

namespace sorvane {
namespace {

using test_support::WorkedCase;

AnalysisCase WithEndGun(const char* flowGpm, const char* radiusFt, const char* diameterFt,
                        const char* sharePercent) {
  return test_support::WithEndGun(WorkedCase(), flowGpm, radiusFt, diameterFt, sharePercent);
}

class EndGun : public ::testing::Test {
 protected:
  ModelContext ctx = ModelContext::StartUp();
};

// The worked case (1300 ft, 800 gpm, 1 in) with an end gun of 120 gpm that adds 80 ft and
// wets 90 ft across, by hand:
//   L = 1300 ft = 396.24 m, a = 80 ft = 24.384 m, R = 45 ft = 13.716 m,
//   q = 120 gpm * 0.06309 = 7.5708 L/s.
//   The field: pi 396.24^2 / 10^4 = 49.3249 ha; the ring: pi (420.624^2 - 396.24^2) / 10^4
//   = pi 24.384 * 816.864 / 10^4 = 6.25755 ha; its share of both: 6.25755 / 55.5825 = 0.112581.
//   Hours per revolution (the lateral's): 78.8001, 68.9501, 61.2890 h at 700, 800, 900 gpm.
//   Depth d = q T / (2.7777 * 6.25755): 7.5708 * 68.9501 / 17.3817 = 30.0322 mm at 800 gpm
//   (34.3225 and 26.6953 mm at 700 and 900 gpm).
//   Middle radius r = 396.24 + 12.192 = 408.432 m; tp = R T / (2 pi r)
//   = 13.716 * 68.9501 / 2566.25 = 0.368522 h at 800 gpm (0.421167 and 0.327575 h).
//   Peak rate ip = 2 d / (pi tp) = 60.0644 / 1.15774 = 51.8805 mm/h at all three, as
//   2e4 q / (2.7777 pi a R) = 151416 / 2918.56 = 51.8805 says: the rate does not depend on T.
TEST_F(EndGun, DepthAndPeakRateOfAHandCheckedCase) {
  const RunInputs run = ReadRunInputs(WithEndGun("120", "80", "90", "100"));
  EXPECT_NEAR(EndGunRingAreaHa(run.L, run.endGun.a), 6.25755, 5e-6);
  const std::optional<EndGunResults> gun = EndGunRunoff(ctx, run);
  ASSERT_TRUE(gun.has_value());
  EXPECT_NEAR(gun->middleRadius, 408.432, 1e-9);
  EXPECT_NEAR(gun->areaShare, 0.112581, 5e-7);
  const double depth[3] = {34.3225, 30.0322, 26.6953};
  const double tp[3] = {0.421167, 0.368522, 0.327575};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(gun->depthMm[k], depth[k], 5e-5) << k;
    EXPECT_NEAR(gun->timeToPeak[k], tp[k], 5e-7) << k;
    EXPECT_NEAR(gun->peakRate[k], 51.8805, 5e-5) << k;
    // The ellipse applies the depth over the pass.
    EXPECT_NEAR(FullPassDepth(gun->peakRate[k], gun->timeToPeak[k]), gun->depthMm[k], 1e-9);
  }
  EXPECT_EQ(gun->storageMm, run.storageMm[9]);
}

// An end gun whose pass over its ring is the pass at the end of the lateral (the same peak
// rate and time to peak, the same storage) runs off as the end of the lateral does, in every
// intake column and both Green-Ampt forms: the ring goes through the locations' routines.
TEST_F(EndGun, ARingPassedLikeTheEndOfTheLateralRunsOffLikeIt) {
  RunInputs run = ReadRunInputs(WorkedCase());
  AnalysisResults lateral;
  ASSERT_EQ(ComputeRun(run, ctx, lateral), RunOutcome::kComputed);
  const int k = 1, j = 9;
  const double ip = lateral.peakRate[k][j][0];
  run.endGun.on = true;
  run.endGun.share = 1;
  run.endGun.a = 20;
  const double rm = run.L + run.endGun.a / 2;
  // tp = R_g T / (2 pi rm) equals the lateral's R T / (2 pi r_10) ...
  run.endGun.R = run.segmentR[j] * rm / run.r[j];
  // ... and ip = 2e4 q / (2.7777 pi a R_g) equals the lateral's.
  run.endGun.q = ip * 2.7777 * kPi * run.endGun.a * run.endGun.R / 2e4;
  const std::optional<EndGunResults> gun = EndGunRunoff(ctx, run);
  ASSERT_TRUE(gun.has_value());
  EXPECT_NEAR(gun->peakRate[k], ip, 1e-9);
  EXPECT_NEAR(gun->timeToPeak[k], lateral.timeToPeak[k][j][0], 1e-12);
  for (int m = 0; m < 3; ++m) {
    EXPECT_NEAR(gun->percentRunoff[k][m], lateral.percentRunoff[k][j][m], 1e-6) << m;
    EXPECT_NEAR(gun->timeToPonding[k][m], lateral.timeToPonding[k][j][m], 1e-6) << m;
    EXPECT_NEAR(gun->runoffEndTime[k][m], lateral.runoffEndTime[k][j][m], 1e-6) << m;
  }
  EXPECT_NEAR(gun->gaPercentRunoff[k], lateral.gaPercentRunoff[k][j], 1e-6);
  EXPECT_NEAR(gun->vmPercentRunoff[k], lateral.vmPercentRunoff[k][j], 1e-6);
  EXPECT_NEAR(gun->vmInfiltrationAtEnd[k], lateral.vmInfiltrationAtEnd[k][j], 1e-6);
}

// Over half the circle the end gun runs half the time over half the ring: the same depth and
// pass, half the counted area (3.12878 ha of 52.4537).
TEST_F(EndGun, TheShareOfTheCircleCountsOnlyInTheArea) {
  const std::optional<EndGunResults> whole =
      EndGunRunoff(ctx, ReadRunInputs(WithEndGun("120", "80", "90", "100")));
  const std::optional<EndGunResults> half =
      EndGunRunoff(ctx, ReadRunInputs(WithEndGun("120", "80", "90", "50")));
  ASSERT_TRUE(whole && half);
  EXPECT_NEAR(half->areaShare, 0.0596483, 5e-7);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(half->depthMm[k], whole->depthMm[k]);
    EXPECT_EQ(half->peakRate[k], whole->peakRate[k]);
    for (int m = 0; m < 3; ++m) EXPECT_EQ(half->percentRunoff[k][m], whole->percentRunoff[k][m]);
  }
}

TEST_F(EndGun, OffGivesNoResults) {
  AnalysisCase c = WithEndGun("120", "80", "90", "100");
  c.endGunOn = false;
  EXPECT_FALSE(EndGunRunoff(ctx, ReadRunInputs(c)).has_value());
}

// At 100 gpm typed the lower column has no flow: the lateral does not move and the end gun's
// column holds nothing.
TEST_F(EndGun, ACapacityWithoutFlowIsNotComputed) {
  AnalysisCase c = WithEndGun("120", "80", "90", "100");
  c.capacityGpm = "100";
  const std::optional<EndGunResults> gun = EndGunRunoff(ctx, ReadRunInputs(c));
  ASSERT_TRUE(gun.has_value());
  EXPECT_FALSE(IsAvailable(gun->depthMm[0]));
  EXPECT_FALSE(IsAvailable(gun->percentRunoff[0][1]));
  EXPECT_TRUE(IsAvailable(gun->percentRunoff[1][1]));
}

// Inputs the check refuses still give numbers or nothing, never a crash.
TEST_F(EndGun, DegenerateInputsGiveNumbersOrNothing) {
  for (const auto& [flow, radius, diameter, share] :
       {std::array<const char*, 4>{"0", "80", "90", "100"},
        {"120", "0", "90", "100"},
        {"120", "80", "0", "100"},
        {"120", "80", "90", "0"},
        {"-5", "-80", "-90", "-100"},
        {"1e308", "1e308", "1e-308", "1e308"}}) {
    const std::optional<EndGunResults> gun =
        EndGunRunoff(ctx, ReadRunInputs(WithEndGun(flow, radius, diameter, share)));
    ASSERT_TRUE(gun.has_value());
    for (int k = 0; k < 3; ++k)
      for (int m = 0; m < 3; ++m) {
        const double p = gun->percentRunoff[k][m];
        EXPECT_TRUE(!IsAvailable(p) || (p >= 0 && p <= 100)) << flow << " " << radius;
      }
  }
}

}  // namespace
}  // namespace sorvane
