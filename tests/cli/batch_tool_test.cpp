// Runs the built sorvane-batch as a user would and looks at what it prints and returns.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "project/project_file.h"
#include "tests/support/json_reader.h"
#include "tests/support/json_schema.h"
#include "tests/support/model_test_support.h"

namespace sorvane::cli {
namespace {

namespace fs = std::filesystem;
using test_support::JsonValue;
using test_support::ParseJson;

// What one run of the tool left behind. Run fills it from files that the next Run overwrites, so a
// test can hold several results side by side.
struct ToolRun {
  // An exit status lies between 0 and 255, so -1 cannot be mistaken for one. Run sets it when the
  // shell did not exit normally.
  int status = -1;
  std::string out, err;
  std::vector<std::string> outLines() const { return Lines(out); }
  std::vector<std::string> errLines() const { return Lines(err); }
  // getline drops the line ends, and a final newline adds no empty line: "a\nb\n" gives two lines
  // and "" gives none. Blank lines in between do count, so size checks on the result notice stray
  // ones.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

// Makes one shell word of the text, whatever it holds. Nothing is special to the shell inside
// single quotes except the quote itself, which is written by closing, adding an escaped quote and
// opening again: it's becomes 'it'\''s'. Empty text becomes '', which still arrives as an
// argument.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted.push_back(c);
    }
  }
  return quoted + "'";
}

// A file that cannot be opened reads as empty text, with no error. Run counts on this for standard
// error when both streams share one file. Binary mode keeps the bytes as the tool wrote them.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The tool repeats a file argument unchanged in its output, so this same string serves as the
// argument and as the expected file name.
const std::string kExample = std::string(SORVANE_EXAMPLES_DIR) + "/pivot-1300ft.sva";

// Gives each test a scratch folder of its own, the means to write input files there, and Run,
// which starts the tool through the shell and collects its status and both streams.
class BatchToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test processes that run at the same time apart, and the test name keeps
    // the tests of one process apart.
    dir_ = fs::temp_directory_path() /
           ("sorvane-batch-test-" + std::to_string(::getpid()) + "-" + info->name());
    // A killed run may have left a folder of the same name once the process id comes round again.
    // Removing a folder that is not there is no error.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // googletest calls this after a failed ASSERT too, so the folder goes whether the test passes or
  // not.
  void TearDown() override { fs::remove_all(dir_); }

  // `environment`: assignments that go before the command ("NAME=value ..."). With
  // `together`, standard error goes where standard output goes, into `out`.
  ToolRun Run(const std::vector<std::string>& args, const std::string& tool = SORVANE_BATCH_PATH,
              const std::string& environment = "", bool together = false) const {
    // The environment text stays unquoted, because the shell must read it as assignments. A caller
    // quotes the values inside it. Empty, it leaves a leading space that the shell ignores.
    std::string command = environment + " " + ShellQuoted(tool);
    for (const std::string& arg : args) command += " " + ShellQuoted(arg);
    const fs::path out = dir_ / "stdout.txt", err = dir_ / "stderr.txt";
    // With `together` the command does not write stderr.txt, so the text of an earlier Run in the
    // same test would otherwise be read back as this run's.
    fs::remove(err);
    // The order of the redirections matters: 2>&1 copies where standard output points at that
    // moment, so it has to follow the one into the file. Input from /dev/null ends at once, so a
    // read from standard input cannot leave the test waiting.
    command +=
        " >" + ShellQuoted(out) + (together ? " 2>&1" : " 2>" + ShellQuoted(err)) + " </dev/null";
    ToolRun run;
    // system() returns a wait status, not the exit code, hence the macros below. If the shell
    // itself waits for the tool, a signal shows as 128 plus its number, such as 139 for a
    // segmentation fault, which is also none of the 0, 1 and 2 the tests expect.
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;  // a signal counts as a crash
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    return run;
  }

  // Writes the bytes unchanged, including NULs and "\r\n", and returns the path as text for use as
  // an argument.
  std::string WriteFile(const std::string& name, const std::string& bytes) const {
    const fs::path path = dir_ / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the tool can open the file. An existing file of that name is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  // Stores a case through the project's own writer, so the tool gets a well-formed file and a test
  // on bad values reaches the input check rather than the reader.
  std::string WriteCase(const std::string& name, const AnalysisCase& input) const {
    const ProjectWriteResult written = FormatProject(input);
    // An ASSERT cannot stand here, because it returns without a value and this function returns a
    // string.
    EXPECT_TRUE(written.error.empty()) << written.error;
    return WriteFile(name, written.bytes);
  }

  // The starting point for the tests with altered input. They change a few fields of the copy, so
  // a message can be traced to those fields.
  static AnalysisCase ValidCase() { return test_support::WorkedCase(); }

  fs::path dir_;
};

TEST_F(BatchToolTest, UsageErrors) {
  // No arguments, an option without a file, an unknown option, and two formats at once. The first
  // list spells out its type because the type of the elements cannot be deduced from the nested
  // braces.
  for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                               {"--csv"},
                                               {"--xml", kExample},
                                               {"--json", "--csv", kExample}}) {
    const ToolRun run = Run(args);
    // Status 2 stands for a wrong command line. A file that cannot be read or computed gives 1 in
    // the tests below.
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_TRUE(run.out.empty());
    // Searched for anywhere in the text, so a message about the particular mistake may come before
    // the usage line.
    EXPECT_NE(run.err.find("usage: sorvane-batch [--json|--csv|--csv-summary|--chart CELLS] "
                           "[--green-ampt] [--pdf DIR] [--design [--allowed P]] [--units U] "
                           "[--jobs N] FILE.sva..."),
              std::string::npos)
        << run.err;
  }
}

TEST_F(BatchToolTest, HelpGoesToStandardOutput) {
  const ToolRun run = Run({"--help"});
  EXPECT_EQ(run.status, 0);
  // rfind with position 0 tries the start of the text alone, so this asks whether the output
  // begins with the words. The same idiom serves as the prefix check throughout.
  EXPECT_EQ(run.out.rfind("usage: sorvane-batch", 0), 0u) << run.out;
  EXPECT_TRUE(run.err.empty());
}

TEST_F(BatchToolTest, ExampleMatchesTheWorkedFigures) {
  const ToolRun run = Run({kExample});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = run.outLines();
  ASSERT_EQ(lines.size(), 1u);
  const std::optional<JsonValue> line = ParseJson(lines[0]);
  ASSERT_TRUE(line.has_value()) << lines[0];
  EXPECT_EQ((*line)["file"].string, kExample);
  EXPECT_EQ((*line)["case"]["systemLengthFt"].string, "1300");
  const JsonValue& r = (*line)["results"];
  // The tolerances are half a unit of the last digit given: 78.80 accepts values from 78.795 to
  // 78.805.
  EXPECT_NEAR(r["hoursPerRevolution"][0].number, 78.80, 0.005);
  EXPECT_NEAR(r["hoursPerRevolution"][1].number, 68.95, 0.005);
  EXPECT_NEAR(r["hoursPerRevolution"][2].number, 61.29, 0.005);
  // Location 10 at 800 gpm, families "0.5", "1.0", "1.5".
  EXPECT_NEAR(r["peakRate"][1][9][0].number, 95.78, 0.005);
  // The indices are capacity, location and intake column, counted from zero: [1][9][0] is 800 gpm,
  // location 10, family "0.5".
  EXPECT_NEAR(r["timeToPeak"][1][9][0].number, 0.1688, 0.00005);
  EXPECT_NEAR(r["percentRunoff"][1][9][0].number, 34.7, 0.05);
  EXPECT_NEAR(r["percentRunoff"][1][9][1].number, 9.5, 0.05);
  // Compared exactly: where nothing ponds the result has to be zero, not merely a small number.
  EXPECT_EQ(r["percentRunoff"][1][9][2].number, 0);
  EXPECT_EQ(r["family"][0].number, 3);
  EXPECT_EQ(r["family"][1].number, 4);
  EXPECT_EQ(r["family"][2].number, 5);
  EXPECT_FALSE(r["weightedAverage"][0][1].IsNull());
}

TEST_F(BatchToolTest, DesignAddsItsObjectOnlyWhenAsked) {
  const ToolRun plain = Run({kExample});
  ASSERT_EQ(plain.status, 0) << plain.err;
  // at(0) throws when the tool printed no line, and googletest reports that as a failure of this
  // test. An index in brackets would be undefined there.
  EXPECT_FALSE(ParseJson(plain.outLines().at(0))->Has("design"));

  const ToolRun run = Run({"--design", "--allowed", "5", kExample});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = run.outLines();
  ASSERT_EQ(lines.size(), 1u);
  const std::optional<JsonValue> line = ParseJson(lines[0]);
  ASSERT_TRUE(line.has_value());
  const JsonValue& d = (*line)["design"];
  EXPECT_EQ(d["allowedPercent"].number, 5);
  // The worked case runs off 9.5 % at the end of the lateral with 1 in at 800 gpm: 5 % allows
  // less than that.
  const double deepest = d["deepestDepthIn"]["endOfLateral"][1][1].number;
  // The indices [1][1] are 800 gpm and the second column, the cell whose 9.5 % appears in the
  // worked figures. The upper bound is the 1 in applied there, and the lower one rules out a
  // result near zero.
  EXPECT_GT(deepest, 0.3);
  EXPECT_LT(deepest, 1);
  EXPECT_EQ(d["map"]["percent"].array.size(), 41u);
  EXPECT_EQ(d["packages"].array.size(), 9u);

  // 60 lies above the limit of 50. The file itself is good, so the empty output shows that the
  // options are checked before results are printed.
  const ToolRun bad = Run({"--design", "--allowed", "60", kExample});
  EXPECT_EQ(bad.status, 2);
  EXPECT_TRUE(bad.out.empty());
  EXPECT_NE(bad.err.find("--allowed needs a percent from 0 to 50"), std::string::npos) << bad.err;
}

TEST_F(BatchToolTest, MetricDesignIsInMillimetresAndMetres) {
  const ToolRun us = Run({"--design", "--allowed", "5", kExample});
  const ToolRun run = Run({"--units", "metric", "--design", "--allowed", "5", kExample});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::optional<JsonValue> usLine = ParseJson(us.outLines().at(0));
  const std::optional<JsonValue> line = ParseJson(run.outLines().at(0));
  ASSERT_TRUE(line.has_value() && usLine.has_value());
  EXPECT_EQ((*line)["units"].string, "metric");
  const JsonValue& d = (*line)["design"];
  // The unit is part of the key, so the US keys have to be gone, not stand beside the metric ones.
  EXPECT_FALSE(d.Has("deepestDepthIn"));
  EXPECT_FALSE(d["map"].Has("wettedDiameterFt"));
  const double inches = (*usLine)["design"]["deepestDepthIn"]["endOfLateral"][1][1].number;
  // EXPECT_DOUBLE_EQ allows four units in the last place. The metric depth must therefore be the
  // full-precision inches times 25.4, not a rounded text converted again: 0.5 in would have to
  // give 12.7 mm.
  EXPECT_DOUBLE_EQ(d["deepestDepthMm"]["endOfLateral"][1][1].number, inches * 25.4);
  // 45.72 m is 150 ft times 0.3048.
  EXPECT_EQ(d["map"]["wettedDiameterM"][40].number, 45.72);
  // A percentage has no unit, so the same cell must be identical in both runs. A difference would
  // mean that --units changes the computation and not just the way it is shown.
  EXPECT_EQ(d["map"]["percent"][13][21].number,
            (*usLine)["design"]["map"]["percent"][13][21].number);
}

// One table for every file: one header, then one row per file, intake column, location and
// capacity, so that a data-frame reader or a spreadsheet takes it at once.
TEST_F(BatchToolTest, CsvIsOneTidyTableForAllFiles) {
  const std::string customPair = std::string(SORVANE_EXAMPLES_DIR) + "/custom-kn.sva";
  const ToolRun run = Run({"--csv", kExample, customPair});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = run.outLines();
  // The header, then 3 intake columns x 10 locations x 3 capacities = 90 rows for the example, and
  // 1 x 10 x 3 = 30 for the file with its own pair of values.
  ASSERT_EQ(lines.size(), 1u + 90u + 30u);
  EXPECT_EQ(lines[0],
            "file,intake family,location,distance (ft),storage (in),capacity (gpm),percent runoff");
  // Location 10 at 800 gpm, column 1: the table's "0.0" text of about 34.7.
  EXPECT_EQ(lines[29], kExample + ",0.5,10,1300,0,800,34.7");
  // Index 91 follows the header and the example's 90 rows, so it is the second file's first row. A
  // repeated header would show up here.
  EXPECT_EQ(lines[91].rfind(customPair + ",Customized Values,1,130,", 0), 0u) << lines[91];
  // Seven fields have six commas, plus those in the path. The count from kExample serves for both
  // files because they share a folder and neither file name contains a comma.
  for (size_t i = 1; i < lines.size(); ++i)
    EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), ','),
              6 + std::count(kExample.begin(), kExample.end(), ','))
        << lines[i];

  const ToolRun summary = Run({"--csv-summary", "--units", "metric", kExample, customPair});
  ASSERT_EQ(summary.status, 0) << summary.err;
  const std::vector<std::string> rows = summary.outLines();
  // The summary has no location column: 3 intake columns x 3 capacities for the example and 1 x 3
  // for the other file.
  ASSERT_EQ(rows.size(), 1u + 9u + 3u);
  EXPECT_EQ(rows[0],
            "file,intake family,capacity (L/s),weighted average percent runoff,hours per "
            "revolution,peak application rate (mm/h),application time (h)");
  // The second row is the second capacity of the first family: 800 gpm x 0.06309 = 50.47 L/s.
  EXPECT_EQ(rows[2].rfind(kExample + ",0.5,50.47,", 0), 0u) << rows[2];
}

// The result may be empty, so callers test it before they use it.
std::optional<JsonValue> ReadSchema(const std::string& name) {
  return ParseJson(ReadAll(fs::path(SORVANE_DOCS_DIR) / name));
}

// Every line of the JSON outputs, with and without the design aids, in both unit systems, and
// of the charts of every cell in both displays, is what its schema in docs/ says.
TEST_F(BatchToolTest, OutputsKeepToTheirSchemas) {
  const auto lineSchema = ReadSchema("batch-output.schema.json");
  const auto chartSchema = ReadSchema("batch-chart.schema.json");
  ASSERT_TRUE(lineSchema && chartSchema);
  std::vector<std::string> files;
  for (const char* name : {"pivot-1300ft.sva", "custom-kn.sva", "variable-storage.sva",
                           "end-gun.sva", "percent-timer.sva"})
    files.push_back(std::string(SORVANE_EXAMPLES_DIR) + "/" + name);
  // One way of calling the tool, and what it should print. The schema is held by reference, so the
  // parsed schemas above must outlive the rows.
  struct Row {
    std::vector<std::string> options;
    const JsonValue& schema;
    size_t linesPerFile;
    size_t endGunLines = 0;  // more for end-gun.sva: its ring's cells
  };
  int charted = 0;
  // "all" gives 3 capacities x 10 locations x 3 columns = 90 lines per file, even for
  // custom-kn.sva with its single intake column. With the nine end gun lines the five files make
  // 459.
  for (const Row& row :
       {Row{{}, *lineSchema, 1}, Row{{"--design", "--units", "metric"}, *lineSchema, 1},
        Row{{"--design", "--allowed", "5"}, *lineSchema, 1},
        Row{{"--chart", "all"}, *chartSchema, 90, 9},
        Row{{"--chart", "all", "--green-ampt", "--units", "metric"}, *chartSchema, 90, 9}}) {
    std::vector<std::string> args = row.options;
    args.insert(args.end(), files.begin(), files.end());
    const ToolRun run = Run(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = run.outLines();
    ASSERT_EQ(lines.size(), row.linesPerFile * files.size() + row.endGunLines);
    for (const std::string& line : lines) {
      const auto value = ParseJson(line);
      ASSERT_TRUE(value) << line;
      if ((*value)["charted"].boolean) ++charted;
      // The first argument labels the failure. In the row without options that is the first file's
      // path.
      for (const std::string& violation : test_support::SchemaViolations(row.schema, *value))
        ADD_FAILURE() << args.front() << ": " << violation;
    }
  }
  // The two chart rows give 918 lines together. Without this lower bound the test could pass on
  // cells that have nothing drawn.
  EXPECT_GT(charted, 300);
}

// The schemas explain every key: what it is, its unit, and for an array what each index counts.
TEST_F(BatchToolTest, SchemasGiveEveryKeyItsUnitAndIndexOrder) {
  int keys = 0;
  for (const char* name : {"batch-output.schema.json", "batch-chart.schema.json"}) {
    const auto schema = ReadSchema(name);
    ASSERT_TRUE(schema) << name;
    // A stack of schema nodes still to visit, each with its path for the messages. The pointers
    // lead into `schema`, which stays unchanged for the whole walk.
    std::vector<std::pair<std::string, const JsonValue*>> open = {{"", &*schema}};
    while (!open.empty()) {
      // Taken as a copy, because pop_back destroys the element and a reference to it would dangle.
      const auto [path, node] = open.back();
      open.pop_back();
      const JsonValue& properties = (*node)["properties"];
      // Names and values are parallel arrays, so one index serves both. A node without properties
      // has no names and ends its branch here.
      for (size_t i = 0; i < properties.names.size(); ++i) {
        const std::string at = std::string(name) + " " + path + "/" + properties.names[i];
        const JsonValue& key = properties.values[i];
        ++keys;
        EXPECT_FALSE(key["description"].string.empty()) << at;
        EXPECT_FALSE(key["unit"].string.empty()) << at;
        const JsonValue& type = key["type"];
        // JSON Schema allows one type name or a list of them, so a key counts as an array for
        // "array" as well as for ["array", "null"].
        const bool array = type.string == "array" ||
                           std::any_of(type.array.begin(), type.array.end(),
                                       [](const JsonValue& t) { return t.string == "array"; });
        // A reference reads "#/$defs/NAME". Its first 8 characters are the fixed part, so
        // substr(8) leaves the name to look up.
        const bool refersToAnArray =
            key.Has("$ref") &&
            (*schema)["$defs"][key["$ref"].string.substr(8)]["type"].string == "array";
        if (array || refersToAnArray) {
          EXPECT_FALSE(key["indexOrder"].string.empty()) << at;
        }
        open.push_back({path + "/" + properties.names[i], &key});
        // The objects inside an array have keys of their own to check. The items node joins the
        // stack for their sake and is not counted as a key itself.
        if (key["items"].Has("properties"))
          open.push_back({path + "/" + properties.names[i] + "/items", &key["items"]});
      }
    }
  }
  // Guards against a walk that finds nothing, in which case the checks above would never run.
  EXPECT_GT(keys, 80);
}

// --chart draws each named cell as the Results tab does: the example's 1.5 family at the end of
// the lateral, 800 gpm, does not pond, and its intake curve stays above the application.
TEST_F(BatchToolTest, ChartGivesTheNamedCellsAsTheTabDrawsThem) {
  // The lines come in the order in which the cells are named, not sorted: capacity 2 first, then
  // capacity 1.
  const ToolRun run = Run({"--chart", "2:10:3,1:1:1", kExample});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = run.outLines();
  ASSERT_EQ(lines.size(), 2u);
  const auto chart = ParseJson(lines[0]);
  ASSERT_TRUE(chart);
  const JsonValue& c = *chart;
  EXPECT_EQ(c["file"].string, kExample);
  // Capacity, location and column count from 1 here, as they do in the --chart argument. The
  // arrays of the JSON results count from 0.
  EXPECT_EQ(c["capacity"].number, 2);
  EXPECT_EQ(c["location"].number, 10);
  EXPECT_EQ(c["column"].number, 3);
  EXPECT_EQ(c["display"].string, "intake");
  EXPECT_TRUE(c["charted"].boolean);
  EXPECT_EQ(c["caption"].string, "1300 ft from the pivot, 800 gpm\n1.5 NRCS Intake Family");
  EXPECT_EQ(c["peakRate"].string, "3.8");
  EXPECT_EQ(c["timeToPonding"].string, "none");
  EXPECT_EQ(c["timeToPeak"].string, "0.17");
  EXPECT_EQ(c["xMax"].number, 0.3377);
  EXPECT_EQ(c["yMax"].number, 4);
  // This cell has no runoff, so its start is null rather than 0, which would read as runoff from
  // the first moment, and there is nothing to hatch.
  EXPECT_TRUE(c["runoffStart"].IsNull());
  EXPECT_TRUE(c["hatch"].array.empty());
  ASSERT_EQ(c["intake"].array.size(), 101u);
  ASSERT_EQ(c["application"].array.size(), 101u);
  // Both curves have 101 points, and [1] is a point's rate. Comparing them index by index checks
  // the whole curve, not just the peak.
  for (size_t n = 0; n < 101; ++n)
    EXPECT_GE(c["intake"][n][1].number, c["application"][n][1].number) << n;
  // value() throws if the line did not parse, which fails the test, where * on an empty optional
  // would be undefined.
  EXPECT_EQ(ParseJson(lines[1]).value()["location"].number, 1);

  // The Green-Ampt display in Metric: the same times, rates in mm/h, the runoff hatched.
  const ToolRun ga = Run({"--chart", "2:10:1", "--green-ampt", "--units", "metric", kExample});
  ASSERT_EQ(ga.status, 0) << ga.err;
  // One cell gives one line, and substr cuts off its newline. With empty output size() - 1 wraps
  // round to the largest value, and substr then simply returns the empty text.
  const auto g = ParseJson(ga.out.substr(0, ga.out.size() - 1));
  ASSERT_TRUE(g);
  EXPECT_EQ((*g)["display"].string, "greenAmpt");
  // The same peak as in the first chart, in other units: 95.78 / 25.4 = 3.77, shown there as
  // "3.8".
  EXPECT_EQ((*g)["peakRate"].string, "95.8");
  EXPECT_EQ((*g)["yMax"].number, 100);
  EXPECT_EQ((*g)["hatch"].array.size(), 5u);
  EXPECT_EQ((*g)["caption"].string,
            "396.24 m from the pivot, 50.47 L/s\nGreen and Ampt Infiltration");
}

TEST_F(BatchToolTest, BadChartCellsAreAUsageError) {
  struct Row {
    std::vector<std::string> args;
    const char* message;
  };
  // The start shared by the messages for bad cells. Each row below adds just the part that quotes
  // the mistake.
  const char* const cellsHelp =
      "--chart needs all or cells CAPACITY:LOCATION:COLUMN (1 to 3, 1 to 10 or gun, 1 to 3) "
      "separated by commas, not ";
  // The numbers just outside the ranges, too few and too many parts, an empty cell after a comma,
  // a word for a number, capitals, and an empty value. A lone cell is quoted by itself; one in a
  // list is followed by the whole list, as in "1:x:1" in "1:x:1,2:2:2".
  for (const Row& row : {
           Row{{"--chart", "2:11:1"}, "\"2:11:1\""},
           Row{{"--chart", "0:1:1"}, "\"0:1:1\""},
           Row{{"--chart", "1:1:4"}, "\"1:1:4\""},
           Row{{"--chart", "1:1"}, "\"1:1\""},
           Row{{"--chart", "1:1:1:1"}, "\"1:1:1:1\""},
           Row{{"--chart", "1:1:1,"}, "\"\" in \"1:1:1,\""},
           Row{{"--chart", "1:x:1,2:2:2"}, "\"1:x:1\" in \"1:x:1,2:2:2\""},
           Row{{"--chart", "ALL"}, "\"ALL\""},
           Row{{"--chart="}, "\"\""},
       }) {
    std::vector<std::string> args = row.args;
    args.push_back(kExample);
    const ToolRun run = Run(args);
    EXPECT_EQ(run.status, 2) << row.message;
    EXPECT_TRUE(run.out.empty());
    // The newline belongs to the comparison, so the message must end right there. Further text may
    // follow on later lines.
    EXPECT_EQ(run.err.rfind("sorvane-batch: " + std::string(cellsHelp) + row.message + "\n", 0), 0u)
        << run.err;
  }
  // These options are valid by themselves and wrong in this combination. The message has to name
  // the conflict, not call an option unknown.
  for (const Row& row :
       {Row{{"--green-ampt"}, "--green-ampt needs --chart or --pdf"},
        Row{{"--chart", "all", "--csv"}, "choose one of --json, --csv, --csv-summary and --chart"},
        Row{{"--chart", "all", "--design"},
            "--design adds to the JSON lines; it goes with --json only"}}) {
    std::vector<std::string> args = row.args;
    args.push_back(kExample);
    const ToolRun run = Run(args);
    EXPECT_EQ(run.status, 2) << row.message;
    EXPECT_EQ(run.err.rfind("sorvane-batch: " + std::string(row.message) + "\n", 0), 0u) << run.err;
  }
}

TEST_F(BatchToolTest, UnreadableFilesGiveOneLineEachAndTheRestStillRuns) {
  // Five ways to fail: a file that breaks off, an empty one, raw bytes, a missing path and a
  // folder. The binary text gives its length because a string made from the literal alone would
  // end at the leading NUL.
  const std::vector<std::string> badFiles = {
      WriteFile("garbage.sva", "\"only a producer\"\r\n"),
      WriteFile("empty.sva", ""),
      WriteFile("binary.sva", std::string("\0\xff\xfe\n\r,,\"", 9)),
      (dir_ / "missing.sva").string(),
      dir_.string(),
  };
  for (const std::string& bad : badFiles) {
    // The bad file comes first, so a tool that stopped at the first failure would print nothing
    // for the good one.
    const ToolRun run = Run({bad, kExample});
    EXPECT_EQ(run.status, 1) << bad;
    const std::vector<std::string> errLines = run.errLines();
    ASSERT_EQ(errLines.size(), 1u) << run.err;
    EXPECT_EQ(errLines[0].rfind(bad + ": ", 0), 0u) << errLines[0];
    // The 2 stands for the ": " after the path, so at least one character of reason has to follow.
    EXPECT_GT(errLines[0].size(), bad.size() + 2) << "the line gives a reason";
    const std::vector<std::string> outLines = run.outLines();
    ASSERT_EQ(outLines.size(), 1u) << "the good file is still printed";
    EXPECT_EQ((*ParseJson(outLines[0]))["file"].string, kExample);
  }
}

TEST_F(BatchToolTest, InputCheckErrorStopsThatFileOnly) {
  AnalysisCase shortSystem = ValidCase();
  shortSystem.systemLengthFt = "100";
  const std::string bad = WriteCase("short.sva", shortSystem);
  const std::string good = WriteCase("good.sva", ValidCase());
  const ToolRun run = Run({bad, good});
  EXPECT_EQ(run.status, 1);
  // The whole of standard error is compared, so the good file must add nothing to it.
  EXPECT_EQ(run.err, bad + ": error: Invalid system length.\n");
  const std::vector<std::string> lines = run.outLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ((*ParseJson(lines[0]))["file"].string, good);
}

TEST_F(BatchToolTest, WarningsAreAcceptedAndReported) {
  AnalysisCase large = ValidCase();
  large.systemLengthFt = "3200";
  // The unit is part of the field's text. The US warning quotes the text as typed and then adds
  // its own unit, which gives the "3100 gpm gpm" expected below.
  large.capacityGpm = "3100 gpm";
  const std::string file = WriteCase("large.sva", large);
  const ToolRun run = Run({file});
  // A warning leaves the status at 0. Only errors turn it into 1, so a script can tell a computed
  // file from a failed one.
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> errLines = run.errLines();
  // Further warnings may follow, but these two come first and in this order. ASSERT is needed
  // because the lines are indexed next.
  ASSERT_GE(errLines.size(), 2u);
  // No box asks the question: the tool says what it did instead.
  EXPECT_EQ(errLines[0],
            file + ": warning: System length of  3200 feet is excessive (computed anyway)");
  EXPECT_EQ(errLines[1],
            file + ": warning: System capacity of  3100 gpm gpm is excessive (computed anyway)");
  EXPECT_EQ(run.err.find("Press OK"), std::string::npos);
  EXPECT_EQ(run.outLines().size(), 1u);
}

// With --units metric the warnings quote the case's numbers in the units the outputs use.
TEST_F(BatchToolTest, WarningsSpeakTheUnitsAskedFor) {
  AnalysisCase large = ValidCase();
  large.systemLengthFt = "3200";
  large.capacityGpm = "3100 gpm";
  const std::string file = WriteCase("large.sva", large);
  const ToolRun run = Run({"--units", "metric", file});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> errLines = run.errLines();
  ASSERT_GE(errLines.size(), 2u);
  // 3200 ft x 0.3048 = 975.36 m, and below 3100 gpm x 0.06309 = 195.58 L/s. The metric text
  // carries the converted number, so the unit appears once.
  EXPECT_EQ(errLines[0],
            file + ": warning: System length of  975.36 m is excessive (computed anyway)");
  EXPECT_EQ(errLines[1],
            file + ": warning: System capacity of  195.58 L/s is excessive (computed anyway)");
}

// The grid's cells get the window's check too: a cell without a number stops the file, one
// above the usual range is reported and computed.
TEST_F(BatchToolTest, GridCellsAreChecked) {
  AnalysisCase notANumber = ValidCase();
  notANumber.storageOption = kUserVariable;
  // Grid rows count from 0 and the messages count segments from 1: row 2 is segment 3, and row 9
  // below is segment 10.
  notANumber.storageGrid[2][0] = "abc";
  AnalysisCase deep = ValidCase();
  deep.storageOption = kUserVariable;
  deep.storageGrid[9][1] = "0.45";
  const std::string bad = WriteCase("abc.sva", notANumber);
  const std::string warned = WriteCase("deep.sva", deep);
  const ToolRun run = Run({bad, warned});
  EXPECT_EQ(run.status, 1);
  // One comparison covers both files, so it also fixes that the messages follow the order of the
  // arguments.
  EXPECT_EQ(run.err,
            bad + ": error: Invalid surface storage in segment 3: \"abc\" is not a number.\n" +
                warned +
                ": warning: Residue storage of 0.45 inches in segment 10 is excessive "
                "(computed anyway)\n");
  const std::vector<std::string> lines = run.outLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ((*ParseJson(lines[0]))["file"].string, warned);
}

// Under the slope option the slopes typed in rows 1 to 3 leave rows 4 to 10 empty: flat
// ground, said as a warning and computed; under the depth option an empty cell says nothing.
TEST_F(BatchToolTest, EmptySlopesAreFlatGroundSaidAndComputed) {
  AnalysisCase slopes = ValidCase();
  slopes.storageOption = kVariablePercent;
  // Fills segments 1 to 3 in both columns. The seven segments left empty are reported as one
  // range, not in seven warnings.
  for (int segment = 0; segment < 3; ++segment) slopes.storageGrid[segment] = {"2", "10"};
  AnalysisCase depths = ValidCase();
  depths.storageOption = kUserVariable;
  depths.storageGrid[0] = {"0.2", ""};
  const std::string flat = WriteCase("flat.sva", slopes);
  const std::string quiet = WriteCase("depths.sva", depths);
  const ToolRun run = Run({flat, quiet});
  EXPECT_EQ(run.status, 0);
  // The text is compared in full, so the file with the empty depth must print nothing on standard
  // error.
  EXPECT_EQ(run.err, flat +
                         ": warning: Slope in segments 4 to 10 is empty and counts as 0 % (flat "
                         "ground, the most storage) (computed anyway)\n");
  EXPECT_EQ(run.outLines().size(), 2u);
}

// A number is read whole, as in the window: the same message, and the file is not computed.
TEST_F(BatchToolTest, ATextThatIsNotOneNumberStopsTheFile) {
  // Pointers to members let one loop spoil a different field in each round. The expected message
  // starts with that field's own name.
  const std::vector<std::pair<std::string AnalysisCase::*, std::string>> rows = {
      {&AnalysisCase::applicationDepthIn,
       "Invalid application amount: \"1,5\" is not a number (use a point for decimals)."},
      {&AnalysisCase::systemLengthFt,
       "Invalid system length: \"1,5\" is not a number (use a point for decimals)."},
      {&AnalysisCase::ks,
       "Invalid saturated hydraulic conductivity: \"1,5\" is not a number (use a point for "
       "decimals)."},
  };
  for (const auto& [member, message] : rows) {
    // A fresh case in each round, so a field spoiled earlier cannot produce the message.
    AnalysisCase input = ValidCase();
    input.*member = "1,5";
    const std::string file = WriteCase("comma.sva", input);
    const ToolRun run = Run({file});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, file + ": error: " + message + "\n");
    EXPECT_TRUE(run.outLines().empty());
  }
  AnalysisCase metres = ValidCase();
  // A number with a known but unsuitable unit gets a message of its own. The unit that belongs to
  // the field is accepted, as "3100 gpm" is in the warning tests.
  metres.systemLengthFt = "400 m";
  const std::string file = WriteCase("metres.sva", metres);
  const ToolRun run = Run({file});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, file + ": error: Invalid system length: \"400 m\" is in m, not in ft.\n");
}

TEST_F(BatchToolTest, ExtremeInputNeverCrashes) {
  AnalysisCase extreme = ValidCase();
  // 1e999 is beyond the range of a double, which ends near 1.8e308. 1e308 still fits, but
  // overflows as soon as it is multiplied by ten.
  extreme.systemLengthFt = "1e999";
  extreme.capacityGpm = "1e308";
  extreme.applicationDepthIn = "1e999";
  extreme.wettedDiameterFt = "1e999";
  const std::string file = WriteCase("extreme.sva", extreme);
  const ToolRun run = Run({file});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = run.outLines();
  ASSERT_EQ(lines.size(), 1u);
  // JSON has no way to write infinity or NaN as a number, so a result that overflowed must not
  // reach the line in that form.
  EXPECT_TRUE(ParseJson(lines[0]).has_value()) << lines[0];
}

TEST_F(BatchToolTest, TextsComeOutAsTyped) {
  AnalysisCase c = ValidCase();
  // The letters outside ASCII are given as UTF-8 bytes, so the test does not depend on the
  // encoding of the source. The comma tests the quoting in the project file, the backslash the
  // escaping in JSON.
  c.producer = "Gr\xc3\xbcn, North \\ Farms \xe2\x82\xac";
  const std::string file = WriteCase("texts.sva", c);
  const ToolRun run = Run({file});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::optional<JsonValue> line = ParseJson(run.outLines().at(0));
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ((*line)["case"]["producer"].string, c.producer);
}

// The libraries a run of the tool loaded, as the dynamic loader lists them (LD_DEBUG=files).
std::string LoadedLibraries(const fs::path& folder) {
  std::string loaded;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind("loaded.", 0) == 0) loaded += ReadAll(entry.path());
  return loaded;
}

// The text outputs start like a command-line tool: no Qt library is loaded, with or without
// the design aids; the PDFs load the reports' module and Qt with it.
TEST_F(BatchToolTest, TextOutputsLoadNoQtAndOnlyThePdfsDo) {
  struct Row {
    const char* name;
    std::vector<std::string> args;
    bool loadsQt;
  };
  const std::string pdfDir = (dir_ / "pdf").string();
  std::vector<Row> rows = {{"json", {"--json", kExample}, false},
                           {"csv", {"--csv", "--units", "metric", kExample}, false},
                           {"csv-summary", {"--csv-summary", kExample}, false},
                           {"chart", {"--chart", "all", "--green-ampt", kExample}, false},
                           {"design", {"--design", "--allowed", "5", kExample}, false}};
#ifdef SORVANE_BATCH_HAS_PDF
  rows.push_back({"pdf", {"--pdf", pdfDir, kExample}, true});
#endif
  for (const Row& row : rows) {
    // A folder for each row keeps the trace of one run out of the search for the next.
    const fs::path traces = dir_ / row.name;
    fs::create_directories(traces);
    const ToolRun run = Run(row.args, SORVANE_BATCH_PATH,
                            "LD_DEBUG=files LD_DEBUG_OUTPUT=" + ShellQuoted(traces / "loaded"));
    ASSERT_EQ(run.status, 0) << row.name << ": " << run.err;
    const std::string loaded = LoadedLibraries(traces);
    // Proves that a trace was written. Without it, the checks that Qt is absent would pass on
    // empty text.
    ASSERT_NE(loaded.find("libc.so"), std::string::npos) << row.name << ": no loader trace";
    if (row.loadsQt) {
      EXPECT_NE(loaded.find("libQt6Gui"), std::string::npos) << row.name;
      EXPECT_NE(loaded.find("sorvane-batch-pdf.so"), std::string::npos) << row.name;
    } else {
      EXPECT_EQ(loaded.find("libQt6"), std::string::npos) << row.name;
      EXPECT_EQ(loaded.find("sorvane-batch-pdf"), std::string::npos) << row.name;
    }
  }
}

// A tool whose PDF module is missing still gives every text output, and says so for --pdf.
TEST_F(BatchToolTest, MissingPdfModuleIsToldAndTheTextOutputsStillRun) {
  const fs::path alone = dir_ / "bin" / "sorvane-batch";
  fs::create_directories(alone.parent_path());
  // The tool looks for the PDF module beside itself, so a copy alone in a new folder behaves like
  // an installation without the module.
  fs::copy_file(SORVANE_BATCH_PATH, alone);
  const ToolRun json = Run({"--json", kExample}, alone.string());
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.outLines().size(), 1u);

  const ToolRun pdf = Run({"--pdf", (dir_ / "pdf").string(), kExample}, alone.string());
  // Status 1 and not 2: the command line is right, but the reports cannot be made.
  EXPECT_EQ(pdf.status, 1);
  EXPECT_TRUE(pdf.out.empty());
#ifdef SORVANE_BATCH_HAS_PDF
  EXPECT_EQ(pdf.err,
            "sorvane-batch: --pdf is not available: the PDF module sorvane-batch-pdf.so is not "
            "installed beside the tool\n");
#else
  // A build without PDF support words the reason differently, so just the common part is checked.
  EXPECT_NE(pdf.err.find("--pdf is not available"), std::string::npos) << pdf.err;
#endif
}

// The end gun's ring is charted as cell "gun" (location 11), and "all" takes its cells after
// the ten locations' of each capacity only in a file that has one.
TEST_F(BatchToolTest, TheEndGunsCellsAreChartedWhereThereIsOne) {
  const std::string gun = std::string(SORVANE_EXAMPLES_DIR) + "/end-gun.sva";
  // The cell is asked of both files. The one without an end gun still gets its line and status 0,
  // with charted false, so the lines stay in step with the files.
  const ToolRun named = Run({"--chart", "2:gun:2", gun, kExample});
  ASSERT_EQ(named.status, 0) << named.err;
  ASSERT_EQ(named.outLines().size(), 2u);
  const auto withGun = ParseJson(named.outLines()[0]);
  const auto without = ParseJson(named.outLines()[1]);
  ASSERT_TRUE(withGun && without);
  EXPECT_EQ((*withGun)["location"].number, 11);
  EXPECT_TRUE((*withGun)["charted"].boolean);
  EXPECT_EQ((*withGun)["caption"].string.rfind("End gun, 1340 ft from the pivot", 0), 0u)
      << (*withGun)["caption"].string;
  EXPECT_FALSE((*without)["charted"].boolean);

  const ToolRun all = Run({"--chart", "all", gun});
  // 3 capacities x (10 locations x 3 columns + 3 gun cells) = 99.
  ASSERT_EQ(all.outLines().size(), 99u);
  const auto last = ParseJson(all.outLines().back());
  // Within a capacity the location changes before the next capacity begins: index 29 is the 30th
  // line, 9 x 3 + 3, so location 10, column 3 of capacity 1. The gun's three cells come next.
  const auto tenth = ParseJson(all.outLines()[29]);
  ASSERT_TRUE(last && tenth);
  EXPECT_EQ((*last)["location"].number, 11);
  EXPECT_EQ((*last)["capacity"].number, 3);
  EXPECT_EQ((*tenth)["location"].number, 10);
  EXPECT_EQ((*tenth)["capacity"].number, 1);
}

// Reports drawn in worker processes fail to start as one process fails: one message, no
// results, the same status, whatever the number of jobs.
TEST_F(BatchToolTest, ReportsThatCannotStartFailAlikeWithAnyNumberOfJobs) {
  const fs::path alone = dir_ / "bin" / "sorvane-batch";
  fs::create_directories(alone.parent_path());
  fs::copy_file(SORVANE_BATCH_PATH, alone);
  // An ordinary file occupies the path, so no folder can be created there.
  const std::string notAFolder = WriteFile("taken.txt", "a file where the folder should be");
  const std::string second = std::string(SORVANE_EXAMPLES_DIR) + "/custom-kn.sva";
  struct Row {
    const char* name;
    std::string tool;
    std::string folder;
  };
  for (const Row& row : {Row{"module_missing", alone.string(), (dir_ / "pdf").string()},
                         Row{"folder_is_a_file", SORVANE_BATCH_PATH, notAFolder}}) {
    SCOPED_TRACE(row.name);
    // The results are asked for as CSV as well, so the empty output below shows that not even the
    // header is printed when the reports cannot start.
    const ToolRun one =
        Run({"--csv", "--pdf", row.folder, "--jobs", "1", kExample, second}, row.tool);
    const ToolRun many =
        Run({"--csv", "--pdf", row.folder, "--jobs", "4", kExample, second}, row.tool);
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(one.out, "");
    EXPECT_NE(one.err, "");
    EXPECT_EQ(many.status, one.status);
    EXPECT_EQ(many.out, one.out);
    // Equal texts mean that four workers do not each repeat the message.
    EXPECT_EQ(many.err, one.err);
  }
}

// Files computed side by side print exactly what one at a time prints: the same lines in the
// order of the arguments on both streams and between them, and the same exit status, for
// files that compute, warn, fail the check or cannot be read.
TEST_F(BatchToolTest, ManyJobsPrintWhatOneJobPrints) {
  AnalysisCase large = ValidCase();
  large.systemLengthFt = "3200";
  AnalysisCase shortSystem = ValidCase();
  shortSystem.systemLengthFt = "100";
  // Four files that compute, one of them with a warning, and three that fail in different ways.
  const std::vector<std::string> kinds = {
      kExample,
      std::string(SORVANE_EXAMPLES_DIR) + "/custom-kn.sva",
      std::string(SORVANE_EXAMPLES_DIR) + "/variable-storage.sva",
      WriteCase("large.sva", large),
      WriteCase("short.sva", shortSystem),
      WriteFile("garbage.sva", "\"only a producer\"\r\n"),
      (dir_ / "missing.sva").string(),
  };
  std::vector<std::string> files;
  // 35 files in all, so eight jobs have to take up new files while others are still at work, and
  // output in order of completion would show.
  for (int round = 0; round < 5; ++round)
    for (const std::string& file : kinds) files.push_back(file);

  const fs::path pdf = dir_ / "pdf";
  // A run into an empty report folder, and the reports it wrote.
  const auto runFresh = [&](const std::vector<std::string>& args, bool together) {
    fs::remove_all(pdf);
    const ToolRun run = Run(args, SORVANE_BATCH_PATH, "", together);
    std::vector<std::string> reports;
    if (fs::is_directory(pdf))
      for (const auto& entry : fs::directory_iterator(pdf))
        reports.push_back(entry.path().filename().string());
    // The order in which a folder is listed is unspecified, so the names are sorted before two
    // runs are compared.
    std::sort(reports.begin(), reports.end());
    return std::pair(run, reports);
  };
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{},
        {"--csv", "--units", "metric"},
        {"--design", "--allowed", "5", "--units", "metric"},
        {"--pdf", pdf.string(), "--design", "--json"}}) {
    SCOPED_TRACE(testing::PrintToString(options));
    std::vector<std::string> one = options, many = options;
    // The two commands differ in the number of jobs alone. They also use both spellings, "--jobs
    // 1" and "--jobs=8".
    one.insert(one.end(), {"--jobs", "1"});
    many.insert(many.end(), {"--jobs=8"});
    one.insert(one.end(), files.begin(), files.end());
    many.insert(many.end(), files.begin(), files.end());
    // Separate streams show the order within each one. The shared file also shows how messages and
    // results alternate, which separate files cannot tell.
    for (const bool together : {false, true}) {
      const auto [alone, aloneReports] = runFresh(one, together);
      const auto [sideBySide, sideBySideReports] = runFresh(many, together);
      // The failing files among the kinds make this 1 even for the single job.
      EXPECT_EQ(alone.status, 1);
      EXPECT_EQ(sideBySide.status, alone.status);
      EXPECT_EQ(sideBySide.out, alone.out);
      EXPECT_EQ(sideBySide.err, alone.err);
      // Two empty texts would also be equal, so there has to be something to compare.
      EXPECT_FALSE((together ? alone.out : alone.err).empty());
      EXPECT_EQ(sideBySideReports, aloneReports);
      // Three reports of each of the four files that compute.
      if (!options.empty() && options.front() == "--pdf") {
        // The five rounds repeat the same files, and a repeated file adds no new report names: 4 x
        // 3 = 12, not 60.
        EXPECT_EQ(aloneReports.size(), 12u);
      }
    }
  }
}

}  // namespace
}  // namespace sorvane::cli
