#pragma once
// A dealer's sprinkler chart read as CSV, and the wetted diameter by segment it gives.
//
// The chart is a header row, then one row per outlet, fields separated by commas (a field may
// be quoted, "" standing for a quote inside it). The header names two columns, in any order,
// compared without regard to case or blanks around the words:
//   the distance from the pivot: "Distance", "Distance from Pivot", "Distance from the Pivot",
//     "Radius" or "Position";
//   the wetted diameter: "Wetted Diameter", "Diameter" or "Throw Diameter";
// each followed by its unit in brackets, "(ft)", "(feet)", "(m)", "(metre)", "(metres)",
// "(meter)" or "(meters)": "Distance (ft)", "Wetted Diameter (m)". Further columns (outlet,
// nozzle, pressure ...) are ignored, and so are blank lines. Every row needs a distance of 0 or
// more and a diameter above 0, each one number with a point for decimals.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/analysis_case.h"

namespace sorvane {

struct SprinklerOutlet {
  double distanceFt = 0;
  double wettedDiameterFt = 0;
  // The diameter as the chart writes it and in the chart's unit, for the case's texts.
  std::string diameterText;
};

struct SprinklerChartRead {
  std::vector<SprinklerOutlet> outlets;  // in the chart's order; empty on failure
  bool metric = false;                   // the diameters are in metres
  std::string error;                     // "Line 3: ...", empty when the chart was read
};

SprinklerChartRead ParseSprinklerChart(std::string_view text);
// The file's chart; a file that cannot be read says why, as a chart error does.
SprinklerChartRead ReadSprinklerChart(const std::string& path);

// Each segment's diameter from a chart for a lateral of `systemLengthFt`: location j (0 to 9),
// at (j + 1) / 10 of the length, takes the wetted diameter of the outlet nearest to it. Outlets
// beyond the lateral's wetted length (an end gun) wet no location and are left out. Of two
// outlets equally near, the smaller diameter counts: it gives the higher peak rate, so a tie
// never hides runoff. A location beyond the last outlet takes the last outlet's diameter, as
// the nearest, but only within one segment of it: a chart that ends further short of the
// lateral's end is not this lateral's chart (or the length is mistyped) and is refused.
struct SegmentDiametersFromChart {
  // The case's texts (feet): the chart's own text for a chart in feet, the shortest text in
  // feet that shows the chart's metres again for one in metres.
  std::array<std::string, kSegmentCount> caseTexts;
  std::string error;  // empty when the chart gave every segment a diameter
};
SegmentDiametersFromChart AssignChartToSegments(const SprinklerChartRead& chart,
                                                double systemLengthFt);

}  // namespace sorvane
