#pragma once
// The sprinkler packages of the wetted-diameter guide that name a range of wetted diameters:
// every row but "High Pressure Impact (Constant Spacing)", whose "'H'" gives no range.
#include <span>
#include <string_view>

namespace sorvane::design {

struct SprinklerPackage {
  std::string_view name;  // as the guide names it
  double smallFt = 0;     // the small end of its wetted diameters
  double largeFt = 0;     // the large end
};

std::span<const SprinklerPackage> SprinklerPackagesWithRange();

}  // namespace sorvane::design
