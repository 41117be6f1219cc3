/*
 * Builds the grid of depths and diameters and fills it with field-average percents. DesignMapGrid
 * fixes the axes first, then ComputeDesignMap runs the probe once per grid point, spread over
 * threads through ForEachIndex.
 */
#include "design/design_map.h"

#include <algorithm>
#include <cmath>

#include "design/parallel_indices.h"

namespace sorvane::design {
namespace {

// The negated comparison also hands NaN and infinities back unchanged.
double ToTenThousandths(double v) {
  // Beyond this the rounding itself would overflow or lose the value; such a figure is kept.
  if (!(std::abs(v) < 1e12)) return v;
  return std::round(v * 10000) / 10000;
}

std::vector<double> EvenlySpaced(double low, double high, double own, int points) {
  // A depth or diameter that is not finite leaves the range as it was.
  if (std::isfinite(own)) {
    low = std::min(low, own);
    high = std::max(high, own);
  }
  std::vector<double> values;
  values.reserve(points);
  for (int i = 0; i < points; ++i)
    values.push_back(ToTenThousandths(low + (high - low) * i / (points - 1)));
  return values;
}

}  // namespace

MapGrid DesignMapGrid(const RunInputs& run, int pointsPerAxis) {
  // At least two points, because EvenlySpaced divides by points - 1.
  const int points = std::max(pointsPerAxis, 2);
  return {EvenlySpaced(kMapShallowestIn, kMapDeepestIn, run.depthIn, points),
          EvenlySpaced(kMapNarrowestFt, kMapWidestFt, run.wettedDiameterFt, points)};
}

std::optional<DesignMap> ComputeDesignMap(const CaseProbe& probe, DesignColumn column,
                                          const MapGrid& grid, int threads, std::stop_token stop) {
  DesignMap map{column, grid, {}};
  const size_t depths = grid.depthIn.size();
  map.percent.assign(grid.wettedDiameterFt.size(), std::vector<double>(depths, kNotAvailable));
  const bool complete =
      ForEachIndex(depths * grid.wettedDiameterFt.size(), threads, stop, [&](size_t point) {
        // One running number covers both axes: with 41 depths, point 45 is diameter 1, depth 4.
        // Each point writes its own preallocated element, so the threads need no lock.
        const size_t d = point / depths, a = point % depths;
        const RunInputs q = probe.InputsOf({grid.depthIn[a], grid.wettedDiameterFt[d]});
        map.percent[d][a] = probe.FieldAverage(q, kTypedCapacity, column);
      });
  if (!complete) return std::nullopt;
  return map;
}

}  // namespace sorvane::design
