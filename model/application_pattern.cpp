#include "model/application_pattern.h"

#include <cmath>

namespace sorvane {

double ApplicationRate(double ip, double tp, double t) {
  // Before the leading edge arrives nothing is applied (and the root of the ellipse would be
  // taken of a negative number).
  if (t <= 0) return 0;
  if (t < 2 * tp) return (ip / tp) * std::sqrt(2 * tp * t - t * t);
  return 0;
}

double CumulativeApplication(double ip, double tp, double t) {
  if (t <= 0) return 0;  // not yet wetted; the formula below would give the full-pass depth
  const double s = 2 * t * tp - t * t;
  if (s > 0) {
    const double x = (t - tp) / tp;
    // s > 0 already means x < 1; the first branch only guards against rounding, which would
    // otherwise hand ArcSin its pole.
    const double a = x >= 1 ? tp * tp * kPi / 2 : tp * tp * ArcSin(x);
    return (0.5 * ip / tp) * ((t - tp) * std::sqrt(s) + a + (kPi / 2) * tp * tp);
  }
  return (kPi / 2) * ip * tp;
}

double ArcSin(double x) { return std::atan(x / std::sqrt(1 - x * x)); }

double PeakRate(double q, double r, double R, double L) { return 4584 * q * r / (R * L * L); }

double TimeToPeak(double r, double R, double T) {
  const double v = (2 * kPi / T) * r;  // travel speed of the lateral at r, m/h
  return R / v;
}

double FullPassDepth(double ip, double tp) { return (kPi / 2) * ip * tp; }

}  // namespace sorvane
