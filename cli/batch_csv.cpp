/*
 * Lays out computed results as two CSV tables, one row per location and capacity in the first and
 * one per capacity in the summary. Both row functions take their views from ShownViews, and every
 * header and row goes through AppendRow, so separators and quoting are decided in one place.
 * Headers and rows are built apart: their field order must be kept in step by hand, and the caller
 * must pass the same units to both.
 */
#include "cli/batch_csv.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "viewmodel/results_view.h"

namespace sorvane::cli {
namespace {

// Positions in a row of the view's cells, not in the CSV, where storage is the fifth field.
constexpr int kDistanceColumn = 0;
constexpr int kStorageColumn = 2;
// The location of the end gun's rows, after locations 1 to 10.
constexpr std::string_view kEndGunCsvLocation = "end gun";

// The fields are only views, so the strings behind them must live until the call returns. An empty
// field still gets its comma: a, empty, b gives "a,,b".
void AppendRow(std::string& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view field : fields) {
    if (!first) out.push_back(',');
    first = false;
    AppendCsvField(out, field);
  }
  out.push_back('\n');
}

// The intake-family views the tab can show, one per distinct intake column, in column order;
// the Green-Ampt results are in the JSON.
std::vector<ResultsView> ShownViews(const ComputedFile& computed, UnitSystem units) {
  std::vector<ResultsView> views;
  for (int m = 1; m <= 3; ++m) {
    ResultsView view =
        BuildResultsView(computed, computed.ctx, m, DisplayModel::kIntakeFamily, units);
    // The custom pair shows one column whichever is asked for.
    const bool shown = std::any_of(views.begin(), views.end(), [&](const ResultsView& v) {
      // Compares the column the view came back with, not m; a repeat would write the same rows
      // twice.
      return v.intakeColumn == view.intakeColumn;
    });
    if (!shown) views.push_back(std::move(view));
  }
  return views;
}

// Goes by the view's own column, since that can differ from the one asked for.
std::string FamilyName(const ComputedFile& computed, const ResultsView& view) {
  return FamilyNameOfColumn(computed.ctx, computed.input.intakeFamilyIndex, view.intakeColumn);
}

std::string CapacityTitle(UnitSystem units) {
  return units == UnitSystem::kMetric ? "capacity (L/s)" : "capacity (gpm)";
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view text) {
  // The empty check must come before front() and back(), which are undefined on an empty view.
  // Empty text is written without quotes.
  const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) {
    out.append(text);
    return;
  }
  out.push_back('"');
  for (char c : text) {
    // The text a "b" comes out as "a ""b""".
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

std::string BatchCsvHeader(UnitSystem units) {
  const bool metric = units == UnitSystem::kMetric;
  std::string out;
  AppendRow(out,
            {"file", "intake family", "location", metric ? "distance (m)" : "distance (ft)",
             metric ? "storage (mm)" : "storage (in)", CapacityTitle(units), "percent runoff"});
  return out;
}

std::string BatchCsvRows(std::string_view file, const ComputedFile& computed, UnitSystem units) {
  std::string out;
  for (const ResultsView& view : ShownViews(computed, units)) {
    const std::string family = FamilyName(computed, view);
    for (int r = 0; r < view.rowCount; ++r) {
      const auto& cells = view.cells[r];
      // The end gun's row is named so; its distance is its ring's middle radius.
      const bool endGun = r == kEndGunRow;
      // Rows count from 0 and locations from 1, so row 0 is written as location 1.
      const std::string location = endGun ? std::string(kEndGunCsvLocation) : std::to_string(r + 1);
      const std::string distance =
          endGun ? EndGunDistanceText(computed, units) : cells[kDistanceColumn];
      // Unfolds one table row into three CSV rows: for k = 1 the second capacity heading goes with
      // the cell at kFirstCapacityColumn + 1, while location, distance and storage repeat.
      for (int k = 0; k < 3; ++k)
        AppendRow(out, {file, family, location, distance, cells[kStorageColumn], view.gpmHeading[k],
                        cells[kFirstCapacityColumn + k]});
    }
  }
  return out;
}

std::string BatchCsvSummaryHeader(UnitSystem units) {
  const bool metric = units == UnitSystem::kMetric;
  std::string out;
  AppendRow(out, {"file", "intake family", CapacityTitle(units), "weighted average percent runoff",
                  "hours per revolution",
                  metric ? "peak application rate (mm/h)" : "peak application rate (in/hr)",
                  "application time (h)"});
  return out;
}

std::string BatchCsvSummaryRows(std::string_view file, const ComputedFile& computed,
                                UnitSystem units) {
  std::string out;
  for (const ResultsView& view : ShownViews(computed, units)) {
    const std::string family = FamilyName(computed, view);
    // The same k picks the heading and its four figures, so each row describes a single capacity.
    for (int k = 0; k < 3; ++k)
      AppendRow(out, {file, family, view.gpmHeading[k], view.warp[k], view.hours[k], view.hpv[k],
                      view.tpv[k]});
  }
  return out;
}

}  // namespace sorvane::cli
