#pragma once
// Drawing the sprinkler-package comparison as a bar chart onto any painter: for each package
// one group of three bars, one per capacity, each spanning the field-average percent runoff
// from the small to the large end of the package's wetted diameters. The Design tab and the
// design report draw with the same code.
#include <QColor>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

#include "design/package_comparison.h"

class QPainter;

namespace sorvane::drawing {

// The colour of capacity k (0 to 2) in the chart and its legend.
QColor CapacityColour(int k);

// `capacityLabels` name the three capacities in the legend ("700 GPM", ...).
void DrawPackageChart(QPainter& painter, const QRectF& area,
                      const std::vector<design::PackageComparison>& packages,
                      const std::array<QString, 3>& capacityLabels);

}  // namespace sorvane::drawing
