#include "model/run_driver.h"

#include "model/number_text.h"
#include "model/run_quantities.h"
#include "model/segment_runoff.h"
#include "model/storage.h"

namespace sorvane {
namespace {

constexpr const char* kNoFamilyMessage = "Please select an Intake Family";

bool IsListedFamily(int16_t index) { return index >= 0 && index <= kCustomIntakeFamily; }

}  // namespace

RunOutcome Calc_Results(const AnalysisCase& input, ModelContext& ctx, AnalysisResults& results) {
  const RunQuantities q = DeriveRunQuantities(input);
  ctx.Ks = LeadingNumber(input.ks);
  ctx.Hw = LeadingNumber(input.suctionHead);
  ctx.dT = LeadingNumber(input.thetaS) - LeadingNumber(input.thetaI);
  ctx.Omega = LeadingNumber(input.omega);
  const PerSegment storage = SegmentStorageMm(input);

  // A position outside the list names no family either.
  if (!IsListedFamily(input.intakeFamilyIndex)) {
    results.segmentStorageMm = storage;
    ctx.Notify(kNoFamilyMessage);
    return RunOutcome::kNoIntakeFamily;
  }
  const bool custom = input.intakeFamilyIndex == kCustomIntakeFamily;
  ctx.customK = custom ? LeadingNumber(input.userK) : 0;
  ctx.customN = custom ? LeadingNumber(input.userN) : 0;

  // Every entry this run does not compute must read as not available, never as a value of
  // the last run.
  results.Clear();
  results.segmentStorageMm = storage;
  for (int k = 1; k <= 3; ++k) {
    if (!IsFlowingCapacity(q, k)) continue;
    const double T = q.T[k];
    results.hoursPerRevolution[k] = IsAvailable(T) && T > 0 ? T : kNotAvailable;
    for (int j = 1; j <= 10; ++j) {
      for (int m = 1; m <= 3; ++m) SegmentRunoff(ctx, *PlaceInRun(q, k, j, m), storage, results);
    }
  }
  return RunOutcome::kComputed;
}

std::optional<SegmentPlace> PlaceInRun(const RunQuantities& q, int k, int j, int m) {
  // A column at or below 0 gpm has no flow to spread: nothing of it has a meaning.
  if (!IsFlowingCapacity(q, k)) return std::nullopt;
  return SegmentPlace{k, j, m, IntakeColumnFamily(q.F0, m), q.r[j], q.Q[k], q.R, q.L, q.T[k]};
}

}  // namespace sorvane
