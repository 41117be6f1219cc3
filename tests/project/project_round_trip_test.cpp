// Every field and option written and read back, and the exact bytes of the layout.
#include <gtest/gtest.h>

#include <algorithm>

#include "project/project_file.h"
#include "tests/support/project_test_support.h"

namespace sorvane {
namespace {

using test_support::DistinctCase;
using test_support::Lines;

struct RoundTripRow {
  const char* name;
  int16_t position;
  int option;
  // Five head lines, the position, the option, one storage line and the last line make 9. A grid
  // has ten storage lines instead of one, which makes 18, and position 7 adds the K and N line: 10
  // or 19.
  size_t lineCount;
};

class ProjectRoundTrip : public ::testing::TestWithParam<RoundTripRow> {};

TEST_P(ProjectRoundTrip, ReadsBackTheSameDocument) {
  const RoundTripRow row = GetParam();
  const AnalysisCase written = DistinctCase(row.position, row.option);
  const ProjectWriteResult file = FormatProject(written);
  ASSERT_EQ(file.error, "");

  size_t lines = 0;
  // The search goes on two bytes further, past the pair just found.
  for (size_t at = file.bytes.find("\r\n"); at != std::string::npos;
       at = file.bytes.find("\r\n", at + 2))
    ++lines;
  EXPECT_EQ(lines, row.lineCount);
  // Every line feed and carriage return must belong to a pair, so each count equals the number of
  // pairs.
  EXPECT_EQ(std::count(file.bytes.begin(), file.bytes.end(), '\n'), lines) << "bare line feed";
  EXPECT_EQ(std::count(file.bytes.begin(), file.bytes.end(), '\r'), lines) << "bare return";

  // Read over a blank document, so that every field the file holds must come from the file.
  AnalysisCase blank;
  // K and N are cleared so that a default value cannot pass for one read from the file.
  blank.userK = blank.userN = "";
  // Positions other than 7 leave K and N out of the file. Reading over the written case supplies
  // them, together with the storage fields the option leaves out, so the whole case can be
  // compared.
  const ProjectReadResult read = ParseProject(file.bytes, row.position == 7 ? blank : written);
  ASSERT_EQ(read.error, "");
  AnalysisCase expected = written;
  if (row.position == 7) {
    // The fields the file leaves out keep the blank document's values.
    if (row.option != kVariablePercent && row.option != kUserVariable)
      expected.storageGrid = blank.storageGrid;
    // Options 1 and 3 write the grid and not the two single storage fields, just as options 0 and
    // 2 leave out the grid.
    if (row.option != kConstantPercent && row.option != kUserConstant)
      expected.surfStoreValue = expected.residueValue = "";
  }
  EXPECT_EQ(*read.document, expected);
}

INSTANTIATE_TEST_SUITE_P(PositionsAndOptions, ProjectRoundTrip,
                         ::testing::Values(RoundTripRow{"none_constant_percent", -1, 0, 9},
                                           RoundTripRow{"first_family_variable_percent", 0, 1, 18},
                                           RoundTripRow{"family_1_0_user_constant", 3, 2, 9},
                                           RoundTripRow{"last_family_user_variable", 6, 3, 18},
                                           RoundTripRow{"custom_constant_percent", 7, 0, 10},
                                           RoundTripRow{"custom_variable_percent", 7, 1, 19},
                                           RoundTripRow{"custom_user_constant", 7, 2, 10},
                                           RoundTripRow{"custom_user_variable", 7, 3, 19}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectLayout, WritesTheFieldsInFileOrder) {
  AnalysisCase c = DistinctCase(7, kUserVariable);
  // An empty grid row still gets its own line of two empty texts, which keeps the rows after it in
  // place.
  c.storageGrid[4] = {"", ""};
  // The position and the option stand without quotes; the other fields are quoted, even those that
  // hold numbers.
  const std::string expected =
      Lines({R"("Example Farms, Inc.")", R"("NW 1/4 Sec 12")", R"("Lancaster","NE")",
             R"("J. Doe","3/14/2024")", R"("1300","800","1","40")", "7", R"("10","-0.5")", "3",
             R"("s1","r1")", R"("s2","r2")", R"("s3","r3")", R"("s4","r4")", R"("","")",
             R"("s6","r6")", R"("s7","r7")", R"("s8","r8")", R"("s9","r9")", R"("s10","r10")",
             R"("5.3","200","0.5","0.25","122",".0002")"});
  EXPECT_EQ(FormatProject(c).bytes, expected);
}

TEST(ProjectLayout, TextsAreStoredInWindows1252AndComeBackAsTyped) {
  AnalysisCase c = DistinctCase(2, kConstantPercent);
  c.producer = "Ren\u00e9e's \u20ac farm \u2013 n\u00b0 5";
  c.county = "  padded  ";
  c.designer = "";
  c.date = "tab\there";
  const ProjectWriteResult file = FormatProject(c);
  ASSERT_EQ(file.error, "");
  // The literal is split after \xE9 because the following e would be read as another hexadecimal
  // digit.
  const std::string firstLines =
      "\"Ren\xE9"
      "e's \x80 farm \x96 n\xB0 5\"\r\n";
  EXPECT_EQ(file.bytes.substr(0, firstLines.size()), firstLines);
  // Blanks at the ends, an empty text and a tab inside a text are written unchanged.
  EXPECT_NE(file.bytes.find("\r\n\"  padded  \",\"NE\"\r\n\"\",\"tab\there\"\r\n"),
            std::string::npos);
  // K and N and the grid are not in this file: they keep the values read over.
  const AnalysisCase before;
  c.userK = before.userK;
  c.userN = before.userN;
  c.storageGrid = before.storageGrid;
  EXPECT_EQ(*ParseProject(file.bytes, before).document, c);
}

TEST(ProjectLayout, NoOptionWritesMinusOneAndNoStorageLines) {
  const ProjectWriteResult file = FormatProject(DistinctCase(3, kNoStorageOption));
  ASSERT_EQ(file.error, "");
  // The conductivity follows directly on the -1, so no storage line stands between them.
  EXPECT_NE(file.bytes.find("\r\n3\r\n-1\r\n\"5.3\""), std::string::npos) << file.bytes;
  // Any number outside 0 to 3 means the same.
  EXPECT_EQ(FormatProject(DistinctCase(3, 9)).bytes, file.bytes);
  // And it opens again as the same document, none checked.
  const AnalysisCase before;
  const ProjectReadResult again = ParseProject(file.bytes, before);
  ASSERT_TRUE(again.document) << again.error;
  // The test asks whether any option is checked instead of comparing numbers, since 9 and -1 mean
  // the same.
  EXPECT_FALSE(IsStorageOption(again.document->storageOption));
  // The first field after the option shows that the reader expected no storage line either.
  EXPECT_EQ(again.document->ks, DistinctCase(3, kNoStorageOption).ks);
}

}  // namespace
}  // namespace sorvane
