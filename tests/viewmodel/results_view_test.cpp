/*
 * Checks how a run's inputs and results become the texts, button states and chart flags of the
 * results table. A shared fixture holds a model context, a case and filled results; a test changes
 * a few entries and then builds a fresh view from them. Cells are addressed by location row and
 * table column, where columns 3 to 5 hold the percent runoff at the three capacities. A
 * parameterised suite reuses the fixture to walk the intake columns, and two plain tests check the
 * caption and column rules without it.
 */
#include "viewmodel/results_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/model_test_support.h"

namespace sorvane {
namespace {

// A case and a set of results with every entry filled, so each test changes only what it
// is about.
class ResultsViewTest : public ::testing::Test {
 protected:
  ResultsViewTest() : ctx(ModelContext::StartUp()) {
    input.systemLengthFt = "1300";
    input.capacityGpm = "800";
    input.applicationDepthIn = "1";
    input.wettedDiameterFt = "40";
    input.intakeFamilyIndex = 3;  // "1.0"
    for (int k = 0; k < 3; ++k) {
      results.hoursPerRevolution[k] = 60 + (k + 1);
      for (int j = 0; j < 10; ++j) {
        // These have no intake column index, only capacity and location: location 10 gets 60 at
        // each capacity.
        results.vmPercentRunoff[k][j] = 50 + (j + 1);
        for (int m = 0; m < 3; ++m) {
          results.peakRate[k][j][m] = 9.578 * (j + 1);
          results.timeToPeak[k][j][m] = 1.6883 / (j + 1);
          results.timeToPonding[k][j][m] = 0;
          results.runoffEndTime[k][j][m] = 0;
          // The value tells where it came from: the tens give the intake column and the rest the
          // location, so m = 1, j = 9 is 20 + 1.0 = 21.0. A cell read from the wrong column or row
          // shows another text. The capacity does not enter, so tests about capacities set their
          // own values.
          results.percentRunoff[k][j][m] = 10 * (m + 1) + (j + 1) / 10.0;
        }
      }
    }
    for (int j = 0; j < 10; ++j) results.segmentStorageMm[j] = 0;
  }

  // The column m counts from 1 and shows the results stored at index m - 1. The view is built from
  // input and results as they stand at the call, so a test has to make its changes first.
  ResultsView Build(int m = 2, DisplayModel model = DisplayModel::kIntakeFamily) const {
    return BuildResultsView(test_support::RunOf(input, results), ctx, m, model);
  }
  void SetPercentEverywhere(double p) {
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 10; ++j)
        for (int m = 0; m < 3; ++m) results.percentRunoff[k][j][m] = p;
  }

  ModelContext ctx;
  AnalysisCase input;
  AnalysisResults results;
};

TEST_F(ResultsViewTest, CapacityHeadingsReadTheThreeCapacitiesInGpm) {
  struct Row {
    const char* typed;
    std::array<std::string, 3> headings;
  };
  // The steps of 100 are added to the unrounded capacity and only the heading is rounded to whole
  // gpm: 805.5 + 100 = 905.5 reads 906. The report's capacity text keeps the half.
  const std::vector<Row> rows = {
      {"800", {"700", "800", "900"}},
      {"805.5", {"706", "806", "906"}},
      {"800 gpm", {"700", "800", "900"}},
  };
  for (const auto& row : rows) {
    input.capacityGpm = row.typed;
    EXPECT_EQ(Build().gpmHeading, row.headings) << row.typed;
  }
}

TEST_F(ResultsViewTest, DistanceColumnHidesTheRoundTripThroughMetres) {
  const auto view = Build();
  // Each row adds a tenth of 1300 ft. A binary remainder left by the conversion would lengthen the
  // text and fail the exact match.
  for (int r = 0; r < kResultRows; ++r)
    EXPECT_EQ(view.cells[r][0], std::to_string(130 * (r + 1))) << "row " << r;
}

TEST_F(ResultsViewTest, DiameterAndStorageColumnsShowTheInputsInFeetAndInches) {
  input.wettedDiameterFt = "1";  // counted as 1.1 ft by the model, shown as typed
  // Storage is held in millimetres: 7.62 / 25.4 = 0.3 in and 9.398 / 25.4 = 0.37 in.
  results.segmentStorageMm[3] = 7.62;
  results.segmentStorageMm[6] = 9.398;
  const auto view = Build();
  for (int r = 0; r < kResultRows; ++r) EXPECT_EQ(view.cells[r][1], "1");
  EXPECT_EQ(view.cells[3][2], "0.3");
  EXPECT_EQ(view.cells[6][2], "0.37");
  EXPECT_EQ(view.cells[0][2], "0");
}

// With wetted diameters by segment each row shows its own, as typed, in the units shown.
TEST_F(ResultsViewTest, DiameterColumnShowsEachSegmentsDiameter) {
  input.wettedDiameterBySegment = true;
  // The last entry carries a unit; only its leading number reaches the table.
  input.segmentWettedDiameterFt = {"0.5", "6", "12.5", "20", "30", "40", "50", "60", "70", "80 ft"};
  const std::array<std::string, kResultRows> feet = {"0.5", "6",  "12.5", "20", "30",
                                                     "40",  "50", "60",   "70", "80"};
  // Metres are rounded to two decimals and lose closing zeros: 0.5 ft is 0.1524 m, shown as 0.15,
  // and 20 ft is 6.096 m, shown as 6.1.
  const std::array<std::string, kResultRows> metres = {"0.15",  "1.83",  "3.81",  "6.1",   "9.14",
                                                       "12.19", "15.24", "18.29", "21.34", "24.38"};
  const auto us = Build();
  const auto metric = BuildResultsView(test_support::RunOf(input, results), ctx, 2,
                                       DisplayModel::kIntakeFamily, UnitSystem::kMetric);
  for (int r = 0; r < kResultRows; ++r) {
    EXPECT_EQ(us.cells[r][1], feet[r]) << "row " << r;
    EXPECT_EQ(metric.cells[r][1], metres[r]) << "row " << r;
  }
}

TEST_F(ResultsViewTest, SummaryRowsUseTheEndOfTheLateral) {
  // Index 9 is the tenth location and index 1 the intake column that Build shows by default.
  // Rounding comes before doubling: 0.46 * 2 = 0.92, where the raw 0.455 doubled would read 0.91.
  results.timeToPeak[0][9][1] = 0.455;  // read back as 0.46 before doubling
  results.timeToPeak[1][9][1] = 0.5;
  results.timeToPeak[2][9][1] = 0.15;
  // Rates are held in millimetres too: 95.78 / 25.4 is about 3.77, shown as 3.8.
  results.peakRate[1][9][1] = 95.78;
  results.hoursPerRevolution[1] = 68.9507;
  const auto view = Build();
  // Two decimals in every field of the row, so the three line up.
  EXPECT_EQ(view.tpv, (std::array<std::string, 3>{"0.92", "1.00", "0.30"}));
  EXPECT_EQ(view.hpv[1], "3.8");
  EXPECT_EQ(view.hours[1], "69.0");
}

// 1300 ft, 1 in, 23 h at 100 %: 29.19, 33.36 and 37.53 % at 700, 800 and 900 gpm (see the
// model's timer test); at 0.25 in even 100 % applies more at every capacity.
TEST_F(ResultsViewTest, TimerRowOnlyWithTheHoursAtFullSpeed) {
  EXPECT_FALSE(Build().timerShown);
  // The row follows from the inputs and not from the fixture's hoursPerRevolution, whose 62 h at
  // 800 gpm would give 23 / 62 = 37.1 %. Putting 1 in on the field at 800 gpm takes about 68.95 h,
  // and 23 / 68.95 is 33.4 %.
  input.fullTimerHoursPerRevolution = "23";
  const ResultsView view = Build();
  EXPECT_TRUE(view.timerShown);
  EXPECT_EQ(view.timer, (std::array<std::string, 3>{"29.2", "33.4", "37.5"}));
  // A quarter of the depth takes a quarter of the hours, so the percents grow fourfold. Even the
  // lowest, 29.19 at 700 gpm, then passes 100 and gives way to the text.
  input.applicationDepthIn = "0.25";
  EXPECT_EQ(Build().timer[1], kTimerAboveFullSpeedText);
  // The percents are the same in both units.
  EXPECT_EQ(BuildResultsView(test_support::RunOf(input, results), ctx, 2,
                             DisplayModel::kIntakeFamily, UnitSystem::kMetric)
                .timer[0],
            kTimerAboveFullSpeedText);
}

TEST_F(ResultsViewTest, PercentRunoffCellsShowOneDecimalOfTheShownColumn) {
  // The first index is the capacity, so 1 lands in table column 4. Intake column 3 is left alone
  // and still shows the fixture's 30 + 1.0.
  results.percentRunoff[1][9][0] = 34.66;
  results.percentRunoff[1][9][1] = 9.54;
  EXPECT_EQ(Build(1).cells[9][4], "34.7");
  EXPECT_EQ(Build(2).cells[9][4], "9.5");
  EXPECT_EQ(Build(3).cells[9][4], "31.0");
}

TEST_F(ResultsViewTest, WeightedAverageTakesTheOddLocationsByRingArea) {
  // A uniform percent must come back unchanged, which needs ring weights that add up to 1.
  SetPercentEverywhere(12.5);
  EXPECT_EQ(Build().warp, (std::array<std::string, 3>{"12.5", "12.5", "12.5"}));

  SetPercentEverywhere(0);
  // Index 9 is location 10, an even one on the outer edge, so it carries no weight.
  for (int k = 0; k < 3; ++k) results.percentRunoff[k][9][1] = 80;
  EXPECT_EQ(Build().warp[1], "0.0");

  // The odd indices are the even locations 2 to 10; none of them may count.
  for (int k = 0; k < 3; ++k)
    for (int j = 1; j < 10; j += 2) results.percentRunoff[k][j][1] = 80;
  EXPECT_EQ(Build().warp[1], "0.0");

  // Only location 9, the middle of the outer ring: 36 % of the field.
  SetPercentEverywhere(0);
  // The outer ring runs from 0.8 to 1.0 of the length, so its share is 1 - 0.64 = 0.36 and the
  // average is 0.36 * 50 = 18.
  results.percentRunoff[1][8][1] = 50;
  EXPECT_EQ(Build().warp[1], "18.0");
}

TEST_F(ResultsViewTest, FamilyLabelNamesTheFamilyOfTheShownColumn) {
  EXPECT_EQ(Build(1).familyLabel, "0.5 NRCS Intake Family");
  EXPECT_EQ(Build(2).familyLabel, "1.0 NRCS Intake Family");
  EXPECT_EQ(Build(3).familyLabel, "1.5 NRCS Intake Family");
}

TEST_F(ResultsViewTest, GreenAmptDisplayIsTheSameForEveryFamilyAndColumn) {
  const auto first = Build(1, DisplayModel::kGreenAmpt);
  EXPECT_EQ(first.familyLabel, "Green and Ampt Infiltration");
  // This is vmPercentRunoff, 50 + 10 at location 10, where the intake family display would show
  // 11.0 in column 1.
  EXPECT_EQ(first.cells[9][4], "60.0");
  // The first and last families are included because there the three columns shift inward.
  for (int16_t family : {0, 3, 6}) {
    input.intakeFamilyIndex = family;
    for (int m = 1; m <= 3; ++m) {
      const auto view = Build(m, DisplayModel::kGreenAmpt);
      EXPECT_EQ(view.familyLabel, first.familyLabel);
      EXPECT_EQ(view.cells, first.cells);
      EXPECT_EQ(view.warp, first.warp);
    }
  }
}

TEST(DisplayModelCaption, TheButtonNamesTheOtherModel) {
  EXPECT_EQ(CaptionForDisplayModel(DisplayModel::kIntakeFamily), "Green-Ampt");
  EXPECT_EQ(CaptionForDisplayModel(DisplayModel::kGreenAmpt), "Intake Family");
}

// One shown column and the buttons expected beside it. The texts prev and next are compared only
// while their button is visible, so the rows leave them empty for a hidden one.
struct NavigationRow {
  int16_t familyPosition;
  int column;
  const char* family;  // the family the column shows
  bool prevVisible;
  const char* prev;
  bool nextVisible;
  const char* next;
};

// Takes over the filled fixture, so each row runs as its own test on fresh inputs and results.
class ResultsViewNavigation : public ResultsViewTest,
                              public ::testing::WithParamInterface<NavigationRow> {};

TEST_P(ResultsViewNavigation, ButtonsNameTheNeighbouringFamilies) {
  const auto& row = GetParam();
  input.intakeFamilyIndex = row.familyPosition;
  const auto view = Build(row.column);
  EXPECT_EQ(view.intakeColumnText, std::to_string(row.column));
  EXPECT_EQ(view.familyLabel, std::string(row.family) + " NRCS Intake Family");
  EXPECT_EQ(view.prevVisible, row.prevVisible);
  EXPECT_EQ(view.nextVisible, row.nextVisible);
  if (row.prevVisible) {
    EXPECT_EQ(view.prevCaption, row.prev);
  }
  if (row.nextVisible) {
    EXPECT_EQ(view.nextCaption, row.next);
  }
}

// The columns hold the selected family between its neighbours, shifted inward at the ends of the
// list: position 0 shows 0.1, 0.3 and 0.5. Buttons move only within these three, so column 3 has
// no Next even when the list goes on, as with 0.5 selected and 1.0 shown.
INSTANTIATE_TEST_SUITE_P(Families, ResultsViewNavigation,
                         ::testing::Values(
                             // "0.5": opens on column 2; Next leads to column 3.
                             NavigationRow{2, 2, "0.5", true, "0.3 Intake", true, "1.0 Intake"},
                             NavigationRow{2, 3, "1.0", true, "0.5 Intake", false, ""},
                             // "0.1": opens on column 1; Next twice.
                             NavigationRow{0, 1, "0.1", false, "", true, "0.3 Intake"},
                             NavigationRow{0, 2, "0.3", true, "0.1 Intake", true, "0.5 Intake"},
                             NavigationRow{0, 3, "0.5", true, "0.3 Intake", false, ""},
                             // "3.0": opens on column 3; Prev once.
                             NavigationRow{6, 3, "3.0", true, "2.0 Intake", false, ""},
                             NavigationRow{6, 2, "2.0", true, "1.5 Intake", true, "3.0 Intake"}));

TEST(IntakeColumnRule, OpensOnTheSelectedFamilyAndStepsStayInside) {
  // The selected family opens in the middle column except at the ends, position 0 in column 1 and
  // position 6 in column 3. Position 7, one past the last family in the navigation rows, opens in
  // the middle again.
  EXPECT_EQ(InitialIntakeColumn(0), 1);
  EXPECT_EQ(InitialIntakeColumn(2), 2);
  EXPECT_EQ(InitialIntakeColumn(6), 3);
  EXPECT_EQ(InitialIntakeColumn(7), 2);
  // Steps stop at columns 1 and 3 and do not wrap round.
  EXPECT_EQ(SteppedIntakeColumn(3, +1), 3);
  EXPECT_EQ(SteppedIntakeColumn(1, -1), 1);
  EXPECT_EQ(SteppedIntakeColumn(2, +1), 3);
  // A position or column with no family gives 0. At position 7, column 2 has one but column 3 does
  // not.
  EXPECT_EQ(FamilyOfColumn(-1, 2), 0);
  EXPECT_EQ(FamilyOfColumn(7, 2), 8);
  EXPECT_EQ(FamilyOfColumn(7, 3), 0);
}

TEST_F(ResultsViewTest, ColumnOutsideTheThreeIsKeptInside) {
  // Without this limit column 0 would read the results at index -1.
  EXPECT_EQ(Build(0).intakeColumn, 1);
  EXPECT_EQ(Build(9).intakeColumn, 3);
}

TEST_F(ResultsViewTest, CustomPairShowsItsOwnColumnWithoutSteps) {
  input.intakeFamilyIndex = kCustomIntakeFamily;
  input.userK = "10";
  input.userN = "-0.5";
  // Whichever column is asked for, the view settles on 2, so the cell comes from index 1: 20 + 1.0
  // = 21.0.
  for (int asked : {1, 2, 3}) {
    const auto view = Build(asked);
    EXPECT_EQ(view.intakeColumn, 2);
    // K in the units shown: the case's 10 mm/h is 0.3937 in/hr.
    EXPECT_EQ(view.familyLabel, "Customized Values (K = 0.3937 in/hr, N = -0.5)");
    EXPECT_FALSE(view.prevVisible);
    EXPECT_FALSE(view.nextVisible);
    EXPECT_EQ(view.cells[9][4], "21.0");
  }
  EXPECT_EQ(Build(2, DisplayModel::kGreenAmpt).familyLabel, "Green and Ampt Infiltration");
  EXPECT_EQ(BuildResultsView(test_support::RunOf(input, results), ctx, 2,
                             DisplayModel::kIntakeFamily, UnitSystem::kMetric)
                .familyLabel,
            "Customized Values (K = 10 mm/h, N = -0.5)");
}

TEST_F(ResultsViewTest, EntriesNotComputedShowADashAndAreNotCharted) {
  // A capacity column the model could not compute, and a varying-deficit result missing.
  results.hoursPerRevolution[0] = kNotAvailable;
  for (int j = 0; j < 10; ++j)
    for (int m = 0; m < 3; ++m) {
      results.percentRunoff[0][j][m] = kNotAvailable;
      results.peakRate[0][j][m] = kNotAvailable;
      results.timeToPeak[0][j][m] = kNotAvailable;
    }
  results.vmPercentRunoff[2][4] = kNotAvailable;

  const auto view = Build();
  EXPECT_EQ(view.hours[0], "-");
  EXPECT_EQ(view.hpv[0], "-");
  EXPECT_EQ(view.tpv[0], "-");
  EXPECT_EQ(view.warp[0], "-");
  // The heading comes from the typed capacity, so it stays even when nothing was computed for that
  // column.
  EXPECT_EQ(view.gpmHeading[0], "700");
  for (int r = 0; r < kResultRows; ++r) {
    EXPECT_EQ(view.cells[r][3], "-");
    EXPECT_FALSE(view.cellCharted[r][3]);
    EXPECT_TRUE(view.cellCharted[r][4]);
    // Distance, diameter and storage are kept off the chart even when they hold numbers.
    for (int c = 0; c < kFirstCapacityColumn; ++c) EXPECT_FALSE(view.cellCharted[r][c]);
  }

  const auto ga = Build(2, DisplayModel::kGreenAmpt);
  // Only the missing entry turns into a dash in the cells, but the average for that capacity is
  // lost as a whole: it is not taken over the remaining locations.
  EXPECT_EQ(ga.cells[4][5], "-");
  EXPECT_FALSE(ga.cellCharted[4][5]);
  EXPECT_EQ(ga.warp[2], "-");  // location 5 enters the average
  EXPECT_EQ(ga.cells[5][5], "56.0");
  EXPECT_TRUE(ga.cellCharted[5][5]);
}

TEST_F(ResultsViewTest, NoRunBeforeShowsDashesAndChartsNothing) {
  const AnalysisResults empty;
  const auto view =
      BuildResultsView(test_support::RunOf(input, empty), ctx, 2, DisplayModel::kIntakeFamily);
  // Distance and diameter come from the inputs and do not need a run, so the check starts at
  // column 2.
  for (int r = 0; r < kResultRows; ++r)
    for (int c = 2; c < kResultColumns; ++c) {
      EXPECT_EQ(view.cells[r][c], "-");
      EXPECT_FALSE(view.cellCharted[r][c]);
    }
  EXPECT_EQ(view.warp[1], "-");
}

// With an end gun the table gains its row under the ten locations, and the weighted average
// counts its ring; without one there are ten rows.
TEST_F(ResultsViewTest, TheEndGunRowFollowsTheTenLocations) {
  EXPECT_EQ(Build().rowCount, kResultRows);
  input.endGunOn = true;
  input.endGunWettedDiameterFt = "90";
  SetPercentEverywhere(10);
  EndGunResults gun;
  gun.storageMm = 2.54;
  // The gun's part of the whole watered area; the ten locations share the other 0.8.
  gun.areaShare = 0.2;
  for (int k = 0; k < 3; ++k) {
    gun.peakRate[k] = 50;
    gun.timeToPeak[k] = 0.4;
    // Adding k makes the capacities differ, so columns 3 to 5 must read 60.0, 61.0 and 62.0.
    for (int m = 0; m < 3; ++m) gun.percentRunoff[k][m] = 60 + k;
    gun.vmPercentRunoff[k] = 35;
  }
  results.endGun = gun;
  const ResultsView view = Build();
  // Stops the test when the row is missing, before its cells are read.
  ASSERT_EQ(view.rowCount, kMaxResultRows);
  const auto& row = view.cells[kEndGunRow];
  EXPECT_EQ(row[0], "End gun");
  EXPECT_EQ(row[1], "90");
  EXPECT_EQ(row[2], "0.1");
  EXPECT_EQ(row[3], "60.0");
  EXPECT_EQ(row[5], "62.0");
  EXPECT_TRUE(view.cellCharted[kEndGunRow][4]);
  // 0.8 * 10 + 0.2 * 61 = 20.2
  EXPECT_EQ(view.warp[1], "20.2");
  // The other display model takes the gun's vmPercentRunoff, hence 35.0 in place of 61.0. The
  // diameter of 90 ft is 27.432 m, and the storage appears in the millimetres it is held in.
  const ResultsView metric = BuildResultsView(test_support::RunOf(input, results), ctx, 2,
                                              DisplayModel::kGreenAmpt, UnitSystem::kMetric);
  EXPECT_EQ(metric.cells[kEndGunRow][1], "27.43");
  EXPECT_EQ(metric.cells[kEndGunRow][2], "2.54");
  EXPECT_EQ(metric.cells[kEndGunRow][4], "35.0");
}

}  // namespace
}  // namespace sorvane
