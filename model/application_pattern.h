#pragma once
// The elliptical application pattern: the rate a point receives while the wetted pattern of
// the lateral passes over it, as an ellipse over time from 0 to 2*tp.
// Rates in mm/h, depths in mm, times in hours from the arrival of the leading edge.
#include <numbers>

namespace sorvane {

// The model's Pi: the same double as 4 * atan(1), the value start-up gives ModelContext::Pi.
inline constexpr double kPi = std::numbers::pi;

// The rate at time t; 0 before the pass (t <= 0) and from its end (t >= 2*tp) on.
double ApplicationRate(double ip, double tp, double t);
// The depth applied from the start of the pass up to time t; 0 for t <= 0, the full-pass
// depth from 2*tp on.
double CumulativeApplication(double ip, double tp, double t);
// The arc sine for -1 < x < 1, as atan(x / sqrt(1 - x*x)).
double ArcSin(double x);

// Peak rate (mm/h) at distance r (m) for capacity q (L/s), wetted radius R (m), length L (m).
double PeakRate(double q, double r, double R, double L);
// Time to peak (h) at distance r (m) for wetted radius R (m) and hours per revolution T.
double TimeToPeak(double r, double R, double T);
// The depth one whole pass applies, (Pi / 2) * ip * tp, mm.
double FullPassDepth(double ip, double tp);

}  // namespace sorvane
