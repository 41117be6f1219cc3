/*
 * Turns design figures into the strings the user reads, in US customary or metric units. Figures
 * arrive in inches and feet and are converted only as they are formatted; a fixed phrase stands in
 * where there is no number. Some of these texts also steer the code: NoFamilyRowLabel recognises a
 * column without a family by the "-" that IntakeColumnLabel returns.
 */
#include "design/design_texts.h"

#include <cmath>
#include <utility>

#include "design/exact_number_text.h"
#include "model/model_context.h"
#include "model/number_text.h"
#include "model/run_inputs.h"
#include "viewmodel/report_figures.h"

namespace sorvane::design {

namespace {

std::string MetricFigure(double usValue, UnitKind kind) {
  return MetricNumberText(FromUs(usValue, kind, UnitSystem::kMetric));
}

}  // namespace

std::string DeepestDepthText(const DeepestDepth& depth, UnitSystem units) {
  const bool metric = units == UnitSystem::kMetric;
  switch (depth.outcome) {
    case DepthOutcome::kRunsOffAtEveryDepth:
      return std::string(kRunsOffAtEveryDepthText);
    case DepthOutcome::kDeeperThanRange:
      return DeeperThanRangeText(units);
    case DepthOutcome::kFound:
      // Fixed decimals, so a column of depths lines up.
      return metric ? FormatFixed(FromUs(depth.depthIn, UnitKind::kDepth, units), kMetricDecimals)
                    : FormatFixed(depth.depthIn, 3);
    // Leaves the switch for the shared "-" below, which also catches an outcome outside the listed
    // ones.
    case DepthOutcome::kNotAvailable:
      break;
  }
  return std::string(kNotAvailableText);
}

// The metric text is converted from the search's limit, but the US text is a constant, so a new
// limit means changing kDeeperThanRangeText as well.
std::string DeeperThanRangeText(UnitSystem units) {
  if (units != UnitSystem::kMetric) return std::string(kDeeperThanRangeText);
  return "more than " + MetricFigure(kDeepestDepthIn, UnitKind::kDepth) + " " +
         std::string(UnitSymbol(UnitKind::kDepth, units));
}

// The order of the checks matters. A missing setting alone does not say why it is missing, so an
// uncomputed depth is ruled out first and an unavailable full-timer depth after it. What remains
// is a pivot that applies too much even at 100 %, including the case that runs off at every depth.
std::string LowestTimerText(const TimerSetting& setting, double fullTimerDepthIn,
                            const DeepestDepth& depth, UnitSystem units) {
  if (depth.outcome == DepthOutcome::kNotAvailable) return std::string(kNotAvailableText);
  if (setting) return "run at " + std::to_string(*setting) + " % or faster";
  if (!IsAvailable(fullTimerDepthIn)) return std::string(kNotAvailableText);
  const bool metric = units == UnitSystem::kMetric;
  const std::string depthText =
      metric ? FormatFixed(FromUs(fullTimerDepthIn, UnitKind::kDepth, units), 1)
             : FormatFixed(fullTimerDepthIn, 2);
  return "at full speed the pivot applies " + depthText + " " +
         std::string(UnitSymbol(UnitKind::kDepth, units)) + ": choose wider sprinklers";
}

std::string DepthText(double depthIn, UnitSystem units) {
  return units == UnitSystem::kMetric ? MetricFigure(depthIn, UnitKind::kDepth)
                                      : FormatGeneral(depthIn);
}

std::string DiameterText(double diameterFt, UnitSystem units) {
  return units == UnitSystem::kMetric ? MetricFigure(diameterFt, UnitKind::kLength)
                                      : FormatGeneral(diameterFt);
}

namespace {

// A value rounded to `decimals` in the units shown, as the case text and the shown text.
std::pair<std::string, std::string> RoundedInShownUnits(double usValue, UnitKind kind,
                                                        int usDecimals, int metricDecimals,
                                                        UnitSystem units) {
  if (units == UnitSystem::kMetric) {
    // The case text is formed from the rounded text and not from usValue, so the run uses the
    // figure the user sees.
    const std::string shown = MetricNumberText(FromUs(usValue, kind, units), metricDecimals);
    return {UsText(shown, kind), shown};
  }
  // For two decimals the scale is 100: 1.237 becomes 123.7, rounds to 124 and gives 1.24, which
  // serves as both texts.
  const double scale = std::pow(10.0, usDecimals);
  const std::string text = ExactNumberText(std::round(usValue * scale) / scale);
  return {text, text};
}

}  // namespace

PickedDesign PickDesign(double depthIn, double diameterFt, UnitSystem units) {
  auto [depthCase, depthShown] = RoundedInShownUnits(depthIn, UnitKind::kDepth, 2, 1, units);
  auto [diameterCase, diameterShown] =
      RoundedInShownUnits(diameterFt, UnitKind::kLength, 0, 1, units);
  return {std::move(depthCase), std::move(diameterCase), std::move(depthShown),
          std::move(diameterShown)};
}

std::string CapacityText(const RunInputs& run, int k, UnitSystem units) {
  return ReportCapacityText(run, k, units);
}

// The user's own pair fills only the middle column, m = 1; the outer two get "-".
std::string IntakeColumnLabel(const AnalysisCase& input, int m) {
  if (input.intakeFamilyIndex == kCustomIntakeFamily)
    return m == 1 ? "Customized Values" : std::string(kNotAvailableText);
  // The selected index counts from 0 and the family number from 1, hence the + 1. A neighbouring
  // column can fall off either end of the list, so f is checked before it indexes the labels.
  const int f = IntakeColumnFamily(input.intakeFamilyIndex + 1, m);
  // Built on the first call that gets this far and kept for later ones.
  static const ModelContext table = ModelContext::StartUp();
  if (f < 1 || f > 7) return std::string(kNotAvailableText);
  return table.intakeFamilyLabel[f] + " Intake Family";
}

std::string NoFamilyRowLabel(const AnalysisCase& input, int m) {
  if (IntakeColumnLabel(input, m) != kNotAvailableText) return {};
  return input.intakeFamilyIndex == kCustomIntakeFamily ? "No family (custom K, N)" : "No family";
}

// DesignColumn counts its columns from 1 and IntakeColumnLabel from 0; IntakeColumnIndex goes
// between them. The Green-Ampt results never read the column number.
std::string ColumnLabel(const AnalysisCase& input, DesignColumn column) {
  return column.greenAmpt ? "Green and Ampt Infiltration"
                          : IntakeColumnLabel(input, IntakeColumnIndex(column.intakeColumn));
}

std::string PercentText(double percent) { return FormatFixed(percent, 1); }

// The single diameter quoted is the run's own wettedDiameterFt, the one the map marks, not one of
// the segments' diameters.
std::vector<std::string> SegmentDiameterNote(const AnalysisCase& input, const RunInputs& run,
                                             UnitSystem units) {
  if (!input.wettedDiameterBySegment) return {};
  const std::string single = DiameterText(run.wettedDiameterFt, units) + " " +
                             std::string(UnitSymbol(UnitKind::kLength, units));
  return {"Wetted diameters by segment: the deepest depths use each location's own diameter.",
          "The map and the packages vary one diameter along the whole lateral; the map marks the "
          "Wetted Diameter, " +
              single + "."};
}

}  // namespace sorvane::design
