#pragma once
// A case as the design aids vary it. It is run once as typed, then probed at other application
// depths and wetted diameters location by location with the routines the run itself calls, so every
// figure is the one a full run of the changed case gives. All inputs but the one varied stay as
// typed.
#include <optional>

#include "design/design_column.h"
#include "model/analysis_case.h"
#include "model/analysis_results.h"
#include "model/model_context.h"
#include "model/run_inputs.h"

namespace sorvane::design {

// The capacity column the map and the package depths follow: the typed capacity.
inline constexpr int kTypedCapacity = 1;
inline constexpr int kEndOfLateral = kLocations - 1;

// What a probe changes in the case; an empty member keeps the typed text.
struct CaseChange {
  std::optional<double> depthIn;
  std::optional<double> wettedDiameterFt;
};

class CaseProbe {
 public:
  // None when the input check of the Results tab stops the case (its warnings count as
  // accepted) or the run computes nothing. The model's messages are dropped: the Results tab's
  // own run has shown them, and a sweep would repeat them hundreds of times.
  static std::optional<CaseProbe> Start(const AnalysisCase& input);

  const AnalysisCase& input() const { return input_; }
  // The numbers of the case as typed.
  const RunInputs& inputs() const { return inputs_; }
  // The run of the case as typed.
  const AnalysisResults& results() const { return results_; }

  // The case with the change applied, as its fields would hold it. A wetted diameter is the
  // whole lateral's: it switches wetted diameters by segment off.
  AnalysisCase Changed(const CaseChange& change) const;
  // The numbers of the changed case, as ReadRunInputs(Changed(change)) reads them, from the
  // numbers of the case as typed: a probe costs the same whatever length its texts have.
  RunInputs InputsOf(const CaseChange& change) const;

  // Percent runoff of `column` at capacity k and location j in a run of the numbers `run`:
  // the percentRunoff[k][j][m] or vmPercentRunoff[k][j] that ComputeRun would write.
  double PercentAt(const RunInputs& run, int k, int j, DesignColumn column) const;
  double EndOfLateral(const RunInputs& run, int k, DesignColumn column) const {
    return PercentAt(run, k, kEndOfLateral, column);
  }
  // The weighted average percent runoff the Results tab shows under capacity k.
  double FieldAverage(const RunInputs& run, int k, DesignColumn column) const;
  // Whether a pass at capacity k can use up the soil's varying deficit at some location: the
  // Green-Ampt results then follow the filling of the profile.
  bool GreenAmptProfileCanFill(const RunInputs& run, int k) const;

 private:
  CaseProbe() = default;
  AnalysisCase input_;
  ModelContext ctx_;
  RunInputs inputs_;
  AnalysisResults results_;
};

}  // namespace sorvane::design
