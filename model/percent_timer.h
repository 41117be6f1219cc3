#pragma once
// The percent timer: the share of its full speed at which the pivot runs. At 100 % it goes
// round in the hours the user gives (RunInputs::fullTimerHours) and applies the least it can;
// at p % it takes 100 / p times as long and applies 100 / p times as much, so a slower timer
// applies more. A setting above 100 % cannot be run: the pivot cannot go faster than its full
// speed, so a depth below the one it applies at 100 % is out of its reach.
#include <optional>

#include "model/run_inputs.h"

namespace sorvane {

// The depth (mm) one revolution at 100 % applies with capacity k (0 to 2): capacity times hours
// over area, Q * T100 / (area * 2.7777) in L/s, h and ha, the factor the hours per revolution
// are computed with. kNotAvailable without the hours at 100 % or for a capacity that does not
// flow.
double FullTimerDepthMm(const RunInputs& run, int k);

// The timer setting (%) at which one revolution applies `depthMm` where 100 % applies
// `fullTimerDepthMm`: 100 * fullTimerDepthMm / depthMm, exact, not rounded, and also where it
// is above 100 % (CanRunTimerPercent says whether it can be set). kNotAvailable when either is
// not a positive number.
double TimerPercentForDepth(double fullTimerDepthMm, double depthMm);

// 100 % but for the last bits of a division counts as 100 %.
inline bool CanRunTimerPercent(double percent) {
  return IsAvailable(percent) && percent <= 100 * (1 + 1e-12);
}

// The setting that applies the typed depth with capacity k, as TimerPercentForDepth gives it
// (the Results tab says "above 100" where it cannot be run).
double TypedDepthTimerPercent(const RunInputs& run, int k);

// The lowest setting, in whole percent, at which a revolution with capacity k applies no more
// than `deepestDepthMm`: the exact setting rounded up, since every slower setting applies more
// than that depth and a faster one less. Runoff grows with the depth, so this setting "or
// faster" keeps the runoff within what that depth allows; rounding down would apply a little
// more. None where even 100 % applies more (or the figures are not available).
std::optional<int> LowestTimerPercent(const RunInputs& run, int k, double deepestDepthMm);

}  // namespace sorvane
