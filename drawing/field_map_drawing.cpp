/*
 * Lays out and paints the round map of a field, and finds the results row under a position.
 * PlaceFieldMap does the geometry: it sizes the circle once with the legend beside it and once
 * with the legend under it, and keeps the larger. DrawFieldMap and FieldMapRowAt both go through
 * it, so a click matches the picture as long as both get the same area and metrics of the same
 * font. Ring paths are built once in pixels, then filled, edged and, for the selected row,
 * outlined, in that order.
 */
#include "drawing/field_map_drawing.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>

namespace sorvane::drawing {
namespace {

constexpr double kPad = 4;   // around the parts, pixels
constexpr double kGap = 10;  // between the circle, the legend and the scale
// The current results row, outlined as the table highlights its current cell.
const QColor kSelectedOutline(0, 0, 255);
const QColor kNotComputedHatch(150, 150, 150);

QString Text(const std::string& text) { return QString::fromStdString(text); }
// The length is passed along because a string_view need not end in a null character.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Text sizes the layout rests on. PlaceFieldMap and DrawLegend each build one, and both must use
// the same font and map, or the entries leave the rectangle reserved for them.
struct LegendMetrics {
  double swatch = 0, rowHeight = 0, entryWidth = 0, titleWidth = 0;
  int entries = 0;
  double scaleHeight = 0, scaleLabelWidth = 0;

  LegendMetrics(const QFontMetricsF& metrics, const FieldMap& map) {
    const double h = metrics.height();
    swatch = std::round(0.8 * h);
    rowHeight = h + 1;
    double labels = 0;
    for (const LegendEntry& entry : map.legend)
      labels = std::max(labels, metrics.horizontalAdvance(Text(entry.label)));
    // The 4 pixels between swatch and label are repeated in DrawLegend; the two must change
    // together.
    entryWidth = swatch + 4 + labels;
    titleWidth = metrics.horizontalAdvance(Text(kLegendTitle));
    entries = static_cast<int>(map.legend.size());
    // The label's line plus 7 pixels: DrawScale keeps 1.5 below the bar and 4 for the ticks, which
    // leaves 1.5 under the label.
    scaleHeight = h + 7;
    scaleLabelWidth = metrics.horizontalAdvance(Text(map.scale.label));
  }
  // Rounds up, so 7 entries in 3 columns give (7 + 2) / 3 = 3 rows.
  int rowsIn(int columns) const { return (entries + columns - 1) / std::max(columns, 1); }
  // The title line and the entries, filled down each column.
  QSizeF legendSize(int columns) const {
    return {std::max(titleWidth, columns * entryWidth + (columns - 1) * kGap),
            (rowsIn(columns) + 1) * rowHeight};
  }
};

// The legend beside the circle, in as few columns as the height takes, the scale under it.
double BesideDiameter(const QRectF& body, const LegendMetrics& lm, int& columns) {
  columns = 1;
  // One column per entry is the limit, so the search ends even when no number of columns is low
  // enough.
  while (columns < lm.entries &&
         lm.legendSize(columns).height() + kGap + lm.scaleHeight > body.height())
    ++columns;
  const double block = std::max(lm.legendSize(columns).width(), lm.scaleLabelWidth);
  // Negative when the legend alone is wider than the body; PlaceFieldMap compares the raw values
  // and clamps afterwards.
  return std::min(body.height(), body.width() - kGap - block);
}

// The legend under the circle in as many columns as the width takes, the scale under it.
double UnderDiameter(const QRectF& body, const LegendMetrics& lm, int& columns) {
  // n columns have n - 1 gaps, so one gap is added to the width before dividing: entries 60 wide
  // in a body of 200 give 210 / 70 = 3 columns. The upper bound is at least 1 because clamp needs
  // its limits in order.
  columns = std::clamp(static_cast<int>((body.width() + kGap) / (lm.entryWidth + kGap)), 1,
                       std::max(lm.entries, 1));
  return std::min(body.width(),
                  body.height() - 2 * kGap - lm.legendSize(columns).height() - lm.scaleHeight);
}

}  // namespace

FieldMapPlacement PlaceFieldMap(const QRectF& area, const QFontMetricsF& metrics,
                                const FieldMap& map) {
  FieldMapPlacement p;
  const QString title = Text(map.title);
  const qsizetype comma = title.indexOf(", ");
  // The comma stays on the first line and the space after it is dropped. A title without ", "
  // stays on one line however long, and DrawFieldMap elides it.
  p.titleLines = metrics.horizontalAdvance(title) <= area.width() || comma < 0
                     ? QStringList{title}
                     : QStringList{title.left(comma + 1), title.mid(comma + 2)};
  const double h = metrics.height() * static_cast<double>(p.titleLines.size());
  p.title = QRectF(area.left(), area.top(), area.width(), h);
  const QRectF body = area.adjusted(kPad, h + kPad, -kPad, -kPad);
  const LegendMetrics lm(metrics, map);
  int besideColumns = 1, underColumns = 1;
  const double beside = BesideDiameter(body, lm, besideColumns);
  const double under = UnderDiameter(body, lm, underColumns);
  // On a tie the legend goes beside the circle.
  p.legendBeside = beside >= under;
  p.legendColumns = p.legendBeside ? besideColumns : underColumns;
  const double diameter = std::max(0.0, std::max(beside, under));
  p.radius = diameter / 2;
  // The bar has the same pixels per metre as the rings: 200 m on a map of 400 m outer radius drawn
  // at 100 pixels is 50 pixels long.
  const double scaleLength =
      HasField(map) ? map.scale.lengthM * p.radius / map.outerM : 0;  // pixels
  const QSizeF scaleSize(std::max(scaleLength, lm.scaleLabelWidth), lm.scaleHeight);
  if (p.legendBeside) {
    const QSizeF legend = lm.legendSize(p.legendColumns);
    const double block = std::max(legend.width(), scaleSize.width());
    const double height = std::max(diameter, legend.height() + kGap + scaleSize.height());
    // Circle, gap and block are centred as one group: in a body 400 wide, a circle of 200 and a
    // block of 120 leave 70, so the group starts 35 in.
    const double left = body.left() + (body.width() - diameter - kGap - block) / 2;
    const double top = body.top() + (body.height() - height) / 2;
    p.centre = QPointF(left + p.radius, top + height / 2);
    p.legend = QRectF(QPointF(left + diameter + kGap, top), legend);
    p.scale = QRectF(QPointF(p.legend.left(), p.legend.bottom() + kGap), scaleSize);
  } else {
    const QSizeF legend = lm.legendSize(p.legendColumns);
    p.centre = QPointF(body.center().x(), body.top() + p.radius);
    const double below = body.top() + diameter + kGap;
    p.legend = QRectF(QPointF(body.center().x() - legend.width() / 2, below), legend);
    p.scale = QRectF(QPointF(p.legend.left(), p.legend.bottom() + kGap), scaleSize);
  }
  return p;
}

QColor RunoffColour(int runoffClass) {
  // The class indexes kRunoffClasses below, so both ends are checked first.
  if (runoffClass < 0 || runoffClass >= static_cast<int>(kRunoffClasses.size())) return Qt::white;
  const MapColour& c = kRunoffClasses[static_cast<size_t>(runoffClass)].colour;
  return {c.red, c.green, c.blue};
}

namespace {

// A ring, or the part of it over `share` of the circle clockwise from north, as one filled shape.
QPainterPath RingPath(const QPointF& centre, double inner, double outer, double share) {
  QPainterPath path;
  if (share <= 0 || outer <= 0) return path;
  const auto square = [&](double radius) {
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  };
  // A full ring is two ellipses, the odd-even rule leaving the inner one as a hole. Built from
  // arcs, it would have a radial seam at north that the edge and selection strokes would show.
  if (share >= 1) {
    path.setFillRule(Qt::OddEvenFill);
    path.addEllipse(centre, outer, outer);
    if (inner > 0) path.addEllipse(centre, inner, inner);
    return path;
  }
  // Qt's angles run anticlockwise from east: north is 90 degrees, clockwise is negative.
  const double span = 360 * share;
  // The outer arc runs clockwise from north, the inner one starts at the angle where it ended and
  // runs back, and closing the path adds the last radial side. For a share of 0.25 that is 90 to 0
  // degrees outside, then 0 to 90 inside. Without a hole the shape is a wedge to the centre.
  path.arcMoveTo(square(outer), 90);
  path.arcTo(square(outer), 90, -span);
  if (inner > 0)
    path.arcTo(square(inner), 90 - span, span);
  else
    path.lineTo(centre);
  path.closeSubpath();
  return path;
}

// A ring's outline in pixels with the results row it stands for, which DrawSelection matches on.
struct RingShape {
  QPainterPath path;
  int runoffClass;
  int row;
};

std::vector<RingShape> RingShapes(const FieldMapPlacement& p, const FieldMap& map) {
  // Divides by the outer radius, so DrawFieldMap calls this only after its HasField check.
  const double perMetre = p.radius / map.outerM;
  std::vector<RingShape> shapes;
  for (const FieldMapRing& ring : map.rings)
    shapes.push_back(
        {RingPath(p.centre, ring.innerM * perMetre, ring.outerM * perMetre, ring.share),
         ring.runoffClass, ring.row});
  return shapes;
}

// Rings and legend entries are both filled here, so their colours and hatching agree. The hatch
// paints just its lines, hence the plain fill under it.
void FillSwatch(QPainter& painter, const QPainterPath& path, int runoffClass) {
  painter.fillPath(path, RunoffColour(runoffClass));
  if (runoffClass < 0) painter.fillPath(path, QBrush(kNotComputedHatch, Qt::BDiagPattern));
}

// The rings filled, then their edges thin over them, the field's edge and the pivot.
void DrawRings(QPainter& painter, const std::vector<RingShape>& shapes, const QPointF& centre) {
  // All fills come before the first edge; otherwise the fill of a neighbouring ring would cover
  // half of an edge already drawn.
  for (const RingShape& shape : shapes) FillSwatch(painter, shape.path, shape.runoffClass);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0, 0, 0, 90), 0.6));
  for (const RingShape& shape : shapes) painter.drawPath(shape.path);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawEllipse(centre, 1.5, 1.5);
}

void DrawSelection(QPainter& painter, const std::vector<RingShape>& shapes, int row) {
  painter.setBrush(Qt::NoBrush);
  // The loop goes on after a match, so several rings with the same row are all outlined.
  for (const RingShape& shape : shapes) {
    if (shape.row != row) continue;
    // The wider white stroke goes first and shows 0.9 pixels on either side of the blue one, which
    // sets the outline off from dark fills.
    painter.setPen(QPen(Qt::white, 3.6));
    painter.drawPath(shape.path);
    painter.setPen(QPen(kSelectedOutline, 1.8));
    painter.drawPath(shape.path);
  }
}

void DrawLegend(QPainter& painter, const FieldMapPlacement& p, const FieldMap& map,
                const QFontMetricsF& metrics) {
  const LegendMetrics lm(metrics, map);
  const int rows = lm.rowsIn(p.legendColumns);
  painter.setPen(Qt::black);
  painter.drawText(QRectF(p.legend.left(), p.legend.top(), p.legend.width(), lm.rowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, Text(kLegendTitle));
  for (int i = 0; i < lm.entries; ++i) {
    const LegendEntry& entry = map.legend[static_cast<size_t>(i)];
    const int column = i / rows, line = i % rows + 1;
    const double x = p.legend.left() + column * (lm.entryWidth + kGap);
    const double y = p.legend.top() + line * lm.rowHeight;
    const QRectF swatch(x, y + (lm.rowHeight - lm.swatch) / 2, lm.swatch, lm.swatch);
    QPainterPath path;
    path.addRect(swatch);
    FillSwatch(painter, path, entry.runoffClass);
    // DrawRings can leave a black brush behind, which drawRect would use to paint over the swatch.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 140), 0.6));
    painter.drawRect(swatch);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(swatch.right() + 4, y, lm.entryWidth, lm.rowHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, Text(entry.label));
  }
}

// The round length as a bar with end ticks, its label over it.
void DrawScale(QPainter& painter, const FieldMapPlacement& p, const FieldMap& map,
               const QFontMetricsF& metrics) {
  if (map.scale.lengthM <= 0) return;
  const double length = map.scale.lengthM * p.radius / map.outerM;
  painter.setPen(Qt::black);
  painter.drawText(QRectF(p.scale.left(), p.scale.top(), p.scale.width(), metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, Text(map.scale.label));
  const double y = p.scale.bottom() - 1.5;
  painter.setPen(QPen(Qt::black, 1.2));
  painter.drawLine(QLineF(p.scale.left(), y, p.scale.left() + length, y));
  for (const double x : {p.scale.left(), p.scale.left() + length})
    painter.drawLine(QLineF(x, y, x, y - 4));
}

}  // namespace

void DrawFieldMap(QPainter& painter, const QRectF& area, const FieldMap& map,
                  std::optional<int> selectedRow) {
  if (!HasField(map)) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  // Measured from the painter's own font, so callers of FieldMapRowAt need metrics of that font.
  const QFontMetricsF metrics(painter.font());
  const FieldMapPlacement p = PlaceFieldMap(area, metrics, map);
  painter.setPen(Qt::black);
  for (qsizetype line = 0; line < p.titleLines.size(); ++line) {
    const QRectF at(p.title.left(), p.title.top() + static_cast<double>(line) * metrics.height(),
                    p.title.width(), metrics.height());
    painter.drawText(at, Qt::AlignHCenter | Qt::AlignVCenter,
                     metrics.elidedText(p.titleLines[line], Qt::ElideRight, at.width()));
  }
  if (p.radius > 0) {
    const std::vector<RingShape> shapes = RingShapes(p, map);
    DrawRings(painter, shapes, p.centre);
    if (selectedRow) DrawSelection(painter, shapes, *selectedRow);
  }
  DrawLegend(painter, p, map, metrics);
  DrawScale(painter, p, map, metrics);
  painter.restore();
}

std::optional<int> FieldMapRowAt(const QRectF& area, const QFontMetricsF& metrics,
                                 const FieldMap& map, const QPointF& position) {
  if (!HasField(map)) return std::nullopt;
  const FieldMapPlacement p = PlaceFieldMap(area, metrics, map);
  // Without a circle there is nothing to hit, and the division below would be by zero.
  if (p.radius <= 0) return std::nullopt;
  const double metresPerPixel = map.outerM / p.radius;
  // Pixels become metres from the pivot, with y flipped because it grows downwards on the painter:
  // at 4 m per pixel, a point 25 pixels above the centre is at (0, 100).
  return RowAt(map, (position.x() - p.centre.x()) * metresPerPixel,
               (p.centre.y() - position.y()) * metresPerPixel);
}

}  // namespace sorvane::drawing
