#pragma once
// The command line of sorvane-batch. Every option is one row of the table in
// batch_options.cpp, so a new option is one row there and one field here.
#include <string>
#include <string_view>
#include <vector>

#include "model/unit_system.h"

namespace sorvane::cli {

enum class OutputFormat { kJson, kCsv, kCsvSummary, kChart };

// One results cell of --chart, as the user counts: capacity 1 to 3, location 1 to 10, intake
// column 1 to 3.
// A cell of the results table: location 1 to 10 from the pivot out, or kEndGunLocation, the
// end gun's ring, named "gun" in CELLS.
inline constexpr int kEndGunLocation = 11;
inline constexpr std::string_view kEndGunCellName = "gun";
struct ChartCell {
  int capacity = 1, location = 1, column = 1;
  bool operator==(const ChartCell&) const = default;
};

// Every cell of the results table, capacity by capacity from the pivot out, the end gun's
// after the ten locations' when there is one.
std::vector<ChartCell> AllChartCells(bool withEndGun);

// The cores of this machine: files computed at a time unless --jobs says otherwise.
int DefaultJobs();
// The most --jobs takes: more threads than this only wait.
constexpr int kMaxJobs = 1024;

struct BatchOptions {
  OutputFormat format = OutputFormat::kJson;
  // An output format was named: naming another one too is an error.
  bool formatGiven = false;
  bool help = false;
  std::string pdfDir;         // --pdf: the folder for both reports of each file; empty: none
  bool design = false;        // --design: the design aids in each JSON line
  double allowedPercent = 0;  // --allowed: the percent runoff the deepest depths allow
  bool allowedGiven = false;
  // --units: the units of the CSV table and the PDF reports; the JSON keeps the model's metric
  // values and the case's texts and names the choice.
  UnitSystem units = UnitSystem::kUsCustomary;
  // --jobs: how many files are computed at a time, each on one thread; the cores by default.
  int jobs = DefaultJobs();
  // --chart CELLS: the cells charted, in the order named ("all": capacity by capacity,
  // location by location, column by column); --green-ampt charts the Green-Ampt display.
  std::vector<ChartCell> chartCells;
  bool chartAllCells = false;  // "all": every cell of each file, its end gun's where it has one
  bool greenAmpt = false;
  std::vector<std::string> files;
};

struct ParsedOptions {
  BatchOptions options;
  std::string error;  // a usage error, empty when the arguments are sound
};

// `args` are the arguments after the program name. "--" ends the options, so a file whose
// name starts with "-" can still be named. An option with a value takes it as the next
// argument or after "=". No file named is a usage error unless help was asked for.
ParsedOptions ParseBatchOptions(const std::vector<std::string_view>& args);

// The one-line synopsis, for a usage error.
std::string UsageLine();
// The synopsis and one line per option, for --help.
std::string HelpText();

}  // namespace sorvane::cli
