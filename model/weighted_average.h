#pragma once
// The area-weighted average percent runoff over the field that the results view shows under
// each capacity column. The model does not deliver it; the view forms it from the percent
// runoff of the ten locations.
#include "model/analysis_results.h"

namespace sorvane {

// percentByLocation[j] is the percent runoff at location j (0 to 9), the same values the
// results table shows. The field is cut into five rings of 20 % of the length each; every ring
// takes the percent of its middle location (j = 0, 2, 4, 6, 8: a tenth, three tenths ... of
// the length) weighted by its share of the field area: 0.04, 0.12, 0.20, 0.28 and 0.36. The
// other five locations do not enter.
// Not available (kNotAvailable) when one of the five locations is not available, or when the
// length gives no field area (zero, not finite, or too large to square).
double WeightedAveragePercentRunoff(double systemLengthFt, const PerSegment& percentByLocation);

// The average over the whole wetted area: the field as above and the end gun's ring counted
// over the share of the circle it runs, each weighted by its area, where endGunAreaShare is the
// ring's counted area over the whole (EndGunResults::areaShare):
//   (1 - endGunAreaShare) * field average + endGunAreaShare * endGunPercent.
// Without an end gun (endGun null) it is the field's average above, to the last bit.
double WeightedAveragePercentRunoff(double systemLengthFt, const PerSegment& percentByLocation,
                                    const EndGunResults* endGun, double endGunPercent);

}  // namespace sorvane
