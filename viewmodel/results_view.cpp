/*
 * Turns the raw figures of one run into the finished texts and flags behind the results table, its
 * summary rows and the buttons that step between intake columns. BuildResultsView drives the work:
 * it settles the shown column first, then fills the navigation, the summaries, the table rows and
 * last the weighted averages. Table cells and the chart test read their figures through
 * RowFiguresAt, which answers a row or index it can't serve with figures marked not available.
 * Rates, depths and distances from the pivot arrive in metric and wetted diameters in feet, so
 * units are converted only where a text or shown value is formed.
 */
#include "viewmodel/results_view.h"

#include <algorithm>

#include "model/case_fields.h"
#include "model/number_text.h"
#include "model/percent_timer.h"
#include "model/units.h"
#include "model/weighted_average.h"

namespace sorvane {
namespace {

constexpr int kEndOfLateral = kLocations - 1;

int ClampedColumn(int intakeColumn) { return std::clamp(intakeColumn, 1, 3); }

// Returns a reference, so the fallback for a slot outside the label table has to be a static
// string that outlives the call.
const std::string& FamilyLabel(const ModelContext& ctx, int slot) {
  static const std::string none;
  if (slot < 0 || slot >= static_cast<int>(ctx.intakeFamilyLabel.size())) return none;
  return ctx.intakeFamilyLabel[slot];
}

// The percent runoff the table shows at (k, j) for intake column index m.
double ShownPercent(const AnalysisResults& results, int k, int j, int m, DisplayModel model) {
  // The Green-Ampt figures have no intake column index, so m plays no part for them and stepping
  // between columns leaves them unchanged.
  return model == DisplayModel::kGreenAmpt ? results.vmPercentRunoff[k][j]
                                           : results.percentRunoff[k][j][m];
}

double ShownPercent(const RowFigures& row, DisplayModel model) {
  return model == DisplayModel::kGreenAmpt ? row.vmPercentRunoff : row.percentRunoff;
}

// The diameter and storage cells of a row, as typed and as the model holds them.
void SetDiameterAndStorage(std::array<std::string, kResultColumns>& row, double diameterFt,
                           double storageMm, UnitSystem units) {
  // The two arguments come in different unit systems, so each branch converts exactly one of them:
  // the diameter from feet for metric, the storage from millimetres for US units.
  if (units == UnitSystem::kMetric) {
    row[1] = MetricNumberText(diameterFt * kMetresPerFoot);
    row[2] = MetricNumberText(storageMm);
  } else {
    row[1] = FormatGeneral(diameterFt);
    row[2] = FormatGeneral(storageMm / kMillimetresPerInch);
  }
}

std::string StepCaption(const ModelContext& ctx, int slot) {
  return FamilyLabel(ctx, slot) + std::string(kStepCaptionSuffix);
}

std::string StepToolTip(const ModelContext& ctx, int slot, DisplayModel model) {
  if (model == DisplayModel::kGreenAmpt)
    return "The Green-Ampt results are the same for every intake family. To step between "
           "families, show the intake-family results with the \"" +
           std::string(kShowingGreenAmptCaption) + "\" button on the Input Data tab.";
  return "Run the analysis again and show the results of the " + FamilyLabel(ctx, slot) +
         std::string(kFamilyLabelSuffix);
}

// Reads view.intakeColumn and view.displayModel, so both must be set before the call. The early
// returns leave the view's defaults in place, with both buttons hidden.
void SetNavigation(ResultsView& view, const ModelContext& ctx, int16_t familyPosition) {
  // The custom pair has no neighbours in the family table: there is nothing to step to.
  if (familyPosition == kCustomIntakeFamily) return;
  const int f = FamilyOfColumn(familyPosition, view.intakeColumn);
  if (f == 0) return;
  // Column 1 offers only Next, column 3 only Prev, and column 2 both.
  view.nextVisible = view.intakeColumn < 3;
  view.prevVisible = view.intakeColumn > 1;
  view.stepsEnabled = view.displayModel != DisplayModel::kGreenAmpt;
  if (view.nextVisible) {
    // Neighbouring columns are labelled as neighbouring slots: if the shown column uses slot 3,
    // Next names slot 4 and Prev names slot 2.
    view.nextCaption = StepCaption(ctx, f + 1);
    view.nextToolTip = StepToolTip(ctx, f + 1, view.displayModel);
  }
  if (view.prevVisible) {
    view.prevCaption = StepCaption(ctx, f - 1);
    view.prevToolTip = StepToolTip(ctx, f - 1, view.displayModel);
  }
}

}  // namespace

// Here m is the column number 1 to 3 that FamilyOfColumn checks, not the array index that m means
// in RowFiguresAt. The model is tested first, so Green-Ampt hides even the custom pair's label.
std::string FamilyLabelText(const AnalysisCase& input, const ModelContext& ctx, int m,
                            DisplayModel model, UnitSystem units) {
  if (model == DisplayModel::kGreenAmpt) return std::string(kGreenAmptFamilyLabel);
  if (input.intakeFamilyIndex == kCustomIntakeFamily) {
    const CaseField& k = CaseFieldOf(&AnalysisCase::userK);
    return std::string(kCustomFamilyLabel) +
           " (K = " + ShownText(input.userK, k.unit, k.storedIn, units) + " " +
           std::string(UnitSymbol(k.unit, units)) + ", N = " + input.userN + ")";
  }
  return FamilyLabel(ctx, FamilyOfColumn(input.intakeFamilyIndex, m)) +
         std::string(kFamilyLabelSuffix);
}

std::string DistanceText(const RunInputs& run, int j, UnitSystem units) {
  // run.r holds metres, so it is the US text that needs the division. j is not checked and must be
  // a valid location.
  const double distanceM = run.r[j];
  return units == UnitSystem::kMetric ? MetricNumberText(distanceM)
                                      : FormatGeneral(distanceM / kMetresPerFoot);
}

std::string EndGunDistanceText(const CaseRun& run, UnitSystem units) {
  if (!run.results.endGun) return {};
  const double distanceM = run.results.endGun->middleRadius;
  return units == UnitSystem::kMetric ? MetricNumberText(distanceM)
                                      : FormatGeneral(distanceM / kMetresPerFoot);
}

std::string CapacityHeading(const RunInputs& run, int k, UnitSystem units) {
  const double capacityLps = run.Q[k];
  // Gallons per minute are rounded to a whole number, while litres per second keep the metric
  // number form.
  return units == UnitSystem::kMetric ? MetricNumberText(capacityLps)
                                      : FormatFixed(capacityLps / kLitresPerSecondPerGpm, 0);
}

ResultsHeadings ResultsHeadingsFor(UnitSystem units) {
  if (units == UnitSystem::kMetric)
    return {"System Length (m)", "Wetted Diameter (m)", "Total Storage (mm)", "(L/s)"};
  return {"System Length (feet)", "Wetted Diameter (feet)", "Total Storage (in)", "(gpm)"};
}

double ShownRate(double mmPerHour, UnitSystem units) {
  return units == UnitSystem::kMetric ? mmPerHour : mmPerHour / kMillimetresPerInch;
}

std::string_view RateSymbol(UnitSystem units) {
  return units == UnitSystem::kMetric ? "mm/h" : "in/hr";
}

std::string_view TimeSymbol(UnitSystem units) { return units == UnitSystem::kMetric ? "h" : "hr"; }

std::array<std::string, 4> SummaryCaptions(UnitSystem units) {
  // Copied into std::string because a string literal and a string_view can't be joined with +.
  const std::string rate(RateSymbol(units)), time(TimeSymbol(units));
  return {"Weighted Average Percent Runoff (%)", "Hours per Revolution (" + time + ")",
          "Peak Water Application Rate (" + rate + ")", "Water Application Time (" + time + ")"};
}

std::array<std::string, 3> LocationCaptions(UnitSystem units) {
  const std::string rate(RateSymbol(units)), time(TimeSymbol(units));
  return {"Peak Application Rate (" + rate + ")", "Time to Saturation (" + time + ")",
          "Time to Peak Application (" + time + ")"};
}

std::string TimerSettingText(const RunInputs& run, int k) {
  const double percent = TypedDepthTimerPercent(run, k);
  // An unavailable percent must not be mistaken for one above full speed, so it skips this branch
  // and reaches FormatFixed, which writes the dash.
  if (IsAvailable(percent) && !CanRunTimerPercent(percent))
    return std::string(kTimerAboveFullSpeedText);
  return FormatFixed(percent, 1);
}

std::string_view CaptionForDisplayModel(DisplayModel model) {
  return model == DisplayModel::kIntakeFamily ? kShowingIntakeFamilyCaption
                                              : kShowingGreenAmptCaption;
}

int InitialIntakeColumn(int16_t familyPosition) {
  if (familyPosition == 0) return 1;
  if (familyPosition == 6) return 3;
  return 2;
}

int FamilyOfColumn(int16_t familyPosition, int intakeColumn) {
  if (familyPosition < 0 || familyPosition > kCustomIntakeFamily) return 0;
  if (intakeColumn < 1 || intakeColumn > 3) return 0;
  // Positions count from 0 and slots from 1, hence the + 1: position 2, the "0.5" entry, is passed
  // on as slot 3. Both arguments have been range-checked by this point.
  const int f = IntakeColumnFamily(familyPosition + 1, IntakeColumnIndex(intakeColumn));
  return f <= 8 ? f : 0;  // slot 8 is the custom pair's; beyond it there is no family
}

std::string FamilyNameOfColumn(const ModelContext& ctx, int16_t familyPosition, int intakeColumn) {
  const int f = FamilyOfColumn(familyPosition, intakeColumn);
  if (f == 8) return std::string(kCustomFamilyLabel);
  // Slot 0 means no family and is caught here, because FamilyLabel would accept 0 as an ordinary
  // index into the label table.
  return f == 0 ? std::string() : FamilyLabel(ctx, f);
}

int ShownIntakeColumn(int16_t familyPosition, int intakeColumn) {
  // The custom pair is computed in column 2 only: the other two hold no family of the user's.
  return familyPosition == kCustomIntakeFamily ? 2 : ClampedColumn(intakeColumn);
}

IntakePowerLaw IntakeOfColumn(const ModelContext& ctx, const RunInputs& run, int intakeColumn) {
  const int f = FamilyOfColumn(run.familyPosition, intakeColumn);
  // Without this return, slot 0 would be handed to ColumnIntake as if it were a family.
  if (f == 0) return {};
  return ColumnIntake(ctx, run.customPair, IntakeColumnIndex(intakeColumn), f);
}

RowFigures RowFiguresAt(const AnalysisResults& results, int k, int row, int m) {
  RowFigures f;
  // Both indexes are checked before any array is read, and f still holds its defaults, so a bad
  // index yields figures that are all not available.
  if (k < 0 || k >= kCapacities || m < 0 || m >= kIntakeColumns) return f;
  if (row == kEndGunRow && results.endGun) {
    const EndGunResults& gun = *results.endGun;
    // The end gun's peak rate and time to peak depend on capacity alone, whereas a location's are
    // also held per intake column.
    f.peakRate = gun.peakRate[k];
    f.timeToPeak = gun.timeToPeak[k];
    f.timeToPonding = gun.timeToPonding[k][m];
    f.runoffEndTime = gun.runoffEndTime[k][m];
    f.percentRunoff = gun.percentRunoff[k][m];
    f.storageMm = gun.storageMm;
    f.vmTimeToPonding = gun.vmTimeToPonding[k];
    f.vmInfiltrationAtEnd = gun.vmInfiltrationAtEnd[k];
    f.vmPercentRunoff = gun.vmPercentRunoff[k];
    return f;
  }
  // Also catches kEndGunRow when the results have no end gun: row 10 fails the test above and is
  // refused here, before it could index past the ten locations.
  if (row < 0 || row >= kResultRows) return f;
  const int j = row;
  f.peakRate = results.peakRate[k][j][m];
  f.timeToPeak = results.timeToPeak[k][j][m];
  f.timeToPonding = results.timeToPonding[k][j][m];
  f.runoffEndTime = results.runoffEndTime[k][j][m];
  f.percentRunoff = results.percentRunoff[k][j][m];
  f.storageMm = results.segmentStorageMm[j];
  f.vmTimeToPonding = results.vmTimeToPonding[k][j];
  f.vmInfiltrationAtEnd = results.vmInfiltrationAtEnd[k][j];
  f.vmPercentRunoff = results.vmPercentRunoff[k][j];
  return f;
}

int ResultRowCount(const AnalysisResults& results) {
  return results.endGun ? kMaxResultRows : kResultRows;
}

double ShownPercentRunoff(const AnalysisResults& results, int k, int row, int m,
                          DisplayModel model) {
  return ShownPercent(RowFiguresAt(results, k, row, m), model);
}

bool IsChartableCell(const AnalysisResults& results, int intakeColumn, DisplayModel model, int row,
                     int column) {
  if (row < 0 || row >= ResultRowCount(results)) return false;
  if (column < kFirstCapacityColumn || column >= kResultColumns) return false;
  if (intakeColumn < 1 || intakeColumn > 3) return false;
  // The column is turned into a capacity index by dropping the three leading columns, so table
  // column 4 reads capacity 1. The checks above keep that index within 0 to 2.
  const RowFigures f =
      RowFiguresAt(results, column - kFirstCapacityColumn, row, IntakeColumnIndex(intakeColumn));
  const double p = ShownPercent(f, model);
  const double ip = f.peakRate;
  const double tp = f.timeToPeak;
  // A runoff of exactly 0 % still counts as computed, but a peak rate or time to peak of 0 does
  // not, since that leaves no application pattern to draw.
  return IsAvailable(p) && p >= 0 && IsAvailable(ip) && ip > 0 && IsAvailable(tp) && tp > 0 &&
         IsAvailable(f.storageMm);
}

int SteppedIntakeColumn(int intakeColumn, int step) {
  // Only the sign of step matters. Clamping first brings a stray column into range before it
  // moves, so 0 with +1 gives 2; clamping again stops at the ends, so 3 with +1 stays 3.
  return ClampedColumn(ClampedColumn(intakeColumn) + (step > 0 ? 1 : step < 0 ? -1 : 0));
}

ResultsView BuildResultsView(const CaseRun& run, const ModelContext& ctx, int intakeColumn,
                             DisplayModel model, UnitSystem units) {
  const AnalysisCase& input = run.input;
  const AnalysisResults& results = run.results;
  ResultsView view;
  view.displayModel = model;
  view.intakeColumn = ShownIntakeColumn(input.intakeFamilyIndex, intakeColumn);
  // Taken from the column settled above, not from the argument: with the custom pair a request for
  // column 1 must read the figures of column 2.
  const int m = IntakeColumnIndex(view.intakeColumn);
  view.intakeColumnText = FormatGeneral(view.intakeColumn);
  SetNavigation(view, ctx, input.intakeFamilyIndex);

  for (int k = 0; k < kCapacities; ++k) {
    view.gpmHeading[k] = CapacityHeading(run.inputs, k, units);
    view.hours[k] = FormatFixed(results.hoursPerRevolution[k], 1);
    // The summary's peak rate and application time are read at the outermost location and do not
    // change with the display model.
    const double peakMmPerHour = results.peakRate[k][kEndOfLateral][m];
    view.hpv[k] = FormatFixed(ShownRate(peakMmPerHour, units), 1);
    // The application time is twice the time to peak as the table rounds it, two decimals,
    // written with two decimals in each of the three fields (0.38, 0.34, 0.30).
    const double tp = results.timeToPeak[k][kEndOfLateral][m];
    // Rounding before doubling keeps this text at exactly twice the two-decimal time: 0.126 h
    // becomes 0.13 and then 0.26, whereas doubling first would give 0.25. An unavailable time goes
    // to FormatFixed untouched, because arithmetic could spoil its marker.
    view.tpv[k] = IsAvailable(tp) ? FormatFixed(2 * FixedValue(tp, 2), 2) : FormatFixed(tp, 2);
    view.timer[k] = TimerSettingText(run.inputs, k);
  }
  // The timer texts are filled in either way; this flag alone tells whether the row is to be
  // shown.
  view.timerShown = IsAvailable(run.inputs.fullTimerHours);

  view.familyLabel = FamilyLabelText(input, ctx, view.intakeColumn, model, units);

  for (int j = 0; j < kResultRows; ++j) {
    auto& row = view.cells[j];
    row[0] = DistanceText(run.inputs, j, units);
    // The diameter the location was computed with, as typed, without the floor the model puts
    // under it.
    const double wettedRadiusFt = run.inputs.segmentDiameterFt[j] / 2;
    SetDiameterAndStorage(row, 2 * wettedRadiusFt, results.segmentStorageMm[j], units);
    for (int k = 0; k < kCapacities; ++k) {
      const int c = kFirstCapacityColumn + k;
      row[c] = FormatFixed(ShownPercentRunoff(results, k, j, m, model), 1);
      // Flags use the same row and column as the texts, so the first three columns keep their
      // initial false.
      view.cellCharted[j][c] = IsChartableCell(results, view.intakeColumn, model, j, c);
    }
  }
  // cells has room for the end gun's row in every view. Without an end gun that row stays blank
  // and uncharted, and rowCount keeps it out of the table.
  view.rowCount = ResultRowCount(results);
  if (results.endGun) {
    auto& row = view.cells[kEndGunRow];
    row[0] = std::string(kEndGunRowCaption);
    SetDiameterAndStorage(row, run.inputs.endGun.wettedDiameterFt, results.endGun->storageMm,
                          units);
    for (int k = 0; k < kCapacities; ++k) {
      const int c = kFirstCapacityColumn + k;
      row[c] = FormatFixed(ShownPercent(RowFiguresAt(results, k, kEndGunRow, m), model), 1);
      view.cellCharted[kEndGunRow][c] =
          IsChartableCell(results, view.intakeColumn, model, kEndGunRow, c);
    }
  }

  for (int k = 0; k < kCapacities; ++k) {
    PerSegment byLocation;
    for (int j = 0; j < kResultRows; ++j) byLocation[j] = ShownPercent(results, k, j, m, model);
    // Without an end gun this is simply not available, and the null pointer passed below tells the
    // average that there is no ring to count.
    const double endGunPercent = ShownPercent(RowFiguresAt(results, k, kEndGunRow, m), model);
    // Unlike the other summary rows, this one follows the display model, because the percents it
    // averages were picked by ShownPercent.
    view.warp[k] = FormatFixed(
        WeightedAveragePercentRunoff(run.inputs.lengthFt, byLocation,
                                     results.endGun ? &*results.endGun : nullptr, endGunPercent),
        1);
  }
  return view;
}

}  // namespace sorvane
