#pragma once
// The sprinkler-package comparison: each package of the wetted-diameter guide at the small and
// the large end of its range, with the case's depth and every other input as typed.
#include <array>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "design/case_probe.h"
#include "design/deepest_depth.h"
#include "design/design_column.h"

namespace sorvane::design {

struct PackageEnd {
  double wettedDiameterFt = 0;
  std::array<double, 3> fieldAverage{};  // [k], percent
  std::array<double, 3> endOfLateral{};  // [k], percent
  DeepestDepth deepestDepth;             // field average at the typed capacity
};

struct PackageComparison {
  std::string name;
  std::array<PackageEnd, 2> ends;  // small, large
};

// Every package with a range, in the guide's order, for `column`, on the calling thread: its
// 18 points of unequal cost gain nothing from more threads (sorvane_design_bench). None when
// `stop` was requested before it was complete.
std::optional<std::vector<PackageComparison>> ComparePackages(const CaseProbe& probe,
                                                              DesignColumn column,
                                                              double allowedPercent,
                                                              std::stop_token stop = {});

}  // namespace sorvane::design
