#pragma once
// Drawing the design map onto any painter: the field-average percent runoff as coloured cells
// over application depth and wetted diameter, contour lines at 0 (the first runoff), 2, 5, 10
// and 20 %, a colour scale, axes with units and the current design marked. The Design tab and
// the design report draw with the same code; on a PDF painter everything stays vector.
#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "design/design_map.h"
#include "model/unit_system.h"

class QFontMetricsF;
class QPainter;

namespace sorvane::drawing {

inline constexpr std::array<double, 5> kMapContourPercents{0, 2, 5, 10, 20};

struct MapMarks {
  std::optional<QPointF> currentDesign;  // (depth in, diameter ft) of the case
  std::optional<QPoint> selectedPoint;   // (depth index, diameter index) of a clicked point
};

// The part of `area` the cells take; the axes, their titles and the colour scale sit around it.
QRectF MapPlotRect(const QRectF& area, const QFontMetricsF& metrics);

// The colour of a percent runoff on a scale from 0 to `top`; grey where nothing is computed.
QColor PercentColour(double percent, double top);

// The top of the colour scale for a map: its largest figure rounded up to ten, at least 20.
double ColourScaleTop(const design::DesignMap& map);

// The map's cells and marks stand where their inches and feet put them; in Metric its axes are
// ticked and titled in millimetres and metres.
void DrawDesignMap(QPainter& painter, const QRectF& area, const design::DesignMap& map,
                   const MapMarks& marks, UnitSystem units = UnitSystem::kUsCustomary);

// The percent label of a contour line as the map draws it: "0 %" (the first runoff), "2 %",
// ..., in a box at the right end of the line, inside the cells. Only the levels the map reaches.
struct MapContourLabel {
  double percent;
  QString text;
  QRectF box;
};
std::vector<MapContourLabel> MapContourLabels(const QRectF& area, const QFontMetricsF& metrics,
                                              const design::DesignMap& map);

// The grid point nearest to `position` (depth index, diameter index), none outside the cells.
std::optional<QPoint> MapPointAt(const QRectF& area, const QFontMetricsF& metrics,
                                 const design::DesignMap& map, const QPointF& position);

}  // namespace sorvane::drawing
