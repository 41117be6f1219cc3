/*
 * Checks how ParseBatchOptions turns a list of command-line words into either an error text or a
 * set of options, and what the usage and help texts say. Three table-driven suites share one
 * pattern: a row holds the words and the expected outcome, the test body parses them, and an empty
 * error string means the line was accepted. The options are compared only after a row that expects
 * an error has returned. Plain tests at the end cover what the rows don't compare: chart cells,
 * the help text and the unit system.
 */
#include "cli/batch_options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace sorvane::cli {
namespace {

// The last three members have defaults, so a row that expects a usage error can stop after
// usageError. The views in args point at string literals, which live as long as the program, so
// rows can be copied into the test registry freely.
struct OptionsRow {
  const char* name;
  std::vector<std::string_view> args;
  bool usageError;
  OutputFormat format = OutputFormat::kJson;
  bool help = false;
  std::vector<std::string> files = {};
};

// GoogleTest finds this operator through the row's namespace and uses it to print the parameter;
// without it a failure would show the struct as raw bytes.
std::ostream& operator<<(std::ostream& os, const OptionsRow& row) { return os << row.name; }

// The empty fixture gives the table a suite of its own. The instantiations here share the prefix
// Table, so the fixture name keeps them apart, as in
// Table/ParseBatchOptionsTest.ReadsTheCommandLine/JsonNamed.
class ParseBatchOptionsTest : public ::testing::TestWithParam<OptionsRow> {};

TEST_P(ParseBatchOptionsTest, ReadsTheCommandLine) {
  const OptionsRow& row = GetParam();
  const ParsedOptions parsed = ParseBatchOptions(row.args);
  // Checked in both directions: an accepted line must leave the error empty, and a refused one
  // must fill it. The text is printed so that an unexpected refusal explains itself.
  EXPECT_EQ(!parsed.error.empty(), row.usageError) << parsed.error;
  if (row.usageError) return;
  EXPECT_EQ(parsed.options.format, row.format);
  EXPECT_EQ(parsed.options.help, row.help);
  EXPECT_EQ(parsed.options.files, row.files);
}

using O = OutputFormat;

// The name of a row becomes the end of its test name, so it must be unique in the table and hold
// only letters, digits or underscores. The rows pair near neighbours: --csv given twice is
// accepted but --json with --csv is not, and --csv is an option until a -- before it turns it into
// a file name.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseBatchOptionsTest,
    ::testing::Values(
        OptionsRow{
            "JsonIsTheDefault", {"a.sva", "b.sva"}, false, O::kJson, false, {"a.sva", "b.sva"}},
        OptionsRow{"JsonNamed", {"--json", "a.sva"}, false, O::kJson, false, {"a.sva"}},
        OptionsRow{"CsvAfterTheFiles", {"a.sva", "--csv"}, false, O::kCsv, false, {"a.sva"}},
        OptionsRow{
            "SameFormatTwice", {"--csv", "--csv", "a.sva"}, false, O::kCsv, false, {"a.sva"}},
        OptionsRow{"BothFormats", {"--json", "--csv", "a.sva"}, true},
        OptionsRow{
            "CsvSummary", {"--csv-summary", "a.sva"}, false, O::kCsvSummary, false, {"a.sva"}},
        OptionsRow{"CsvAndItsSummary", {"--csv", "--csv-summary", "a.sva"}, true},
        OptionsRow{"ChartAll", {"--chart", "all", "a.sva"}, false, O::kChart, false, {"a.sva"}},
        OptionsRow{"ChartCells",
                   {"--chart=1:10:3,3:1:1", "--green-ampt", "a.sva"},
                   false,
                   O::kChart,
                   false,
                   {"a.sva"}},
        OptionsRow{"ChartWithoutCells", {"a.sva", "--chart"}, true},
        OptionsRow{"ChartAndJson", {"--json", "--chart", "all", "a.sva"}, true},
        OptionsRow{"GreenAmptWithoutChart", {"--green-ampt", "a.sva"}, true},
        OptionsRow{"DesignWithCsvSummary", {"--design", "--csv-summary", "a.sva"}, true},
        OptionsRow{"NoFiles", {}, true}, OptionsRow{"OnlyAnOption", {"--csv"}, true},
        OptionsRow{"UnknownOption", {"--pdfs", "a.sva"}, true},
        OptionsRow{"UnknownShortOption", {"-x", "a.sva"}, true},
        OptionsRow{"FlagWithAValue", {"--json=yes", "a.sva"}, true},
        OptionsRow{"HelpNeedsNoFiles", {"--help"}, false, O::kJson, true},
        OptionsRow{"ShortHelp", {"-h", "a.sva"}, false, O::kJson, true, {"a.sva"}},
        OptionsRow{
            "DashDashEndsOptions", {"--", "--csv", "-h"}, false, O::kJson, false, {"--csv", "-h"}},
        OptionsRow{"LoneDashIsAFileName", {"-"}, false, O::kJson, false, {"-"}},
        OptionsRow{"NamesWithBlanksStayWhole",
                   {"my field.sva"},
                   false,
                   O::kJson,
                   false,
                   {"my field.sva"}}),
    [](const ::testing::TestParamInfo<OptionsRow>& info) { return std::string(info.param.name); });

// A row that leaves out allowedPercent expects 0, which is also what --design gives when no
// --allowed follows.
struct DesignRow {
  const char* name;
  std::vector<std::string_view> args;
  bool usageError;
  bool design = false;
  double allowedPercent = 0;
};
std::ostream& operator<<(std::ostream& os, const DesignRow& row) { return os << row.name; }

class DesignOptionsTest : public ::testing::TestWithParam<DesignRow> {};

TEST_P(DesignOptionsTest, ReadsDesignAndAllowedPercent) {
  const DesignRow& row = GetParam();
  const ParsedOptions parsed = ParseBatchOptions(row.args);
  EXPECT_EQ(!parsed.error.empty(), row.usageError) << parsed.error;
  if (row.usageError) return;
  EXPECT_EQ(parsed.options.design, row.design);
  // Exact equality holds for doubles here because 0, 5, 12.5 and 50 all have exact binary forms. A
  // row with a value such as 0.1 would rely on both sides rounding alike.
  EXPECT_EQ(parsed.options.allowedPercent, row.allowedPercent);
}

// The upper limit is pinned from both sides: 50 is accepted and 50.5 refused. The nan row matters
// because common number parsers accept that word, and a NaN compares false with both ends of a
// range.
INSTANTIATE_TEST_SUITE_P(
    Table, DesignOptionsTest,
    ::testing::Values(
        DesignRow{"NoDesignByDefault", {"a.sva"}, false},
        DesignRow{"DesignAllowsNoRunoffByDefault", {"--design", "a.sva"}, false, true},
        DesignRow{"AllowedAsNextArgument", {"--design", "--allowed", "5", "a.sva"}, false, true, 5},
        DesignRow{"AllowedAfterEquals", {"a.sva", "--allowed=12.5", "--design"}, false, true, 12.5},
        DesignRow{"AllowedAtItsBounds", {"--design", "--allowed", "50", "a.sva"}, false, true, 50},
        DesignRow{"AllowedWithoutDesign", {"--allowed", "5", "a.sva"}, true},
        DesignRow{"AllowedAboveFifty", {"--design", "--allowed", "50.5", "a.sva"}, true},
        DesignRow{"AllowedNegative", {"--design", "--allowed=-1", "a.sva"}, true},
        DesignRow{"AllowedWithAUnit", {"--design", "--allowed", "5%", "a.sva"}, true},
        DesignRow{"AllowedNotANumber", {"--design", "--allowed", "nan", "a.sva"}, true},
        DesignRow{"AllowedEmpty", {"--design", "--allowed=", "a.sva"}, true},
        DesignRow{"AllowedMissing", {"a.sva", "--design", "--allowed"}, true},
        DesignRow{"DesignWithCsv", {"--design", "--csv", "a.sva"}, true}),
    [](const ::testing::TestParamInfo<DesignRow>& info) { return std::string(info.param.name); });

// A jobs value of 0 marks a row that expects the default. It can't clash with a real expectation,
// since 0 itself is refused on the command line.
struct JobsRow {
  const char* name;
  std::vector<std::string_view> args;
  bool usageError;
  int jobs = 0;
};
std::ostream& operator<<(std::ostream& os, const JobsRow& row) { return os << row.name; }

class JobsOptionTest : public ::testing::TestWithParam<JobsRow> {};

TEST_P(JobsOptionTest, ReadsHowManyFilesAtATime) {
  const JobsRow& row = GetParam();
  const ParsedOptions parsed = ParseBatchOptions(row.args);
  EXPECT_EQ(!parsed.error.empty(), row.usageError) << parsed.error;
  if (row.usageError) {
    // Looking for the range message makes sure the row was refused for its --jobs value and not
    // for some other mistake in its words.
    EXPECT_NE(parsed.error.find("--jobs needs a number of files from 1 to 1024"), std::string::npos)
        << parsed.error;
    return;
  }
  EXPECT_EQ(parsed.options.jobs, row.jobs == 0 ? DefaultJobs() : row.jobs);
}

// 1024 and 1025 sit on either side of the upper limit. The 20 digits of the Huge row exceed even
// an unsigned 64-bit integer (about 1.8e19), so an overflowing number must end as a usage error
// too, not wrap into the range.
INSTANTIATE_TEST_SUITE_P(
    Table, JobsOptionTest,
    ::testing::Values(JobsRow{"TheCoresByDefault", {"a.sva"}, false},
                      JobsRow{"OneAsToday", {"--jobs", "1", "a.sva"}, false, 1},
                      JobsRow{"AfterEquals", {"a.sva", "--jobs=8"}, false, 8},
                      JobsRow{"AtTheMost", {"--jobs", "1024", "a.sva"}, false, 1024},
                      JobsRow{"Zero", {"--jobs", "0", "a.sva"}, true},
                      JobsRow{"Negative", {"--jobs=-2", "a.sva"}, true},
                      JobsRow{"AboveTheMost", {"--jobs", "1025", "a.sva"}, true},
                      JobsRow{"Fraction", {"--jobs", "2.5", "a.sva"}, true},
                      JobsRow{"Huge", {"--jobs", "99999999999999999999", "a.sva"}, true},
                      JobsRow{"NotANumber", {"--jobs", "all", "a.sva"}, true},
                      JobsRow{"Empty", {"--jobs=", "a.sva"}, true}),
    [](const ::testing::TestParamInfo<JobsRow>& info) { return std::string(info.param.name); });

TEST(BatchChartCells, AllOrTheCellsNamedInTheirOrder) {
  const ParsedOptions all = ParseBatchOptions({"--chart", "all", "a.sva"});
  ASSERT_TRUE(all.error.empty()) << all.error;
  // This has to be an ASSERT, as front(), back() and the indexing below are undefined on a vector
  // that is too short. The count is 3 * 10 * 3.
  ASSERT_EQ(all.options.chartCells.size(), 90u);
  EXPECT_EQ(all.options.chartCells.front(), (ChartCell{1, 1, 1}));
  EXPECT_EQ(all.options.chartCells[1], (ChartCell{1, 1, 2}));
  // Numbers count from 1 and the last one runs fastest, so {a, b, c} sits at 30 (a - 1) + 3 (b -
  // 1) + (c - 1): {1, 2, 1} at 3 and {3, 10, 3} at 89.
  EXPECT_EQ(all.options.chartCells[3], (ChartCell{1, 2, 1}));
  EXPECT_EQ(all.options.chartCells.back(), (ChartCell{3, 10, 3}));
  EXPECT_FALSE(all.options.greenAmpt);
  const ParsedOptions some =
      ParseBatchOptions({"--chart", "3:10:1,1:1:3,3:10:1", "--green-ampt", "a.sva"});
  ASSERT_TRUE(some.error.empty()) << some.error;
  // A named list is neither sorted nor stripped of repeats: 3:10:1 comes first and appears twice,
  // just as typed.
  EXPECT_EQ(some.options.chartCells, (std::vector<ChartCell>{{3, 10, 1}, {1, 1, 3}, {3, 10, 1}}));
  EXPECT_TRUE(some.options.greenAmpt);
}

TEST(BatchUsage, NamesEveryOption) {
  EXPECT_EQ(UsageLine(),
            "usage: sorvane-batch [--json|--csv|--csv-summary|--chart CELLS] [--green-ampt] "
            "[--pdf DIR] [--design [--allowed P]] [--units U] [--jobs N] FILE.sva...");
  const std::string help = HelpText();
  // Searching backwards from position 0 can match only at the start, so this says the help begins
  // with the usage line.
  EXPECT_EQ(help.rfind(UsageLine(), 0), 0u);
  for (const char* option : {"--json", "--csv", "--csv-summary", "--chart", "--green-ampt",
                             "--design", "--allowed", "--jobs", "--help"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(BatchUnits, UsByDefaultMetricOnRequestAndNothingElse) {
  using Args = std::vector<std::string_view>;
  EXPECT_EQ(ParseBatchOptions(Args{"a.sva"}).options.units, UnitSystem::kUsCustomary);
  const ParsedOptions metric = ParseBatchOptions(Args{"--csv", "--units", "metric", "a.sva"});
  EXPECT_EQ(metric.error, "");
  EXPECT_EQ(metric.options.units, UnitSystem::kMetric);
  EXPECT_EQ(ParseBatchOptions(Args{"--units=us", "a.sva"}).options.units, UnitSystem::kUsCustomary);
  // The whole message is compared, including the refused value in quotes, so rewording it means
  // changing this line as well.
  EXPECT_EQ(ParseBatchOptions(Args{"--units=feet", "a.sva"}).error,
            "--units needs us or metric, not \"feet\"");
  const ParsedOptions reports =
      ParseBatchOptions(Args{"--units", "metric", "--pdf", "out", "a.sva"});
  EXPECT_EQ(reports.error, "") << "the PDF reports are printed in metric";
  EXPECT_EQ(reports.options.units, UnitSystem::kMetric);
  EXPECT_EQ(ParseBatchOptions(Args{"--units", "metric", "--pdf", "out", "--design", "a.sva"}).error,
            "")
      << "the design report is printed in metric too";
}

}  // namespace
}  // namespace sorvane::cli
