#pragma once
// Everything a report prints, as the window shows it at the moment of drawing. The window (or
// the batch tool) fills it just before a report is drawn; the reports format no number of
// their own beyond the three figures of model/report_figures.h.
#include <memory>
#include <string>

#include "design/design_column.h"
#include "design/design_report.h"
#include "model/analysis_case.h"
#include "model/analysis_results.h"
#include "model/run_inputs.h"
#include "model/unit_system.h"
#include "reports/report_surface.h"
#include "sorvane_version.h"
#include "viewmodel/field_map.h"
#include "viewmodel/results_view.h"

namespace sorvane::reports {

enum class ReportKind { kResults, kPlot, kDesign };

struct ProgramVersion {
  int major = 0;
  int minor = 0;
  int revision = 0;
};

// The program's own version number, as the build sets it.
ProgramVersion OwnVersion();

struct ReportContent {
  AnalysisCase input;  // the input fields, storage option and storage grid as typed
  RunInputs inputs;    // the numbers of the run shown, as read from its case
  ResultsView view;    // the "Results" tab: table cells, capacity headings, summary rows
  // Surface storage per location j (0 to 9), mm, from the last run.
  PerSegment segmentStorageMm{};

  // chartedColumnField: the results-table column last charted. Columns 3, 4 and 5 are the
  // capacities; any other column leaves the capacity undetermined and the reports use the middle
  // one.
  int chartedColumn = kRefillColumn;
  // The current row of the results table (location row + 1); outside 0 to 9 the end of the
  // lateral is used, the location charted after every refill.
  int currentRow = kRefillRow;
  // The "Location" fields of the chart: locationPeakRateField, timeToSaturationField,
  // timeToPeakField.
  std::string peakRateText;
  std::string timeToSaturationText;
  std::string timeToPeakText;
  // The chart as the Results tab shows it.
  ReportPicture chart;
  // The field map of the report's capacity, as the Results tab draws it.
  FieldMap fieldMap;
  // The units the window shows (View > Units); the reports print in them. The case's texts
  // stay US customary, as the project file keeps them.
  UnitSystem units = UnitSystem::kUsCustomary;

  // The Design tab's figures for the design report; null when it has none on show.
  std::shared_ptr<const design::DesignReport> design;
  design::DesignColumn designColumn;  // what its map and packages follow
  bool designGreenAmptRow = false;    // the Green-Ampt option is on

  std::string programTitle = version::kProgramTitle;
  ProgramVersion version = OwnVersion();
  // Today's date in the system's short date form; empty: taken when the report is drawn.
  std::string dateText;
};

// The chart picture's own size: as wide as the room the plot report keeps for it beside the
// figures, in the proportions of the chart on the Results tab.
// Points.
inline constexpr double kDefaultChartWidth = 340;
inline constexpr double kDefaultChartHeight = 233.75;

}  // namespace sorvane::reports
