// Arbitrary bytes as a project file through the whole batch path: read, the input check with
// every warning accepted, the run, then the JSON line and the CSV table. Nothing may crash or
// hang; the JSON line must be one JSON value any reader accepts, with no number that is not
// finite; every diagnostic and CSV row must be a whole line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/batch_chart.h"
#include "cli/batch_csv.h"
#include "cli/batch_json.h"
#include "cli/batch_run.h"
#include "tests/support/json_reader.h"

namespace {

using sorvane::test_support::JsonValue;

bool AllFinite(const JsonValue& value) {
  if (value.kind == JsonValue::Kind::kNumber) return std::isfinite(value.number);
  for (const JsonValue& element : value.array)
    if (!AllFinite(element)) return false;
  for (const JsonValue& member : value.values)
    if (!AllFinite(member)) return false;
  return true;
}

void ExpectWholeLines(const std::string& text) {
  if (!text.empty() && text.back() != '\n') std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string name = "fuzz.sva";
  std::ostringstream diagnostics;
  const auto computed = sorvane::cli::RunProjectBytes(bytes, name, diagnostics);
  ExpectWholeLines(diagnostics.str());
  if (!computed) {
    if (diagnostics.str().empty()) std::abort();  // a file that fails says why
    return 0;
  }

  const std::string line = sorvane::cli::BatchJsonLine(name, *computed);
  if (line.find('\n') != std::string::npos) std::abort();
  const auto json = sorvane::test_support::ParseJson(line);
  if (!json || !AllFinite(*json)) std::abort();

  const std::string table = sorvane::cli::BatchCsvRows(name, *computed);
  if (table.empty()) std::abort();
  ExpectWholeLines(table);
  ExpectWholeLines(sorvane::cli::BatchCsvSummaryRows(name, *computed));

  std::vector<sorvane::cli::ChartCell> cells;
  for (int k = 1; k <= 3; ++k)
    for (int m = 1; m <= 3; ++m) cells.push_back({k, 10, m});
  const std::string charts = sorvane::cli::BatchChartLines(name, *computed, cells, false);
  std::istringstream lines(charts);
  for (std::string chart; std::getline(lines, chart);)
    if (!sorvane::test_support::ParseJson(chart)) std::abort();
  return 0;
}
