#pragma once
// Drawing the field map onto any painter: the field from above in rings coloured by their
// percent runoff, the ring of the current results row outlined, a legend of the colour steps
// in percent and a distance scale. The Results tab and the results report draw with the same
// code; on a PDF painter everything stays vector.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <optional>

#include "viewmodel/field_map.h"

class QFontMetricsF;
class QPainter;

namespace sorvane::drawing {

// Where the parts of a map stand in an area: the field's circle, and the legend and the
// distance scale beside it where the area is wide enough, else under it.
struct FieldMapPlacement {
  QRectF title;
  // The title whole, or where the area is too narrow for it, broken after the capacity.
  QStringList titleLines;
  QPointF centre;
  double radius = 0;  // pixels for the map's outer radius
  QRectF legend;
  int legendColumns = 1;  // the entries fill each column from the top
  QRectF scale;
  bool legendBeside = true;
};

FieldMapPlacement PlaceFieldMap(const QRectF& area, const QFontMetricsF& metrics,
                                const FieldMap& map);

// The colour of a step of kRunoffClasses; white for a ring not computed (drawn hatched).
QColor RunoffColour(int runoffClass);

// Draws nothing for a map without a field. `selectedRow` is outlined when a ring stands for it.
void DrawFieldMap(QPainter& painter, const QRectF& area, const FieldMap& map,
                  std::optional<int> selectedRow = std::nullopt);

// The results-table row of the ring under `position`, none off the field.
std::optional<int> FieldMapRowAt(const QRectF& area, const QFontMetricsF& metrics,
                                 const FieldMap& map, const QPointF& position);

}  // namespace sorvane::drawing
