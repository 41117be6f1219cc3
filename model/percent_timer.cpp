/*
 * Relates the depth of one revolution to the percent timer setting. Flow, hours and area give the
 * depth at full speed, and a setting is the ratio of that depth to the wanted one. A missing
 * figure passes along as kNotAvailable until LowestTimerPercent turns it into an empty result.
 */
#include "model/percent_timer.h"

#include <algorithm>
#include <cmath>

#include "model/units.h"

namespace sorvane {

double FullTimerDepthMm(const RunInputs& run, int k) {
  const double hours = run.fullTimerHours;
  if (!IsAvailable(hours) || !(hours > 0) || !IsFlowingCapacity(run, k) || !(run.area > 0))
    return kNotAvailable;
  return run.Q[k] * hours / (run.area * kHoursPerMmHectarePerLps);
}

double TimerPercentForDepth(double fullTimerDepthMm, double depthMm) {
  if (!IsAvailable(fullTimerDepthMm) || !(fullTimerDepthMm > 0)) return kNotAvailable;
  if (!IsAvailable(depthMm) || !(depthMm > 0)) return kNotAvailable;
  return 100 * fullTimerDepthMm / depthMm;
}

double TypedDepthTimerPercent(const RunInputs& run, int k) {
  return TimerPercentForDepth(FullTimerDepthMm(run, k), run.D);
}

std::optional<int> LowestTimerPercent(const RunInputs& run, int k, double deepestDepthMm) {
  const double exact = TimerPercentForDepth(FullTimerDepthMm(run, k), deepestDepthMm);
  if (!CanRunTimerPercent(exact)) return std::nullopt;
  // A setting that is a whole percent but for the last bits of the division stays that percent.
  const double whole = std::ceil(exact * (1 - 1e-12));
  // 40.2 gives 41, while 40.00000000000001 is scaled just below 40 and stays 40.
  return static_cast<int>(std::max(whole, 1.0));
}

}  // namespace sorvane
