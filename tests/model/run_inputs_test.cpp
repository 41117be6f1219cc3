/*
 * Checks how the typed texts of a case become the numbers the model runs on. ReadRunInputs turns
 * US customary text into metric figures for three capacities and ten locations, and derives the
 * area and the hours per revolution from them. IsFlowingCapacity and IntakeColumnFamily then tell
 * which columns carry water and which family each one holds. Every test builds its own case, so
 * none depends on another.
 */
#include "model/run_inputs.h"

#include <gtest/gtest.h>

#include "tests/support/model_test_support.h"

namespace sorvane {
namespace {

using test_support::PivotCase;
using test_support::WorkedCase;

TEST(RunInputs, ThreeCapacitiesAroundTheGivenOne) {
  const RunInputs q = ReadRunInputs(WorkedCase());
  // One gpm counts as 0.06309 L/s, so 800 gpm gives 50.472; the neighbours lie 100 gpm to either
  // side.
  const double lps[] = {44.163, 50.472, 56.781};
  const double gpm[] = {700, 800, 900};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(q.Q[k], lps[k], 1e-9) << k;
    EXPECT_EQ(q.gpm[k], gpm[k]) << k;
    EXPECT_TRUE(IsFlowingCapacity(q, k));
  }
}

TEST(RunInputs, LengthAreaDepthAndHoursOfTheWorkedCase) {
  const RunInputs q = ReadRunInputs(WorkedCase());
  EXPECT_DOUBLE_EQ(q.L, 396.24);
  EXPECT_NEAR(q.area, 49.3249, 0.00005);
  EXPECT_DOUBLE_EQ(q.D, 25.4);
  EXPECT_NEAR(q.T[1], 68.95, 0.005);
  // One millimetre over a hectare is 10,000 litres, and 10,000 / 3600 gives the factor. The close
  // comparison pins it at 2.7777; a fuller 2.77778 would fail here.
  EXPECT_DOUBLE_EQ(q.T[1], 25.4 * q.area * 2.7777 / 50.472);
  // Hours per revolution of the three capacities.
  EXPECT_NEAR(q.T[0], 78.80, 0.005);
  EXPECT_NEAR(q.T[2], 61.29, 0.005);
}

// Up to 1.1 ft, zero and negatives included, the radius is 0.55 * 0.3048 = 0.16764 m; above that
// it is half the diameter, so 1.2 ft gives 0.18288 m.
TEST(RunInputs, WettedRadiusNeverBelowHalfOfOnePointOneFeet) {
  struct Row {
    const char* diameterFt;
    double radiusM;
  };
  for (const Row& row : {Row{"1", 0.16764}, Row{"1.1", 0.16764}, Row{"0", 0.16764},
                         Row{"-5", 0.16764}, Row{"40", 6.096}, Row{"1.2", 0.18288}}) {
    AnalysisCase c = WorkedCase();
    c.wettedDiameterFt = row.diameterFt;
    EXPECT_NEAR(ReadRunInputs(c).R, row.radiusM, 1e-12) << row.diameterFt;
  }
}

TEST(RunInputs, LocationsAreTenthsOfTheLength) {
  const RunInputs q = ReadRunInputs(WorkedCase());
  for (int j = 0; j < 10; ++j) EXPECT_NEAR(q.r[j], (j + 1) * 39.624, 1e-9) << j;
  EXPECT_DOUBLE_EQ(q.r[9], q.L);
}

TEST(RunInputs, NumbersAreReadWithTheLeadingNumberRule) {
  const RunInputs q = ReadRunInputs(PivotCase("1300 ft", "800 gpm", "1in", "40'"));
  EXPECT_DOUBLE_EQ(q.L, 396.24);
  EXPECT_EQ(q.gpm[1], 800);
  EXPECT_DOUBLE_EQ(q.D, 25.4);
  EXPECT_DOUBLE_EQ(q.R, 6.096);
  const RunInputs empty = ReadRunInputs(PivotCase("", "", "", ""));
  EXPECT_EQ(empty.L, 0);
  EXPECT_EQ(empty.gpm[1], 0);
  EXPECT_EQ(empty.D, 0);
}

// At exactly 100 gpm the first column's litres per second come out as a rounding residue,
// not 0: the gpm figure decides whether the column flows.
TEST(RunInputs, ACapacityAtOrBelowZeroGpmDoesNotFlow) {
  const RunInputs at100 = ReadRunInputs(PivotCase("1300", "100", "1", "40"));
  EXPECT_NE(at100.Q[0], 0);
  EXPECT_LT(std::abs(at100.Q[0]), 1e-12);
  EXPECT_FALSE(IsFlowingCapacity(at100, 0));
  EXPECT_TRUE(IsFlowingCapacity(at100, 1));
  const RunInputs at0 = ReadRunInputs(PivotCase("1300", "0", "1", "40"));
  EXPECT_FALSE(IsFlowingCapacity(at0, 0));
  EXPECT_FALSE(IsFlowingCapacity(at0, 1));
  EXPECT_TRUE(IsFlowingCapacity(at0, 2));
  // Half a gpm is left in the first column, and that is enough to flow.
  EXPECT_TRUE(IsFlowingCapacity(ReadRunInputs(PivotCase("1300", "100.5", "1", "40")), 0));
}

// The selected family takes the middle column between its neighbours, but the trio is held within
// 1 to 7: position 0 gives 1, 2, 3 and position 6 gives 5, 6, 7. A 0 marks a column without a
// family.
TEST(IntakeColumns, FamilyOfEachColumn) {
  struct Row {
    int16_t position;
    int f1, f2, f3;
  };
  for (const Row& row :
       {Row{0, 1, 2, 3}, Row{1, 1, 2, 3}, Row{3, 3, 4, 5}, Row{5, 5, 6, 7}, Row{6, 5, 6, 7},
        // The user's pair stands alone in column 2.
        Row{kCustomIntakeFamily, 0, 8, 0}, Row{kNoIntakeFamily, 0, 0, 0}}) {
    const int F0 = row.position + 1;
    EXPECT_EQ(IntakeColumnFamily(F0, 0), row.f1) << row.position;
    EXPECT_EQ(IntakeColumnFamily(F0, 1), row.f2) << row.position;
    EXPECT_EQ(IntakeColumnFamily(F0, 2), row.f3) << row.position;
  }
}

}  // namespace
}  // namespace sorvane
