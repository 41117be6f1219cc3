#pragma once
// The texts of the design aids, formed once for the Design tab, its report and the tests.
#include <string>
#include <string_view>

#include "design/deepest_depth.h"
#include "design/design_column.h"
#include "model/analysis_case.h"

namespace sorvane::design {

inline constexpr std::string_view kRunsOffAtEveryDepthText = "runs off at every depth";
inline constexpr std::string_view kDeeperThanRangeText = "more than 10 in";

// A deepest depth in inches to the thousandth, or what stands instead of one: "-" when the
// figure is not computed.
std::string DeepestDepthText(const DeepestDepth& depth);

// The family of intake column m (1 to 3) for the case's selected family: "1.0 Intake Family",
// "Customized Values" for the user's pair, "-" for a column without a family.
std::string IntakeColumnLabel(const AnalysisCase& input, int m);
// What a map or comparison follows: the column's label or "Green and Ampt Infiltration".
std::string ColumnLabel(const AnalysisCase& input, DesignColumn column);

// A percent runoff with one decimal, as the Results tab writes it; "-" when not computed.
std::string PercentText(double percent);

}  // namespace sorvane::design
