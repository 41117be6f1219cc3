// Wetted diameters by segment: each location is computed with its own diameter, and ten equal to
// the single one give that case's run to the last bit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/run_driver.h"
#include "model/run_inputs.h"
#include "tests/support/model_test_support.h"

namespace sorvane {
namespace {

using test_support::CustomPairCase;
using test_support::PivotCase;

AnalysisResults RunOfCase(const AnalysisCase& input) {
  static const ModelContext ctx = ModelContext::StartUp(nullptr);
  AnalysisResults results;
  EXPECT_EQ(ComputeRun(input, ctx, results), RunOutcome::kComputed);
  return results;
}

// Bit for bit, not-available entries included: the ten locations' entries are arrays of
// doubles up to the end gun's record, the last member, which these cases do not have.
bool SameBits(const AnalysisResults& a, const AnalysisResults& b) {
  const auto locationBytes = static_cast<size_t>(reinterpret_cast<const char*>(&a.endGun) -
                                                 reinterpret_cast<const char*>(&a));
  return std::memcmp(&a, &b, locationBytes) == 0 && !a.endGun && !b.endGun;
}

AnalysisCase BySegment(AnalysisCase c, const std::array<std::string, kSegmentCount>& diameters) {
  c.wettedDiameterBySegment = true;
  c.segmentWettedDiameterFt = diameters;
  return c;
}

AnalysisCase AllTenAsTheSingle(const AnalysisCase& c) {
  std::array<std::string, kSegmentCount> same;
  same.fill(c.wettedDiameterFt);
  return BySegment(c, same);
}

// A sweep over the pivot's inputs, the floor of 1.1 ft, the custom pair and the grid options.
std::vector<AnalysisCase> Sweep() {
  std::vector<AnalysisCase> cases;
  for (const char* length : {"150", "1300", "2640"})
    for (const char* gpm : {"100", "800", "2500"})
      for (const char* depth : {"0.25", "1.3"})
        for (const char* diameter : {"0.5", "1", "40", "75.5", "150 ft"})
          for (const int16_t family :
               {test_support::kFamily01, test_support::kFamily10, test_support::kFamily30})
            cases.push_back(PivotCase(length, gpm, depth, diameter, family));
  AnalysisCase custom = CustomPairCase();
  cases.push_back(custom);
  AnalysisCase grid = PivotCase("1300", "800", "1", "40");
  grid.storageOption = kVariablePercent;
  for (int r = 0; r < kSegmentCount; ++r) grid.storageGrid[r] = {std::to_string(r + 1), "30"};
  cases.push_back(grid);
  return cases;
}

TEST(SegmentDiameters, AllTenEqualToTheSingleGiveTodaysRun) {
  for (const AnalysisCase& c : Sweep()) {
    EXPECT_TRUE(SameBits(RunOfCase(AllTenAsTheSingle(c)), RunOfCase(c)))
        << c.systemLengthFt << " ft, " << c.capacityGpm << " gpm, " << c.applicationDepthIn
        << " in, " << c.wettedDiameterFt << " ft, family " << c.intakeFamilyIndex;
  }
}

// Location j of a run by segment is location j of the single-diameter run at its diameter: peak
// rate, time to peak, ponding, runoff end and percent runoff, both Green-Ampt forms.
TEST(SegmentDiameters, EachLocationIsComputedWithItsOwnDiameter) {
  const std::array<std::string, kSegmentCount> diameters = {"0.8", "6",  "12", "20", "30",
                                                            "40",  "48", "55", "65", "80"};
  for (const int16_t family : {test_support::kFamily01, test_support::kFamily10}) {
    const AnalysisCase single = PivotCase("1300", "800", "1", "40", family);
    const AnalysisResults bySegment = RunOfCase(BySegment(single, diameters));
    for (int j = 0; j < kLocations; ++j) {
      AnalysisCase alone = single;
      alone.wettedDiameterFt = diameters[j];
      const AnalysisResults r = RunOfCase(alone);
      for (int k = 0; k < kCapacities; ++k) {
        for (int m = 0; m < kIntakeColumns; ++m) {
          EXPECT_EQ(bySegment.peakRate[k][j][m], r.peakRate[k][j][m]) << k << j << m;
          EXPECT_EQ(bySegment.timeToPeak[k][j][m], r.timeToPeak[k][j][m]) << k << j << m;
          EXPECT_EQ(std::memcmp(&bySegment.percentRunoff[k][j][m], &r.percentRunoff[k][j][m],
                                sizeof(double)),
                    0)
              << k << j << m;
          EXPECT_EQ(std::memcmp(&bySegment.timeToPonding[k][j][m], &r.timeToPonding[k][j][m],
                                sizeof(double)),
                    0);
        }
        EXPECT_EQ(
            std::memcmp(&bySegment.vmPercentRunoff[k][j], &r.vmPercentRunoff[k][j], sizeof(double)),
            0);
        EXPECT_EQ(
            std::memcmp(&bySegment.gaPercentRunoff[k][j], &r.gaPercentRunoff[k][j], sizeof(double)),
            0);
      }
    }
  }
}

TEST(SegmentDiameters, OffTheTypedSegmentsAreNotRead) {
  const AnalysisCase single = PivotCase("1300", "800", "1", "40");
  AnalysisCase off = BySegment(single, {"5", "5", "5", "5", "5", "5", "5", "5", "5", "x"});
  off.wettedDiameterBySegment = false;
  EXPECT_TRUE(SameBits(RunOfCase(off), RunOfCase(single)));
  const RunInputs q = ReadRunInputs(off);
  for (int j = 0; j < kLocations; ++j) {
    EXPECT_EQ(q.segmentDiameterFt[j], 40);
    EXPECT_EQ(q.segmentR[j], q.R);
  }
}

// The inputs keep the diameters as typed, for the table, and the model's radius with its floor.
TEST(SegmentDiameters, RunInputsHoldEachDiameterAndItsRadius) {
  const RunInputs q =
      ReadRunInputs(BySegment(PivotCase("1300", "800", "1", "40"),
                              {"0.5", "1.1", "2", "", "30 ft", "40", "50", "60", "70", "1e3"}));
  const std::array<double, kLocations> typed = {0.5, 1.1, 2, 0, 30, 40, 50, 60, 70, 1000};
  for (int j = 0; j < kLocations; ++j) {
    EXPECT_EQ(q.segmentDiameterFt[j], typed[j]) << j;
    const double radiusFt = typed[j] < 1.1 ? 0.55 : typed[j] / 2;
    EXPECT_EQ(q.segmentR[j], radiusFt * 0.3048) << j;
  }
  EXPECT_EQ(q.wettedDiameterFt, 40);
  EXPECT_EQ(q.R, 20 * 0.3048);
}

// A diameter set for the probes is the whole lateral's again.
TEST(SegmentDiameters, SettingOneDiameterReplacesThemAll) {
  RunInputs q =
      ReadRunInputs(BySegment(PivotCase("1300", "800", "1", "40"),
                              {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}));
  SetWettedDiameterFt(q, 25);
  const RunInputs single = ReadRunInputs(PivotCase("1300", "800", "1", "25"));
  EXPECT_EQ(q.segmentR, single.segmentR);
  EXPECT_EQ(q.segmentDiameterFt, single.segmentDiameterFt);
}

}  // namespace
}  // namespace sorvane
