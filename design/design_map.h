#pragma once
// The design map: the weighted average percent runoff at the typed capacity over application
// depth and wetted diameter, every other input as typed.
#include <optional>
#include <stop_token>
#include <vector>

#include "design/case_probe.h"
#include "design/design_column.h"

namespace sorvane::design {

inline constexpr int kMapPoints = 41;  // per axis
inline constexpr double kMapShallowestIn = 0.1, kMapDeepestIn = 3;
inline constexpr double kMapNarrowestFt = 1, kMapWidestFt = 150;

struct MapGrid {
  std::vector<double> depthIn;           // ascending
  std::vector<double> wettedDiameterFt;  // ascending
};

// Evenly spaced points from 0.1 to 3 in and from 1 to 150 ft, each range widened to hold the
// case's own depth and diameter. Every point is taken to 0.0001 of its unit, so its text in a
// field is short and a run of that text gives the map's figure exactly.
MapGrid DesignMapGrid(const RunInputs& run, int pointsPerAxis = kMapPoints);

struct DesignMap {
  DesignColumn column;
  MapGrid grid;
  // [diameter index][depth index]; kNotAvailable where the model computes nothing.
  std::vector<std::vector<double>> percent;
};

// The map for `column` on `threads` threads (see ForEachIndex). None when `stop` was requested
// before it was complete.
std::optional<DesignMap> ComputeDesignMap(const CaseProbe& probe, DesignColumn column,
                                          const MapGrid& grid, int threads,
                                          std::stop_token stop = {});

}  // namespace sorvane::design
