#pragma once
// The deepest application per revolution without runoff: for an allowed percent runoff P, the
// largest depth up to which a figure of the run stays at or below P.
//
// The first crossing counts: of the steps of 0.05 in from 0.01 in to 10 in, the first whose end
// exceeds P is bisected down to 0.001 in, and the answer is the deepest point found that still
// meets P. Runoff grows with the depth, so that step is found with strides that double from the
// shallowest step and a bisection of the steps they passed: at most about two dozen runs per
// figure at any P. The Green-Ampt runoff grows only until a pass can use up the varying
// deficit; from there on its steps are scanned one by one. A figure that is not available at a
// depth counts as not meeting P there: nothing is promised where the model cannot say.
#include <array>
#include <optional>
#include <stop_token>
#include <vector>

#include "design/case_probe.h"

namespace sorvane::design {

inline constexpr double kShallowestDepthIn = 0.01;
inline constexpr double kDeepestDepthIn = 10;
inline constexpr double kDepthScanStepIn = 0.05;
inline constexpr double kDepthResolutionIn = 0.001;
inline constexpr double kMaxAllowedPercent = 50;

enum class DepthOutcome {
  kNotAvailable,         // the figure is not computed at the shallowest depth
  kRunsOffAtEveryDepth,  // the shallowest depth already exceeds P
  kFound,                // depthIn is the deepest depth that meets P
  kDeeperThanRange,      // the deepest depth still meets P
};

struct DeepestDepth {
  DepthOutcome outcome = DepthOutcome::kNotAvailable;
  // kFound: the depth; 0 for kRunsOffAtEveryDepth, 10 for kDeeperThanRange, kNotAvailable
  // otherwise: the figure the batch tool writes.
  double depthIn = kNotAvailable;

  bool operator==(const DeepestDepth&) const = default;
};

enum class RunoffMeasure { kEndOfLateral, kFieldAverage };

// One figure to keep within P: capacity k, a column, at the end of the lateral or as the field
// average.
struct DepthQuestion {
  int k = kTypedCapacity;
  DesignColumn column;
  RunoffMeasure measure = RunoffMeasure::kFieldAverage;
};

// The allowed percent as the aids use it: 0 to 50; anything else (not a number too) is kept
// within those bounds.
double ClampedAllowedPercent(double percent);

// Whether a percent runoff meets the allowed percent.
inline bool MeetsAllowed(double percent, double allowedPercent) {
  return IsAvailable(percent) && percent <= allowedPercent;
}

// Answers each question for the case with the given wetted diameter (none: as typed); one scan
// serves them all. None when `stop` was requested before the answers were complete.
std::optional<std::vector<DeepestDepth>> SearchDeepestDepths(
    const CaseProbe& probe, const std::vector<DepthQuestion>& questions, double allowedPercent,
    std::optional<double> wettedDiameterFt = std::nullopt, std::stop_token stop = {});

// Every deepest depth the Design tab shows, [m][k] and, for the Green-Ampt results, [k].
struct DeepestDepthTable {
  double allowedPercent = 0;
  std::array<std::array<DeepestDepth, 3>, 3> endOfLateral{}, fieldAverage{};
  std::array<DeepestDepth, 3> greenAmptEndOfLateral{}, greenAmptFieldAverage{};
};

std::optional<DeepestDepthTable> ComputeDeepestDepthTable(const CaseProbe& probe,
                                                          double allowedPercent,
                                                          std::stop_token stop = {});

}  // namespace sorvane::design
