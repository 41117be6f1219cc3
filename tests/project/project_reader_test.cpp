// Reading files as the format reads them: one stream of fields, whatever the line layout.
#include <gtest/gtest.h>

#include "project/project_file.h"
#include "tests/support/project_test_support.h"

namespace sorvane {
namespace {

using namespace std::string_literals;
using test_support::DistinctCase;
using test_support::Lines;
using test_support::PlainFile;

// The last six fields of a file. Tests look at the first, "5.3", and the last, ".0002", to see
// that the reader was still in step with the fields when it got here.
constexpr std::string_view kGreenAmptLine = R"("5.3","200","0.5","0.25","122",".0002")";
constexpr std::string_view kHead[] = {R"("P")", R"("L")", R"("C","S")", R"("D","T")",
                                      R"("1300","800","1","40")"};

// The head lines, then the given ones.
std::string FileWith(std::initializer_list<std::string_view> rest) {
  std::string out = Lines({kHead[0], kHead[1], kHead[2], kHead[3], kHead[4]});
  // The inner += returns the string itself, so the line and then its CR LF are appended in one
  // statement.
  for (std::string_view line : rest) (out += line) += "\r\n";
  return out;
}

// For files that must be readable. A failure is recorded here and a default case returned, so the
// caller's checks go on without dereferencing an empty document.
AnalysisCase Read(const std::string& bytes, const AnalysisCase& current = DistinctCase(0, 0)) {
  const ProjectReadResult result = ParseProject(bytes, current);
  EXPECT_EQ(result.error, "") << bytes;
  return result.document.value_or(AnalysisCase{});
}

TEST(ProjectReader, KAndNOnlyWithCustomizedValues) {
  const AnalysisCase current = DistinctCase(0, 0);
  // With position 5 the field after it is already the option. K and N are then not in the file,
  // and the values of the current case stay.
  const AnalysisCase family = Read(FileWith({"5", "0", R"("2","35")", kGreenAmptLine}), current);
  EXPECT_EQ(family.intakeFamilyIndex, 5);
  EXPECT_EQ(family.userK, current.userK);
  EXPECT_EQ(family.userN, current.userN);

  const AnalysisCase custom =
      Read(FileWith({"7", R"("8.5","-0.4")", "0", R"("2","35")", kGreenAmptLine}), current);
  EXPECT_EQ(custom.intakeFamilyIndex, 7);
  EXPECT_EQ(custom.userK, "8.5");
  EXPECT_EQ(custom.userN, "-0.4");
}

TEST(ProjectReader, ConstantOptionKeepsTheGridAndVariableKeepsTheFields) {
  const AnalysisCase current = DistinctCase(0, 0);
  // No case is passed, so Read starts from the same DistinctCase(0, 0) as `current`. That makes
  // the untouched grid comparable below.
  const AnalysisCase constant = Read(FileWith({"3", "2", R"(".3",".07")", kGreenAmptLine}));
  EXPECT_EQ(constant.storageOption, kUserConstant);
  EXPECT_EQ(constant.surfStoreValue, ".3");
  EXPECT_EQ(constant.residueValue, ".07");
  EXPECT_EQ(constant.storageGrid, current.storageGrid);

  std::string file = FileWith({"3", "1"});
  // Segments count from 1 in the file and from 0 in the grid, so the pair of empty texts on the
  // fourth line must land in storageGrid[3]. Empty texts still count as fields; were they skipped,
  // the later segments would shift.
  for (int r = 1; r <= 10; ++r) file += r == 4 ? "\"\",\"\"\r\n" : Lines({R"("1","20")"});
  file += kGreenAmptLine;
  const AnalysisCase variable = Read(file);
  EXPECT_EQ(variable.storageOption, kVariablePercent);
  EXPECT_EQ(variable.surfStoreValue, current.surfStoreValue);
  EXPECT_EQ(variable.storageGrid[3][0], "");
  EXPECT_EQ(variable.storageGrid[9][1], "20");
  EXPECT_EQ(variable.ks, "5.3");
}

TEST(ProjectReader, ByteOrderMarkIsNoPartOfTheFirstText) {
  // The mark stands before the opening quote. Unless it is taken off first, the field does not
  // begin with a quote and "P" cannot come back as plain P.
  const AnalysisCase c = Read("\xEF\xBB\xBF" + FileWith({"3", "0", R"("2","35")", kGreenAmptLine}));
  EXPECT_EQ(c.producer, "P");
  EXPECT_EQ(c.omega, ".0002");
  // So the document saves again: the writer refuses a quote inside a text.
  EXPECT_EQ(FormatProject(c).error, "");
}

// After a byte-order mark the texts are UTF-8, unless they are not valid UTF-8: then the mark
// was a stray and the texts are the format's Windows-1252. Either way the text saves back to
// the format's one byte per character.
TEST(ProjectReader, TextsAfterAByteOrderMarkAreUtf8WhenTheyAreValidUtf8) {
  const struct {
    std::string_view producerBytes;
    bool marked;
  } rows[] = {
      {"\"Zo\xC3\xAB\"", true},  // UTF-8, as an editor saving UTF-8 writes it
      {"\"Zo\xEB\"", true},      // Windows-1252 behind a stray mark
      {"\"Zo\xEB\"", false},     // the format's own
  };
  for (const auto& row : rows) {
    std::string file = FileWith({"3", "0", R"("2","35")", kGreenAmptLine});
    // Works because FileWith begins with kHead[0]. The replacement has to come before the mark is
    // inserted, or it would overwrite the mark's three bytes at offset 0.
    file.replace(0, kHead[0].size(), row.producerBytes);
    if (row.marked) file.insert(0, "\xEF\xBB\xBF");
    const AnalysisCase c = Read(file);
    EXPECT_EQ(c.producer, "Zo\u00EB") << file;
    const auto saved = FormatProject(c);
    ASSERT_EQ(saved.error, "");
    // All three rows end as the single byte 0xEB, and the file starts with the quote: a mark that
    // was read is not written back.
    EXPECT_TRUE(saved.bytes.starts_with("\"Zo\xEB\"")) << saved.bytes;
  }
}

TEST(ProjectReader, EmptyOptionIsOptionZeroWithOneStorageLine) {
  // The empty string becomes a blank line, which here is a field of its own with the value 0, not
  // a line to skip.
  const AnalysisCase c = Read(FileWith({"3", "", R"("2","35")", kGreenAmptLine}));
  EXPECT_EQ(c.storageOption, kConstantPercent);
  EXPECT_EQ(c.surfStoreValue, "2");
  EXPECT_EQ(c.residueValue, "35");
  EXPECT_EQ(c.omega, ".0002");
}

TEST(ProjectReader, OptionOutsideTheFourMeansNoneCheckedAndNoStorageLines) {
  const AnalysisCase current = DistinctCase(0, 0);
  // The option is not rounded as the position is: 2.5 does not become 2. 1e300 is a valid number
  // too large for an integer type, and must be handled like the others, not fail.
  for (std::string_view option : {"9", "-1", "4", "2.5", "1e300"}) {
    const AnalysisCase c = Read(FileWith({"3", option, kGreenAmptLine}), current);
    EXPECT_FALSE(IsStorageOption(c.storageOption)) << option;
    EXPECT_EQ(c.surfStoreValue, current.surfStoreValue) << option;
    // No storage line was taken: a reader that expected one would have used up "5.3" and "200" as
    // storage values and been two fields out of step.
    EXPECT_EQ(c.ks, "5.3") << option;
    EXPECT_EQ(c.omega, ".0002") << option;
  }
}

TEST(ProjectReader, TextsComeBackExactlyAsTyped) {
  // Covers a comma inside quotes, an empty text, blanks inside quotes, which are kept where
  // unquoted ones are trimmed, and number fields holding "800 gpm" and "1.", which are stored as
  // texts without being parsed.
  const AnalysisCase c = Read(Lines({R"("Smith, John & Sons")", R"("")", R"(" C ","S")",
                                     R"("D","T")", R"("800 gpm","800","1.","40")", "3", "0",
                                     R"("","")", R"("5.3","200","0.5","0.25","122",".0002")"}));
  EXPECT_EQ(c.producer, "Smith, John & Sons");
  EXPECT_EQ(c.location, "");
  EXPECT_EQ(c.county, " C ");
  EXPECT_EQ(c.systemLengthFt, "800 gpm");
  EXPECT_EQ(c.capacityGpm, "800");
  EXPECT_EQ(c.applicationDepthIn, "1.");
  EXPECT_EQ(c.omega, ".0002");
}

// Files that do not look like the writer's output but that the format's reading accepts.
struct LenientRow {
  const char* name;
  std::string file;
};

class ProjectReaderLenient : public ::testing::TestWithParam<LenientRow> {};

TEST_P(ProjectReaderLenient, ReadsTheSameDocumentAsThePlainFile) {
  const AnalysisCase expected = Read(PlainFile());
  EXPECT_EQ(Read(GetParam().file), expected);
}

std::string WithoutLastLineEnd() {
  std::string file = PlainFile();
  // Drops the two bytes of the final CR LF.
  file.resize(file.size() - 2);
  return file;
}

// Changes the first occurrence only. `from` must be in the file: otherwise find gives npos and
// replace throws std::out_of_range, so a pattern that no longer fits cannot pass unnoticed as an
// unchanged file.
std::string Replaced(std::string file, std::string_view from, std::string_view to) {
  file.replace(file.find(from), from.size(), to);
  return file;
}

// Each row changes the layout and keeps the values. Line ends may be CR LF, LF or CR alone, a
// comma and a line end both separate fields, and nothing after the last field is looked at.
// "+0.3D1" uses D as the exponent letter: 0.3 * 10 = 3. The lambda turns the row's name into the
// test's name, so names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ProjectReaderLenient,
    ::testing::Values(
        LenientRow{"final_line_without_line_end", WithoutLastLineEnd()},
        LenientRow{"trailing_lines_ignored", PlainFile() + "\"more\"\r\n\r\n\x1A garbage, 9\r\n"},
        LenientRow{"fields_on_other_lines", Replaced(PlainFile(), "\"C\",\"S\"", "\"C\"\r\n\"S\"")},
        LenientRow{"bare_line_feeds",
                   Replaced(Replaced(PlainFile(), "\"P\"\r\n", "\"P\"\n"), "\"L\"\r\n", "\"L\"\r")},
        LenientRow{"text_after_closing_quote_skipped",
                   Replaced(PlainFile(), "\"C\",\"S\"", "\"C\"junk ,  \"S\"  x")},
        LenientRow{"unquoted_texts_trimmed", Replaced(PlainFile(), "\"C\",\"S\"", "  C \t, S")},
        LenientRow{"numbers_padded", Replaced(Replaced(PlainFile(), "\r\n3\r\n", "\r\n 3 \r\n"),
                                              "\r\n0\r\n", "\r\n 0.0\r\n")},
        LenientRow{"number_with_exponent", Replaced(PlainFile(), "\r\n3\r\n", "\r\n+0.3D1\r\n")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectReader, PositionRoundsHalfToEven) {
  struct Row {
    const char* field;
    int16_t position;
  };
  // A half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and 0.5 and -0.5 both give 0.
  for (const Row row : {Row{"2.5", 2}, Row{"3.5", 4}, Row{"-0.5", 0}, Row{"-1.5", -2},
                        Row{"6.4", 6}, Row{"0.5", 0}, Row{"-1.4", -1}}) {
    const ProjectReadResult r =
        ParseProject(FileWith({row.field, "0", R"("2","35")", kGreenAmptLine}), AnalysisCase{});
    // The range is checked after rounding. -1.4 is accepted because it becomes -1, while -1.5
    // becomes -2 and is refused.
    if (row.position < -1) {
      EXPECT_NE(r.error.find("outside -1 to 7"), std::string::npos) << row.field;
    } else {
      ASSERT_EQ(r.error, "") << row.field;
      EXPECT_EQ(r.document->intakeFamilyIndex, row.position) << row.field;
    }
  }
}

TEST(ProjectReader, KAndNLineFollowsTheFieldAsWrittenNotItsRoundedValue) {
  const AnalysisCase current = DistinctCase(0, 0);
  // 7.4 selects "Customized Values" yet is not 7, so no K and N line is read.
  const AnalysisCase c = Read(FileWith({"7.4", "0", R"("2","35")", kGreenAmptLine}), current);
  EXPECT_EQ(c.intakeFamilyIndex, 7);
  EXPECT_EQ(c.userK, current.userK);
  // Shows that the fields stayed in step. Had a K and N line been expected, "0" and "2" would have
  // been taken as K and N, and "35" as the option.
  EXPECT_EQ(c.surfStoreValue, "2");
  // 7.0 is 7.
  EXPECT_EQ(Read(FileWith({"7.0", R"("8","-1")", "0", R"("2","35")", kGreenAmptLine})).userK, "8");
}

TEST(ProjectReader, HighBytesBecomeTheirWindows1252Characters) {
  const AnalysisCase c = Read(Replaced(PlainFile(), "\"P\"", "\"caf\xE9 \x80\x81\x9D \x93q\x94\""));
  // 0x80 is the euro sign, and 0x93 and 0x94 are curly quotes, which do not close the text as the
  // plain quote does. Windows-1252 assigns nothing to 0x81 and 0x9D, so they become U+0081 and
  // U+009D, two bytes each in UTF-8, and can still be turned back.
  EXPECT_EQ(c.producer, "caf\u00e9 \u20ac\xC2\x81\xC2\x9D \u201cq\u201d");
  // And back to the very same bytes.
  EXPECT_TRUE(FormatProject(c).bytes.starts_with("\"caf\xE9 \x80\x81\x9D \x93q\x94\"\r\n"));
}

// Files that are damaged or not project files at all: refused with a message naming the line
// and the trouble.
struct MalformedRow {
  const char* name;
  std::string file;
  std::string errorPart;
};

class ProjectReaderMalformed : public ::testing::TestWithParam<MalformedRow> {};

TEST_P(ProjectReaderMalformed, RefusesWithAClearMessage) {
  const ProjectReadResult result = ParseProject(GetParam().file, DistinctCase(0, 0));
  EXPECT_FALSE(result.document.has_value());
  // Looks for a part of the message, so a row needs to give only the words that matter for its
  // case.
  EXPECT_NE(result.error.find(GetParam().errorPart), std::string::npos) << result.error;
}

std::string Binary() {
  // The literal is split because E is a hex digit: written together, the escape \x7F would go on
  // into "ELF".
  std::string bytes =
      "\x7F"
      "ELF\x02\x01\x01";
  // Appended by count, since a NUL inside the literal would end the string there.
  bytes += std::string(8, '\0');
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProjectReaderMalformed,
    ::testing::Values(
        MalformedRow{"empty_file", "", "The file is empty"},
        MalformedRow{"binary", Binary(),
                     "Line 1 holds the byte 0x02, which is not text: this is not a project file."},
        MalformedRow{"nul_in_a_text", Replaced(PlainFile(), "\"D\"", "\"D\0\""s),
                     "Line 4 holds the byte 0x00"},
        MalformedRow{"position_8", FileWith({"8", "0", R"("2","35")", kGreenAmptLine}),
                     "Line 6: the Intake Family position \"8\" is outside -1 to 7."},
        MalformedRow{"position_minus_2", FileWith({"-2", "0", R"("2","35")", kGreenAmptLine}),
                     "Line 6: the Intake Family position \"-2\" is outside -1 to 7."},
        MalformedRow{"position_beyond_16_bits", FileWith({"40000", "0", kGreenAmptLine}),
                     "outside -1 to 7"},
        MalformedRow{
            "position_a_text", FileWith({"\"three\"", "0", kGreenAmptLine}),
            "Line 6: the Intake Family position should be a number, not the text \"three\""},
        MalformedRow{"long_field_shown_cut",
                     FileWith({"\"" + std::string(70, '7') + "\"", "0", kGreenAmptLine}),
                     "not the text \"" + std::string(60, '7') + "...\""},
        MalformedRow{"position_quoted_number", FileWith({"\"3\"", "0", kGreenAmptLine}),
                     "should be a number, not the text \"3\""},
        MalformedRow{
            "option_not_a_number", FileWith({"3", "x1", kGreenAmptLine}),
            "Line 7: the storage option should be a number, not \"x1\"; the file is damaged"},
        MalformedRow{"ends_after_line_5", FileWith({}),
                     "The file ends early: line 6 should hold the Intake Family position."},
        MalformedRow{"missing_kn_line", FileWith({"7", "0", R"("2","35")", kGreenAmptLine}),
                     "Line 8: the storage option should be a number, not the text \"35\""},
        MalformedRow{"missing_green_ampt_line", FileWith({"3", "0", R"("2","35")"}),
                     "line 9 should hold \"Saturated Hydraulic Conductivity (mm/h)\""},
        MalformedRow{"short_green_ampt_line", FileWith({"3", "0", R"("2","35")", R"("5.3","200")"}),
                     "should hold \"Saturated Water Content\""},
        MalformedRow{"grid_cut_short", FileWith({"3", "3", R"("1","2")", R"("1","2")"}),
                     "should hold \"Surface Storage of segment 3\""},
        MalformedRow{"quote_never_closes", Replaced(PlainFile(), "\"L\"", "\"L"),
                     "Line 2: a text opened with a double quote is not closed on its line."},
        MalformedRow{
            "quote_open_at_end",
            FileWith({"3", "0", R"("2","35")", R"("5.3","200","0.5","0.25","122",".0002)"}),
            "Line 9: a text opened with a double quote is not closed"},
        MalformedRow{"over_1_mib", std::string(kMaxProjectFileBytes + 1, ' '), "larger than 1 MiB"},
        MalformedRow{"text_file",
                     "Dear reader,\nthis is a letter.\nIt has four lines\nand ends here.\n",
                     "The file ends early"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectReader, EveryCutOfAFileFailsWithAMessageOrReadsItWhole) {
  // Every prefix of a valid file either fails with a message or is a complete document.
  const std::string file = test_support::Lines(
      {R"("P")", R"("L")", R"("C","S")", R"("D","T")", R"("1300","800","1","40")", "7",
       R"("8","-1")", "1", R"("1","2")", R"("1","2")", R"("1","2")", R"("1","2")", R"("1","2")",
       R"("1","2")", R"("1","2")", R"("1","2")", R"("1","2")", R"("1","2")",
       std::string(kGreenAmptLine)});
  const AnalysisCase current = DistinctCase(0, 0);
  // Stops short of the whole file. The cuts that can still be read are those that lose only part
  // of the final line end.
  for (size_t n = 0; n < file.size(); ++n) {
    const ProjectReadResult r = ParseProject(std::string_view(file).substr(0, n), current);
    if (!r.document) {
      EXPECT_NE(r.error, "") << n;
    } else {
      // Guards against a cut inside the last number being taken as a shorter value, such as ".00"
      // for ".0002".
      EXPECT_EQ(r.document->omega, ".0002") << n;
    }
  }
}

}  // namespace
}  // namespace sorvane
