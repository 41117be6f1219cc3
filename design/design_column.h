#pragma once
// Which results a design aid follows: one intake column of the run, or the Green-Ampt results
// (the varying deficit, as the Results tab shows them).
#include <cstdint>

namespace sorvane::design {

struct DesignColumn {
  bool greenAmpt = false;
  int intakeColumn = 2;  // as the Results tab numbers it, 1 to 3; not for the Green-Ampt results

  bool operator==(const DesignColumn&) const = default;
};

inline constexpr DesignColumn kGreenAmptColumn{true, 1};

// The column that holds the selected family: 1 for "0.1" (position 0), 3 for "3.0"
// (position 6), 2 otherwise, also for "Customized Values".
inline DesignColumn SelectedFamilyColumn(int16_t familyPosition) {
  return {false, familyPosition == 0 ? 1 : familyPosition == 6 ? 3 : 2};
}

}  // namespace sorvane::design
