#pragma once
// The fixed factors between the US customary units the user types and sees and the metric
// units the model computes in. Input is multiplied by them, the display divides by the same.

namespace sorvane {

inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kLitresPerSecondPerGpm = 0.06309;
inline constexpr double kMillimetresPerInch = 25.4;
// 100 gpm in litres per second, written as the method writes it: the step between the three
// capacity columns.
inline constexpr double kCapacityStepLps = 6.309;
// Turns a depth (mm) over an area (ha) per flow (L/s) into hours: 1 / 0.36, written with four
// decimals on purpose, as the method writes it.
inline constexpr double kHoursPerMmHectarePerLps = 2.7777;

}  // namespace sorvane
