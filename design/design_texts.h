#pragma once
// The texts of the design aids, formed once for the Design tab, its report and the tests.
#include <string>
#include <string_view>

#include "design/deepest_depth.h"

namespace sorvane::design {

inline constexpr std::string_view kRunsOffAtEveryDepthText = "runs off at every depth";
inline constexpr std::string_view kDeeperThanRangeText = "more than 10 in";

// A deepest depth in inches to the thousandth, or what stands instead of one: "-" when the
// figure is not computed.
std::string DeepestDepthText(const DeepestDepth& depth);

// A percent runoff with one decimal, as the Results tab writes it; "-" when not computed.
std::string PercentText(double percent);

}  // namespace sorvane::design
