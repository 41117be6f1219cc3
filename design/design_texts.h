#pragma once
// The texts of the design aids, formed once for the Design tab, its report and the tests.
#include <string>
#include <string_view>
#include <vector>

#include "design/deepest_depth.h"
#include "design/design_column.h"
#include "design/lowest_timer.h"
#include "model/analysis_case.h"
#include "model/run_inputs.h"
#include "model/unit_system.h"

namespace sorvane::design {

inline constexpr std::string_view kRunsOffAtEveryDepthText = "runs off at every depth";
inline constexpr std::string_view kDeeperThanRangeText = "more than 10 in";

// A deepest depth in inches to the thousandth (the search's resolution) or in millimetres to
// the hundredth, or what stands instead of one: "-" when the figure is not computed.
std::string DeepestDepthText(const DeepestDepth& depth,
                             UnitSystem units = UnitSystem::kUsCustomary);
// What stands for a depth beyond the search: "more than 10 in", "more than 254 mm".
std::string DeeperThanRangeText(UnitSystem units);

// A lowest timer setting as the Design tab and its report say it: "run at 62 % or faster", or,
// where even 100 % applies more than the deepest depth, "at full speed the pivot applies 0.55 in:
// choose wider sprinklers" (the depth at 100 %, in to the hundredth or mm to the tenth); "-"
// where the deepest depth was not computed.
std::string LowestTimerText(const TimerSetting& setting, double fullTimerDepthIn,
                            const DeepestDepth& depth, UnitSystem units = UnitSystem::kUsCustomary);

// A depth (in) or a wetted diameter (ft) the aids tried, as they show it: the general number
// form in US customary units, metric to the hundredth (as a metric field shows it).
std::string DepthText(double depthIn, UnitSystem units);
std::string DiameterText(double diameterFt, UnitSystem units);

// A map point as "Use this design" hands it to the input fields: rounded to the step those
// fields show, the depth to 0.01 in or 0.1 mm and the wetted diameter to 1 ft or 0.1 m (a
// grid point such as 15.43 mm or 37.77 m is no figure a designer orders). The case texts are in
// US customary units, as every case text; the shown texts in `units`.
struct PickedDesign {
  std::string depthCaseText;     // inches
  std::string diameterCaseText;  // feet
  std::string depthShown;
  std::string diameterShown;
};
PickedDesign PickDesign(double depthIn, double diameterFt, UnitSystem units);

// Capacity k (0 to 2) of the case as the Results tab's headings give it: gpm in the general
// number form, or litres per second to the hundredth.
std::string CapacityText(const RunInputs& run, int k, UnitSystem units);

// The family of intake column m (0 to 2) for the case's selected family: "1.0 Intake Family",
// "Customized Values" for the user's pair, "-" for a column without a family.
std::string IntakeColumnLabel(const AnalysisCase& input, int m);
// Why intake column m (0 to 2) has no deepest depths, for the rows that would otherwise show
// only "-": "No family (custom K, N)" beside the user's pair ("Customized Values" has one
// column), "No family" beyond the ends of the list; empty when the column has a family.
std::string NoFamilyRowLabel(const AnalysisCase& input, int m);
inline constexpr std::string_view kNoFamilyCellText = "no family";

// What a map or comparison follows: the column's label or "Green and Ampt Infiltration".
std::string ColumnLabel(const AnalysisCase& input, DesignColumn column);

// With wetted diameters by segment, what the aids are computed for, as two sentences: the
// deepest depths take each location's diameter, the map and the package comparison one
// diameter along the whole lateral (their diameter is what they vary). None without.
std::vector<std::string> SegmentDiameterNote(const AnalysisCase& input, const RunInputs& run,
                                             UnitSystem units);

// A percent runoff with one decimal, as the Results tab writes it; "-" when not computed.
std::string PercentText(double percent);

}  // namespace sorvane::design
