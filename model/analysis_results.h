#pragma once
// The outputs of one run. Indices count from 0: capacity k = 0..2 (the typed capacity less
// 100 gpm, as typed, plus 100 gpm), location j = 0..9 (a tenth of the length out to its end),
// intake column m = 0..2 (the family below, the selected one, the one above).
// An entry that was not computed or has no meaning holds kNotAvailable (a quiet NaN);
// test it with IsAvailable, never print it as a number.
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace sorvane {

constexpr double kNotAvailable = std::numeric_limits<double>::quiet_NaN();
inline bool IsAvailable(double v) { return std::isfinite(v); }

// A percent of the applied water: what rounding in the depths pushes past 0 or 100 is held
// there, so no table, report or batch line shows more runoff than water. Not available stays
// not available.
inline double PercentWithinRange(double percent) {
  if (percent < 0) return 0;
  if (percent > 100) return 100;
  return percent;
}

inline constexpr int kCapacities = 3;
inline constexpr int kLocations = 10;
inline constexpr int kIntakeColumns = 3;

using PerCapacity = std::array<double, kCapacities>;
using PerSegment = std::array<double, kLocations>;
using PerLocation = std::array<PerSegment, kCapacities>;  // [k][j]
using PerColumn = std::array<std::array<std::array<double, kIntakeColumns>, kLocations>,
                             kCapacities>;  // [k][j][m]

using PerCapacityColumn = std::array<std::array<double, kIntakeColumns>, kCapacities>;  // [k][m]

// The end gun's ring beyond the lateral, computed as one more place of the field (model/end_gun.h):
// the same entries as a location's, one per capacity (and intake column), and the ring's
// share of the field's counted area.
struct EndGunResults {
  double middleRadius = kNotAvailable;  // m, the distance of the place computed
  double storageMm = kNotAvailable;     // mm, the last segment's
  double areaShare = kNotAvailable;     // the ring's counted area over the whole counted area
  PerCapacity depthMm;                  // mm applied per revolution where it runs
  PerCapacity peakRate;                 // mm/h
  PerCapacity timeToPeak;               // h
  PerCapacityColumn timeToPonding;      // h, 0 when no runoff
  PerCapacityColumn runoffEndTime;      // h, 0 when no runoff
  PerCapacityColumn percentRunoff;      // %
  PerCapacity gaPercentRunoff;          // %, constant deficit
  PerCapacity gaTimeToPonding;          // h
  PerCapacity vmPercentRunoff;          // %, deficit varying with depth
  PerCapacity vmTimeToPonding;          // h
  PerCapacity vmInfiltrationAtEnd;      // mm

  EndGunResults();
};

struct AnalysisResults {
  PerCapacity hoursPerRevolution;   // h
  PerSegment segmentStorageMm;      // mm
  PerColumn peakRate;               // mm/h
  PerColumn timeToPeak;             // h
  PerColumn timeToPonding;          // h, 0 when no runoff
  PerColumn runoffEndTime;          // h, 0 when no runoff
  PerColumn percentRunoff;          // %
  PerLocation gaPercentRunoff;      // %, constant deficit
  PerLocation gaTimeToPonding;      // h
  PerLocation vmPercentRunoff;      // %, deficit varying with depth
  PerLocation vmTimeToPonding;      // h
  PerLocation vmInfiltrationAtEnd;  // mm
  // Only when the case has an end gun; the ten locations do not depend on it.
  std::optional<EndGunResults> endGun;

  AnalysisResults() { Clear(); }
  // Marks every entry as not available, and drops the end gun's.
  void Clear();
};

}  // namespace sorvane
