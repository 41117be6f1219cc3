#pragma once
// One run of the runoff model: the case in, every entry of the results out.
#include <optional>

#include "model/analysis_case.h"
#include "model/analysis_results.h"
#include "model/model_context.h"
#include "model/run_quantities.h"
#include "model/segment_runoff.h"

namespace sorvane {

enum class RunOutcome {
  kComputed,        // every entry of `results` belongs to this case
  kNoIntakeFamily,  // no family selected: only segmentStorageMm was replaced
};

// Sets the Green-Ampt parameters and custom pair of `ctx` from the case, replaces the segment
// storage and, when a family is selected, every other entry of `results`. Entries that cannot
// be computed for this case hold kNotAvailable. Shows nothing itself: with no family selected
// it reports "Please select an Intake Family" through ctx and returns kNoIntakeFamily.
// Allocates nothing and keeps no state of its own.
RunOutcome Calc_Results(const AnalysisCase& input, ModelContext& ctx, AnalysisResults& results);

// What Calc_Results hands SegmentRunoff for capacity k, location j and intake column m of a run
// with quantities q; none when the run computes nothing of capacity k (it has no flow).
std::optional<SegmentPlace> PlaceInRun(const RunQuantities& q, int k, int j, int m);

}  // namespace sorvane
