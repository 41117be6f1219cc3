#pragma once
// The factors that turn the model's metric quantities into the units the window shows. Set
// once at start-up and never written again.
#include <array>
#include <cstdint>

#include "model/units.h"

namespace sorvane::ui {

struct DisplayContext {
  // Slot 0 is the factor 1 (metric shown as computed), slot 1 converts to US customary units;
  // slot 2 is kept empty.
  std::array<double, 3> FlowUnitFactor{};    // litres per second per gpm
  std::array<double, 3> LengthUnitFactor{};  // metres per foot
  int16_t UnitSystem = 0;                    // the slot used for shown values
  int16_t LengthUnitSystem = 0;              // the slot used for the weighted-average area

  static DisplayContext StartUp() {
    DisplayContext c;
    c.FlowUnitFactor = {1, kLitresPerSecondPerGpm, 0};
    c.LengthUnitFactor = {1, kMetresPerFoot, 0};
    c.UnitSystem = 1;
    c.LengthUnitSystem = 1;
    return c;
  }
};

}  // namespace sorvane::ui
