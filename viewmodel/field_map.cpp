/*
 * Turns one capacity of a computed run into plain ring data, and finds the results row that lies
 * under a point of the map. BuildFieldMap limits the capacity index, makes one ring per segment
 * from the run's radii and the view's formatted cells, and appends the end gun's ring when there
 * is one. The outer radius, legend and scale bar are then derived from the finished rings. Radii
 * stay in metres; the unit system affects the texts and the rounding of the scale bar. RowAt
 * relies on the rings running from the pivot outwards.
 */
#include "viewmodel/field_map.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/number_text.h"
#include "model/units.h"

namespace sorvane {
namespace {

std::string Unit(UnitKind kind, UnitSystem units) { return std::string(UnitSymbol(kind, units)); }

// A length of the map as the results table writes a distance: feet in the general form, or
// metres as a metric field shows them.
std::string LengthText(double metres, UnitSystem units) {
  return units == UnitSystem::kMetric ? MetricNumberText(metres)
                                      : FormatGeneral(metres / kMetresPerFoot);
}

// The uncomputed case is recognised by the cell's text, so that no percent sign is put after it.
std::string RunoffLine(const std::string& percentText, const std::string& capacity) {
  if (percentText == kNotAvailableText) return "Runoff at " + capacity + ": not computed";
  return "Runoff at " + capacity + ": " + percentText + " %";
}

// The wetted diameter, storage and percent lines of results row `row`, as the table shows them.
std::string RowLines(const ResultsView& view, int row, int k, const std::string& capacity,
                     UnitSystem units) {
  const auto& cells = view.cells[row];
  return "Wetted diameter: " + cells[1] + " " + Unit(UnitKind::kLength, units) +
         "\nTotal storage: " + cells[2] + " " + Unit(UnitKind::kDepth, units) + "\n" +
         RunoffLine(cells[kFirstCapacityColumn + k], capacity);
}

FieldMapRing SegmentRing(const CaseRun& run, const ResultsView& view, int j, int k,
                         const std::string& capacity, UnitSystem units) {
  FieldMapRing ring;
  // r[j] is the outer edge of segment j, so each ring starts exactly where its neighbour ends and
  // no gap opens between them.
  ring.innerM = j == 0 ? 0 : run.inputs.r[j - 1];
  ring.outerM = run.inputs.r[j];
  ring.percent = ShownPercentRunoff(run.results, k, j, IntakeColumnIndex(view.intakeColumn),
                                    view.displayModel);
  ring.runoffClass = RunoffClassOf(ring.percent);
  ring.row = j;
  const std::string length = Unit(UnitKind::kLength, units);
  // The inner distance is the previous row's own text, so the tooltips of two neighbouring rings
  // name their common edge alike.
  const std::string inner = j == 0 ? "0" : view.cells[j - 1][0];
  ring.toolTip = view.cells[j][0] + " " + length + " from the pivot (ring " + inner + " - " +
                 view.cells[j][0] + " " + length + ")\n" + RowLines(view, j, k, capacity, units);
  return ring;
}

FieldMapRing BeyondTheLateral(const OuterRing& outer, const ResultsView& view, int k,
                              const std::string& capacity, UnitSystem units) {
  FieldMapRing ring;
  ring.innerM = outer.innerM;
  ring.outerM = outer.outerM;
  // The limited share feeds both the tooltip's percent of the circle and the angle test in RowAt.
  ring.share = std::clamp(outer.share, 0.0, 1.0);
  ring.percent = outer.percent;
  ring.runoffClass = RunoffClassOf(outer.percent);
  ring.row = kEndGunRow;
  ring.toolTip = std::string(kEndGunRowCaption) + ": " + LengthText(outer.innerM, units) + " - " +
                 LengthText(outer.outerM, units) + " " + Unit(UnitKind::kLength, units) +
                 " from the pivot, over " + FormatFixed(100 * ring.share, 0) +
                 " % of the circle\n" + RowLines(view, ring.row, k, capacity, units);
  return ring;
}

}  // namespace

std::optional<OuterRing> EndGunRing(const CaseRun& run, const ResultsView& view, int k) {
  if (!run.results.endGun || !run.inputs.endGun.on) return std::nullopt;
  const double length = run.inputs.L;
  // k is limited here too, because this function can be called without going through
  // BuildFieldMap.
  return OuterRing{length, length + run.inputs.endGun.a, run.inputs.endGun.share,
                   ShownPercentRunoff(run.results, std::clamp(k, 0, kCapacities - 1), kEndGunRow,
                                      IntakeColumnIndex(view.intakeColumn), view.displayModel)};
}

int RunoffClassOf(double percent) {
  if (!IsAvailable(percent)) return -1;
  // Rounding comes before the comparison so that colour and table agree: 2.04 is shown as 2.0 and
  // stays in the step up to 2, and 0.04 counts as no runoff.
  const double shown = FixedValue(percent, 1);
  for (size_t i = 0; i < kRunoffClasses.size(); ++i)
    if (shown <= kRunoffClasses[i].upToPercent) return static_cast<int>(i);
  // A value above the last limit still gets the last step.
  return static_cast<int>(kRunoffClasses.size()) - 1;
}

bool HasField(const FieldMap& map) {
  return !map.rings.empty() && std::isfinite(map.outerM) && map.outerM > 0;
}

ScaleBar ScaleBarFor(double radiusM, UnitSystem units) {
  if (!std::isfinite(radiusM) || radiusM <= 0) return {};
  const double perUnit = units == UnitSystem::kMetric ? 1 : kMetresPerFoot;
  // The limit is taken in the shown unit, so that the length is round there. A radius of 396.24 m
  // is 1300 ft, the limit 780 and the power 100; 5 times 100 fits, giving "500 ft". In metres a
  // radius of 400 gives the limit 240, where 500 is too long and 200 fits.
  const double limit = 0.6 * radiusM / perUnit;
  double power = std::pow(10.0, std::floor(std::log10(limit)));
  // log10 may land a hair off a power of ten.
  while (power > limit) power /= 10;
  while (power * 10 <= limit) power *= 10;
  double length = power;
  for (const double step : {5.0, 2.0}) {
    if (step * power <= limit) {
      length = step * power;
      break;
    }
  }
  return {length * perUnit, FormatGeneral(length) + " " + Unit(UnitKind::kLength, units)};
}

FieldMap BuildFieldMap(const CaseRun& run, const ResultsView& view, int k, UnitSystem units) {
  k = std::clamp(k, 0, kCapacities - 1);
  const std::string capacity =
      CapacityHeading(run.inputs, k, units) + " " + Unit(UnitKind::kFlow, units);
  FieldMap map;
  map.title = capacity + ", " + view.familyLabel;
  for (int j = 0; j < kLocations; ++j)
    map.rings.push_back(SegmentRing(run, view, j, k, capacity, units));
  if (const std::optional<OuterRing> outer = EndGunRing(run, view, k))
    map.rings.push_back(BeyondTheLateral(*outer, view, k, capacity, units));
  bool uncomputed = false;
  for (const FieldMapRing& ring : map.rings) {
    // A radius that is not finite is passed over; if none is usable, outerM stays 0 and HasField
    // reports no field.
    if (std::isfinite(ring.outerM)) map.outerM = std::max(map.outerM, ring.outerM);
    uncomputed = uncomputed || ring.runoffClass < 0;
  }
  for (size_t i = 0; i < kRunoffClasses.size(); ++i)
    map.legend.push_back({static_cast<int>(i), std::string(kRunoffClasses[i].label)});
  if (uncomputed) map.legend.push_back({-1, std::string(kNotComputedLabel)});
  map.scale = ScaleBarFor(map.outerM, units);
  return map;
}

std::optional<int> RowAt(const FieldMap& map, double eastM, double northM) {
  if (!HasField(map) || !std::isfinite(eastM) || !std::isfinite(northM)) return std::nullopt;
  const double distance = std::hypot(eastM, northM);
  // Clockwise from north, as a share of the full turn.
  double turn = std::atan2(eastM, northM) / (2 * std::numbers::pi);
  // atan2 with east first gives 0 at north and grows towards east, but is negative on the western
  // half. Due west comes out as -0.25 and becomes 0.75, which a ring with share 0.5 does not cover
  // and one with 0.8 does.
  if (turn < 0) turn += 1;
  for (const FieldMapRing& ring : map.rings)
    if (distance >= ring.innerM && distance <= ring.outerM &&
        (ring.share >= 1 || turn <= ring.share))
      return ring.row;
  return std::nullopt;
}

}  // namespace sorvane
