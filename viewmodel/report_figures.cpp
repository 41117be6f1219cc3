/*
 * Works out report figures from typed texts and a stored storage depth. The computation runs in
 * metric units, and the result is either formatted as it is or divided back to gallons, feet or
 * inches. ReportCapacityIndex yields a k from 1 to 3, the range ReportCapacityText works with.
 */
#include "viewmodel/report_figures.h"

#include <cmath>

#include "model/number_text.h"
#include "model/units.h"

namespace sorvane {
int ReportCapacityIndex(int chartedColumn) {
  if (chartedColumn >= 3 && chartedColumn <= 5) return chartedColumn - 2;
  return 2;
}

std::string ReportCapacityText(std::string_view capacityGpmText, int k, UnitSystem units) {
  const double typed = LeadingNumber(capacityGpmText);
  // Two steps make up the 200 gpm taken off below, so a typed 800 gives 700, 800 and 900 gpm for k
  // = 1, 2 and 3.
  const double step = k * kCapacityStepLps;
  const double offset = (typed - 200) * kLitresPerSecondPerGpm;
  double litresPerSecond = step + offset;
  // When the two terms cancel, what is left is their rounding noise (100 gpm less 100 would
  // print as 2.8e-14), not a capacity.
  if (std::isfinite(litresPerSecond) &&
      std::fabs(litresPerSecond) <= 1e-12 * (std::fabs(step) + std::fabs(offset)))
    litresPerSecond = 0;
  if (units == UnitSystem::kMetric) return MetricNumberText(litresPerSecond);
  return FormatGeneral(litresPerSecond / kLitresPerSecondPerGpm);
}

std::string ReportDistanceText(std::string_view systemLengthFtText, int row, UnitSystem units) {
  const double lengthM = LeadingNumber(systemLengthFtText) * kMetresPerFoot;
  // Rows count from 0: row 4 of a 1300 ft system gives 650 ft.
  const double distanceM = lengthM * ((row + 1) * 0.1);
  if (units == UnitSystem::kMetric) return MetricNumberText(distanceM);
  return FormatGeneral(distanceM / kMetresPerFoot);
}

std::string ReportStorageText(double storageMm, UnitSystem units) {
  if (units == UnitSystem::kMetric) return MetricNumberText(storageMm);
  return FormatGeneral(storageMm / kMillimetresPerInch);
}

}  // namespace sorvane
