#include "cli/batch_csv.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "viewmodel/results_view.h"

namespace sorvane::cli {
namespace {

constexpr int kDistanceColumn = 0;
constexpr int kStorageColumn = 2;

void AppendRow(std::string& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view field : fields) {
    if (!first) out.push_back(',');
    first = false;
    AppendCsvField(out, field);
  }
  out.push_back('\n');
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view text) {
  const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) {
    out.append(text);
    return;
  }
  out.push_back('"');
  for (char c : text) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

std::string BatchCsvTable(std::string_view file, const ComputedFile& computed, UnitSystem units) {
  const bool metric = units == UnitSystem::kMetric;
  // The tab opens on the intake-family results; the Green-Ampt ones are in the JSON.
  std::vector<ResultsView> views;
  for (int m = 1; m <= 3; ++m) {
    ResultsView view =
        BuildResultsView(computed, computed.ctx, m, DisplayModel::kIntakeFamily, units);
    // The custom pair shows one column whichever is asked for.
    const bool shown = std::any_of(views.begin(), views.end(), [&](const ResultsView& v) {
      return v.intakeColumn == view.intakeColumn;
    });
    if (shown) continue;
    views.push_back(std::move(view));
  }

  std::string out;
  const auto& headings = views.front().gpmHeading;
  AppendRow(out, {"file", "intake family", "location", metric ? "distance (m)" : "distance (ft)",
                  metric ? "storage (mm)" : "storage (in)", headings[0], headings[1], headings[2]});
  for (const ResultsView& view : views) {
    for (int r = 0; r < kResultRows; ++r) {
      const auto& cells = view.cells[r];
      const std::string location = std::to_string(r + 1);
      AppendRow(out, {file, view.familyLabel, location, cells[kDistanceColumn],
                      cells[kStorageColumn], cells[kFirstCapacityColumn],
                      cells[kFirstCapacityColumn + 1], cells[kFirstCapacityColumn + 2]});
    }
  }
  return out;
}

}  // namespace sorvane::cli
