#pragma once
// Everything the design aids say about one case: the deepest depths, the map and the package
// comparison, computed together for the Design tab, its report and the batch tool.
#include <optional>
#include <stop_token>
#include <vector>

#include "design/case_probe.h"
#include "design/deepest_depth.h"
#include "design/design_column.h"
#include "design/design_map.h"
#include "design/lowest_timer.h"
#include "design/package_comparison.h"
#include "design/parallel_indices.h"

namespace sorvane::design {

struct DesignOptions {
  double allowedPercent = 0;  // kept within 0 to 50
  // What the map and the packages follow: the intake column on show or the Green-Ampt results.
  DesignColumn column;
  int threads = AvailableThreads();  // for the map; the rest runs on the calling thread
};

struct DesignReport {
  double allowedPercent = 0;
  DeepestDepthTable deepestDepths;
  // The deepest depths as timer settings; none without the hours per revolution at 100 % timer.
  std::optional<LowestTimerTable> lowestTimer;
  DesignMap map;
  std::vector<PackageComparison> packages;
};

// None when `stop` was requested before the report was complete.
std::optional<DesignReport> ComputeDesignReport(const CaseProbe& probe,
                                                const DesignOptions& options,
                                                std::stop_token stop = {});

}  // namespace sorvane::design
