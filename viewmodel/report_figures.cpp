/*
 * Turns a run's metric capacity, distance and storage into report text, converting to US units
 * only at the last step, so both unit systems start from the same figure.
 */
#include "viewmodel/report_figures.h"

#include <cmath>

#include "model/end_gun.h"
#include "model/number_text.h"
#include "model/units.h"
#include "viewmodel/results_view.h"

namespace sorvane {
int ReportCapacityIndex(int chartedColumn) {
  // Column 4 gives k = 1; a column outside the capacities also gives 1.
  const int k = chartedColumn - kFirstCapacityColumn;
  return k >= 0 && k < kCapacities ? k : 1;
}

std::string ReportCapacityText(const RunInputs& run, int k, UnitSystem units) {
  // Step and offset only scale the rounding tolerance below; the printed capacity comes from
  // run.Q[k].
  const double step = (k + 1) * kCapacityStepLps;
  const double offset = run.Q0;
  double litresPerSecond = run.Q[k];
  // When the two terms cancel, what is left is their rounding noise (100 gpm less 100 would
  // print as 2.8e-14), not a capacity.
  if (std::isfinite(litresPerSecond) &&
      std::fabs(litresPerSecond) <= 1e-12 * (std::fabs(step) + std::fabs(offset)))
    litresPerSecond = 0;
  if (units == UnitSystem::kMetric) return MetricNumberText(litresPerSecond);
  return FormatGeneral(litresPerSecond / kLitresPerSecondPerGpm);
}

std::string ReportDistanceText(const RunInputs& run, int row, UnitSystem units) {
  // Other rows index run.r unchecked, so callers must keep them in range.
  const double distanceM = row == kLocations ? EndGunMiddleRadius(run) : run.r[row];
  if (units == UnitSystem::kMetric) return MetricNumberText(distanceM);
  return FormatGeneral(distanceM / kMetresPerFoot);
}

std::string ReportStorageText(double storageMm, UnitSystem units) {
  if (units == UnitSystem::kMetric) return MetricNumberText(storageMm);
  return FormatGeneral(storageMm / kMillimetresPerInch);
}

}  // namespace sorvane
