/*
 * Runs a case once and then answers what its runoff would be at another depth or wetted diameter
 * without a further full run. A caller derives the quantities of a changed case once and passes
 * them to the percent methods, which combine them with the context and segment storage kept from
 * that first run. A location with no place in the run yields an unavailable percent rather than an
 * error.
 */
#include "design/case_probe.h"

#include "design/exact_number_text.h"
#include "model/input_check.h"
#include "model/number_text.h"
#include "model/run_driver.h"
#include "model/segment_runoff.h"
#include "model/weighted_average.h"

namespace sorvane::design {

std::optional<CaseProbe> CaseProbe::Start(const AnalysisCase& input) {
  for (const InputFinding& finding : CheckInput(input))
    if (!finding.isWarning) return std::nullopt;
  CaseProbe probe;
  probe.input_ = input;
  probe.ctx_ = ModelContext::StartUp(nullptr);
  if (Calc_Results(probe.input_, probe.ctx_, probe.results_) != RunOutcome::kComputed)
    return std::nullopt;
  probe.systemLengthFt_ = LeadingNumber(input.systemLengthFt);
  return probe;
}

AnalysisCase CaseProbe::Changed(const CaseChange& change) const {
  // Works on a copy, so probes do not build on each other.
  AnalysisCase changed = input_;
  if (change.depthIn) changed.applicationDepthIn = ExactNumberText(*change.depthIn);
  if (change.wettedDiameterFt) changed.wettedDiameterFt = ExactNumberText(*change.wettedDiameterFt);
  return changed;
}

RunQuantities CaseProbe::QuantitiesOf(const CaseChange& change) const {
  return DeriveRunQuantities(Changed(change));
}

double CaseProbe::PercentAt(const RunQuantities& q, int k, int j, DesignColumn column) const {
  // The run writes the Green-Ampt results in its call for intake column 1.
  const std::optional<SegmentPlace> at =
      PlaceInRun(q, k, j, column.greenAmpt ? 1 : column.intakeColumn);
  if (!at) return kNotAvailable;
  // Storage comes from the first run whatever q is, so this holds only while neither varied input
  // affects it.
  return column.greenAmpt ? GreenAmptVarMCPercentRunoff(ctx_, *at, results_.segmentStorageMm)
                          : IntakeFamilyPercentRunoff(ctx_, *at, results_.segmentStorageMm);
}

double CaseProbe::FieldAverage(const RunQuantities& q, int k, DesignColumn column) const {
  PerSegment byLocation;
  byLocation.fill(kNotAvailable);
  // Only the middle locations of the five rings enter the average.
  for (int j = 1; j <= 9; j += 2) byLocation[j] = PercentAt(q, k, j, column);
  return WeightedAveragePercentRunoff(systemLengthFt_, byLocation);
}

}  // namespace sorvane::design
