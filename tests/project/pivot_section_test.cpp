// The marked section after the Green-Ampt line: written only for the features a case uses,
// read back whole, and absent from every file that uses none of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "project/project_file.h"
#include "tests/support/project_test_support.h"

namespace sorvane {
namespace {

using test_support::DistinctCase;

AnalysisCase AsBuilt() {
  AnalysisCase c = test_support::WithEndGun(DistinctCase(3, kConstantPercent));
  c.wettedDiameterBySegment = true;
  for (int r = 0; r < kSegmentCount; ++r) c.segmentWettedDiameterFt[r] = std::to_string(40 + r);
  c.fullTimerHoursPerRevolution = "11.5";
  return c;
}

std::string Written(const AnalysisCase& c) {
  const ProjectWriteResult written = FormatProject(c);
  EXPECT_EQ(written.error, "");
  return written.bytes;
}

// The case without the features.
AnalysisCase Plain(const AnalysisCase& c) {
  AnalysisCase plain = c;
  plain.wettedDiameterBySegment = false;
  plain.segmentWettedDiameterFt = {};
  plain.endGunOn = false;
  plain.endGunFlowGpm = plain.endGunRadiusFt = plain.endGunWettedDiameterFt = "";
  plain.endGunCirclePercent = "100";
  plain.fullTimerHoursPerRevolution = "";
  return plain;
}

// The plain format's part of a file: everything up to the end of the Green-Ampt line.
std::string PlainPart(const AnalysisCase& c) { return Written(Plain(c)); }

TEST(PivotSection, WritesOnlyTheLinesACaseUses) {
  const AnalysisCase c = AsBuilt();
  EXPECT_EQ(Written(c), PlainPart(c) +
                            "\"[Pivot as built]\"\r\n"
                            "\"Wetted Diameter by Segment\",1,\"40\",\"41\",\"42\",\"43\",\"44\","
                            "\"45\",\"46\",\"47\",\"48\",\"49\"\r\n"
                            "\"End Gun\",1,\"120\",\"80\",\"90\",\"50\"\r\n"
                            "\"Hours per Revolution at 100% Timer\",\"11.5\"\r\n");

  AnalysisCase timerOnly = DistinctCase(3, kConstantPercent);
  timerOnly.fullTimerHoursPerRevolution = "20";
  EXPECT_EQ(Written(timerOnly), PlainPart(timerOnly) +
                                    "\"[Pivot as built]\"\r\n"
                                    "\"Hours per Revolution at 100% Timer\",\"20\"\r\n");

  // Values typed while a feature is off are kept, with the switch off.
  AnalysisCase off = DistinctCase(3, kConstantPercent);
  off.endGunFlowGpm = "120";
  EXPECT_EQ(Written(off), PlainPart(off) +
                              "\"[Pivot as built]\"\r\n"
                              "\"End Gun\",0,\"120\",\"\",\"\",\"100\"\r\n");
}

TEST(PivotSection, ACaseWithoutTheFeaturesIsWrittenInThePlainFormat) {
  const AnalysisCase plain = DistinctCase(7, kVariablePercent);
  const std::string bytes = Written(plain);
  EXPECT_EQ(bytes.find("[Pivot as built]"), std::string::npos);
  EXPECT_TRUE(bytes.ends_with("\".0002\"\r\n")) << bytes;
}

TEST(PivotSection, ReadsBackWhatItWrote) {
  for (int option = kConstantPercent; option <= kUserVariable; ++option) {
    AnalysisCase c = AsBuilt();
    c.storageOption = option;
    // Read over the same case without the features: only the section can bring them back.
    const ProjectReadResult back = ParseProject(Written(c), Plain(c));
    ASSERT_EQ(back.error, "");
    EXPECT_EQ(*back.document, c) << option;
  }
}

// A file without the section does not use the features, whatever the window held before:
// opening a plain file after an end-gun project must not keep the end gun.
TEST(PivotSection, AFileWithoutItClearsTheFeatures) {
  const AnalysisCase plain = DistinctCase(2, kConstantPercent);
  const ProjectReadResult read = ParseProject(Written(plain), AsBuilt());
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(*read.document, plain);
}

// The section's own lines are checked; a line of a later feature is skipped, and what the
// plain format's reader never looked at (text after the Green-Ampt line) is still ignored.
TEST(PivotSection, DamagedLinesAreNamedAndUnknownOnesSkipped) {
  const AnalysisCase c = DistinctCase(3, kConstantPercent);
  const std::string plain = Written(c);
  ASSERT_EQ(std::count(plain.begin(), plain.end(), '\n'), 9) << "the errors below count lines";
  const std::string marker = "\"[Pivot as built]\"\r\n";
  struct Row {
    const char* name;
    std::string section;
    std::string error;  // empty: reads as `c` with the end gun below, if any
  };
  const Row rows[] = {
      {"short_line", marker + "\"End Gun\",1,\"120\",\"80\"\r\n",
       "Line 11: the \"End Gun\" line should hold 6 fields, not 4; the file is damaged."},
      {"bad_switch", marker + "\"End Gun\",yes,\"120\",\"80\",\"90\",\"50\"\r\n",
       "Line 11: the \"End Gun\" switch should be 0 or 1, not \"yes\"; the file is damaged."},
      {"quote_left_open", marker + "\"End Gun\",1,\"120\r\n",
       "Line 11: a text opened with a double quote is not closed on its line."},
      {"unknown_line",
       marker + "\"Booster Pump\",1,\"3\"\r\n\"End Gun\",1,\"120\",\"80\",\"90\",\"50\"\r\n", ""},
      {"blank_lines", marker + "\r\n\"End Gun\",1,\"120\",\"80\",\"90\",\"50\"\r\n\r\n", ""},
      {"other_trailing_text", "\"more\"\r\n\"End Gun\",1,\"120\",\"80\",\"90\",\"50\"\r\n", ""},
  };
  for (const Row& row : rows) {
    const ProjectReadResult read = ParseProject(plain + row.section, c);
    EXPECT_EQ(read.error, row.error) << row.name;
    if (!row.error.empty()) {
      EXPECT_FALSE(read.document.has_value()) << row.name;
      continue;
    }
    const AnalysisCase expected = row.section.starts_with(marker) ? test_support::WithEndGun(c) : c;
    EXPECT_EQ(read.document.value_or(AnalysisCase{}), expected) << row.name;
  }
}

}  // namespace
}  // namespace sorvane
