/*
 * Holds the constant table of packages and hands it out as a span, which stays valid for the whole
 * run of the program.
 */
#include "design/sprinkler_packages.h"

#include <array>

namespace sorvane::design {
namespace {

// ComparePackages keeps this order for its rows and takes the first figure as the small end, so
// each pair must stay small before large.
constexpr std::array kPackages{
    SprinklerPackage{"High Pressure Impact (Variable Spacing)", 80, 110},
    SprinklerPackage{"Medium Pressure Impact", 70, 90},
    SprinklerPackage{"Low Pressure Impact", 60, 70},
    SprinklerPackage{"Low Pressure w/Rotators", 50, 60},
    SprinklerPackage{"Low Pressure Spray on Pipeline", 30, 40},
    SprinklerPackage{"Low Pressure Spray on Drop Tube", 20, 30},
    SprinklerPackage{"Low Pressure Spray (180 Degrees)", 16, 20},
    SprinklerPackage{"Ultra Low Pressure (LEPA Spray Mode)", 12, 18},
    SprinklerPackage{"Ultra Low Pressure (LEPA Bubble Mode)", 1, 2},
};

}  // namespace

std::span<const SprinklerPackage> SprinklerPackagesWithRange() { return kPackages; }

}  // namespace sorvane::design
