#pragma once
// The end gun: a big sprinkler at the end of the lateral that wets a ring beyond the last
// tower, from the lateral's length L out to L + a. The model computes that ring as one more
// place of the field, with the same pattern, intake and storage routines as the ten locations
// and the storage of the last segment; its flow is added to none of the three capacities.
//
// Where it runs, the end gun spreads its flow q over the ring for the hours T of one
// revolution (over a share s of the circle it runs s T hours over s of the ring, the same
// depth). With the ring's area A = pi ((L + a)^2 - L^2) = pi a (2 L + a), in hectares, and
// the factor 2.7777 that the lateral's hours per revolution use (T = D area 2.7777 / Q):
//   depth   d  = q T / (2.7777 A)                                  mm, q in L/s, T in h
// The pattern passes a point of the ring's middle radius r = L + a / 2 as an ellipse of the
// end gun's wetted radius R at the lateral's speed there, v = 2 pi r / T:
//   time to peak  tp = R / v = R T / (2 pi r)                      h
// and the ellipse applies d over the pass, (pi / 2) ip tp = d:
//   peak rate     ip = 2 d / (pi tp) = 4 q r / (2.7777 A R) = 2e4 q / (2.7777 pi a R)
// with A in m^2 in the last form. The peak rate does not depend on T: a slower pivot applies
// more depth at the same rate for longer. The depth and the time to peak grow with T, so they
// differ between the three capacities.
#include "model/analysis_results.h"
#include "model/model_context.h"
#include "model/run_inputs.h"

namespace sorvane {

// The ring's middle radius L + a / 2, m: where its pass is computed.
double EndGunMiddleRadius(const RunInputs& run);
// The ring's area, ha: pi ((L + a)^2 - L^2) / 10^4.
double EndGunRingAreaHa(double L, double a);
// The depth the end gun applies per revolution of T hours where it runs, mm.
double EndGunDepth(double q, double ringAreaHa, double T);

// The end gun's results for the run, or none when the case has no end gun. A capacity that has
// no flow, or an entry that cannot be computed, holds kNotAvailable.
std::optional<EndGunResults> EndGunRunoff(const ModelContext& ctx, const RunInputs& run);

}  // namespace sorvane
