#pragma once
// The tooltips of the window's input and result fields: the field's own instruction where it has
// one, then its unit and usual range, in the window's units (feet, gallons per minute, inches,
// inches per hour, hours). The usual ranges are those the input check lets through without a
// word, told from its rows (kRangeChecks, the grid's columns). The panels attach the texts; they
// are written here once.
#include <string>
#include <string_view>

#include "model/unit_system.h"

namespace sorvane {

// The tooltip of the field named `objectName` (a case field, the display button, or a result
// field; the three fields of a summary row share their row's name, "weightedRunoffField" for
// "weightedRunoffField_0" to "weightedRunoffField_2"). The storage fields and the storage grid
// follow `storageOption`. Empty for a name without a tooltip of its own. In Metric the fields that
// take metric units tell them (and their ranges) in those units.
std::string FieldTip(std::string_view objectName, int storageOption,
                     UnitSystem system = UnitSystem::kUsCustomary);

// The tooltip of the storage grid's column 1 (slope) or 2 (residue) under `storageOption`.
std::string StorageGridColumnTip(int storageOption, int column,
                                 UnitSystem system = UnitSystem::kUsCustomary);

}  // namespace sorvane
