#pragma once
// The deepest depths as the operator sets them: with the hours per revolution at 100 % timer,
// each deepest application without more runoff than allowed becomes the lowest percent timer
// setting that applies no more than it (see model/percent_timer.h for the arithmetic and why it
// is rounded up).
#include <array>
#include <optional>

#include "design/deepest_depth.h"
#include "model/run_inputs.h"

namespace sorvane::design {

// One setting: the whole percent to run at or faster; none where no setting keeps the runoff
// within what is allowed (even 100 % applies more than the deepest depth, or every depth runs
// off), or where the deepest depth was not computed.
using TimerSetting = std::optional<int>;

// [m][k] and, for the Green-Ampt results, [k], as DeepestDepthTable.
struct LowestTimerTable {
  // The depth one revolution applies at 100 % with capacity k, in; kNotAvailable where the
  // capacity does not flow.
  PerCapacity fullTimerDepthIn{};
  std::array<std::array<TimerSetting, 3>, 3> endOfLateral{}, fieldAverage{};
  std::array<TimerSetting, 3> greenAmptEndOfLateral{}, greenAmptFieldAverage{};
};

// The lowest setting of one deepest depth with capacity k. A depth beyond the search
// ("more than 10 in") gives the setting of 10 in, which keeps the promise though a slower one
// may too.
TimerSetting LowestTimerOf(const RunInputs& run, int k, const DeepestDepth& depth);

// None without the hours per revolution at 100 % timer.
std::optional<LowestTimerTable> ComputeLowestTimerTable(const RunInputs& run,
                                                        const DeepestDepthTable& depths);

}  // namespace sorvane::design
