#include "model/weighted_average.h"

#include <cmath>

#include "model/analysis_results.h"
#include "model/units.h"

namespace sorvane {

double WeightedAveragePercentRunoff(double systemLengthFt, const PerSegment& percentByLocation) {
  // The view reads the length through metres and back; keep that round trip so the average
  // matches the figures the table was built from to the last digit.
  const double lengthM = systemLengthFt * kMetresPerFoot;
  const double x = lengthM / kMetresPerFoot;
  if (!std::isfinite(x) || x == 0) return kNotAvailable;

  const double pi = 4 * std::atan(1.0);
  double w = 0;
  for (int c = 20; c <= 100; c += 20) {
    const int j = static_cast<int>(std::floor(2.0 * (c - 20) / 20));
    const double p = percentByLocation[j];
    if (!IsAvailable(p)) return kNotAvailable;
    const double outer = x * c / 100;
    const double inner = x * (c - 20) / 100;
    const double ringAcres = (pi / 43560) * (outer * outer - inner * inner);
    w += ringAcres * p;
  }
  w = PercentWithinRange(w / ((x * x * pi) / 43560));
  return IsAvailable(w) ? w : kNotAvailable;
}

double WeightedAveragePercentRunoff(double systemLengthFt, const PerSegment& percentByLocation,
                                    const EndGunResults* endGun, double endGunPercent) {
  const double field = WeightedAveragePercentRunoff(systemLengthFt, percentByLocation);
  if (endGun == nullptr) return field;
  const double share = endGun->areaShare;
  const double w = PercentWithinRange((1 - share) * field + share * endGunPercent);
  return IsAvailable(w) ? w : kNotAvailable;
}

}  // namespace sorvane
