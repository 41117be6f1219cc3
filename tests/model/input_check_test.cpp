/*
 * Runs whole analysis cases through CheckInput and compares the findings it returns, in order,
 * with tables of expected ones: error or warning, exact message, field and segment. A table row
 * starts from a case that passes, changes the members it is about, and names what must be
 * reported. Two rules run through the tables: warnings collect in the order of the fields, and the
 * first error is the last finding, because the check stops there. The Grid, Diameters and
 * WithEndGun helpers build the cases for the storage grid, the wetted diameters by segment and the
 * end gun. Plain tests after the tables cover stored units, the Green-Ampt fields, the allowed
 * range a finding carries, and that the case stays as it was typed.
 */
#include "model/input_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/model_test_support.h"

namespace sorvane {
namespace {

// The base the rows change. It has to pass without a finding, or every row would report that
// finding too. The storage option is the constant percent one, where the slope must lie in 0.1 to
// 40, so the 1 set here counts as a 1 % slope. A row that switches to kUserConstant has to replace
// it, since 1 would then be 1 inch of storage and above the 0.5 inch limit.
AnalysisCase ValidCase() {
  AnalysisCase c = test_support::WorkedCase();
  c.storageOption = kConstantPercent;
  c.surfStoreValue = "1";
  return c;
}

// Filled as an aggregate by Error and Warning, so the order of the members has to match their
// braces.
struct Expected {
  bool isWarning;
  std::string message;
  // A CaseMember can name a text, the index of the intake family or the array of segment
  // diameters, so one type serves the findings of all these fields.
  CaseMember field;
  // 0 says that the finding belongs to no segment; segments count from 1.
  int segment = 0;
};

// One row of a table. The units come last and have a default, so a row has to spell them out when
// it is about Metric and can leave them off otherwise.
struct CheckRow {
  // Becomes the name of the test through the generator at the end of each table, so it must be
  // unique within its table and hold letters, digits or underscores, as GoogleTest demands.
  const char* name;
  // A std::function, so that plain lambdas and the capturing closures from Grid and Diameters both
  // fit.
  std::function<void(AnalysisCase&)> change;
  std::vector<Expected> findings;
  UnitSystem units = UnitSystem::kUsCustomary;  // the units the window shows
};

// GoogleTest prints a parameter with this when a test fails. Without it the row would appear as a
// dump of its bytes.
std::ostream& operator<<(std::ostream& os, const CheckRow& row) { return os << row.name; }

// The end shared by the warnings about a value above its limit. The two blanks before "Press"
// count, since messages are compared character by character. The warnings about flat ground do not
// use it: they end in the same words but have no "is excessive".
const std::string kProceed = " is excessive.  Press OK to proceed or Cancel to edit.";

// An error blocks the run; the text is taken by value and moved into the row. The segment is left
// off for fields that have none.
Expected Error(std::string message, CaseMember field, int segment = 0) {
  return {false, std::move(message), field, segment};
}
Expected Warning(std::string message, CaseMember field, int segment = 0) {
  return {true, std::move(message), field, segment};
}

// An empty fixture that gives the tables Table, GridCells, Metric and SegmentDiameters one test
// body. A further table needs a prefix of its own, because the prefix is part of the test's name.
class CheckInputTest : public ::testing::TestWithParam<CheckRow> {};

// The order of the findings is part of what is tested, since they are compared by position. A
// finding that is right but comes too early fails the row.
TEST_P(CheckInputTest, FindsWhatTheWindowWouldShow) {
  AnalysisCase input = ValidCase();
  GetParam().change(input);
  const std::vector<InputFinding> found = CheckInput(input, GetParam().units);
  const std::vector<Expected>& expected = GetParam().findings;
  // Must be an ASSERT: the loop below indexes both lists with one counter, and a shorter expected
  // list would be read past its end.
  ASSERT_EQ(found.size(), expected.size());
  for (size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].isWarning, expected[i].isWarning) << "finding " << i;
    EXPECT_EQ(found[i].message, expected[i].message) << "finding " << i;
    EXPECT_EQ(found[i].field, expected[i].field) << "finding " << i;
    EXPECT_EQ(found[i].segment, expected[i].segment) << "finding " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckInputTest,
    ::testing::Values(
        CheckRow{"ValidCasePasses", [](AnalysisCase&) {}, {}},
        CheckRow{"LengthAtLowLimitPasses", [](AnalysisCase& c) { c.systemLengthFt = "150"; }, {}},
        CheckRow{"LengthAtHighLimitPasses", [](AnalysisCase& c) { c.systemLengthFt = "3000"; }, {}},
        CheckRow{"LengthJustBelowIsAnError",
                 [](AnalysisCase& c) { c.systemLengthFt = "149.99"; },
                 {Error("Invalid system length.", &AnalysisCase::systemLengthFt)}},
        CheckRow{"LengthJustAboveWarnsWithTheTypedText",
                 [](AnalysisCase& c) { c.systemLengthFt = " 3000.01 "; },
                 {Warning("System length of   3000.01  feet" + kProceed, &AnalysisCase::systemLengthFt)}},
        CheckRow{"LengthWithThousandsCommaIsNotANumber",
                 [](AnalysisCase& c) { c.systemLengthFt = "1,200"; },
                 {Error("Invalid system length: \"1,200\" is not a number (use a point for "
                        "decimals).",
                        &AnalysisCase::systemLengthFt)}},
        CheckRow{"LengthWithUnitPasses", [](AnalysisCase& c) { c.systemLengthFt = "1300 ft"; }, {}},
        CheckRow{"EmptyCapacityIsAnErrorNotAWarning",
                 [](AnalysisCase& c) { c.capacityGpm = "   "; },
                 {Error("Invalid system capacity.", &AnalysisCase::capacityGpm)}},
        CheckRow{"CapacityAtLowLimitPasses", [](AnalysisCase& c) { c.capacityGpm = "100"; }, {}},
        CheckRow{"TwoWarningsInOrder",
                 [](AnalysisCase& c) {
                   // 5000 ft and 4000 gpm are both above their limit of 3000. A warning does not
                   // end the check, so both come back, length first.
                   c.systemLengthFt = "5000";
                   c.capacityGpm = "4000";
                 },
                 {Warning("System length of  5000 feet" + kProceed, &AnalysisCase::systemLengthFt),
                  Warning("System capacity of  4000 gpm" + kProceed, &AnalysisCase::capacityGpm)}},
        CheckRow{"WarningThenErrorLast",
                 [](AnalysisCase& c) {
                   // 4 is above the 3 inch limit and warns; the unit typed is quoted with the
                   // number, hence "4 in inches". The diameter of 0.5 is below 1 ft, so its error
                   // closes the list.
                   c.applicationDepthIn = "4 in";
                   c.wettedDiameterFt = "0.5";
                 },
                 {Warning("Application rate of  4 in inches" + kProceed, &AnalysisCase::applicationDepthIn),
                  Error("Invalid wetted diameter.", &AnalysisCase::wettedDiameterFt)}},
        CheckRow{"OnlyTheFirstErrorIsReported",
                 [](AnalysisCase& c) {
                   // Three faults, one finding: the capacity is checked before the application
                   // amount and the intake family, and its error ends the check.
                   c.capacityGpm = "";
                   c.applicationDepthIn = "";
                   c.intakeFamilyIndex = kNoIntakeFamily;
                 },
                 {Error("Invalid system capacity.", &AnalysisCase::capacityGpm)}},
        CheckRow{"TypedTextOfSixtyCharactersIsShownWhole",
                 [](AnalysisCase& c) { c.capacityGpm = "5" + std::string(59, '0'); },
                 {Warning("System capacity of  5" + std::string(59, '0') + " gpm" + kProceed,
                          &AnalysisCase::capacityGpm)}},
        CheckRow{"LongerTypedTextIsCutAfterSixtyCharacters",
                 [](AnalysisCase& c) { c.capacityGpm = "5" + std::string(100000, '0'); },
                 {Warning("System capacity of  5" + std::string(59, '0') + "... gpm" + kProceed,
                          &AnalysisCase::capacityGpm)}},
        CheckRow{"CutCountsCharactersNotBytes",
                 [](AnalysisCase& c) {
                   // 4 characters and 60 accented ones make 64, past the 60 that are shown. In
                   // UTF-8 the accented letter takes two bytes, so a cut at 60 bytes would show 28
                   // of them rather than 56. The leading 500 must not be read as the diameter
                   // either: that would warn as above 150 ft, where this row wants the error.
                   c.wettedDiameterFt = "500 ";
                   for (int i = 0; i < 60; ++i) c.wettedDiameterFt += "\u00e9";
                 },
                 {Error([] {
                    std::string shown = "Invalid wetted diameter: \"500 ";
                    // 60 characters shown less the 4 of "500 " leave 56; the dots come on top of
                    // the 60.
                    for (int i = 0; i < 56; ++i) shown += "\u00e9";
                    return shown + "...\" is not a number.";
                  }(),
                        &AnalysisCase::wettedDiameterFt)}},
        CheckRow{"OverflowingNumberIsAboveTheLimit",
                 [](AnalysisCase& c) { c.wettedDiameterFt = "1e999"; },
                 {Warning("Wetted diameter of  1e999 feet" + kProceed, &AnalysisCase::wettedDiameterFt)}},
        CheckRow{"NegativeOverflowIsBelowTheLimit",
                 [](AnalysisCase& c) { c.systemLengthFt = "-1e999"; },
                 {Error("Invalid system length.", &AnalysisCase::systemLengthFt)}},
        CheckRow{"SlopeZeroUnderOptionZeroIsAnError",
                 [](AnalysisCase& c) { c.surfStoreValue = "0"; },
                 {Error("Invalid percent slope.", &AnalysisCase::surfStoreValue)}},
        CheckRow{"SlopeAboveFortyHasNoWarning",
                 [](AnalysisCase& c) { c.surfStoreValue = "41"; },
                 {Error("Invalid percent slope.", &AnalysisCase::surfStoreValue)}},
        CheckRow{"ResidueAboveHundredIsAnError",
                 [](AnalysisCase& c) { c.residueValue = "100.5"; },
                 {Error("Invalid percent residue.", &AnalysisCase::residueValue)}},
        CheckRow{"EmptyResidueUnderOptionZeroIsAnError",
                 [](AnalysisCase& c) { c.residueValue = ""; },
                 {Error("Invalid percent residue.", &AnalysisCase::residueValue)}},
        CheckRow{"StorageAboveHalfInchWarns",
                 [](AnalysisCase& c) {
                   // The surface storage is above its 0.5 inch limit and the residue storage
                   // exactly on its own of 0.4, so one warning is due and not two.
                   c.storageOption = kUserConstant;
                   c.surfStoreValue = "0.6";
                   c.residueValue = "0.4";
                 },
                 {Warning("Storage of 0.6 inches" + kProceed, &AnalysisCase::surfStoreValue)}},
        CheckRow{"ResidueStorageAboveLimitWarns",
                 [](AnalysisCase& c) {
                   // A surface storage of 0 is allowed here, unlike a slope of 0 under the percent
                   // option. The residue storage has the lower limit, 0.4 inches, so 0.45 warns
                   // although it would pass as surface storage.
                   c.storageOption = kUserConstant;
                   c.surfStoreValue = "0";
                   c.residueValue = "0.45";
                 },
                 {Warning("Residue storage of 0.45 inches" + kProceed, &AnalysisCase::residueValue)}},
        CheckRow{"EmptyStorageIsAnErrorDespiteItsWarning",
                 [](AnalysisCase& c) {
                   // An empty single field is refused although a typed 0 passes. The cells of the
                   // grid differ: an empty storage cell counts as 0 and says nothing.
                   c.storageOption = kUserConstant;
                   c.surfStoreValue = "";
                 },
                 {Error("Invalid surface storage.", &AnalysisCase::surfStoreValue)}},
        CheckRow{"NegativeResidueStorageIsAnError",
                 [](AnalysisCase& c) {
                   // The surface storage is checked first and must pass, or its finding would come
                   // before the one this row is about.
                   c.storageOption = kUserConstant;
                   c.surfStoreValue = "0.1";
                   c.residueValue = "-0.1";
                 },
                 {Error("Invalid residue storage.", &AnalysisCase::residueValue)}},
        CheckRow{"GridOptionOneIgnoresTheFields",
                 [](AnalysisCase& c) {
                   // Under the grid options the cells replace the two single fields, so empty
                   // texts there are no fault. The slopes are filled in because empty slope cells
                   // would bring the warning about flat ground.
                   c.storageOption = kVariablePercent;
                   for (auto& segment : c.storageGrid) segment[0] = "1";
                   c.surfStoreValue = "";
                   c.residueValue = "";
                 },
                 {}},
        CheckRow{"GridOptionThreeIgnoresTheFields",
                 [](AnalysisCase& c) {
                   // No cells need filling here, since empty depths are accepted without a
                   // warning. The empty text and the -1 would both be errors under kUserConstant.
                   c.storageOption = kUserVariable;
                   c.surfStoreValue = "";
                   c.residueValue = "-1";
                 },
                 {}},
        CheckRow{"NoOptionCheckedIgnoresTheFields",
                 [](AnalysisCase& c) {
                   // With no option the single fields are skipped, but the grid is still read, as
                   // storage depths; NoOptionReadsTheGridAsStorage in the next table holds that
                   // half of the rule.
                   c.storageOption = kNoStorageOption;
                   c.surfStoreValue = "";
                 },
                 {}},
        CheckRow{"NoFamilySelected",
                 [](AnalysisCase& c) { c.intakeFamilyIndex = kNoIntakeFamily; },
                 {Error("Please select an Intake Family", &AnalysisCase::intakeFamilyIndex)}},
        CheckRow{"PositionBeyondTheListCountsAsNoFamily",
                 [](AnalysisCase& c) { c.intakeFamilyIndex = 8; },
                 {Error("Please select an Intake Family", &AnalysisCase::intakeFamilyIndex)}},
        CheckRow{"WarningsStayBeforeTheFamilyError",
                 [](AnalysisCase& c) {
                   // An error does not discard the warnings found before it: the user sees the
                   // length of 3500 ft and the lacking family together.
                   c.systemLengthFt = "3500";
                   c.intakeFamilyIndex = kNoIntakeFamily;
                 },
                 {Warning("System length of  3500 feet" + kProceed, &AnalysisCase::systemLengthFt),
                  Error("Please select an Intake Family", &AnalysisCase::intakeFamilyIndex)}},
        CheckRow{"LastListedFamilyPasses", [](AnalysisCase& c) { c.intakeFamilyIndex = 6; }, {}},
        CheckRow{"CustomPairIsNotExaminedForListedFamilies",
                 [](AnalysisCase& c) {
                   // Both values would be refused for the custom family. Index 0 is a listed
                   // family, which does not use the pair, so leftovers in these fields must not
                   // block the run.
                   c.intakeFamilyIndex = 0;
                   c.userK = "0";
                   c.userN = "-1";
                 },
                 {}},
        CheckRow{"CustomDefaultPairPasses",
                 [](AnalysisCase& c) { c.intakeFamilyIndex = kCustomIntakeFamily; }, {}},
        CheckRow{"CustomPositiveNPasses",
                 [](AnalysisCase& c) {
                   // N may have either sign: the allowed range is above -1 but not 0, and 0.2 lies
                   // within it.
                   c.intakeFamilyIndex = kCustomIntakeFamily;
                   c.userK = "10";
                   c.userN = "0.2";
                 },
                 {}},
        CheckRow{"CustomZeroK",
                 [](AnalysisCase& c) {
                   // The range for K is open at 0, so 0 itself is refused.
                   c.intakeFamilyIndex = kCustomIntakeFamily;
                   c.userK = "0";
                 },
                 {Error("Invalid K value.", &AnalysisCase::userK)}},
        CheckRow{"CustomNegativeK",
                 [](AnalysisCase& c) {
                   c.intakeFamilyIndex = kCustomIntakeFamily;
                   c.userK = "-3";
                 },
                 {Error("Invalid K value.", &AnalysisCase::userK)}},
        CheckRow{"CustomInfiniteK",
                 [](AnalysisCase& c) {
                   // K has no upper limit that could warn, so a number that overflows to infinity
                   // is an error here, whereas 1e999 as a wetted diameter is a warning.
                   c.intakeFamilyIndex = kCustomIntakeFamily;
                   c.userK = "1e999";
                 },
                 {Error("Invalid K value.", &AnalysisCase::userK)}},
        CheckRow{"CustomEmptyN",
                 [](AnalysisCase& c) {
                   // K keeps the value of the base case, which passes, so the check gets as far as
                   // N.
                   c.intakeFamilyIndex = kCustomIntakeFamily;
                   c.userN = "";
                 },
                 {Error("Invalid N value.", &AnalysisCase::userN)}},
        CheckRow{"CustomNMinusOne",
                 [](AnalysisCase& c) {
                   // The lower end is open as well: -1 is refused, not just what lies below it.
                   c.intakeFamilyIndex = kCustomIntakeFamily;
                   c.userN = "-1";
                 },
                 {Error("Invalid N value.", &AnalysisCase::userN)}},
        CheckRow{"CustomNBelowMinusOne",
                 [](AnalysisCase& c) {
                   c.intakeFamilyIndex = kCustomIntakeFamily;
                   c.userN = "-1.5";
                 },
                 {Error("Invalid N value.", &AnalysisCase::userN)}},
        // The hours per revolution at 100 % timer are optional: empty is not given.
        CheckRow{"EmptyTimerHoursAreNotGiven",
                 [](AnalysisCase& c) { c.fullTimerHoursPerRevolution = "  "; },
                 {}},
        CheckRow{"TimerHoursAtTheirLimitsPass",
                 [](AnalysisCase& c) { c.fullTimerHoursPerRevolution = "0.1"; },
                 {}},
        CheckRow{"TimerHoursOfZeroAreAnError",
                 [](AnalysisCase& c) { c.fullTimerHoursPerRevolution = "0"; },
                 {Error("Invalid hours per revolution at 100% timer.",
                        &AnalysisCase::fullTimerHoursPerRevolution)}},
        CheckRow{"NegativeTimerHoursAreAnError",
                 [](AnalysisCase& c) { c.fullTimerHoursPerRevolution = "-12"; },
                 {Error("Invalid hours per revolution at 100% timer.",
                        &AnalysisCase::fullTimerHoursPerRevolution)}},
        CheckRow{"TimerHoursWithoutNumber",
                 [](AnalysisCase& c) { c.fullTimerHoursPerRevolution = "12,5"; },
                 {Error("Invalid hours per revolution at 100% timer: \"12,5\" is not a number "
                        "(use a point for decimals).",
                        &AnalysisCase::fullTimerHoursPerRevolution)}},
        CheckRow{"TimerHoursAboveHundredWarn",
                 [](AnalysisCase& c) { c.fullTimerHoursPerRevolution = "150"; },
                 {Warning("Hours per revolution at 100% timer of  150 hours" + kProceed,
                          &AnalysisCase::fullTimerHoursPerRevolution)}},
        CheckRow{"TimerHoursAreCheckedAfterTheOtherSystemFields",
                 [](AnalysisCase& c) {
                   // 200 ft is above the 150 ft limit and warns first; the timer hours follow the
                   // other system fields, so their error comes second.
                   c.wettedDiameterFt = "200";
                   c.fullTimerHoursPerRevolution = "x";
                 },
                 {Warning("Wetted diameter of  200 feet" + kProceed, &AnalysisCase::wettedDiameterFt),
                  Error("Invalid hours per revolution at 100% timer: \"x\" is not a number.",
                        &AnalysisCase::fullTimerHoursPerRevolution)}},
        CheckRow{"CustomKIsReportedBeforeN",
                 [](AnalysisCase& c) {
                   // Both texts are empty, yet one error is expected, as the check stops at K and
                   // never reaches N.
                   c.intakeFamilyIndex = kCustomIntakeFamily;
                   c.userK = "";
                   c.userN = "";
                 },
                 {Error("Invalid K value.", &AnalysisCase::userK)}}),
    [](const ::testing::TestParamInfo<CheckRow>& info) { return std::string(info.param.name); });

// The storage grid's cells, which the model once took as 0 without a word when they held no
// number or a negative one.
std::function<void(AnalysisCase&)> Grid(int option,
                                        std::vector<std::tuple<int, int, std::string>> cells) {
  // Captures by value, because the closure is run by the test body long after the arguments of
  // Grid are gone. Nothing is changed until the closure is called with a case.
  return [=](AnalysisCase& c) {
    c.storageOption = option;
    // Under the slope option a slope in every segment first, as a designer types the grid
    // (an empty one is flat ground, which has a warning of its own).
    if (option == kVariablePercent)
      for (auto& segment : c.storageGrid) segment[0] = "1";
    // Runs after the slopes are filled in, so a cell named by the row replaces the "1" there.
    // Segments are given from 1 and stored from 0: {3, 0, "abc"} sets storageGrid[2][0]. Column 0
    // is the slope or the surface storage, column 1 the residue or the residue storage.
    for (const auto& [segment, column, text] : cells) c.storageGrid[segment - 1][column] = text;
  };
}

// A grid cell is looser than its single field: empty or 0 is accepted, and a slope above 40 or a
// residue above 100 warns where the single field gives an error. Flat slopes are gathered into one
// warning after those of the cells, which carries the first flat segment. Its words depend on the
// cells: "is empty and counts as 0 %" if all are empty, "is 0 %" if 0 was typed, "is empty or 0 %"
// for a mix. Segments 7, 8, 9 and 10 are joined as "7 to 10", while 1 and 2 are listed singly.
INSTANTIATE_TEST_SUITE_P(
    GridCells, CheckInputTest,
    ::testing::Values(
        CheckRow{"PercentSlopeWithoutNumber",
                 Grid(kVariablePercent, {{3, 0, "abc"}}),
                 {Error("Invalid percent slope in segment 3: \"abc\" is not a number.",
                        &AnalysisCase::surfStoreValue, 3)}},
        CheckRow{"NegativePercentResidue",
                 Grid(kVariablePercent, {{5, 1, "-5"}}),
                 {Error("Invalid percent residue in segment 5.", &AnalysisCase::residueValue, 5)}},
        CheckRow{"PercentSlopeAboveFortyWarns",
                 Grid(kVariablePercent, {{1, 0, "45 %"}}),
                 {Warning("Slope of 45 % % in segment 1" + kProceed, &AnalysisCase::surfStoreValue, 1)}},
        CheckRow{"PercentResidueAboveHundredWarns",
                 Grid(kVariablePercent, {{10, 1, "101"}}),
                 {Warning("Residue of 101 % in segment 10" + kProceed, &AnalysisCase::residueValue, 10)}},
        // Within the limits, and the empty and 0 % slopes said once: flat ground.
        CheckRow{"PercentEmptyZeroAndLimitsPass",
                 Grid(kVariablePercent, {{1, 0, ""}, {2, 0, "0"}, {3, 0, "40"}, {4, 1, "100"},
                                         {5, 0, "  "}, {6, 1, "-0"}, {7, 0, "3 %"}, {8, 1, "+5"}}),
                 {Warning("Slope in segments 1, 2 and 5 is empty or 0 % (flat ground, the most "
                          "storage).  Press OK to proceed or Cancel to edit.",
                          &AnalysisCase::surfStoreValue, 1)}},
        CheckRow{"EmptySlopesAreFlatGroundSaidOnce",
                 Grid(kVariablePercent, {{4, 0, ""}, {5, 0, ""}, {6, 0, ""}, {7, 0, ""},
                                         {8, 0, ""}, {9, 0, ""}, {10, 0, ""}}),
                 {Warning("Slope in segments 4 to 10 is empty and counts as 0 % (flat ground, "
                          "the most storage).  Press OK to proceed or Cancel to edit.",
                          &AnalysisCase::surfStoreValue, 4)}},
        CheckRow{"ScatteredEmptySlopes",
                 Grid(kVariablePercent, {{2, 0, ""}, {5, 0, " "}, {7, 0, ""}, {8, 0, ""},
                                         {9, 0, ""}, {10, 0, ""}}),
                 {Warning("Slope in segments 2, 5 and 7 to 10 is empty and counts as 0 % (flat "
                          "ground, the most storage).  Press OK to proceed or Cancel to edit.",
                          &AnalysisCase::surfStoreValue, 2)}},
        CheckRow{"OneZeroSlope",
                 Grid(kVariablePercent, {{3, 0, "0 %"}}),
                 {Warning("Slope in segment 3 is 0 % (flat ground, the most storage).  Press OK "
                          "to proceed or Cancel to edit.",
                          &AnalysisCase::surfStoreValue, 3)}},
        CheckRow{"FlatGroundAfterTheCellWarnings",
                 Grid(kVariablePercent, {{1, 0, "45"}, {9, 0, "0"}, {10, 0, ""}}),
                 {Warning("Slope of 45 % in segment 1" + kProceed, &AnalysisCase::surfStoreValue, 1),
                  Warning("Slope in segments 9 and 10 is empty or 0 % (flat ground, the most "
                          "storage).  Press OK to proceed or Cancel to edit.",
                          &AnalysisCase::surfStoreValue, 9)}},
        CheckRow{"EmptyResiduesAndDepthsSayNothing",
                 Grid(kUserVariable, {{1, 0, ""}, {2, 1, ""}, {3, 0, "0"}}),
                 {}},
        // Once read as its leading 3.
        CheckRow{"PercentWithWordsAfterIsNotANumber",
                 Grid(kVariablePercent, {{7, 0, "3 ft rise"}}),
                 {Error("Invalid percent slope in segment 7: \"3 ft rise\" is not a number.",
                        &AnalysisCase::surfStoreValue, 7)}},
        CheckRow{"StorageWithoutNumber",
                 Grid(kUserVariable, {{2, 0, ".in"}}),
                 {Error("Invalid surface storage in segment 2: \".in\" is not a number.",
                        &AnalysisCase::surfStoreValue, 2)}},
        CheckRow{"StorageInMillimetresIsRefused",
                 Grid(kUserVariable, {{2, 1, "12.7 mm"}}),
                 {Error("Invalid residue storage in segment 2: \"12.7 mm\" is in mm, not in in.",
                        &AnalysisCase::residueValue, 2)}},
        CheckRow{"StorageWithItsUnitPasses", Grid(kUserVariable, {{2, 1, "0.2 in"}, {3, 0, ".1in"}}),
                 {}},
        CheckRow{"NegativeResidueStorage",
                 Grid(kUserVariable, {{4, 1, "-0.1"}}),
                 {Error("Invalid residue storage in segment 4.", &AnalysisCase::residueValue, 4)}},
        CheckRow{"StorageAboveHalfInchWarns",
                 Grid(kUserVariable, {{10, 0, "0.6"}}),
                 {Warning("Storage of 0.6 inches in segment 10" + kProceed, &AnalysisCase::surfStoreValue, 10)}},
        CheckRow{"ResidueStorageAboveItsLimitWarns",
                 Grid(kUserVariable, {{2, 1, "0.45"}}),
                 {Warning("Residue storage of 0.45 inches in segment 2" + kProceed, &AnalysisCase::residueValue,
                          2)}},
        CheckRow{"StorageEmptyZeroAndLimitsPass",
                 Grid(kUserVariable, {{1, 0, ""}, {2, 0, "0"}, {3, 0, "0.5"}, {3, 1, "0.4"}}),
                 {}},
        CheckRow{"CellsInSegmentOrderUntilTheFirstError",
                 Grid(kUserVariable,
                      {{3, 0, "x"}, {2, 1, "0.9"}, {1, 0, "0.7"}, {4, 0, "y"}, {9, 1, "-1"}}),
                 {Warning("Storage of 0.7 inches in segment 1" + kProceed, &AnalysisCase::surfStoreValue, 1),
                  Warning("Residue storage of 0.9 inches in segment 2" + kProceed, &AnalysisCase::residueValue, 2),
                  Error("Invalid surface storage in segment 3: \"x\" is not a number.",
                        &AnalysisCase::surfStoreValue, 3)}},
        CheckRow{"AfterTheSingleFieldsWarnings",
                 [](AnalysisCase& c) {
                   // Grid returns a closure, called here at once so that its change can be
                   // combined with another. The length is checked before the grid, so its warning
                   // leads.
                   Grid(kUserVariable, {{6, 1, "none"}})(c);
                   c.systemLengthFt = "3500";
                 },
                 {Warning("System length of  3500 feet" + kProceed, &AnalysisCase::systemLengthFt),
                  Error("Invalid residue storage in segment 6: \"none\" is not a number.",
                        &AnalysisCase::residueValue, 6)}},
        CheckRow{"AfterTheFamilyCheck",
                 [](AnalysisCase& c) {
                   // The missing family is an error and comes before the grid, so the bad cell
                   // goes unreported until a family is chosen.
                   Grid(kUserVariable, {{6, 1, "none"}})(c);
                   c.intakeFamilyIndex = kNoIntakeFamily;
                 },
                 {Error("Please select an Intake Family", &AnalysisCase::intakeFamilyIndex)}},
        CheckRow{"AfterTheCustomPair",
                 [](AnalysisCase& c) {
                   // The custom pair is also checked before the grid: K of 0 ends the check and
                   // the "x" in segment 1 is not mentioned.
                   Grid(kVariablePercent, {{1, 0, "x"}})(c);
                   c.intakeFamilyIndex = kCustomIntakeFamily;
                   c.userK = "0";
                 },
                 {Error("Invalid K value.", &AnalysisCase::userK)}},
        CheckRow{"NoOptionReadsTheGridAsStorage",
                 Grid(kNoStorageOption, {{1, 0, "abc"}}),
                 {Error("Invalid surface storage in segment 1: \"abc\" is not a number.",
                        &AnalysisCase::surfStoreValue, 1)}},
        CheckRow{"ConstantOptionsLeaveTheGridAlone",
                 [](AnalysisCase& c) {
                   // The option decides whether the grid is read at all. Both cells would be
                   // errors under a grid option; under this one the single slope of 1 % from the
                   // base case counts and passes.
                   Grid(kConstantPercent, {{1, 0, "abc"}, {2, 1, "-5"}})(c);
                 },
                 {}},
        CheckRow{"UserConstantLeavesTheGridAlone",
                 [](AnalysisCase& c) {
                   Grid(kUserConstant, {{1, 0, "abc"}})(c);
                   // Needed for a case without findings: the 1 left from ValidCase would now mean
                   // 1 inch and warn.
                   c.surfStoreValue = "0.1";
                 },
                 {}},
        CheckRow{"LongTextIsCutInTheWarning",
                 Grid(kUserVariable, {{1, 0, "9" + std::string(70, ' ')}}),
                 {Warning("Storage of 9" + std::string(59, ' ') + "... inches in segment 1" +
                              kProceed,
                          &AnalysisCase::surfStoreValue, 1)}}),
    [](const ::testing::TestParamInfo<CheckRow>& info) { return std::string(info.param.name); });

// Every text of the whole-number table in the application amount field: a number (with or
// without the field's unit) is judged by its range, anything else is refused by name, never
// read as its leading digits.
struct TextRow {
  // The text as typed, blanks included. The table has no name generator, so GoogleTest numbers its
  // tests and the text shows up through PrintTo.
  std::string text;
  // Empty when the text is accepted as a number from 0.25 to 3 inches.
  std::vector<Expected> findings;
};

// GoogleTest finds this by the type of its argument and uses it to print the row. The quotes make
// an empty text or outer blanks visible.
void PrintTo(const TextRow& row, std::ostream* os) { *os << '"' << row.text << '"'; }

class ApplicationAmountTextTest : public ::testing::TestWithParam<TextRow> {};

// Changes a single member of the valid case, so whatever is found comes from the text. CheckInput
// is called without units here, and the warnings are expected in inches.
TEST_P(ApplicationAmountTextTest, IsOneNumberOrRefused) {
  AnalysisCase input = ValidCase();
  input.applicationDepthIn = GetParam().text;
  const std::vector<InputFinding> found = CheckInput(input);
  const std::vector<Expected>& expected = GetParam().findings;
  ASSERT_EQ(found.size(), expected.size());
  for (size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].isWarning, expected[i].isWarning);
    EXPECT_EQ(found[i].message, expected[i].message);
    // Compared with the fixed member rather than with the row's, as all rows type into the same
    // field. Wrapping the pointer in CaseMember gives both sides of the comparison one type.
    EXPECT_EQ(found[i].field, CaseMember(&AnalysisCase::applicationDepthIn));
  }
}

// The hint goes between "is not a number" and the full stop, so it has to bring its own leading
// blank.
Expected NotANumber(const std::string& text, const std::string& hint = "") {
  return Error("Invalid application amount: \"" + text + "\" is not a number" + hint + ".",
               &AnalysisCase::applicationDepthIn);
}
// Expected for texts with a comma, such as 1,5 or 12,7 mm. 1.2.3 and 1 5 are refused without it,
// since a point would not mend them.
const std::string kUsePoint = " (use a point for decimals)";
// The plain form, which does not quote the text: for an empty field and for a number below the
// limit, such as -0, which is 0 and less than 0.25.
const std::string kTooLow = "Invalid application amount.";

// The comma is refused instead of being taken as a thousands mark or as the end of the number:
// 1,300 is neither 1300 nor 1. Exponents are numbers, so 1e2 is 100 and warns as above 3. The C
// library's number parsing would accept nan, inf and 0x10, but the field must not. 12.7 mm is
// refused rather than converted, although it equals half an inch and would be in range. The 41
// digits of the last row stay under the cut at 60 and are quoted whole.
INSTANTIATE_TEST_SUITE_P(
    Table, ApplicationAmountTextTest,
    ::testing::Values(
        TextRow{"1,5", {NotANumber("1,5", kUsePoint)}},
        TextRow{"1,300", {NotANumber("1,300", kUsePoint)}}, TextRow{"1.2.3", {NotANumber("1.2.3")}},
        TextRow{"1 5", {NotANumber("1 5")}}, TextRow{"+1", {}}, TextRow{" 2 ", {}},
        TextRow{"1e2",
                {Warning("Application rate of  1e2 inches" + kProceed,
                         &AnalysisCase::applicationDepthIn)}},
        TextRow{".5", {}},
        TextRow{"5.",
                {Warning("Application rate of  5. inches" + kProceed,
                         &AnalysisCase::applicationDepthIn)}},
        TextRow{"-0", {Error(kTooLow, &AnalysisCase::applicationDepthIn)}},
        TextRow{"nan", {NotANumber("nan")}}, TextRow{"inf", {NotANumber("inf")}},
        TextRow{"0x10", {NotANumber("0x10")}}, TextRow{"&H2", {NotANumber("&H2")}},
        TextRow{"12,7 mm", {NotANumber("12,7 mm", kUsePoint)}},
        TextRow{"12.7 mm",
                {Error("Invalid application amount: \"12.7 mm\" is in mm, not in in.",
                       &AnalysisCase::applicationDepthIn)}},
        TextRow{"1.5in", {}}, TextRow{"1.07 in", {}}, TextRow{"1.07 inches", {}},
        TextRow{"", {Error(kTooLow, &AnalysisCase::applicationDepthIn)}},
        TextRow{"1" + std::string(40, '1'),
                {Warning("Application rate of  1" + std::string(40, '1') + " inches" + kProceed,
                         &AnalysisCase::applicationDepthIn)}}));

// Stored texts with the field's own unit read as they always have.
TEST(CheckInput, StoredTextsWithTheirUnitsPass) {
  // Five fields at once, with the unit as a symbol, as a word ("40 feet") or as a percent sign.
  // They share one case because no finding at all is expected.
  AnalysisCase input = ValidCase();
  input.systemLengthFt = "1300 ft";
  input.capacityGpm = "2037 gpm";
  input.applicationDepthIn = "1.07 in";
  input.wettedDiameterFt = "40 feet";
  input.surfStoreValue = "2 %";
  EXPECT_TRUE(CheckInput(input).empty());
  // 128.5 L/s is about 2037 gpm. Taken as a bare 128.5 it would lie within 100 to 3000 gpm and
  // pass unnoticed as a flow some sixteen times too small, so the unit itself must be refused.
  input.capacityGpm = "128.5 L/s";
  const std::vector<InputFinding> found = CheckInput(input);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].message, "Invalid system capacity: \"128.5 L/s\" is in L/s, not in gpm.");
}

// The Green-Ampt fields: empty counts 0 as it always has, a number passes, anything else is
// refused by name.
TEST(CheckInput, GreenAmptFieldsAreOneNumberOrEmpty) {
  // Shows both accepted forms together: an empty conductivity and a plain number for omega.
  AnalysisCase input = ValidCase();
  input.ks = "";
  input.omega = "0.0002";
  EXPECT_TRUE(CheckInput(input).empty());
  // Pairs of a member and the start of its message. Pointers to members let one loop go through
  // all six fields.
  const std::vector<std::pair<std::string AnalysisCase::*, std::string>> rows = {
      {&AnalysisCase::ks, "Invalid saturated hydraulic conductivity"},
      {&AnalysisCase::suctionHead, "Invalid wetting front suction head"},
      {&AnalysisCase::thetaS, "Invalid saturated water content"},
      {&AnalysisCase::thetaI, "Invalid initial water content"},
      {&AnalysisCase::rootZoneDepth, "Invalid depth of the root zone"},
      {&AnalysisCase::omega, "Invalid linear variation of water content"},
  };
  for (const auto& [member, error] : rows) {
    // A fresh case for each row; with a shared one the bad text of the row before would still be
    // there and be reported as well.
    AnalysisCase c = ValidCase();
    c.*member = "0,5";
    const std::vector<InputFinding> found = CheckInput(c);
    ASSERT_EQ(found.size(), 1u) << error;
    EXPECT_EQ(found[0].message, error + ": \"0,5\" is not a number (use a point for decimals).");
    // The finding's field must also be recognised by IsGreenAmptField, so a Green-Ampt field added
    // to the check needs a row above to cover both.
    EXPECT_TRUE(IsGreenAmptField(found[0].field));
  }
}

// The case holds the Green-Ampt fields and K in mm/h, mm and per mm: a number may carry that
// unit, and one in the US unit a field shows in US customary units (typed in Metric, where the
// field keeps the text as typed) is refused in those words, never read as mm/h.
TEST(CheckInput, GreenAmptFieldsAndKAreReadInTheirMetricUnits) {
  // The units the case itself stores, so no conversion is involved and the texts pass as they are.
  AnalysisCase input = ValidCase();
  input.ks = "5.3 mm/h";
  input.suctionHead = "200 mm";
  input.rootZoneDepth = "122 mm";
  input.omega = "0.0002 per mm";
  EXPECT_TRUE(CheckInput(input).empty());
  // Here the whole message is given, as the name of the unit is part of it: "4.8 inches" is
  // reported as "in", the short form, and not as it was typed.
  const std::vector<std::tuple<std::string AnalysisCase::*, std::string, std::string>> rows = {
      {&AnalysisCase::ks, "0.2 in/hr",
       "Invalid saturated hydraulic conductivity: \"0.2 in/hr\" is in in/hr, not in mm/h."},
      {&AnalysisCase::suctionHead, "8 in",
       "Invalid wetting front suction head: \"8 in\" is in in, not in mm."},
      {&AnalysisCase::rootZoneDepth, "4.8 inches",
       "Invalid depth of the root zone: \"4.8 inches\" is in in, not in mm."},
      {&AnalysisCase::omega, "0.005 per in",
       "Invalid linear variation of water content: \"0.005 per in\" is in per in, not in per "
       "mm."},
  };
  for (const auto& [member, text, message] : rows) {
    AnalysisCase c = ValidCase();
    c.*member = text;
    // The message is the same in both systems, because these fields are held in metric units
    // whatever the window shows.
    for (UnitSystem system : {UnitSystem::kUsCustomary, UnitSystem::kMetric}) {
      const std::vector<InputFinding> found = CheckInput(c, system);
      ASSERT_EQ(found.size(), 1u) << text;
      EXPECT_EQ(found[0].message, message);
    }
  }
  // K is checked for the custom family, so that family has to be selected or neither text would be
  // looked at.
  AnalysisCase custom = ValidCase();
  custom.intakeFamilyIndex = kCustomIntakeFamily;
  custom.userK = "6.3246 mm/h";
  EXPECT_TRUE(CheckInput(custom).empty());
  // The same K as above in US units: 0.249 * 25.4 = 6.3246. Read as 0.249 mm/h it would still be
  // above 0 and pass, so nothing but the check of the unit can catch it.
  custom.userK = "0.249 in/hr";
  const std::vector<InputFinding> found = CheckInput(custom, UnitSystem::kMetric);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].message, "Invalid K value: \"0.249 in/hr\" is in in/hr, not in mm/h.");
}

// In Metric the window showed the case's US texts as metric numbers, and a warning quotes what it
// showed: 25 mm typed is the case's 0.9843 inches. The errors and the percents read the same.
INSTANTIATE_TEST_SUITE_P(
    Metric, CheckInputTest,
    ::testing::Values(
        CheckRow{
            "LengthWarnsInMetres",
            [](AnalysisCase& c) { c.systemLengthFt = "3280839895"; },
            {Warning("System length of  1000000000 m" + kProceed, &AnalysisCase::systemLengthFt)},
            UnitSystem::kMetric},
        CheckRow{"CapacityWarnsInLitresPerSecond",
                 [](AnalysisCase& c) { c.capacityGpm = "4000"; },
                 {Warning("System capacity of  252.36 L/s" + kProceed, &AnalysisCase::capacityGpm)},
                 UnitSystem::kMetric},
        CheckRow{"TimerHoursWarnInHoursAsInUsUnits",
                 [](AnalysisCase& c) { c.fullTimerHoursPerRevolution = "150"; },
                 {Warning("Hours per revolution at 100% timer of  150 hours" + kProceed,
                          &AnalysisCase::fullTimerHoursPerRevolution)},
                 UnitSystem::kMetric},
        CheckRow{"ApplicationWarnsInMillimetres",
                 [](AnalysisCase& c) { c.applicationDepthIn = "4 in"; },
                 {Warning("Application rate of  101.6 mm" + kProceed,
                          &AnalysisCase::applicationDepthIn)},
                 UnitSystem::kMetric},
        CheckRow{
            "DiameterWarnsInMetres",
            [](AnalysisCase& c) { c.wettedDiameterFt = "500"; },
            {Warning("Wetted diameter of  152.4 m" + kProceed, &AnalysisCase::wettedDiameterFt)},
            UnitSystem::kMetric},
        CheckRow{"StorageWarnsInMillimetres",
                 [](AnalysisCase& c) {
                   // 0.9843 in * 25.4 = 25.001 mm, shown rounded as 25 mm, and 0.45 * 25.4 = 11.43
                   // mm. Both are judged by the limits in inches, 0.5 and 0.4, and the conversion
                   // serves the words of the warning.
                   c.storageOption = kUserConstant;
                   c.surfStoreValue = "0.9843";
                   c.residueValue = "0.45";
                 },
                 {Warning("Storage of 25 mm" + kProceed, &AnalysisCase::surfStoreValue),
                  Warning("Residue storage of 11.43 mm" + kProceed, &AnalysisCase::residueValue)},
                 UnitSystem::kMetric},
        CheckRow{"StorageCellWarnsInMillimetres",
                 Grid(kUserVariable, {{4, 0, "0.6"}, {6, 1, "1"}}),
                 {Warning("Storage of 15.24 mm in segment 4" + kProceed,
                          &AnalysisCase::surfStoreValue, 4),
                  Warning("Residue storage of 25.4 mm in segment 6" + kProceed,
                          &AnalysisCase::residueValue, 6)},
                 UnitSystem::kMetric},
        CheckRow{
            "PercentCellReadsAsInUsUnits",
            Grid(kVariablePercent, {{1, 0, "45"}}),
            {Warning("Slope of 45 % in segment 1" + kProceed, &AnalysisCase::surfStoreValue, 1)},
            UnitSystem::kMetric},
        CheckRow{"ErrorReadsAsInUsUnits",
                 [](AnalysisCase& c) { c.wettedDiameterFt = "0.5"; },
                 {Error("Invalid wetted diameter.", &AnalysisCase::wettedDiameterFt)},
                 UnitSystem::kMetric}),
    [](const ::testing::TestParamInfo<CheckRow>& info) { return std::string(info.param.name); });

// Wetted diameters by segment: ten texts, each checked as the single field, naming the segment.
std::function<void(AnalysisCase&)> Diameters(bool on,
                                             std::vector<std::pair<int, std::string>> typed) {
  // By value for the same reason as in Grid: the closure outlives the arguments.
  return [=](AnalysisCase& c) {
    c.wettedDiameterBySegment = on;
    // 40 ft lies within 1 to 150, so the segments a row does not name give no findings. The texts
    // are set even when the option is off, which lets a row show that they are then ignored.
    c.segmentWettedDiameterFt.fill("40");
    for (const auto& [segment, text] : typed) c.segmentWettedDiameterFt[segment - 1] = text;
  };
}

// All ten diameters share this one member, so a finding tells them apart by its segment alone.
constexpr CaseSegmentTextsMember kSegmentDiameters = &AnalysisCase::segmentWettedDiameterFt;

// Each segment follows the rules of the single field: below 1 ft is an error, above 150 ft a
// warning. Unlike a grid cell, an empty diameter is an error and does not count as 0. The segments
// are taken in order, so the warnings for 1 and 9 come before the error for 10.
INSTANTIATE_TEST_SUITE_P(
    SegmentDiameters, CheckInputTest,
    ::testing::Values(
        CheckRow{"WithinTheSingleFieldsLimitsPass",
                 Diameters(true, {{1, "1"}, {5, "75.5 ft"}, {10, "150"}}),
                 {}},
        CheckRow{"OffTheyAreNotChecked", Diameters(false, {{2, "abc"}, {3, ""}, {4, "900"}}), {}},
        CheckRow{"EmptyIsAnError",
                 Diameters(true, {{7, " "}}),
                 {Error("Invalid wetted diameter in segment 7.", kSegmentDiameters, 7)}},
        CheckRow{"BelowTheLimitIsAnError",
                 Diameters(true, {{2, "0.5"}}),
                 {Error("Invalid wetted diameter in segment 2.", kSegmentDiameters, 2)}},
        CheckRow{"NotANumberSaysWhy",
                 Diameters(true, {{3, "4,5"}}),
                 {Error("Invalid wetted diameter in segment 3: \"4,5\" is not a number (use a "
                        "point for decimals).",
                        kSegmentDiameters, 3)}},
        CheckRow{"MetricTextIsRefused",
                 Diameters(true, {{4, "12 m"}}),
                 {Error("Invalid wetted diameter in segment 4: \"12 m\" is in m, not in ft.",
                        kSegmentDiameters, 4)}},
        CheckRow{
            "AboveTheLimitWarnsThenTheErrorIsLast",
            Diameters(true, {{1, "200"}, {9, "300"}, {10, "0"}}),
            {Warning("Wetted diameter of  200 feet in segment 1" + kProceed, kSegmentDiameters, 1),
             Warning("Wetted diameter of  300 feet in segment 9" + kProceed, kSegmentDiameters, 9),
             Error("Invalid wetted diameter in segment 10.", kSegmentDiameters, 10)}},
        CheckRow{"TheSingleFieldIsCheckedFirst",
                 [](AnalysisCase& c) {
                   // The single field is checked even while the diameters by segment are on, and
                   // first. Its error ends the check, so the empty text in segment 1 is not
                   // reported.
                   Diameters(true, {{1, ""}})(c);
                   c.wettedDiameterFt = "0";
                 },
                 {Error("Invalid wetted diameter.", &AnalysisCase::wettedDiameterFt)}},
        CheckRow{
            "WarnsInMetres",
            Diameters(true, {{6, "500"}}),
            {Warning("Wetted diameter of  152.4 m in segment 6" + kProceed, kSegmentDiameters, 6)},
            UnitSystem::kMetric}),
    [](const ::testing::TestParamInfo<CheckRow>& info) { return std::string(info.param.name); });

// The end gun's four fields: each checked while the end gun is on, none while it is off.
AnalysisCase WithEndGun(const char* flow, const char* radius, const char* diameter,
                        const char* share, bool on = true) {
  // Built on ValidCase, whose storage passes, so that the findings come from the end gun's fields.
  AnalysisCase c = test_support::WithEndGun(ValidCase(), flow, radius, diameter, share);
  // Set after the helper has filled in the texts, so the argument has the last word. With the end
  // gun off the texts stay in the case, which is what OffIsNotLookedAt needs.
  c.endGunOn = on;
  return c;
}

// Holds a finished case rather than a change to one, since all four texts are given in every row.
struct EndGunRow {
  const char* name;
  AnalysisCase input;
  std::vector<Expected> findings;
  UnitSystem units = UnitSystem::kUsCustomary;
};

// Keeps failure messages to the row's name, as for CheckRow.
std::ostream& operator<<(std::ostream& os, const EndGunRow& row) { return os << row.name; }

class EndGunCheckTest : public ::testing::TestWithParam<EndGunRow> {};

// Segments are not compared, as the end gun has none.
TEST_P(EndGunCheckTest, ChecksEachFieldWhileOn) {
  const std::vector<InputFinding> found = CheckInput(GetParam().input, GetParam().units);
  const std::vector<Expected>& expected = GetParam().findings;
  ASSERT_EQ(found.size(), expected.size());
  for (size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].isWarning, expected[i].isWarning) << "finding " << i;
    EXPECT_EQ(found[i].message, expected[i].message) << "finding " << i;
    EXPECT_EQ(found[i].field, expected[i].field) << "finding " << i;
  }
}

// Flow and added radius must be above 0, the diameter at least 1 ft; above 1000 gpm, 300 ft or 400
// ft they warn. The share of the circle has no warning: 100.5 % is an error, since a circle has no
// more than 100. 200 ft passes here although a lateral's wetted diameter warns above 150. In
// Metric the warning quotes 1200 * 0.06309 = 75.71 L/s.
INSTANTIATE_TEST_SUITE_P(
    Table, EndGunCheckTest,
    ::testing::Values(
        EndGunRow{"SoundEndGunPasses", WithEndGun("120", "80", "200", "100"), {}},
        EndGunRow{"OffIsNotLookedAt", WithEndGun("", "x", "-1", "500", false), {}},
        EndGunRow{"LimitsPass", WithEndGun("1000", "300", "1", "0.5"), {}},
        EndGunRow{"HighLimitsOfDiameterAndSharePass", WithEndGun("0.1", "0.1", "400", "100"), {}},
        EndGunRow{"ZeroFlowIsAnError",
                  WithEndGun("0", "80", "200", "100"),
                  {Error("Invalid end gun flow.", &AnalysisCase::endGunFlowGpm)}},
        EndGunRow{"EmptyFlowIsAnError",
                  WithEndGun("", "80", "200", "100"),
                  {Error("Invalid end gun flow.", &AnalysisCase::endGunFlowGpm)}},
        EndGunRow{"LargeFlowWarns",
                  WithEndGun("1200", "80", "200", "100"),
                  {Warning("End gun flow of 1200 gpm" + kProceed, &AnalysisCase::endGunFlowGpm)}},
        EndGunRow{"ZeroRadiusIsAnError",
                  WithEndGun("120", "0", "200", "100"),
                  {Error("Invalid end gun added radius.", &AnalysisCase::endGunRadiusFt)}},
        EndGunRow{"RadiusInMetresIsRefusedByName",
                  WithEndGun("120", "25 m", "200", "100"),
                  {Error("Invalid end gun added radius: \"25 m\" is in m, not in ft.",
                         &AnalysisCase::endGunRadiusFt)}},
        EndGunRow{
            "LongRadiusWarnsThenSmallDiameterStops",
            WithEndGun("120", "350", "0.5", "100"),
            {Warning("End gun added radius of 350 feet" + kProceed, &AnalysisCase::endGunRadiusFt),
             Error("Invalid end gun wetted diameter.", &AnalysisCase::endGunWettedDiameterFt)}},
        EndGunRow{"WideDiameterWarns",
                  WithEndGun("120", "80", "450", "100"),
                  {Warning("End gun wetted diameter of 450 feet" + kProceed,
                           &AnalysisCase::endGunWettedDiameterFt)}},
        EndGunRow{
            "ZeroShareIsAnError",
            WithEndGun("120", "80", "200", "0"),
            {Error("Invalid end gun share of the circle.", &AnalysisCase::endGunCirclePercent)}},
        EndGunRow{
            "ShareAboveAWholeCircleIsAnError",
            WithEndGun("120", "80", "200", "100.5"),
            {Error("Invalid end gun share of the circle.", &AnalysisCase::endGunCirclePercent)}},
        EndGunRow{"MetricWarningQuotesTheShownFlow",
                  WithEndGun("1200", "80", "200", "100"),
                  {Warning("End gun flow of 75.71 L/s" + kProceed, &AnalysisCase::endGunFlowGpm)},
                  UnitSystem::kMetric},
        EndGunRow{"EndGunComesAfterThePivotAndBeforeTheStorage",
                  [] {
                    // A lambda called on the spot, because WithEndGun alone cannot set the
                    // capacity and the slope. A fault in each of the three groups shows their
                    // order: capacity, end gun, storage. The slope is the one that gives an error,
                    // so the check does not end before it.
                    AnalysisCase c = WithEndGun("1200", "80", "200", "100");
                    c.capacityGpm = "4000";
                    c.surfStoreValue = "0";
                    return c;
                  }(),
                  {Warning("System capacity of  4000 gpm" + kProceed, &AnalysisCase::capacityGpm),
                   Warning("End gun flow of 1200 gpm" + kProceed, &AnalysisCase::endGunFlowGpm),
                   Error("Invalid percent slope.", &AnalysisCase::surfStoreValue)}}),
    [](const ::testing::TestParamInfo<EndGunRow>& info) { return std::string(info.param.name); });

TEST(CheckInput, EndGunFindingsGiveTheirRangeInTheUnitsShown) {
  // The limits are kept in US units and converted for display: 1000 gpm is 63.09 L/s and 300 ft is
  // 91.44 m. The lower end reads "above 0" where 0 itself is refused, and "1 to 400 ft" where the
  // limit may be typed. Percents are the same in both systems.
  const std::vector<std::tuple<AnalysisCase, UnitSystem, std::string>> rows = {
      {WithEndGun("0", "80", "200", "100"), UnitSystem::kUsCustomary, "above 0, up to 1000 gpm"},
      {WithEndGun("0", "80", "200", "100"), UnitSystem::kMetric, "above 0, up to 63.09 L/s"},
      {WithEndGun("120", "-1", "200", "100"), UnitSystem::kMetric, "above 0, up to 91.44 m"},
      {WithEndGun("120", "80", "0", "100"), UnitSystem::kUsCustomary, "1 to 400 ft"},
      {WithEndGun("120", "80", "200", "0"), UnitSystem::kMetric, "above 0, up to 100 %"},
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& [input, units, allowed] = rows[i];
    const std::vector<InputFinding> found = CheckInput(input, units);
    // Stops before found[0] is read from an empty list; the same holds for the ASSERT in the test
    // below.
    ASSERT_EQ(found.size(), 1u) << "row " << i;
    EXPECT_EQ(found[0].allowed, allowed) << "row " << i;
  }
}

// The range each finding gives for the box's smaller print, as the user reads it.
TEST(CheckInput, EachFindingGivesTheAllowedRange) {
  // Errors and warnings carry the range alike. It belongs to the rule that was applied, not just
  // to the field: the single slope allows 0.1 to 40 %, a slope in the grid 0 to 40 %. The missing
  // family is chosen from a list and has no range, so its text is empty.
  const std::vector<std::pair<std::function<void(AnalysisCase&)>, std::string>> rows = {
      {[](AnalysisCase& c) { c.systemLengthFt = "10"; }, "150 to 3000 ft"},
      {[](AnalysisCase& c) { c.capacityGpm = "5000"; }, "100 to 3000 gpm"},
      {[](AnalysisCase& c) { c.applicationDepthIn = ""; }, "0.25 to 3 in"},
      {[](AnalysisCase& c) { c.wettedDiameterFt = "0"; }, "1 to 150 ft"},
      {[](AnalysisCase& c) { c.surfStoreValue = "0"; }, "0.1 to 40 %"},
      {[](AnalysisCase& c) { c.residueValue = "101"; }, "0 to 100 %"},
      {[](AnalysisCase& c) {
         // The 1 from the base case would do as well; it is typed again so that the row shows the
         // value above 0.5 inches.
         c.storageOption = kUserConstant;
         c.surfStoreValue = "1";
       },
       "0 to 0.5 in"},
      {[](AnalysisCase& c) {
         c.storageOption = kUserConstant;
         // Without this the surface storage would still be 1 inch and warn first, making two
         // findings where the loop below demands one.
         c.surfStoreValue = "0";
         c.residueValue = "-1";
       },
       "0 to 0.4 in"},
      {[](AnalysisCase& c) { c.intakeFamilyIndex = kNoIntakeFamily; }, ""},
      {[](AnalysisCase& c) {
         // Selects the custom family first, as the pair is ignored for a listed one.
         c.intakeFamilyIndex = kCustomIntakeFamily;
         c.userK = "0";
       },
       "above 0"},
      {[](AnalysisCase& c) {
         c.intakeFamilyIndex = kCustomIntakeFamily;
         // K is left as it is and passes, so the one finding is about N. Besides everything down
         // from -1, the range leaves out 0.
         c.userN = "-2";
       },
       "above -1, not 0"},
      {Grid(kVariablePercent, {{2, 0, "x"}}), "0 to 40 %"},
      {Grid(kVariablePercent, {{2, 1, "200"}}), "0 to 100 %"},
      {Grid(kUserVariable, {{2, 0, "-1"}}), "0 to 0.5 in"},
      {Grid(kUserVariable, {{2, 1, "1"}}), "0 to 0.4 in"},
      {Diameters(true, {{8, "x"}}), "1 to 150 ft"},
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    AnalysisCase input = ValidCase();
    rows[i].first(input);
    const std::vector<InputFinding> found = CheckInput(input);
    ASSERT_EQ(found.size(), 1u) << "row " << i;
    EXPECT_EQ(found[0].allowed, rows[i].second) << "row " << i;
  }
}

// The text has outer blanks and a unit, so trimming it or rewriting it as a number would show. The
// case gives both a warning, for 5000 ft, and an error, for the missing family, so the comparison
// covers a check that finds something.
TEST(CheckInput, NeverChangesTheCase) {
  AnalysisCase input = ValidCase();
  input.systemLengthFt = " 5000 ft ";
  input.intakeFamilyIndex = kNoIntakeFamily;
  // A full copy taken before the call; comparing whole cases catches a change in any member that
  // their equality looks at, not just in the two set above.
  const AnalysisCase before = input;
  CheckInput(input);
  EXPECT_EQ(input, before);
}

}  // namespace
}  // namespace sorvane
