/*
 * Checks the circular field map: its ring geometry, runoff classes, scale bar, hit testing,
 * tooltips, legend and title. Most tests share one fixture that owns a case, its results and a
 * context. Its Map() bundles case and results into a run, builds the results view from that run
 * and then the map from both, so a test has to change the case or results before it calls Map().
 * The class and scale tests need none of this and call their functions directly on table rows.
 */
#include "viewmodel/field_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/units.h"
#include "tests/support/model_test_support.h"

namespace sorvane {
namespace {

// The worked case's lateral, 1300 ft or 396.24 m. Ring edges and hit points below are expected as
// fractions of it, so a worked case of another length would break them.
constexpr double kLengthM = 1300 * kMetresPerFoot;

// The worked case with every percent runoff telling its capacity, location and intake column
// (k j.m, as 10 k + j + m / 10) and the Green-Ampt ones 50 + j, so a map shows which it took.
class FieldMapTest : public ::testing::Test {
 protected:
  // Capacity 2, location 3 and intake index 1 get 20 + 3 + 0.1 = 23.1, so a wrong index shows up
  // in the number itself.
  FieldMapTest() : ctx(ModelContext::StartUp()) {
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 10; ++j) {
        // Green-Ampt percents leave out the capacity: 53 at location 3 holds for each k.
        results.vmPercentRunoff[k][j] = 50 + j;
        for (int m = 0; m < 3; ++m) results.percentRunoff[k][j][m] = 10 * k + j + m / 10.0;
      }
    // One tenth of an inch more per location, so location 9 holds 22.86 mm, which the tooltips
    // show as 0.9 in.
    for (int j = 0; j < 10; ++j) results.segmentStorageMm[j] = 2.54 * j;
  }
  // The intake column counts from 1 while the results array counts from 0, so the default column 2
  // reads index m = 1. The case and results are read at the time of the call; a map built earlier
  // does not stand for later changes.
  FieldMap Map(int k, int intakeColumn = 2, DisplayModel model = DisplayModel::kIntakeFamily,
               UnitSystem units = UnitSystem::kUsCustomary) const {
    const CaseRun run = test_support::RunOf(input, results);
    return BuildFieldMap(run, BuildResultsView(run, ctx, intakeColumn, model, units), k, units);
  }
  // An end gun of 80 ft wetted diameter adding `radiusFt` over `circlePercent` of the circle,
  // running off `percent` at every capacity and intake column.
  void AddEndGun(const char* radiusFt, const char* circlePercent, double percent) {
    input.endGunOn = true;
    input.endGunFlowGpm = "100";
    input.endGunRadiusFt = radiusFt;
    input.endGunWettedDiameterFt = "80";
    input.endGunCirclePercent = circlePercent;
    // Creates the end gun's results, which are absent until a test asks for them. The case switch
    // above and these results are separate, and the switch alone can take the ring away again.
    EndGunResults& gun = results.endGun.emplace();
    // Same storage as the last location, so the gun's tooltip also reads 0.9 in.
    gun.storageMm = results.segmentStorageMm[9];
    for (int k = 0; k < 3; ++k) {
      gun.peakRate[k] = 50;
      gun.timeToPeak[k] = 0.2;
      // Both displays start with the same percent; a test that has to tell them apart overwrites
      // one of them afterwards.
      gun.vmPercentRunoff[k] = percent;
      for (int m = 0; m < 3; ++m) gun.percentRunoff[k][m] = percent;
    }
  }

  // GoogleTest builds a new fixture object for each test, so a test may change these members
  // without affecting another.
  AnalysisCase input = test_support::WorkedCase();
  AnalysisResults results;
  ModelContext ctx;
};

// With 1300 ft, ring 3 runs from 390 to 520 ft. The share of 1 means a full circle.
TEST_F(FieldMapTest, RingJSpansSegmentJFromOneTenthOfTheLengthToTheNext) {
  const FieldMap map = Map(1);
  // Stops the test on a wrong count, because the loop below indexes ten rings.
  ASSERT_EQ(map.rings.size(), 10u);
  for (int j = 0; j < 10; ++j) {
    EXPECT_NEAR(map.rings[j].innerM, 0.1 * j * kLengthM, 1e-9) << j;
    EXPECT_NEAR(map.rings[j].outerM, 0.1 * (j + 1) * kLengthM, 1e-9) << j;
    EXPECT_EQ(map.rings[j].share, 1) << j;
    EXPECT_EQ(map.rings[j].row, j);
  }
  EXPECT_NEAR(map.outerM, kLengthM, 1e-9);
  EXPECT_TRUE(HasField(map));
}

// One selection and the percent expected at location 3. The capacity index k counts from 0, the
// intake column from 1.
struct ShownRow {
  int k;
  int intakeColumn;
  DisplayModel model;
  double percentAtLocation3;
};

class FieldMapShownTest : public FieldMapTest, public ::testing::WithParamInterface<ShownRow> {};

TEST_P(FieldMapShownTest, RingsTakeThePercentsOfTheSelectedCapacityAndColumn) {
  const ShownRow& row = GetParam();
  const FieldMap map = Map(row.k, row.intakeColumn, row.model);
  // Tolerates the last bits of rounding: the fixture computes 10 * k + j + m / 10.0, which need
  // not equal the literal 13.1 bit for bit.
  EXPECT_DOUBLE_EQ(map.rings[3].percent, row.percentAtLocation3);
  // Compares against the class function itself; which percent belongs to which class is settled in
  // RunoffClassTest.
  EXPECT_EQ(map.rings[3].runoffClass, RunoffClassOf(row.percentAtLocation3));
}

INSTANTIATE_TEST_SUITE_P(Cells, FieldMapShownTest,
                         ::testing::Values(ShownRow{0, 1, DisplayModel::kIntakeFamily, 3.0},
                                           ShownRow{1, 2, DisplayModel::kIntakeFamily, 13.1},
                                           ShownRow{2, 3, DisplayModel::kIntakeFamily, 23.2},
                                           ShownRow{2, 2, DisplayModel::kGreenAmpt, 53},
                                           // A capacity outside the three is held to them.
                                           ShownRow{7, 2, DisplayModel::kIntakeFamily, 23.1}));

// A class is a position in kRunoffClasses, with -1 for a percent that is missing or not finite.
struct ClassRow {
  double percent;
  int runoffClass;
};

class RunoffClassTest : public ::testing::TestWithParam<ClassRow> {};

// The steps read a percent as the table shows it: what shows as 0.0 is no runoff.
TEST_P(RunoffClassTest, PercentFallsInTheStepOfItsShownValue) {
  EXPECT_EQ(RunoffClassOf(GetParam().percent), GetParam().runoffClass) << GetParam().percent;
}

// The pairs sit on both sides of a step: 0.0499 is still class 0 and 0.05 is class 1, 2.049 stays
// in class 1 and 2.05 moves to class 2. An upper limit belongs to its own class, as 5, 20, 40 and
// 100 show.
INSTANTIATE_TEST_SUITE_P(Steps, RunoffClassTest,
                         ::testing::Values(ClassRow{kNotAvailable, -1}, ClassRow{INFINITY, -1},
                                           ClassRow{0, 0}, ClassRow{0.0499, 0}, ClassRow{0.05, 1},
                                           ClassRow{2, 1}, ClassRow{2.049, 1}, ClassRow{2.05, 2},
                                           ClassRow{5, 2}, ClassRow{9.5, 3}, ClassRow{14.5, 4},
                                           ClassRow{20, 4}, ClassRow{40, 5}, ClassRow{40.1, 6},
                                           ClassRow{100, 6}));

TEST(RunoffClassesTest, NoRunoffIsNeutralAndTheStepsDarkenWithRunoff) {
  // The usual Rec. 709 weights for brightness, in which green counts most and blue least.
  const auto luma = [](const MapColour& c) {
    return 0.2126 * c.red + 0.7152 * c.green + 0.0722 * c.blue;
  };
  const MapColour none = kRunoffClasses[0].colour;
  // Equal red, green and blue make a grey, so the class without runoff carries no hue.
  EXPECT_TRUE(none.red == none.green && none.green == none.blue);
  // Starts at 1 because each class is compared with the one before it. The limits must rise
  // strictly, as two equal ones would leave a class that no percent falls in.
  for (size_t i = 1; i < kRunoffClasses.size(); ++i) {
    EXPECT_LT(luma(kRunoffClasses[i].colour), luma(kRunoffClasses[i - 1].colour)) << i;
    EXPECT_GT(kRunoffClasses[i].upToPercent, kRunoffClasses[i - 1].upToPercent) << i;
  }
  EXPECT_EQ(kRunoffClasses.back().upToPercent, 100);
}

// The radius and the expected length are in metres in both unit systems; the units decide which
// lengths count as round and what the label says.
struct ScaleRow {
  double radiusM;
  UnitSystem units;
  double lengthM;
  const char* label;
};

class ScaleBarTest : public ::testing::TestWithParam<ScaleRow> {};

TEST_P(ScaleBarTest, LongestRoundLengthWithinSixTenthsOfTheRadius) {
  const ScaleRow& row = GetParam();
  const ScaleBar bar = ScaleBarFor(row.radiusM, row.units);
  // The tolerance grows with the length, and for an expected length of 0 it is 0 as well, so the
  // rows without a bar must match exactly.
  EXPECT_NEAR(bar.lengthM, row.lengthM, 1e-9 * row.lengthM);
  EXPECT_EQ(bar.label, row.label);
}

// For 1300 ft the bar may reach 780 ft, so 500 ft fits and 1000 ft does not. The same radius in
// metric allows 237.7 m and gives 200 m. A radius that is zero, negative, not available or
// infinite gives length 0 and an empty label.
INSTANTIATE_TEST_SUITE_P(Radii, ScaleBarTest,
                         ::testing::Values(ScaleRow{kLengthM, UnitSystem::kUsCustomary,
                                                    500 * kMetresPerFoot, "500 ft"},
                                           ScaleRow{kLengthM, UnitSystem::kMetric, 200, "200 m"},
                                           ScaleRow{300 * kMetresPerFoot, UnitSystem::kUsCustomary,
                                                    100 * kMetresPerFoot, "100 ft"},
                                           ScaleRow{500, UnitSystem::kMetric, 200, "200 m"},
                                           ScaleRow{1000, UnitSystem::kMetric, 500, "500 m"},
                                           ScaleRow{1, UnitSystem::kMetric, 0.5, "0.5 m"},
                                           ScaleRow{1e6, UnitSystem::kMetric, 5e5, "500000 m"},
                                           ScaleRow{0, UnitSystem::kMetric, 0, ""},
                                           ScaleRow{-3, UnitSystem::kUsCustomary, 0, ""},
                                           ScaleRow{kNotAvailable, UnitSystem::kUsCustomary, 0, ""},
                                           ScaleRow{INFINITY, UnitSystem::kMetric, 0, ""}));

struct HitRow {
  double east;  // in lengths of the lateral
  double north;
  // Empty when the point lies on no ring.
  std::optional<int> row;
};

class FieldMapHitTest : public FieldMapTest, public ::testing::WithParamInterface<HitRow> {};

// With an end gun's ring from L to 1.1 L over the first quarter clockwise from north.
TEST_P(FieldMapHitTest, PointFindsTheRowOfItsRing) {
  // 130 ft is a tenth of the lateral, and 25 % of the circle is 90 degrees.
  AddEndGun("130", "25", 12.3);
  const FieldMap map = Map(1);
  const HitRow& row = GetParam();
  EXPECT_EQ(RowAt(map, row.east * kLengthM, row.north * kLengthM), row.row)
      << row.east << ", " << row.north;
}

// A ring's outer edge belongs to it: 0.1 finds row 0 and 0.1001 row 1. The point (0.7, 0.7) lies
// 0.99 lengths out and so in row 9, while (0.75, 0.75) lies 1.06 out, in the gun's quarter. Due
// east ends that quarter: slightly north of it finds row 10, slightly south finds nothing. A NaN
// coordinate finds nothing either.
INSTANTIATE_TEST_SUITE_P(
    Points, FieldMapHitTest,
    ::testing::Values(HitRow{0, 0, 0}, HitRow{0.05, 0, 0}, HitRow{0.1, 0, 0}, HitRow{0.1001, 0, 1},
                      HitRow{0, -0.55, 5}, HitRow{-0.95, 0, 9}, HitRow{0.7, 0.7, 9},
                      HitRow{1, 0, 9}, HitRow{0, 1.05, 10}, HitRow{1.05, 0.001, 10},
                      HitRow{0.75, 0.75, 10}, HitRow{1.05, -0.01, {}}, HitRow{-1.05, 0, {}},
                      HitRow{0, -1.05, {}}, HitRow{0, 1.11, {}}, HitRow{NAN, 0, {}}));

// Lengths are text as typed, so zero, a non-number and a negative value must all end in a map
// without a field. Even the pivot point, row 0 on a valid map, then finds no row.
TEST_F(FieldMapTest, NoFieldWithoutALengthAndNoRowOnIt) {
  for (const char* length : {"0", "abc", "-5"}) {
    input.systemLengthFt = length;
    const FieldMap map = Map(1);
    EXPECT_FALSE(HasField(map)) << length;
    EXPECT_EQ(RowAt(map, 0, 0), std::nullopt) << length;
    EXPECT_EQ(map.scale.lengthM, 0) << length;
  }
}

// The unnamed namespace keeps this type apart from the different TipRow in
// field_tip_texts_test.cpp. Ring 10 is the end gun's.
struct TipRow {
  UnitSystem units;
  int ring;
  const char* toolTip;
};

class FieldMapTipTest : public FieldMapTest, public ::testing::WithParamInterface<TipRow> {};

TEST_P(FieldMapTipTest, ToolTipShowsTheTablesTextsWithTheirUnits) {
  const TipRow& row = GetParam();
  // Puts the gun's ring at 1300 to 1400 ft; its 12.34 has to appear as 12.3.
  AddEndGun("100", "50", 12.34);
  const FieldMap map = Map(1, 2, DisplayModel::kIntakeFamily, row.units);
  EXPECT_EQ(map.rings[row.ring].toolTip, row.toolTip);
}

// A ring's location is its outer edge, so ring 0 reads 130 ft. Metric texts are converted and then
// rounded: 1170 ft is 356.616 m and shows as 356.62 m.
INSTANTIATE_TEST_SUITE_P(
    Units, FieldMapTipTest,
    ::testing::Values(
        TipRow{UnitSystem::kUsCustomary, 0,
               "130 ft from the pivot (ring 0 - 130 ft)\nWetted diameter: 40 ft\nTotal storage: 0 "
               "in\nRunoff at 800 gpm: 10.1 %"},
        TipRow{UnitSystem::kUsCustomary, 9,
               "1300 ft from the pivot (ring 1170 - 1300 ft)\nWetted diameter: 40 ft\nTotal "
               "storage: 0.9 in\nRunoff at 800 gpm: 19.1 %"},
        TipRow{UnitSystem::kMetric, 9,
               "396.24 m from the pivot (ring 356.62 - 396.24 m)\nWetted diameter: 12.19 m\nTotal "
               "storage: 22.86 mm\nRunoff at 50.47 L/s: 19.1 %"},
        TipRow{
            UnitSystem::kUsCustomary, 10,
            "End gun: 1300 - 1400 ft from the pivot, over 50 % of the circle\nWetted diameter: 80 "
            "ft\nTotal storage: 0.9 in\nRunoff at 800 gpm: 12.3 %"},
        TipRow{UnitSystem::kMetric, 10,
               "End gun: 396.24 - 426.72 m from the pivot, over 50 % of the circle\nWetted "
               "diameter: 24.38 m\nTotal storage: 22.86 mm\nRunoff at 50.47 L/s: 12.3 %"}));

// With wetted diameters by segment each ring names the diameter its location was computed with.
TEST_F(FieldMapTest, ToolTipNamesTheDiameterOfItsSegment) {
  input.wettedDiameterBySegment = true;
  // Ten different diameters, 30 to 48 ft, so a ring that took its neighbour's would fail. The last
  // one, 48 ft, is 14.63 m in the metric check.
  for (int j = 0; j < 10; ++j) input.segmentWettedDiameterFt[j] = std::to_string(30 + 2 * j);
  const FieldMap map = Map(1);
  for (int j = 0; j < 10; ++j)
    EXPECT_NE(
        map.rings[j].toolTip.find("\nWetted diameter: " + std::to_string(30 + 2 * j) + " ft\n"),
        std::string::npos)
        << map.rings[j].toolTip;
  const FieldMap metric = Map(1, 2, DisplayModel::kIntakeFamily, UnitSystem::kMetric);
  EXPECT_NE(metric.rings[9].toolTip.find("\nWetted diameter: 14.63 m\n"), std::string::npos)
      << metric.rings[9].toolTip;
}

TEST_F(FieldMapTest, RingNotComputedSaysSoAndTheLegendNamesIt) {
  const FieldMap computed = Map(1);
  EXPECT_EQ(computed.legend.size(), kRunoffClasses.size());
  // Capacity 1, location 4 and index 1, the cell that Map(1) shows with its default column 2.
  results.percentRunoff[1][4][1] = kNotAvailable;
  const FieldMap map = Map(1);
  EXPECT_EQ(map.rings[4].runoffClass, -1);
  EXPECT_NE(map.rings[4].toolTip.find("Runoff at 800 gpm: not computed"), std::string::npos)
      << map.rings[4].toolTip;
  // The additional legend entry comes last and appears when a ring lacks a percent; the map built
  // before the change had one entry per class.
  ASSERT_EQ(map.legend.size(), kRunoffClasses.size() + 1);
  EXPECT_EQ(map.legend.back().runoffClass, -1);
  EXPECT_EQ(map.legend.back().label, kNotComputedLabel);
}

TEST_F(FieldMapTest, EndGunRingWidensTheMapOverItsShare) {
  // 260 ft is a fifth of the lateral, hence the outer radius of 1.2 lengths. The 170 % goes beyond
  // a circle on purpose.
  AddEndGun("260", "170", 3);
  const FieldMap map = Map(1);
  ASSERT_EQ(map.rings.size(), 11u);
  EXPECT_EQ(map.rings[10].row, 10);
  EXPECT_EQ(map.rings[10].share, 1);  // held to the whole circle
  EXPECT_EQ(map.rings[10].runoffClass, 2);
  EXPECT_NEAR(map.outerM, 1.2 * kLengthM, 1e-9);
  EXPECT_EQ(map.scale.label, "500 ft");
  // Without the gun switched on in the case there is no ring beyond the lateral.
  input.endGunOn = false;
  // The gun's results are still present here, so the switch in the case is what removes the ring.
  EXPECT_EQ(Map(1).rings.size(), 10u);
}

TEST_F(FieldMapTest, EndGunRingTakesItsPercentOfTheDisplayShown) {
  AddEndGun("100", "30", 7);
  // Separates the Green-Ampt percent from the intake one for capacity 2, the capacity both maps
  // below show.
  results.endGun->vmPercentRunoff[2] = 25;
  const FieldMap intake = Map(2);
  ASSERT_EQ(intake.rings.size(), 11u);
  EXPECT_EQ(intake.rings[10].percent, 7);
  EXPECT_DOUBLE_EQ(intake.rings[10].share, 0.3);
  EXPECT_NEAR(intake.rings[10].innerM, kLengthM, 1e-9);
  EXPECT_NEAR(intake.rings[10].outerM, 1400 * kMetresPerFoot, 1e-9);
  EXPECT_EQ(Map(2, 2, DisplayModel::kGreenAmpt).rings[10].percent, 25);
}

// Indices 0, 1 and 2 stand for 700, 800 and 900 gpm, and 900 gpm is 56.78 L/s. The family keeps
// its name in metric, and the Green-Ampt title names no family.
TEST_F(FieldMapTest, TitleNamesCapacityAndIntakeColumnInTheUnitsShown) {
  EXPECT_EQ(Map(1).title, "800 gpm, 1.0 NRCS Intake Family");
  EXPECT_EQ(Map(2, 1, DisplayModel::kIntakeFamily, UnitSystem::kMetric).title,
            "56.78 L/s, 0.5 NRCS Intake Family");
  EXPECT_EQ(Map(0, 2, DisplayModel::kGreenAmpt).title, "700 gpm, Green and Ampt Infiltration");
}

}  // namespace
}  // namespace sorvane
