#pragma once
// Every text of the "Results" tab, formed once from the case and the results of the last run.
// The window shows these texts, the reports print them and the batch tool writes them, so no
// one formats a result twice.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/analysis_case.h"
#include "model/analysis_results.h"
#include "model/intake_family.h"
#include "model/model_context.h"
#include "model/run_driver.h"
#include "model/unit_system.h"

namespace sorvane {

// Which results the tab shows. The window keeps it; the model button's caption names the other
// model, the one a click switches to.
enum class DisplayModel { kIntakeFamily, kGreenAmpt };

inline constexpr std::string_view kShowingIntakeFamilyCaption = "Green-Ampt";
inline constexpr std::string_view kShowingGreenAmptCaption = "Intake Family";

// The caption the model button carries while `model` is on show.
std::string_view CaptionForDisplayModel(DisplayModel model);

inline constexpr int kResultRows = 10;  // row j is location j of the results
// With an end gun the table has one more row under the ten locations: the end gun's ring.
inline constexpr int kEndGunRow = kResultRows;
inline constexpr int kMaxResultRows = kResultRows + 1;
// The end gun row's first cell, where the locations show their distance.
inline constexpr std::string_view kEndGunRowCaption = "End gun";
inline constexpr int kResultColumns = 6;  // distance, diameter, storage, three capacities
inline constexpr int kFirstCapacityColumn = 3;
// The cell made current after every refill: the end of the lateral at the middle capacity.
inline constexpr int kRefillRow = 9;
inline constexpr int kRefillColumn = 4;

inline constexpr std::string_view kGreenAmptFamilyLabel = "Green and Ampt Infiltration";
inline constexpr std::string_view kFamilyLabelSuffix = " NRCS Intake Family";
inline constexpr std::string_view kCustomFamilyLabel = "Customized Values";
inline constexpr std::string_view kPrevCaption = "Prev";
inline constexpr std::string_view kNextCaption = "Next";
inline constexpr std::string_view kStepCaptionSuffix = " Intake";

// The intake column the tab opens on for the selected family position: the column that holds
// the selected family ("1" for "0.1", "3" for "3.0", "2" otherwise, also for the custom pair).
int InitialIntakeColumn(int16_t familyPosition);

// The family slot (1 to 8) that intake column 1 to 3 uses for the selected family
// position, or 0 when the column has no family (no family selected, or the column beyond
// the custom pair).
int FamilyOfColumn(int16_t familyPosition, int intakeColumn);

// The name of the family intake column `intakeColumn` (1 to 3) uses, as the family list names it:
// "0.5" for an NRCS family, kCustomFamilyLabel for the custom pair's column, empty when the column
// has none.
std::string FamilyNameOfColumn(const ModelContext& ctx, int16_t familyPosition, int intakeColumn);

// The intake column the view shows when `intakeColumn` is asked for: kept within 1 to 3, and
// always 2 for the custom pair, the only column computed with the user's K and N.
int ShownIntakeColumn(int16_t familyPosition, int intakeColumn);

// The K and N the intake curve of column `intakeColumn` (1 to 3) uses: the family's pair, or the
// user's pair for the custom column; empty (not usable) when the column has no family.
IntakePowerLaw IntakeOfColumn(const ModelContext& ctx, const RunInputs& run, int intakeColumn);

struct ResultsView {
  DisplayModel displayModel = DisplayModel::kIntakeFamily;
  int intakeColumn = 1;                   // the intake column shown, 1 to 3
  std::string intakeColumnText;           // intakeColumnField
  std::array<std::string, 3> gpmHeading;  // capacityHeading1..3
  std::string familyLabel;                // intakeFamilyHeading
  // The rows the table shows: the ten locations, and the end gun's (kEndGunRow) when the case
  // has one.
  int rowCount = kResultRows;
  // resultsTable, [row][column]; a value that was not computed reads "-". The end gun's row
  // reads kEndGunRowCaption, its wetted diameter, the last segment's storage and its percents.
  std::array<std::array<std::string, kResultColumns>, kMaxResultRows> cells;
  // The cells that hold a computed percent runoff, the only ones a chart is drawn for.
  std::array<std::array<bool, kResultColumns>, kMaxResultRows> cellCharted{};
  // Summary rows, one text per capacity column: weightedRunoffField, hoursPerRevolutionField,
  // peakRateField, applicationTimeField.
  std::array<std::string, 3> warp, hours, hpv, tpv;
  // With the hours per revolution at 100 % timer, a fifth row under the hours per revolution,
  // timerSettingField: the setting that applies the typed depth at each capacity, one decimal,
  // kTimerAboveFullSpeedText where it would be above 100 %. Without them the row is not shown.
  bool timerShown = false;
  std::array<std::string, 3> timer;
  // Intake-column navigation: lowerFamilyButton and higherFamilyButton. In the Green-Ampt display
  // they keep their place and captions but are disabled: its results do not depend on the intake
  // family.
  bool prevVisible = false, nextVisible = false;
  bool stepsEnabled = true;
  std::string prevCaption{kPrevCaption}, nextCaption{kNextCaption};
  std::string prevToolTip, nextToolTip;
};

// The whole view for intake column ShownIntakeColumn(family, intakeColumn) of a run. In Metric the
// distances, diameters, storages, capacities (L/s) and peak rates (mm/h) are metric; percents and
// hours are the same.
ResultsView BuildResultsView(const CaseRun& run, const ModelContext& ctx, int intakeColumn,
                             DisplayModel model, UnitSystem units = UnitSystem::kUsCustomary);

// The texts the view and the chart's caption share: the distance of location j (0 to 9) from
// the pivot in feet (m in Metric), the capacity of column k (0 to 2) in gpm (L/s in Metric),
// and the label of the intake family of column m, or of Green-Ampt.
std::string DistanceText(const RunInputs& run, int j, UnitSystem units = UnitSystem::kUsCustomary);
// The distance of the end gun's ring, its middle radius, in the same form; empty without one.
std::string EndGunDistanceText(const CaseRun& run, UnitSystem units = UnitSystem::kUsCustomary);
std::string CapacityHeading(const RunInputs& run, int k,
                            UnitSystem units = UnitSystem::kUsCustomary);
// The user's pair names K in the units shown, as its field does: "Customized Values (K = 0.3937
// in/hr, N = -0.5)" for the case's 10 mm/h.
std::string FamilyLabelText(const AnalysisCase& input, const ModelContext& ctx, int m,
                            DisplayModel model, UnitSystem units = UnitSystem::kUsCustomary);

// The headings over the table's distance, diameter and storage columns (lengthHeading,
// diameterHeading, storageHeading) and the unit line under each capacity heading (capacityUnit1,
// capacityUnit2, capacityUnit3).
struct ResultsHeadings {
  std::string distance, diameter, storage;
  std::string capacityUnit;
};
ResultsHeadings ResultsHeadingsFor(UnitSystem units);

// A rate of the model (mm/h) in the results' rate unit: in/hr, or mm/h in Metric; and that
// unit's symbol.
double ShownRate(double mmPerHour, UnitSystem units);
std::string_view RateSymbol(UnitSystem units);
// The hours of the results, chart and reports: "hr", or "h" in Metric.
std::string_view TimeSymbol(UnitSystem units);

// The captions of the four summary rows, top to bottom, each with the unit of its figures, as
// the Results tab and the results report show them ("Peak Water Application Rate (in/hr)").
std::array<std::string, 4> SummaryCaptions(UnitSystem units);
// The caption of the timer row, under the hours per revolution, and what stands in it where
// the typed depth is less than the pivot applies at 100 %: no setting can apply it.
inline constexpr std::string_view kTimerSettingCaption = "Percent Timer Setting (%)";
inline constexpr std::string_view kTimerAboveFullSpeedText = "above 100";
// The timer row's text at capacity k of a run: "62.4", "above 100", "-" (no hours at 100 %).
std::string TimerSettingText(const RunInputs& run, int k);

// The Location frame's captions: peak rate, time to saturation, time to peak, with their units.
std::array<std::string, 3> LocationCaptions(UnitSystem units);

// The figures of one row of the table for capacity k and intake column index m: location
// `row` (0 to 9), or the end gun's ring (kEndGunRow). The chart, the table and the reports read
// a row through it, so the end gun's row is read as a location's. All not available for a row
// the results do not hold.
struct RowFigures {
  double peakRate = kNotAvailable, timeToPeak = kNotAvailable;                  // mm/h, h
  double timeToPonding = kNotAvailable, runoffEndTime = kNotAvailable;          // h
  double percentRunoff = kNotAvailable;                                         // %
  double storageMm = kNotAvailable;                                             // mm
  double vmTimeToPonding = kNotAvailable, vmInfiltrationAtEnd = kNotAvailable;  // h, mm
  double vmPercentRunoff = kNotAvailable;                                       // %
};
RowFigures RowFiguresAt(const AnalysisResults& results, int k, int row, int m);
// The number of rows the table shows for these results: 10, or 11 with an end gun.
int ResultRowCount(const AnalysisResults& results);
// The percent runoff the table shows in `row` (a location or kEndGunRow) at capacity k and
// intake column index m: the intake family's, or the Green-Ampt display's.
double ShownPercentRunoff(const AnalysisResults& results, int k, int row, int m,
                          DisplayModel model);

// Whether results cell (row, column) holds a computed percent runoff of the display model, with
// the pattern it was computed from: the only cells a chart is drawn for.
bool IsChartableCell(const AnalysisResults& results, int intakeColumn, DisplayModel model, int row,
                     int column);

// The intake column a Prev (-1) or Next (+1) step leads to, kept within the three columns.
int SteppedIntakeColumn(int intakeColumn, int step);

}  // namespace sorvane
