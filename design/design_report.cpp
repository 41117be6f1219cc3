/*
 * Computes one case's design figures in sequence, the deepest depths before the timer settings
 * that are derived from them. The same clamped percent serves the depth search and the package
 * comparison, and a stopped step discards the whole report.
 */
#include "design/design_report.h"

namespace sorvane::design {

std::optional<DesignReport> ComputeDesignReport(const CaseProbe& probe,
                                                const DesignOptions& options,
                                                std::stop_token stop) {
  DesignReport report;
  report.allowedPercent = ClampedAllowedPercent(options.allowedPercent);
  auto table = ComputeDeepestDepthTable(probe, report.allowedPercent, stop);
  if (!table) return std::nullopt;
  report.deepestDepths = *table;
  // None here is no stop: the report goes on without timer settings.
  report.lowestTimer = ComputeLowestTimerTable(probe.inputs(), report.deepestDepths);
  auto map =
      ComputeDesignMap(probe, options.column, DesignMapGrid(probe.inputs()), options.threads, stop);
  if (!map) return std::nullopt;
  report.map = std::move(*map);
  auto packages = ComparePackages(probe, options.column, report.allowedPercent, stop);
  if (!packages) return std::nullopt;
  report.packages = std::move(*packages);
  return report;
}

}  // namespace sorvane::design
