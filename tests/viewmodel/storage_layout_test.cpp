/*
 * Checks the texts and sizes used to enter surface storage along the lateral. A typed system
 * length is read as a number, and that number is cut into ten segments whose ends become labels.
 * Separately, a storage choice is turned into an option from 0 to 3, and the option decides the
 * field captions, the grid headings and widths, and whether the grid is used at all. The unit
 * system changes the rounding of the labels and the unit named in the captions.
 */
#include "viewmodel/storage_layout.h"

#include <gtest/gtest.h>

#include <limits>

namespace sorvane {
namespace {

using Labels = std::array<std::string, kSegmentCount>;

// A length and the labels expected for it, from the pivot outwards.
struct LabelCase {
  double systemLength;
  Labels labels;
};

class SegmentLabelsTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(SegmentLabelsTest, FollowTheSystemLength) {
  EXPECT_EQ(SegmentLabels(GetParam().systemLength), GetParam().labels)
      << "system length " << GetParam().systemLength;
}

// Segment i, counted from 0, runs from i tenths to i + 1 tenths of the length, so segment 3 of
// 1300 is 390 - 520. A length of 0 still gives every label, with both ends 0.
INSTANTIATE_TEST_SUITE_P(
    Table, SegmentLabelsTest,
    ::testing::Values(LabelCase{1300,
                                {"0 - 130", "130 - 260", "260 - 390", "390 - 520", "520 - 650",
                                 "650 - 780", "780 - 910", "910 - 1040", "1040 - 1170",
                                 "1170 - 1300"}},
                      // 3 * 123.4 is 370.20000000000005 in binary: the general form shows 370.2.
                      LabelCase{1234,
                                {"0 - 123.4", "123.4 - 246.8", "246.8 - 370.2", "370.2 - 493.6",
                                 "493.6 - 617", "617 - 740.4", "740.4 - 863.8", "863.8 - 987.2",
                                 "987.2 - 1110.6", "1110.6 - 1234"}},
                      LabelCase{1,
                                {"0 - 0.1", "0.1 - 0.2", "0.2 - 0.3", "0.3 - 0.4", "0.4 - 0.5",
                                 "0.5 - 0.6", "0.6 - 0.7", "0.7 - 0.8", "0.8 - 0.9", "0.9 - 1"}},
                      LabelCase{0,
                                {"0 - 0", "0 - 0", "0 - 0", "0 - 0", "0 - 0", "0 - 0", "0 - 0",
                                 "0 - 0", "0 - 0", "0 - 0"}}));

struct LengthTextCase {
  const char* text;
  double length;
};

class ShownSystemLengthTest : public ::testing::TestWithParam<LengthTextCase> {};

// The doubles are compared exactly, so "396.24" must parse to the very value of the literal. Text
// without a leading number gives 0, which in turn leads to the "0 - 0" labels above.
TEST_P(ShownSystemLengthTest, ReadsTheLeadingNumber) {
  EXPECT_EQ(ShownSystemLength(GetParam().text), GetParam().length) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Table, ShownSystemLengthTest,
                         ::testing::Values(LengthTextCase{"1300", 1300},
                                           LengthTextCase{"1300 ft", 1300},
                                           // The leading-number rule stops at the comma.
                                           LengthTextCase{"1,300", 1}, LengthTextCase{"", 0},
                                           LengthTextCase{"abc", 0},
                                           LengthTextCase{"396.24", 396.24}));

TEST(SegmentLabels, ExtremeLengthsGiveTextsWithoutFailing) {
  // An overflowing length shows the not-available mark; the labels are texts only.
  const Labels huge = SegmentLabels(std::numeric_limits<double>::infinity());
  // The dash in the middle is the separator and the last one is the mark for an end that is not
  // finite. In the last segment both ends are such marks.
  EXPECT_EQ(huge[0], "0 - -");
  EXPECT_EQ(huge[9], "- - -");
  // A negative length is not raised to 0; its ends simply run downwards, -10 to -20 in the second
  // segment.
  EXPECT_EQ(SegmentLabels(-100)[1], "-10 - -20");
  // The general number form switches to an exponent here, which keeps the label short.
  EXPECT_EQ(SegmentLabels(1e300)[9], "9e+299 - 1e+300");
}

// In Metric the ends are in metres to the decimetre: 1300 ft is 396.24 m, whose tenth is
// 39.624 m.
TEST(SegmentLabels, MetricEndsToTheDecimetre) {
  const Labels metric = SegmentLabels(396.24, UnitSystem::kMetric);
  EXPECT_EQ(metric[0], "0 - 39.6");
  // Each end is computed from the full length and rounded by itself: 3 * 39.624 = 118.872 gives
  // 118.9, while three times the rounded 39.6 would give 118.8.
  EXPECT_EQ(metric[2], "79.2 - 118.9");
  EXPECT_EQ(metric[9], "356.6 - 396.2");
  // Whole metres are shown without a decimal.
  EXPECT_EQ(SegmentLabels(400, UnitSystem::kMetric)[1], "40 - 80");
  EXPECT_EQ(SegmentLabels(std::numeric_limits<double>::infinity(), UnitSystem::kMetric)[9],
            "- - -");
  EXPECT_EQ(SegmentLabels(0, UnitSystem::kMetric)[4], "0 - 0");
}

TEST(LayoutOptionTest, EachOptionItsOwnAndNoOptionTheThird) {
  // The numbers returned are the options that the caption and grid checks below use. Having no
  // storage option leads to 3, the same as kUserVariable, and so to a layout with the grid.
  EXPECT_EQ(LayoutOptionFor(kConstantPercent), 0);
  EXPECT_EQ(LayoutOptionFor(kVariablePercent), 1);
  EXPECT_EQ(LayoutOptionFor(kUserConstant), 2);
  EXPECT_EQ(LayoutOptionFor(kUserVariable), 3);
  EXPECT_EQ(LayoutOptionFor(kNoStorageOption), 3);
}

// The captions, headings and widths expected for one option in one unit system. The first heading
// belongs to the segment column and the other two to the value columns.
struct CaptionRow {
  int option;
  UnitSystem units;
  const char* surfStore;
  const char* residue;
  std::array<std::string, 3> headings;
  int valueColumnWidth;
  int gridWidth;
};

// The user-defined storages name the depth unit shown; the percents are percents in both.
class StorageCaptionTest : public ::testing::TestWithParam<CaptionRow> {};

// Captions and grid layout are both checked for every option, whether or not UsesStorageGrid picks
// the grid for it. A change to one option therefore shows up in both places.
TEST_P(StorageCaptionTest, CaptionsHeadingsAndWidthsNameTheUnitShown) {
  const CaptionRow& row = GetParam();
  const StorageFieldCaptions captions = FieldCaptionsFor(row.option, row.units);
  EXPECT_EQ(captions.surfStore, row.surfStore);
  EXPECT_EQ(captions.residue, row.residue);
  const StorageGridLayout layout = GridLayoutFor(row.option, row.units);
  EXPECT_EQ(layout.headings, row.headings);
  EXPECT_EQ(layout.valueColumnWidth, row.valueColumnWidth);
  EXPECT_EQ(layout.gridWidth, row.gridWidth);
}

constexpr UnitSystem kUs = UnitSystem::kUsCustomary;
constexpr UnitSystem kMetric = UnitSystem::kMetric;
// These name no depth unit, so option 1 shares them between both unit systems.
const std::array<std::string, 3> kPercentHeadings = {"Segment", "% Slope", "% Residue"};

// Options 0 and 1 mirror each other: 0 has percent captions over depth headings, 1 has depth
// captions over percent headings. Options 2 and 3 use depths in both. The short percent headings
// allow narrower columns, and the grid shrinks by exactly the two of them: 245 - 2 * 87 = 71 and
// 199 - 2 * 64 = 71.
INSTANTIATE_TEST_SUITE_P(
    BothUnitSystems, StorageCaptionTest,
    ::testing::Values(CaptionRow{0,
                                 kUs,
                                 "Slope (%)",
                                 "Residue (%)",
                                 {"Segment", "Surface Storage (in)", "Residue Storage (in)"},
                                 87,
                                 245},
                      CaptionRow{0,
                                 kMetric,
                                 "Slope (%)",
                                 "Residue (%)",
                                 {"Segment", "Surface Storage (mm)", "Residue Storage (mm)"},
                                 87,
                                 245},
                      CaptionRow{1, kUs, "Surface Storage (in)", "Residue Storage (in)",
                                 kPercentHeadings, 64, 199},
                      CaptionRow{1, kMetric, "Surface Storage (mm)", "Residue Storage (mm)",
                                 kPercentHeadings, 64, 199},
                      CaptionRow{2,
                                 kUs,
                                 "Surface Storage (in)",
                                 "Residue Storage (in)",
                                 {"Segment", "Surface Storage (in)", "Residue Storage (in)"},
                                 87,
                                 245},
                      CaptionRow{2,
                                 kMetric,
                                 "Surface Storage (mm)",
                                 "Residue Storage (mm)",
                                 {"Segment", "Surface Storage (mm)", "Residue Storage (mm)"},
                                 87,
                                 245},
                      CaptionRow{3,
                                 kUs,
                                 "Surface Storage (in)",
                                 "Residue Storage (in)",
                                 {"Segment", "Surface Storage (in)", "Residue Storage (in)"},
                                 87,
                                 245},
                      CaptionRow{3,
                                 kMetric,
                                 "Surface Storage (mm)",
                                 "Residue Storage (mm)",
                                 {"Segment", "Surface Storage (mm)", "Residue Storage (mm)"},
                                 87,
                                 245}));

// Options 1 and 3 are the ones that kVariablePercent and kUserVariable map to.
TEST(StorageLayoutTest, GridOnlyForTheVariableOptions) {
  EXPECT_TRUE(UsesStorageGrid(1));
  EXPECT_TRUE(UsesStorageGrid(3));
  EXPECT_FALSE(UsesStorageGrid(0));
  EXPECT_FALSE(UsesStorageGrid(2));
}

}  // namespace
}  // namespace sorvane
