/*
 * Turns the argument list into a BatchOptions and at most one usage error, and writes the help.
 * ParseBatchOptions walks the arguments from left to right, finds each option's row in
 * kOptionTable and calls its apply function, which either writes into the shared options or
 * returns the error text that ends the walk. Rules that join several options are checked after the
 * walk, so they hold in whatever order the options were given. UsageLine and HelpText read the
 * same table.
 */
#include "cli/batch_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "design/parallel_indices.h"

namespace sorvane::cli {
namespace {

// formatGiven tells the default kJson from a --json that was typed: --csv alone replaces the
// default, while --json --csv is refused. Naming the same format twice is accepted.
std::string ChooseFormat(BatchOptions& options, OutputFormat format) {
  if (options.formatGiven && options.format != format)
    return "choose one of --json, --csv, --csv-summary and --chart";
  options.format = format;
  options.formatGiven = true;
  return {};
}

// The end test makes the whole text count: "5%" stops at the percent sign and is refused, and so
// is an empty text.
std::string ParseAllowedPercent(BatchOptions& options, std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The range is written as a negated "inside" test because from_chars also reads "nan". A NaN
  // fails both comparisons and so is refused, where value < 0 || value > 50 would let it pass.
  if (ec != std::errc() || end != text.data() + text.size() || !(value >= 0 && value <= 50))
    return "--allowed needs a percent from 0 to 50, not \"" + std::string(text) + "\"";
  options.allowedPercent = value;
  options.allowedGiven = true;
  return {};
}

std::string ParseUnits(BatchOptions& options, std::string_view text) {
  if (text == "us") {
    options.units = UnitSystem::kUsCustomary;
  } else if (text == "metric") {
    options.units = UnitSystem::kMetric;
  } else {
    return "--units needs us or metric, not \"" + std::string(text) + "\"";
  }
  return {};
}

// A whole number from `low` to `high`, or nothing.
std::optional<int> WholeNumberIn(std::string_view text, int low, int high) {
  // A number too large for int comes back as an error in ec, and text left over, as in "3x", shows
  // in end. Both give nothing, as does an empty text.
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

std::string ParseJobs(BatchOptions& options, std::string_view text) {
  const std::optional<int> value = WholeNumberIn(text, 1, kMaxJobs);
  if (!value)
    return "--jobs needs a number of files from 1 to " + std::to_string(kMaxJobs) + ", not \"" +
           std::string(text) + "\"";
  options.jobs = *value;
  return {};
}

// Splits at the first two colons, so "2:gun:3" becomes {2, 11, 3}. A third colon stays in the last
// piece, which then fails as a number.
std::optional<ChartCell> ParseChartCell(std::string_view text) {
  const size_t first = text.find(':');
  // Without a first colon, first + 1 would wrap round to 0, so npos is passed on and the one test
  // below covers either colon missing.
  const size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto capacity = WholeNumberIn(text.substr(0, first), 1, 3);
  // In "2:10:3" the colons are at 1 and 4, so the middle piece starts at 2 and is 4 - 1 - 1 = 2
  // characters long.
  const std::string_view place = text.substr(first + 1, second - first - 1);
  // The numbers stop at 10, so the end gun's ring is reached by its name only: "1:11:1" is
  // refused.
  const auto location =
      place == kEndGunCellName ? std::optional<int>(kEndGunLocation) : WholeNumberIn(place, 1, 10);
  const auto column = WholeNumberIn(text.substr(second + 1), 1, 3);
  if (!capacity || !location || !column) return std::nullopt;
  return ChartCell{*capacity, *location, *column};
}

// The format is claimed first, so a clash with another format is reported before any fault in the
// list. Cells collect in a local vector, and a bad item leaves options.chartCells as it was.
std::string ParseChartCells(BatchOptions& options, std::string_view text) {
  std::string error = ChooseFormat(options, OutputFormat::kChart);
  if (!error.empty()) return error;
  std::vector<ChartCell> cells;
  if (text == "all") {
    // No file has been read yet, so it is not known which have an end gun. These are the 90 cells
    // without one; chartAllCells lets the caller build the list anew for each computed file.
    cells = AllChartCells(false);
    options.chartAllCells = true;
  } else {
    // The bound is <= so that an empty last item is still looked at: in "1:1:1," start reaches 6,
    // the text's size, and the empty item is refused. An empty text is refused the same way.
    for (size_t start = 0; start <= text.size();) {
      // After the last comma find gives npos, which min turns into the end of the text. start then
      // becomes size + 1 and ends the loop.
      const size_t comma = std::min(text.find(',', start), text.size());
      const std::string_view item = text.substr(start, comma - start);
      const std::optional<ChartCell> cell = ParseChartCell(item);
      if (!cell) {
        std::string error =
            "--chart needs all or cells CAPACITY:LOCATION:COLUMN (1 to 3, 1 to 10 or gun, 1 to 3) "
            "separated by commas, not \"" +
            std::string(item) + "\"";
        // The full list is quoted only when it holds more than the bad item.
        if (item != text) error += " in \"" + std::string(text) + "\"";
        return error;
      }
      cells.push_back(*cell);
      start = comma + 1;
    }
  }
  options.chartCells = std::move(cells);
  return {};
}

// One option. valueName does two jobs: it is printed in the help, and its being empty or not
// decides whether the parser takes a value. apply is a plain function pointer, so lambdas in the
// table can't capture anything and must work through the options passed in.
struct OptionRow {
  std::string_view name;
  std::string_view valueName;  // empty: the option takes no value
  std::string_view help;
  // Returns a usage error, or an empty text when the option was taken.
  std::string (*apply)(BatchOptions&, std::string_view value);
};

// The order of the rows is the order in the synopsis and the help. Names must be unique, since the
// search stops at the first match.
constexpr std::array kOptionTable{
    OptionRow{
        "--json", "", "one JSON object per file and line: the case and every result (default)",
        [](BatchOptions& o, std::string_view) { return ChooseFormat(o, OutputFormat::kJson); }},
    OptionRow{
        "--csv", "", "the results table of each file as the Results tab shows it",
        [](BatchOptions& o, std::string_view) { return ChooseFormat(o, OutputFormat::kCsv); }},
    OptionRow{"--csv-summary", "",
              "the summary rows of each file's results table (weighted average, hours, peak "
              "rate, application time) as one CSV table",
              [](BatchOptions& o, std::string_view) {
                return ChooseFormat(o, OutputFormat::kCsvSummary);
              }},
    OptionRow{"--chart", "CELLS",
              "the chart of results cells as JSON lines: all, or CAPACITY:LOCATION:COLUMN,... "
              "(1-3:1-10 or gun:1-3)",
              ParseChartCells},
    OptionRow{"--green-ampt", "",
              "with --chart or --pdf: the Green-Ampt display's charts or reports",
              [](BatchOptions& o, std::string_view) {
                o.greenAmpt = true;
                return std::string();
              }},
    OptionRow{"--pdf", "DIR",
              "both printed reports of each file as DIR/NAME-results.pdf and NAME-plot.pdf",
              [](BatchOptions& o, std::string_view dir) {
                // "--pdf=" arrives here with an empty value. An empty pdfDir means no reports, so
                // storing it would drop the request without a word.
                if (dir.empty()) return std::string("--pdf needs a DIR");
                o.pdfDir = std::string(dir);
                return std::string();
              }},
    OptionRow{"--design", "", "the design aids in each JSON line; with --pdf also NAME-design.pdf",
              [](BatchOptions& o, std::string_view) {
                o.design = true;
                return std::string();
              }},
    OptionRow{"--allowed", "P",
              "with --design: the percent runoff the deepest depths allow, 0 to 50 (default 0)",
              ParseAllowedPercent},
    OptionRow{"--units", "U",
              "us (default) or metric: the units of the CSV tables, the charts, the PDF reports "
              "and the design aids; the JSON names them",
              ParseUnits},
    OptionRow{"--jobs", "N", "N files at a time, each on one thread (default: one per core)",
              ParseJobs},
    OptionRow{"--help", "", "show this help and exit",
              [](BatchOptions& o, std::string_view) {
                o.help = true;
                return std::string();
              }},
};

// Names must match in full; there are no abbreviations. The result points into the static table,
// so it stays valid. "-h" has no row and thus no help line; the inner call ends at once because
// "--help" has one.
const OptionRow* FindOption(std::string_view name) {
  for (const OptionRow& row : kOptionTable)
    if (row.name == name) return &row;
  if (name == "-h") return FindOption("--help");
  return nullptr;
}

}  // namespace

// The column runs fastest: {1,1,1}, {1,1,2}, {1,1,3}, {1,2,1} and so on. That gives 3 x 10 x 3 =
// 90 cells, or 99 with the end gun as location 11 of each capacity.
std::vector<ChartCell> AllChartCells(bool withEndGun) {
  std::vector<ChartCell> cells;
  for (int k = 1; k <= 3; ++k)
    for (int j = 1; j <= (withEndGun ? kEndGunLocation : kEndGunLocation - 1); ++j)
      for (int m = 1; m <= 3; ++m) cells.push_back({k, j, m});
  return cells;
}

int DefaultJobs() { return design::AvailableThreads(); }

// Returns at the first error in the walk, with the options taken so far still set. The caller
// looks at help before the error, so "--help --bogus" shows the help while "--bogus --help"
// reports the unknown option.
ParsedOptions ParseBatchOptions(const std::vector<std::string_view>& args) {
  ParsedOptions parsed;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // The size test comes before arg[0], which an empty argument does not have. It also makes a
    // lone "-" a file name.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      parsed.options.files.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // Only the first "=" splits, so "--pdf=a=b" names the folder "a=b". Without one, equals is
    // npos and substr keeps the whole argument as the name.
    const size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const OptionRow* row = FindOption(name);
    if (!row) {
      parsed.error = "unknown option " + std::string(name);
      return parsed;
    }
    std::string_view value;
    if (!row->valueName.empty()) {
      if (equals != std::string_view::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        // Stepping i here keeps the loop from reading the value again as a file. The next argument
        // is taken whatever it looks like, even when it starts with "-".
        value = args[++i];
      } else {
        parsed.error = std::string(name) + " needs a " + std::string(row->valueName);
        return parsed;
      }
    } else if (equals != std::string_view::npos) {
      parsed.error = std::string(name) + " takes no value";
      return parsed;
    }
    parsed.error = row->apply(parsed.options, value);
    if (!parsed.error.empty()) return parsed;
  }
  // From here on each check runs only while no error is set, so the first broken rule is the one
  // reported.
  if (parsed.options.files.empty() && !parsed.options.help) parsed.error = "no project file named";
  if (parsed.error.empty() && parsed.options.allowedGiven && !parsed.options.design)
    parsed.error = "--allowed needs --design";
  const OutputFormat format = parsed.options.format;
  if (parsed.error.empty() && parsed.options.design && format != OutputFormat::kJson)
    parsed.error = "--design adds to the JSON lines; it goes with --json only";
  // Either output is enough: "--csv --pdf DIR --green-ampt" passes because the flag then applies
  // to the reports.
  if (parsed.error.empty() && parsed.options.greenAmpt && format != OutputFormat::kChart &&
      parsed.options.pdfDir.empty())
    parsed.error = "--green-ampt needs --chart or --pdf";
  return parsed;
}

// The --json row stands for all the formats and --green-ampt, and the --design row for --allowed
// as well, so those rows are skipped in the last branch. A new row needs no change here unless it
// belongs in such a group.
std::string UsageLine() {
  std::string line = "usage: sorvane-batch";
  for (const OptionRow& row : kOptionTable) {
    if (row.name == "--json") {
      line += " [--json|--csv|--csv-summary|--chart CELLS] [--green-ampt]";
    } else if (row.name == "--design") {
      line += " [--design [--allowed P]]";
    } else if (row.name != "--csv" && row.name != "--csv-summary" && row.name != "--chart" &&
               row.name != "--green-ampt" && row.name != "--help" && row.name != "--allowed") {
      line += " [" + std::string(row.name);
      if (!row.valueName.empty()) line += " " + std::string(row.valueName);
      line += "]";
    }
  }
  return line + " FILE.sva...";
}

std::string HelpText() {
  std::string text = UsageLine() + "\n\nComputes each project file as the Results tab does.\n\n";
  for (const OptionRow& row : kOptionTable) {
    std::string left = "  " + std::string(row.name);
    if (!row.valueName.empty()) left += " " + std::string(row.valueName);
    // Pads the left column to 16 characters but keeps at least two blanks: "  --csv" grows from 7
    // to 16, while "  --csv-summary" has 15 and becomes 17, so its text starts one column further
    // right.
    left.resize(std::max<size_t>(left.size() + 2, 16), ' ');
    text += left + std::string(row.help) + "\n";
  }
  text +=
      "\nExit status: 0 when every file computed, 1 when any file failed, 2 for a usage error.\n";
  return text;
}

}  // namespace sorvane::cli
