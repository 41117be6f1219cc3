/*
 * Evaluates every sprinkler package at both ends of its diameter range. The rows are first laid
 * out with names and diameters, then each end gets its runoff percents for all capacities and one
 * deepest depth from a search.
 */
#include "design/package_comparison.h"

#include "design/sprinkler_packages.h"

namespace sorvane::design {

std::optional<std::vector<PackageComparison>> ComparePackages(const CaseProbe& probe,
                                                              DesignColumn column,
                                                              double allowedPercent,
                                                              std::stop_token stop) {
  const auto packages = SprinklerPackagesWithRange();
  std::vector<PackageComparison> rows(packages.size());
  for (size_t i = 0; i < packages.size(); ++i) {
    rows[i].name = std::string(packages[i].name);
    rows[i].ends[0].wettedDiameterFt = packages[i].smallFt;
    rows[i].ends[1].wettedDiameterFt = packages[i].largeFt;
  }
  // One question only, so the search's answer is read with front().
  const std::vector<DepthQuestion> deepest{{kTypedCapacity, column, RunoffMeasure::kFieldAverage}};
  for (PackageComparison& row : rows) {
    for (PackageEnd& end : row.ends) {
      // Checked before each end; the search also takes the token, so a stop can end the work
      // midway.
      if (stop.stop_requested()) return std::nullopt;
      // No depth is given, which keeps the typed one; only the diameter is replaced.
      const RunInputs q = probe.InputsOf({std::nullopt, end.wettedDiameterFt});
      for (int k = 0; k < kCapacities; ++k) {
        end.fieldAverage[k] = probe.FieldAverage(q, k, column);
        end.endOfLateral[k] = probe.EndOfLateral(q, k, column);
      }
      const auto depth =
          SearchDeepestDepths(probe, deepest, allowedPercent, end.wettedDiameterFt, stop);
      if (!depth) return std::nullopt;
      end.deepestDepth = depth->front();
    }
  }
  return rows;
}

}  // namespace sorvane::design
