#pragma once
// What the design tests hold the design aids to: full runs of the changed case, read the way
// the Results tab reads them.
#include <cmath>

#include "design/case_probe.h"
#include "design/deepest_depth.h"
#include "design/exact_number_text.h"
#include "model/model_context.h"
#include "model/number_text.h"
#include "model/run_driver.h"
#include "model/weighted_average.h"

namespace sorvane::design::test_support {

// The case with its depth and diameter fields holding the texts a design aid hands over.
inline AnalysisCase WithFields(AnalysisCase input, std::optional<double> depthIn,
                               std::optional<double> diameterFt) {
  if (depthIn) input.applicationDepthIn = ExactNumberText(*depthIn);
  if (diameterFt) input.wettedDiameterFt = ExactNumberText(*diameterFt);
  return input;
}

inline AnalysisResults FullRun(const AnalysisCase& input) {
  ModelContext ctx = ModelContext::StartUp();
  AnalysisResults results;
  ComputeRun(input, ctx, results);
  return results;
}

inline double ShownPercent(const AnalysisResults& r, int k, int j, DesignColumn column) {
  return column.greenAmpt ? r.vmPercentRunoff[k][j]
                          : r.percentRunoff[k][j][IntakeColumnIndex(column.intakeColumn)];
}

inline double FullRunFieldAverage(const AnalysisCase& input, const AnalysisResults& r, int k,
                                  DesignColumn column) {
  PerSegment byLocation;
  byLocation.fill(kNotAvailable);
  for (int j = 0; j < 10; ++j) byLocation[j] = ShownPercent(r, k, j, column);
  return WeightedAveragePercentRunoff(LeadingNumber(input.systemLengthFt), byLocation);
}

inline double FullRunFigure(const AnalysisCase& input, const DepthQuestion& question) {
  const AnalysisResults r = FullRun(input);
  return question.measure == RunoffMeasure::kEndOfLateral
             ? ShownPercent(r, question.k, kEndOfLateral, question.column)
             : FullRunFieldAverage(input, r, question.k, question.column);
}

// Equal, or both not available.
inline bool SameFigure(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace sorvane::design::test_support
