/*
 * Checks how surface storage is found for each segment, in millimetres. SlopeStorage and
 * ResidueStorage look up inches from percentages, and ReadRunInputs adds the slope and residue
 * parts and converts the sum. The storage option decides whether the texts are percentages or
 * inches, and whether they come from the two single fields or from the grid row of the segment.
 */
#include <gtest/gtest.h>

#include "model/storage.h"
#include "tests/support/model_test_support.h"

namespace sorvane {
namespace {

using test_support::WorkedCase;

struct LookupRow {
  double percent;
  double inches;
};

// A slope of 1 % still stores 0.5 in while 1.01 % drops to 0.3; negative slopes fall into the
// first class, and above 5 % nothing is stored.
TEST(SurfaceStorage, SlopeClassesIncludeTheirUpperBound) {
  for (const LookupRow& row :
       {LookupRow{-4, 0.5}, LookupRow{0, 0.5}, LookupRow{1, 0.5}, LookupRow{1.01, 0.3},
        LookupRow{3, 0.3}, LookupRow{5, 0.1}, LookupRow{5.01, 0}, LookupRow{40, 0}})
    EXPECT_EQ(SlopeStorage(row.percent), row.inches) << row.percent;
}

// Here storage rises with the percentage: 10 % still gives nothing, 10.5 % gives 0.01 in, and
// everything above 70 % gives 0.35.
TEST(SurfaceStorage, ResidueClassesIncludeTheirUpperBound) {
  for (const LookupRow& row :
       {LookupRow{-1, 0}, LookupRow{10, 0}, LookupRow{10.5, 0.01}, LookupRow{20, 0.01},
        LookupRow{30, 0.03}, LookupRow{40, 0.07}, LookupRow{50, 0.12}, LookupRow{60, 0.18},
        LookupRow{70, 0.24}, LookupRow{70.5, 0.35}, LookupRow{100, 0.35}})
    EXPECT_EQ(ResidueStorage(row.percent), row.inches) << row.percent;
}

// Sets the option and the two single fields only; the grid stays as the worked case has it, so
// grid tests fill their rows afterwards.
AnalysisCase WithOption(int option, const char* surf, const char* residue) {
  AnalysisCase c = WorkedCase();
  c.storageOption = option;
  c.surfStoreValue = surf;
  c.residueValue = residue;
  return c;
}

TEST(SurfaceStorage, ConstantOptionsStoreTheSameInEverySegment) {
  const PerSegment percent = ReadRunInputs(WithOption(kConstantPercent, "2", "35")).storageMm;
  // Taken as inches without a lookup: (0.5 + 0.25) * 25.4 = 19.05 mm.
  const PerSegment inches = ReadRunInputs(WithOption(kUserConstant, "0.5", "0.25")).storageMm;
  for (int j = 0; j < 10; ++j) {
    EXPECT_NEAR(percent[j], 9.398, 1e-12) << j;  // (0.3 + 0.07) * 25.4
    EXPECT_NEAR(inches[j], 19.05, 1e-12) << j;
  }
  // A negative slope stores the most, a negative residue nothing.
  EXPECT_NEAR(ReadRunInputs(WithOption(kConstantPercent, "-2", "-5")).storageMm[2], 12.7, 1e-12);
}

TEST(SurfaceStorage, GridOptionsReadTheRowOfTheSegment) {
  AnalysisCase c = WithOption(kUserVariable, "9", "9");  // the fields are not read
  // Inches again: (0.2 + 0.1) * 25.4 = 7.62 mm.
  c.storageGrid[3] = {"0.2", "0.1"};                     // grid row 4, segment 4
  const PerSegment user = ReadRunInputs(c).storageMm;
  EXPECT_NEAR(user[3], 7.62, 1e-12);
  EXPECT_EQ(user[4], 0);  // an empty row stores nothing

  c.storageOption = kVariablePercent;
  c.storageGrid[3] = {"4", "55"};
  const PerSegment percent = ReadRunInputs(c).storageMm;
  EXPECT_NEAR(percent[3], (0.1 + 0.18) * 25.4, 1e-12);
  EXPECT_NEAR(percent[4], 0.5 * 25.4, 1e-12);  // empty cells: 0 % slope, 0 % residue
}

// Unknown option numbers act like no option. Reading the single fields instead would give (1 + 1)
// * 25.4 = 50.8 mm, not 7.62.
TEST(SurfaceStorage, NoOptionCheckedReadsTheGridAsInches) {
  for (int option : {int{kNoStorageOption}, 4, 99}) {
    AnalysisCase c = WithOption(option, "1", "1");
    c.storageGrid[0] = {"0.2 in", "0.1"};
    EXPECT_NEAR(ReadRunInputs(c).storageMm[0], 7.62, 1e-12) << option;
  }
}

TEST(SurfaceStorage, StorageThatIsNoNumberIsNotAvailable) {
  const PerSegment huge = ReadRunInputs(WithOption(kUserConstant, "1e999", "0")).storageMm;
  EXPECT_FALSE(IsAvailable(huge[0]));
  AnalysisCase c = WithOption(kUserVariable, "", "");
  // Two overflowing texts of opposite sign must not cancel out to a usable storage.
  c.storageGrid[1] = {"1e999", "-1e999"};
  const PerSegment grid = ReadRunInputs(c).storageMm;
  EXPECT_FALSE(IsAvailable(grid[1]));
  // Only the row with such texts is affected; its empty neighbour still stores nothing.
  EXPECT_EQ(grid[0], 0);
  // In the percent options such a text is just a very large or very small percentage.
  EXPECT_NEAR(ReadRunInputs(WithOption(kConstantPercent, "1e999", "1e999")).storageMm[0],
              0.35 * 25.4, 1e-12);
}

}  // namespace
}  // namespace sorvane
