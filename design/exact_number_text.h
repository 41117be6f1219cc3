#pragma once
// The text of a depth or diameter that a design aid tried, as it goes into an input field:
// the shortest decimal that reads back as the same double, so a run of the field's text gives
// exactly the figure the aid showed.
#include <string>

namespace sorvane::design {

// Not finite: "-" (never a value a field should receive).
std::string ExactNumberText(double value);

}  // namespace sorvane::design
