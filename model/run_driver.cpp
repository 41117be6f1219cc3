#include "model/run_driver.h"

#include "model/end_gun.h"
#include "model/segment_runoff.h"

namespace sorvane {

RunOutcome ComputeRun(const RunInputs& run, const ModelContext& ctx, AnalysisResults& results) {
  // A position outside the list names no family either.
  if (!IsListedFamily(run.familyPosition)) {
    results.segmentStorageMm = run.storageMm;
    ctx.Notify(kSelectFamilyMessage);
    return RunOutcome::kNoIntakeFamily;
  }

  // Every entry this run does not compute must read as not available, never as a value of
  // the last run.
  results.Clear();
  results.segmentStorageMm = run.storageMm;
  for (int k = 0; k < kCapacities; ++k) {
    if (!IsFlowingCapacity(run, k)) continue;
    const double T = run.T[k];
    results.hoursPerRevolution[k] = IsAvailable(T) && T > 0 ? T : kNotAvailable;
    for (int j = 0; j < kLocations; ++j) {
      for (int m = 0; m < kIntakeColumns; ++m)
        SegmentRunoff(ctx, run, *PlaceInRun(run, k, j, m), results);
    }
  }
  // The ring beyond the lateral, when there is one, after the ten locations it leaves as they are.
  results.endGun = EndGunRunoff(ctx, run);
  return RunOutcome::kComputed;
}

RunOutcome ComputeRun(const AnalysisCase& input, const ModelContext& ctx,
                      AnalysisResults& results) {
  return ComputeRun(ReadRunInputs(input), ctx, results);
}

std::optional<SegmentPlace> PlaceInRun(const RunInputs& run, int k, int j, int m) {
  // A column at or below 0 gpm has no flow to spread: nothing of it has a meaning.
  if (!IsFlowingCapacity(run, k)) return std::nullopt;
  return SegmentPlace{
      k, j, m, IntakeColumnFamily(run.F0, m), run.r[j], run.Q[k], run.segmentR[j], run.L, run.T[k]};
}

}  // namespace sorvane
