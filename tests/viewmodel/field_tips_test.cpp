/*
 * Ties the tooltips to the input check, so that a range stated to the user is the range applied.
 * The range tests take the valid worked case, put a value at or just beyond a limit into one field
 * or grid cell, run CheckInput and compare its findings with the tooltip's claim. Their tables
 * hold each limit both as a number and as text, so a changed limit has to be changed in both
 * places. The remaining tests cover which names have a tooltip, how its lines are laid out and
 * which units it names in metric.
 */
#include "viewmodel/field_tips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/case_fields.h"
#include "model/input_check.h"
#include "tests/support/model_test_support.h"
#include "viewmodel/object_names.h"

namespace sorvane {
namespace {

// Every window field of the case and every result field has a tooltip.
std::vector<std::string> NamesWithTips() {
  std::vector<std::string> list;
  // Case fields without an object name have nothing to look a tooltip up by, so they are left out.
  for (const CaseField& field : kCaseFields)
    if (!field.objectName.empty()) list.emplace_back(field.objectName);
  // Result fields are listed by hand; a new one is not tested until it is added here. Names must
  // not repeat, because they become test names.
  for (const char* name :
       {names::displayModelButton, names::resultsTable, names::weightedRunoffField,
        names::hoursPerRevolutionField, names::peakRateField, names::applicationTimeField,
        names::lowerFamilyButton, names::higherFamilyButton, names::locationPeakRateField,
        names::timeToSaturationField, names::timeToPeakField})
    list.emplace_back(name);
  return list;
}

class EveryField : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryField, HasATooltipUnderEveryStorageOption) {
  // Runs through the four storage options because the slope and residue texts depend on them.
  for (int option = 0; option <= 3; ++option)
    EXPECT_FALSE(FieldTip(GetParam(), option).empty()) << "option " << option;
}

// The object name serves as the test name, so it may hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tips, EveryField, ::testing::ValuesIn(NamesWithTips()),
                         [](const auto& info) { return info.param; });

// The usual range a tooltip states is the one the input check applies: at either limit the
// check says nothing about the field, just beyond the low one it refuses it, just beyond the high
// one it warns or refuses as the tooltip says.
struct RangeRow {
  // Label for the test name; the tooltip is found through the member instead.
  const char* name;
  // Where the test writes the value, as text like typed input.
  std::string AnalysisCase::*member;
  // The same member in the form a finding carries, used to pick out the findings about this field.
  CaseMember field;
  // The storage option in force. It decides what the slope and residue fields mean, and so which
  // range applies.
  int option;
  double low;
  double high;
  // False where a value above the range is refused, as for slope and residue in percent.
  bool aboveWarns;
  const char* stated;  // as the tooltip writes the range
};

// Lets GoogleTest print a readable parameter in place of the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const RangeRow& row) {
  return out << row.name << " under option " << row.option;
}

// Slope and residue appear twice, since one member holds a percent under one option and a depth
// under another: slope runs from 0.1 to 40 % or from 0 to 0.5 in.
const RangeRow kRanges[] = {
    {"length", &AnalysisCase::systemLengthFt, &AnalysisCase::systemLengthFt, kUserConstant, 150,
     3000, true, "150 to 3000 ft"},
    {"capacity", &AnalysisCase::capacityGpm, &AnalysisCase::capacityGpm, kUserConstant, 100, 3000,
     true, "100 to 3000 gpm"},
    {"depth", &AnalysisCase::applicationDepthIn, &AnalysisCase::applicationDepthIn, kUserConstant,
     0.25, 3, true, "0.25 to 3 in"},
    {"diameter", &AnalysisCase::wettedDiameterFt, &AnalysisCase::wettedDiameterFt, kUserConstant, 1,
     150, true, "1 to 150 ft"},
    {"slope", &AnalysisCase::surfStoreValue, &AnalysisCase::surfStoreValue, kConstantPercent, 0.1,
     40, false, "0.1 to 40 %"},
    {"residue", &AnalysisCase::residueValue, &AnalysisCase::residueValue, kConstantPercent, 0, 100,
     false, "0 to 100 %"},
    {"slopeStorage", &AnalysisCase::surfStoreValue, &AnalysisCase::surfStoreValue, kUserConstant, 0,
     0.5, true, "0 to 0.5 in"},
    {"residueStorage", &AnalysisCase::residueValue, &AnalysisCase::residueValue, kUserConstant, 0,
     0.4, true, "0 to 0.4 in"},
};

class StatedRange : public ::testing::TestWithParam<RangeRow> {
 protected:
  // The findings about the row's field when it holds `value`; the other fields are valid.
  std::vector<InputFinding> findingsAt(double value) const {
    AnalysisCase input = test_support::WorkedCase();
    input.storageOption = GetParam().option;
    // Under percents both storage fields get valid values first, so the one not being tested
    // raises no error. The slope is 1 because 0 lies below its lower limit of 0.1.
    if (input.storageOption == kConstantPercent) {
      input.surfStoreValue = "1";
      input.residueValue = "0";
    }
    // Must follow the defaults above, which would otherwise overwrite the tested value.
    // std::to_string writes six decimals, enough for the smallest step used here, 0.0004.
    input.*GetParam().member = std::to_string(value);
    std::vector<InputFinding> about;
    for (const InputFinding& finding : CheckInput(input))
      if (finding.field == GetParam().field) about.push_back(finding);
    return about;
  }
  std::string tip() const {
    // Finds the object name through the member. A row in kRanges has to use a member that
    // kCaseFields lists, because the pointer is dereferenced below.
    const CaseField* field = nullptr;
    for (const CaseField& row : kCaseFields)
      if (TextMemberOf(row) == GetParam().member) field = &row;
    return FieldTip(field->objectName, GetParam().option);
  }
};

TEST_P(StatedRange, IsTheRangeTheCheckApplies) {
  const RangeRow& row = GetParam();
  EXPECT_NE(tip().find(std::string("Usual range ") + row.stated), std::string::npos) << tip();
  // Both limits belong to the range, so neither may produce a finding.
  EXPECT_TRUE(findingsAt(row.low).empty());
  EXPECT_TRUE(findingsAt(row.high).empty());

  // A thousandth of the span, which suits wide and narrow ranges alike: for the length it is 2.85,
  // giving 147.15 and 3002.85 ft.
  const double step = (row.high - row.low) / 1000;
  const std::vector<InputFinding> below = findingsAt(row.low - step);
  // Ends the test unless there is exactly one finding, since the next line reads the first.
  ASSERT_EQ(below.size(), 1u);
  EXPECT_FALSE(below[0].isWarning);
  const std::vector<InputFinding> above = findingsAt(row.high + step);
  ASSERT_EQ(above.size(), 1u);
  EXPECT_EQ(above[0].isWarning, row.aboveWarns);
  EXPECT_NE(tip().find(row.aboveWarns ? "above it a warning" : "error"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Tips, StatedRange, ::testing::ValuesIn(kRanges),
                         [](const auto& info) { return std::string(info.param.name); });

// The grid's columns: the same, for a cell of segment 3.
struct GridRow {
  const char* name;
  int option;
  int column;  // 1 slope, 2 residue
  // There is no lower limit in the row because the grid's ranges all start at 0.
  double high;
  const char* stated;
};

std::ostream& operator<<(std::ostream& out, const GridRow& row) { return out << row.name; }

const GridRow kGridRanges[] = {
    {"slopePercent", kVariablePercent, 1, 40, "0 to 40 %"},
    {"residuePercent", kVariablePercent, 2, 100, "0 to 100 %"},
    {"slopeStorage", kUserVariable, 1, 0.5, "0 to 0.5 in"},
    {"residueStorage", kUserVariable, 2, 0.4, "0 to 0.4 in"},
};

class StatedGridRange : public ::testing::TestWithParam<GridRow> {
 protected:
  // Takes text and not a number, so that an empty cell and a non-number can be tried too.
  std::vector<InputFinding> findingsAt(const std::string& text) const {
    AnalysisCase input = test_support::WorkedCase();
    input.storageOption = GetParam().option;
    // Slopes in the other segments: an empty or 0 % slope is flat ground, which has a
    // warning of its own, about no range.
    if (input.storageOption == kVariablePercent)
      for (auto& segment : input.storageGrid) segment[0] = "1";
    // Index 2 is segment 3, and column 1 is stored at index 0. The write comes after the loop,
    // which would otherwise replace a tested slope with 1.
    input.storageGrid[2][GetParam().column - 1] = text;
    std::vector<InputFinding> found = CheckInput(input);
    // A tested slope that is 0 or empty still brings the flat-ground warning, so it is removed
    // here. Other findings stay, whatever field they concern, so the rest of the case has to
    // produce none.
    std::erase_if(found, [](const InputFinding& f) {
      return f.message.find("(flat ground, the most storage)") != std::string::npos;
    });
    return found;
  }
};

TEST_P(StatedGridRange, IsTheRangeTheCheckApplies) {
  const GridRow& row = GetParam();
  const std::string tip = StorageGridColumnTip(row.option, row.column);
  EXPECT_NE(tip.find(std::string("Usual range ") + row.stated), std::string::npos) << tip;
  EXPECT_TRUE(findingsAt("0").empty());
  EXPECT_TRUE(findingsAt(std::to_string(row.high)).empty());
  // An empty cell counts as 0 and is accepted, unlike the non-number below.
  EXPECT_TRUE(findingsAt("").empty());
  // One percent beyond the limit, for instance 40.4 for a slope of 40. In the grid this warns,
  // while the single slope field refuses it.
  const std::vector<InputFinding> above = findingsAt(std::to_string(row.high * 1.01));
  ASSERT_EQ(above.size(), 1u);
  EXPECT_TRUE(above[0].isWarning);
  for (const char* refused : {"-0.01", "abc"}) {
    const std::vector<InputFinding> found = findingsAt(refused);
    ASSERT_EQ(found.size(), 1u) << refused;
    EXPECT_FALSE(found[0].isWarning) << refused;
  }
}

INSTANTIATE_TEST_SUITE_P(Tips, StatedGridRange, ::testing::ValuesIn(kGridRanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StorageTips, FollowTheOptionFromPercentToInches) {
  EXPECT_NE(FieldTip("surfaceStorageEdit", kConstantPercent).find("%"), std::string::npos);
  EXPECT_NE(FieldTip("surfaceStorageEdit", kUserConstant).find(" in"), std::string::npos);
  EXPECT_NE(StorageGridColumnTip(kVariablePercent, 2).find("Residue cover"), std::string::npos);
  EXPECT_NE(StorageGridColumnTip(kUserVariable, 1).find("0 to 0.5 in"), std::string::npos);
}

// A tooltip does not wrap: the range stands on a line of its own.
TEST(FieldTips, PutTheUsualRangeOnALineOfItsOwn) {
  EXPECT_EQ(FieldTip("systemLengthEdit", kConstantPercent),
            "Enter length of the Center Pivot in feet.\nWetted length of the lateral, ft.\nUsual "
            "range 150 to 3000 ft: below it an error, above it a warning.");
  EXPECT_NE(StorageGridColumnTip(kUserVariable, 2).find("in.\nUsual range 0 to 0.4 in"),
            std::string::npos);
}

TEST(FieldTips, KeepTheFieldsOwnInstructionAsTheirFirstLine) {
  // 42 characters are the 41 of the first sentence and its line break, so the break is checked as
  // well.
  EXPECT_EQ(FieldTip("systemLengthEdit", kConstantPercent).substr(0, 42),
            "Enter length of the Center Pivot in feet.\n");
  // A field without a separate instruction has a one-line tooltip.
  EXPECT_TRUE(FieldTip("waterContentVariationEdit", kConstantPercent).find('\n') ==
              std::string::npos);
  // An unknown name gives an empty text, which is why other tests check for emptiness.
  EXPECT_TRUE(FieldTip("noSuchField", kConstantPercent).empty());
}

// In Metric no tooltip names a US customary unit; the intake family keeps its name's in/hr but
// says what that is in mm/h.
TEST(FieldTips, InMetricNameNoUsCustomaryUnit) {
  const std::string family(CaseFieldOf(&AnalysisCase::intakeFamilyIndex).objectName);
  for (const std::string& name : NamesWithTips())
    for (int option = 0; option <= 3; ++option) {
      const std::string tip = FieldTip(name, option, UnitSystem::kMetric);
      // An empty tooltip would pass the searches below without having been tested.
      EXPECT_FALSE(tip.empty()) << name;
      // Inches are searched with a space before and punctuation after, so that the word "in", as
      // in "in metres", does not count as a unit.
      for (const char* us : {" ft", "(ft)", "feet", "gpm", "gallons", " in.", " in:", " in)",
                             " in,", "inches", "in/hr"}) {
        // Exempts the family field from this one unit; the other US units are still refused there.
        if (name == family && std::string(us) == "in/hr") continue;
        EXPECT_EQ(tip.find(us), std::string::npos) << name << " " << option << ": " << tip;
      }
    }
  EXPECT_NE(FieldTip(family, kUserConstant, UnitSystem::kMetric).find("mm/h"), std::string::npos);
}

TEST(FieldTips, ResultFieldsInMetricNameTheirMetricUnits) {
  struct Row {
    const char* name;
    // Pieces of text with their spaces and punctuation: " h." finds the unit for hours and not a
    // letter h inside a word.
    std::vector<const char*> units;
  };
  for (const Row& row :
       {Row{names::resultsTable, {"%", "(m)", "(L/s)"}}, Row{names::peakRateField, {"mm/h"}},
        Row{names::locationPeakRateField, {"mm/h"}}, Row{names::hoursPerRevolutionField, {" h."}},
        Row{names::applicationTimeField, {" h:"}}, Row{names::timeToSaturationField, {" h:"}},
        Row{names::timeToPeakField, {" h;"}}, Row{names::weightedRunoffField, {"%"}}}) {
    const std::string tip = FieldTip(row.name, kUserConstant, UnitSystem::kMetric);
    for (const char* unit : row.units)
      EXPECT_NE(tip.find(unit), std::string::npos) << row.name << ": " << tip;
  }
  // What does not change with the units reads the same in both.
  for (const char* name :
       {names::hoursPerRevolutionField, names::applicationTimeField, names::timeToSaturationField,
        names::timeToPeakField, names::weightedRunoffField, names::lowerFamilyButton,
        names::higherFamilyButton})
    EXPECT_EQ(FieldTip(name, kUserConstant, UnitSystem::kMetric), FieldTip(name, kUserConstant))
        << name;
}

}  // namespace
}  // namespace sorvane
