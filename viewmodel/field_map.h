#pragma once
// The field map of the Results tab and the results report: the field seen from above, one
// ring per segment of the lateral, coloured by the percent runoff of its location, so that a
// designer sees at a glance where on the field the water runs off. This is its geometry and
// its colours in plain numbers; drawing/field_map_drawing paints it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/run_driver.h"
#include "model/unit_system.h"
#include "viewmodel/results_view.h"

namespace sorvane {

struct MapColour {
  uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const MapColour&, const MapColour&) = default;
};

// One step of the colour scale: the percents as the table shows them (one decimal) up to
// `upToPercent`, above the step before.
struct RunoffClass {
  double upToPercent;
  MapColour colour;
  std::string_view label;
};

// No runoff is a light neutral grey, so that it never reads as a little runoff; the runoff
// steps run from yellow through orange to dark red (ColorBrewer's YlOrRd, without its palest
// yellow, which lies too near the grey), light to dark, which every kind of colour vision
// orders the same way. The steps are fixed, not fitted to the run, so two maps compare.
inline constexpr std::array<RunoffClass, 7> kRunoffClasses{{
    {0, {236, 236, 236}, "0"},
    {2, {254, 217, 118}, "0 - 2"},
    {5, {254, 178, 76}, "2 - 5"},
    {10, {253, 141, 60}, "5 - 10"},
    {20, {252, 78, 42}, "10 - 20"},
    {40, {227, 26, 28}, "20 - 40"},
    {100, {177, 0, 38}, "over 40"},
}};
inline constexpr std::string_view kNotComputedLabel = "not computed";
inline constexpr std::string_view kLegendTitle = "Runoff (%)";

// The step of kRunoffClasses a percent runoff falls in, read as the table rounds it; -1 when
// it was not computed.
int RunoffClassOf(double percent);

// One ring of the map: the segment of one location, or a ring beyond the lateral.
struct FieldMapRing {
  double innerM = 0;  // from the pivot
  double outerM = 0;
  // The share of the full circle the ring covers (0 to 1), drawn clockwise from north.
  double share = 1;
  double percent = kNotAvailable;  // as the results table shows it
  int runoffClass = -1;            // RunoffClassOf(percent)
  int row = 0;                     // the results-table row it stands for
  std::string toolTip;             // distance, wetted diameter, storage and percent, with units
};

// The ring beyond the lateral's ten, the end gun's: from the lateral's length L out to L plus
// the radius the gun adds, over the share of the circle it runs on, with its percent runoff.
// It stands for the results-table row kEndGunRow, whose texts its tooltip shows.
struct OuterRing {
  double innerM = 0;
  double outerM = 0;
  double share = 1;
  double percent = kNotAvailable;
};

// The end gun's ring of a run at capacity k for the view's intake column and display model;
// none without end-gun results.
std::optional<OuterRing> EndGunRing(const CaseRun& run, const ResultsView& view, int k);

// The distance scale: a round length in the units shown and its label ("500 ft", "200 m").
struct ScaleBar {
  double lengthM = 0;
  std::string label;
};

struct LegendEntry {
  int runoffClass;  // -1: not computed
  std::string label;
};

struct FieldMap {
  std::vector<FieldMapRing> rings;  // from the pivot out: the ten segments, then an outer ring
  double outerM = 0;                // the radius the map must show
  std::string title;                // the capacity and the intake column or Green-Ampt
  std::vector<LegendEntry> legend;  // every step, and "not computed" when a ring is
  ScaleBar scale;
};

// Whether the map has a field to draw: a length that gives rings of some width.
bool HasField(const FieldMap& map);

// The map of capacity k (0 to 2) of the view's intake column and display model. Ring j spans
// segment j of the lateral, from 0.1 j L to 0.1 (j + 1) L, the ring whose storage location j
// (at its outer edge) is computed with; its tooltip shows the view's texts of row j (the
// diameter that location was computed with). With end-gun results the end gun's ring follows.
FieldMap BuildFieldMap(const CaseRun& run, const ResultsView& view, int k,
                       UnitSystem units = UnitSystem::kUsCustomary);

// The longest round length (1, 2 or 5 times a power of ten, in the units shown) not above
// six tenths of `radiusM`; none (0) for a radius that is not a positive finite number.
ScaleBar ScaleBarFor(double radiusM, UnitSystem units);

// The results-table row of the ring under the point `eastM` east and `northM` north of the
// pivot; none off the field or beside an outer ring's share. On a boundary the inner ring wins.
std::optional<int> RowAt(const FieldMap& map, double eastM, double northM);

}  // namespace sorvane
