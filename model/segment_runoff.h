#pragma once
// Everything the model knows about one location at one capacity for one intake column: the
// application pattern, the intake-family ponding and runoff-end times and the percent runoff;
// the call for the first intake column (m = 0) also runs both Green-Ampt forms of the location.
#include "model/analysis_results.h"
#include "model/model_context.h"
#include "model/run_inputs.h"

namespace sorvane {

struct SegmentPlace {
  int k = 0, j = 0, m = 0;  // capacity, location, intake column
  int f = 0;                // family number of the column; 0 when it has none
  double r = 0;             // distance from the pivot, m
  double Q = 0;             // capacity, L/s
  double R = 0;             // wetted radius at this location, m
  double L = 0;             // system length, m
  double T = 0;             // hours per revolution
};

// Writes peakRate, timeToPeak, timeToPonding, runoffEndTime and percentRunoff at (k, j, m),
// and for m = 0 the Green-Ampt entries at (k, j). An entry with no meaning for this place (no
// family, a pattern that is not an ellipse, a search that could not settle) is kNotAvailable.
// The soil, the custom pair and the segment storage are the run's.
void SegmentRunoff(const ModelContext& ctx, const RunInputs& run, const SegmentPlace& at,
                   AnalysisResults& results);

// What the intake-family search makes of one pass of the pattern (ip, tp) over a point whose
// surface holds `storageMm`, for intake column m with family number f: the entries
// SegmentRunoff writes at a location, each kNotAvailable where it has no meaning. The end gun's
// ring is computed by it too, so every place of the field goes through the same search.
struct PassRunoff {
  double timeToPonding = kNotAvailable;  // h, 0 when no runoff
  double runoffEndTime = kNotAvailable;  // h, 0 when no runoff
  double percentRunoff = kNotAvailable;  // %
};
PassRunoff IntakeFamilyPassRunoff(const ModelContext& ctx, const RunInputs& run, int m, int f,
                                  double ip, double tp, double storageMm);

// The one figure of a SegmentRunoff call that a sweep over a location's inputs needs, without
// the rest of the call: the percentRunoff it writes at (k, j, m), and the vmPercentRunoff its
// call for column 0 writes at (k, j). Same numbers, to the last digit.
double IntakeFamilyPercentRunoff(const ModelContext& ctx, const RunInputs& run,
                                 const SegmentPlace& at);
double GreenAmptVarMCPercentRunoff(const ModelContext& ctx, const RunInputs& run,
                                   const SegmentPlace& at);
// Whether the pass at the place can use up the run's varying deficit (PassCanFillProfile).
bool GreenAmptVarMCCanFillProfile(const RunInputs& run, const SegmentPlace& at);

}  // namespace sorvane
