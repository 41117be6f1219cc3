#pragma once
// Tick positions of a value axis: round steps (1, 2, 2.5 or 5 times a power of ten) that cover a
// range, for the design map and the package chart.
#include <vector>

namespace sorvane::drawing {

// Ticks from the first round value at or above `low` to `high`, about `count` of them.
std::vector<double> AxisTicks(double low, double high, int count = 6);

}  // namespace sorvane::drawing
