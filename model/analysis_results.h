#pragma once
// The outputs of one run. Indices are the method's own, 1-based: capacity k = 1..3,
// location j = 1..10, intake column m = 1..3 (slot 0 of each dimension is unused).
// An entry that was not computed or has no meaning holds kNotAvailable (a quiet NaN);
// test it with IsAvailable, never print it as a number.
#include <array>
#include <cmath>
#include <limits>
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

template <int N>
using Slots = std::array<double, N + 1>;  // 1-based: slot 0 unused
using PerCapacity = Slots<3>;
using PerSegment = Slots<10>;
using PerLocation = std::array<Slots<10>, 4>;               // [k][j]
using PerColumn = std::array<std::array<Slots<3>, 11>, 4>;  // [k][j][m]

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

  AnalysisResults() { Clear(); }
  // Marks every entry as not available.
  void Clear();
};

}  // namespace sorvane
