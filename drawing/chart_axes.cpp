#include "drawing/chart_axes.h"

#include <cmath>

namespace sorvane::drawing {

std::vector<double> AxisTicks(double low, double high, int count) {
  std::vector<double> ticks;
  if (!std::isfinite(low) || !std::isfinite(high) || high <= low || count < 1) return ticks;
  const double rough = (high - low) / count;
  const double power = std::pow(10, std::floor(std::log10(rough)));
  double step = power;
  for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    step = factor * power;
    if (step >= rough) break;
  }
  // A few ulps of slack keep the last tick when the range ends on one.
  const double slack = step * 1e-9;
  for (double t = std::ceil(low / step - 1e-9) * step; t <= high + slack; t += step)
    ticks.push_back(std::abs(t) < slack ? 0 : t);
  return ticks;
}

}  // namespace sorvane::drawing
