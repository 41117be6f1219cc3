#pragma once
// One run of the runoff model: the case's numbers in, every entry of the results out.
#include <optional>

#include "model/analysis_case.h"
#include "model/analysis_results.h"
#include "model/model_context.h"
#include "model/run_inputs.h"
#include "model/segment_runoff.h"

namespace sorvane {

enum class RunOutcome {
  kComputed,        // every entry of `results` belongs to this case
  kNoIntakeFamily,  // no family selected: only segmentStorageMm was replaced
};

// Replaces the segment storage and, when a family is selected, every other entry of
// `results`. Entries that cannot be computed for this case hold kNotAvailable. Shows nothing
// itself: with no family selected it reports "Please select an Intake Family" through ctx and
// returns kNoIntakeFamily. Allocates nothing and keeps no state of its own.
RunOutcome ComputeRun(const RunInputs& run, const ModelContext& ctx, AnalysisResults& results);
// The same for the numbers of a case as ReadRunInputs reads them.
RunOutcome ComputeRun(const AnalysisCase& input, const ModelContext& ctx, AnalysisResults& results);

// A case and what one run made of it: the texts as typed, the numbers read from them once,
// and the results. The window shows one, the batch tool writes one.
struct CaseRun {
  AnalysisCase input;
  RunInputs inputs;
  AnalysisResults results;
};

// What ComputeRun hands SegmentRunoff for capacity k, location j and intake column m of a run;
// none when the run computes nothing of capacity k (it has no flow).
std::optional<SegmentPlace> PlaceInRun(const RunInputs& run, int k, int j, int m);

}  // namespace sorvane
