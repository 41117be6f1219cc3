#pragma once
// --design: the design aids of each computed project as a "design" member of its JSON line.
#include <memory>
#include <string>

#include "cli/batch_run.h"
#include "design/design_report.h"
#include "model/unit_system.h"

namespace sorvane::cli {

// The design aids of a computed file for the allowed percent runoff, following the selected
// family's intake column, on `threads` threads (the batch tool computes files side by side,
// each on one). Null when the case gives no design (the tool's input check and run have
// passed, so this does not happen for a file that computed).
std::shared_ptr<const design::DesignReport> BatchDesign(const ComputedFile& computed,
                                                        double allowedPercent, int threads = 1);

// The "design" object: allowedPercent; deepestDepthIn with endOfLateral and fieldAverage
// ([m][k]) and greenAmptEndOfLateral and greenAmptFieldAverage ([k]); map with depthIn,
// wettedDiameterFt and percent ([diameter index][depth index]); packages, each with name,
// wettedDiameterFt [small, large], fieldAverage and endOfLateral ([end][k]) and
// deepestDepthIn ([end]). A deepest depth reads 0 where every depth runs off and 10 where
// 10 in still meets the allowed percent; null stands where nothing was computed. In Metric
// the depths are in millimetres and the diameters in metres, their keys saying so
// (deepestDepthMm, depthMm, wettedDiameterM); the percents are the same. Last,
// lowestTimerPercent with the four keys of deepestDepthIn, each setting the whole percent
// (rounded up) to run at or faster, null where no setting keeps the runoff within the allowed
// percent or nothing was computed, and fullTimerDepthIn (Mm), the depth of one revolution at
// 100 % for each capacity: both null without the hours per revolution at 100 % timer.
std::string DesignJsonObject(const design::DesignReport& report,
                             UnitSystem units = UnitSystem::kUsCustomary);

// Adds "design" as the last member of a JSON object line (null without a report).
void AppendDesignMember(std::string& objectLine, const design::DesignReport* report,
                        UnitSystem units = UnitSystem::kUsCustomary);

}  // namespace sorvane::cli
