#include "design/case_probe.h"

#include <cmath>

#include "design/exact_number_text.h"
#include "model/input_check.h"
#include "model/run_driver.h"
#include "model/segment_runoff.h"
#include "model/weighted_average.h"

namespace sorvane::design {

std::optional<CaseProbe> CaseProbe::Start(const AnalysisCase& input) {
  for (const InputFinding& finding : CheckInput(input))
    if (!finding.isWarning) return std::nullopt;
  CaseProbe probe;
  probe.input_ = input;
  probe.inputs_ = ReadRunInputs(input);
  probe.ctx_ = ModelContext::StartUp(nullptr);
  if (ComputeRun(probe.inputs_, probe.ctx_, probe.results_) != RunOutcome::kComputed)
    return std::nullopt;
  return probe;
}

AnalysisCase CaseProbe::Changed(const CaseChange& change) const {
  AnalysisCase changed = input_;
  if (change.depthIn) changed.applicationDepthIn = ExactNumberText(*change.depthIn);
  // One diameter for the whole lateral replaces the diameters by segment, as in InputsOf.
  if (change.wettedDiameterFt) {
    changed.wettedDiameterFt = ExactNumberText(*change.wettedDiameterFt);
    changed.wettedDiameterBySegment = false;
  }
  return changed;
}

namespace {

// A number as a field holding its ExactNumberText reads it: one that is not finite reads "-",
// which holds no number.
double AsFieldReadsIt(double value) { return std::isfinite(value) ? value : 0; }

}  // namespace

RunInputs CaseProbe::InputsOf(const CaseChange& change) const {
  RunInputs run = inputs_;
  if (change.depthIn) SetDepthIn(run, AsFieldReadsIt(*change.depthIn));
  if (change.wettedDiameterFt) SetWettedDiameterFt(run, AsFieldReadsIt(*change.wettedDiameterFt));
  return run;
}

double CaseProbe::PercentAt(const RunInputs& run, int k, int j, DesignColumn column) const {
  // The run writes the Green-Ampt results in its call for the first intake column (m = 0).
  const std::optional<SegmentPlace> at =
      PlaceInRun(run, k, j, column.greenAmpt ? 0 : IntakeColumnIndex(column.intakeColumn));
  if (!at) return kNotAvailable;
  return column.greenAmpt ? GreenAmptVarMCPercentRunoff(ctx_, run, *at)
                          : IntakeFamilyPercentRunoff(ctx_, run, *at);
}

double CaseProbe::FieldAverage(const RunInputs& run, int k, DesignColumn column) const {
  PerSegment byLocation;
  byLocation.fill(kNotAvailable);
  // Only the middle locations of the five rings enter the average.
  for (int j = 0; j < kLocations; j += 2) byLocation[j] = PercentAt(run, k, j, column);
  return WeightedAveragePercentRunoff(inputs_.lengthFt, byLocation);
}

bool CaseProbe::GreenAmptProfileCanFill(const RunInputs& run, int k) const {
  for (int j = 0; j < kLocations; ++j) {
    // The run's Green-Ampt results come from the first intake column's call.
    const std::optional<SegmentPlace> at = PlaceInRun(run, k, j, 0);
    if (at && GreenAmptVarMCCanFillProfile(run, *at)) return true;
  }
  return false;
}

}  // namespace sorvane::design
