/*
 * Converts each deepest depth into a percent timer setting, capacity by capacity, for the intake
 * columns and the Green-Ampt results alike. Depths are in inches here, while the timer arithmetic
 * works in millimetres.
 */
#include "design/lowest_timer.h"

#include "model/percent_timer.h"
#include "model/units.h"

namespace sorvane::design {

TimerSetting LowestTimerOf(const RunInputs& run, int k, const DeepestDepth& depth) {
  if (depth.outcome != DepthOutcome::kFound && depth.outcome != DepthOutcome::kDeeperThanRange)
    return std::nullopt;
  // Beyond the search's range, depthIn has to hold the search's limit: 10 in goes in as 254 mm.
  return LowestTimerPercent(run, k, depth.depthIn * kMillimetresPerInch);
}

std::optional<LowestTimerTable> ComputeLowestTimerTable(const RunInputs& run,
                                                        const DeepestDepthTable& depths) {
  if (!IsAvailable(run.fullTimerHours)) return std::nullopt;
  LowestTimerTable t;
  for (int k = 0; k < kCapacities; ++k) {
    // Back to inches, the unit of the table's depths.
    t.fullTimerDepthIn[k] = FullTimerDepthMm(run, k) / kMillimetresPerInch;
    for (int m = 0; m < kIntakeColumns; ++m) {
      t.endOfLateral[m][k] = LowestTimerOf(run, k, depths.endOfLateral[m][k]);
      t.fieldAverage[m][k] = LowestTimerOf(run, k, depths.fieldAverage[m][k]);
    }
    t.greenAmptEndOfLateral[k] = LowestTimerOf(run, k, depths.greenAmptEndOfLateral[k]);
    t.greenAmptFieldAverage[k] = LowestTimerOf(run, k, depths.greenAmptFieldAverage[k]);
  }
  return t;
}

}  // namespace sorvane::design
