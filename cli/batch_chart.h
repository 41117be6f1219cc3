#pragma once
// --chart CELLS: the chart of results cells as the Results tab draws it, one JSON line per cell,
// from the same chart table the tab and the plot report are drawn from.
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_options.h"
#include "cli/batch_run.h"
#include "model/unit_system.h"

namespace sorvane::cli {

// One object per cell, each on its own line ending in a line feed: "file", "capacity",
// "location", "column" (as named), "display" ("intake" or "greenAmpt"), "charted", and for a
// charted cell "intake" and "application" ([t, rate] points), "runoffStart" (two points or
// null), "hatch" (two-point lines), "xMax", "yMax", "caption" and the Location frame's texts
// "peakRate", "timeToPonding", "timeToPeak". Times in hours, rates in in/hr (mm/h in Metric).
// docs/batch-chart.schema.json describes every key.
std::string BatchChartLines(std::string_view file, const ComputedFile& computed,
                            const std::vector<ChartCell>& cells, bool greenAmpt,
                            UnitSystem units = UnitSystem::kUsCustomary);

}  // namespace sorvane::cli
