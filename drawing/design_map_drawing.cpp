#include "drawing/design_map_drawing.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/chart_axes.h"

namespace sorvane::drawing {
namespace {

QString AxisTitle(const char* caption, UnitKind kind, UnitSystem units) {
  return QString("%1 (%2)").arg(caption, QString::fromUtf8(UnitSymbol(kind, units)));
}
constexpr const char* kScaleTitle = "Field Average Runoff (%)";

bool HasCells(const design::DesignMap& map) {
  return map.grid.depthIn.size() >= 2 && map.grid.wettedDiameterFt.size() >= 2 &&
         map.percent.size() == map.grid.wettedDiameterFt.size();
}

// Cell centres sit on the grid's points, each cell as wide as one step of its axis.
struct MapGeometry {
  QRectF plot;
  int columns = 0, rows = 0;
  double depth0 = 0, depthStep = 1, diameter0 = 0, diameterStep = 1;

  MapGeometry(const QRectF& plotRect, const design::DesignMap& map) : plot(plotRect) {
    columns = static_cast<int>(map.grid.depthIn.size());
    rows = static_cast<int>(map.grid.wettedDiameterFt.size());
    depth0 = map.grid.depthIn.front();
    depthStep = (map.grid.depthIn.back() - depth0) / (columns - 1);
    diameter0 = map.grid.wettedDiameterFt.front();
    diameterStep = (map.grid.wettedDiameterFt.back() - diameter0) / (rows - 1);
  }
  double cellWidth() const { return plot.width() / columns; }
  double cellHeight() const { return plot.height() / rows; }
  // Position of a (fractional) grid index.
  double xOfIndex(double a) const { return plot.left() + (a + 0.5) * cellWidth(); }
  double yOfIndex(double d) const { return plot.bottom() - (d + 0.5) * cellHeight(); }
  double xOfDepth(double depth) const { return xOfIndex((depth - depth0) / depthStep); }
  double yOfDiameter(double diameter) const {
    return yOfIndex((diameter - diameter0) / diameterStep);
  }
};

double Value(const design::DesignMap& map, int d, int a) { return map.percent[d][a]; }

// One contour level through the cells by marching squares: in each square of four computed
// neighbours, the points where the level crosses an edge are joined.
std::vector<QLineF> ContourSegments(const MapGeometry& g, const design::DesignMap& map,
                                    double level) {
  std::vector<QLineF> segments;
  for (int d = 0; d + 1 < g.rows; ++d) {
    for (int a = 0; a + 1 < g.columns; ++a) {
      // Corners anticlockwise from the lower left.
      const std::array<QPoint, 4> corner{QPoint(a, d), QPoint(a + 1, d), QPoint(a + 1, d + 1),
                                         QPoint(a, d + 1)};
      std::array<double, 4> v{};
      bool computed = true;
      for (int i = 0; i < 4; ++i) {
        v[i] = Value(map, corner[i].y(), corner[i].x());
        computed = computed && IsAvailable(v[i]);
      }
      if (!computed) continue;
      std::vector<QPointF> crossings;
      for (int i = 0; i < 4; ++i) {
        const int n = (i + 1) % 4;
        const bool above = v[i] > level, nextAbove = v[n] > level;
        if (above == nextAbove) continue;
        const double t = (level - v[i]) / (v[n] - v[i]);
        const double ia = corner[i].x() + t * (corner[n].x() - corner[i].x());
        const double id = corner[i].y() + t * (corner[n].y() - corner[i].y());
        crossings.emplace_back(g.xOfIndex(ia), g.yOfIndex(id));
      }
      if (crossings.size() == 2) {
        segments.emplace_back(crossings[0], crossings[1]);
      } else if (crossings.size() == 4) {
        // A saddle: the mean of the corners tells which pairs belong together.
        const bool centreAbove = (v[0] + v[1] + v[2] + v[3]) / 4 > level;
        const bool firstAbove = v[0] > level;
        if (centreAbove == firstAbove) {
          segments.emplace_back(crossings[0], crossings[1]);
          segments.emplace_back(crossings[2], crossings[3]);
        } else {
          segments.emplace_back(crossings[0], crossings[3]);
          segments.emplace_back(crossings[1], crossings[2]);
        }
      }
    }
  }
  return segments;
}

QString TickText(double value) { return QString::number(value, 'g', 6); }

// Where a percent sits on the colour scale: a square-root scale, so the small percents a
// designer decides by are not squeezed into the bottom of it.
double ScaleFraction(double percent, double top) {
  return std::sqrt(std::clamp(percent / std::max(top, 1e-9), 0.0, 1.0));
}

// The first runoff is drawn where the percent reaches what the tables show as 0.1.
double ContourLevel(double percent) { return percent == 0 ? 0.05 : percent; }

}  // namespace

QRectF MapPlotRect(const QRectF& area, const QFontMetricsF& metrics) {
  const double h = metrics.height();
  const double left = 1.6 * h + metrics.horizontalAdvance("0000") + 6;
  const double bottom = 2.8 * h;
  const double right = 1.6 * h + metrics.horizontalAdvance("100") + 34;
  const double top = 0.8 * h;
  return area.adjusted(left, top, -right, -bottom);
}

QColor PercentColour(double percent, double top) {
  if (!IsAvailable(percent)) return QColor(200, 200, 200);
  // No runoff is green; then yellow, orange and red, the darkest red at the top of the scale.
  static const std::array<QColor, 5> stops{QColor(46, 160, 67), QColor(236, 226, 80),
                                           QColor(245, 150, 40), QColor(215, 48, 31),
                                           QColor(120, 0, 20)};
  if (percent <= 0) return stops[0];
  const double x = ScaleFraction(percent, top) * (stops.size() - 2);
  // Anything above nothing starts at yellow: the first runoff shows as a change of hue.
  const int i = std::min(static_cast<int>(x), static_cast<int>(stops.size()) - 3);
  const double t = x - i;
  const QColor& a = stops[i + 1];
  const QColor& b = stops[std::min<size_t>(i + 2, stops.size() - 1)];
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                          a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}

double ColourScaleTop(const design::DesignMap& map) {
  double largest = 0;
  for (const auto& row : map.percent)
    for (const double p : row)
      if (IsAvailable(p)) largest = std::max(largest, p);
  return std::max(20.0, std::ceil(largest / 10) * 10);
}

namespace {

// Cells, without outlines and slightly overlapping so no seam shows between them.
void DrawCells(QPainter& painter, const MapGeometry& g, const design::DesignMap& map, double top) {
  painter.setPen(Qt::NoPen);
  for (int d = 0; d < g.rows; ++d) {
    for (int a = 0; a < g.columns; ++a) {
      painter.setBrush(PercentColour(Value(map, d, a), top));
      painter.drawRect(QRectF(g.plot.left() + a * g.cellWidth(),
                              g.plot.bottom() - (d + 1) * g.cellHeight(), g.cellWidth() + 0.3,
                              g.cellHeight() + 0.3));
    }
  }
}

// Each level's label at the right end of its line, where the lines stand furthest apart; where
// that place is taken by another level's label or comes within half a line of one (lines
// leaving the map at its top), further along the line.
std::vector<MapContourLabel> LabelsOf(const MapGeometry& g, const design::DesignMap& map,
                                      const QFontMetricsF& metrics) {
  std::vector<MapContourLabel> labels;
  for (const double level : kMapContourPercents) {
    const std::vector<QLineF> segments = ContourSegments(g, map, ContourLevel(level));
    if (segments.empty()) continue;
    std::vector<QPointF> points;
    for (const QLineF& segment : segments) {
      points.push_back(segment.p1());
      points.push_back(segment.p2());
    }
    std::ranges::sort(points, [](const QPointF& a, const QPointF& b) { return a.x() > b.x(); });
    const QString text = QString::number(level) + " %";
    const QSizeF size(metrics.horizontalAdvance(text) + 4, metrics.height());
    const auto boxAt = [&](const QPointF& end) {
      // Left of the point, centred on the line, inside the cells.
      QRectF box(QPointF(end.x() - size.width() - 2, end.y() - size.height() / 2), size);
      box.moveLeft(std::max(box.left(), g.plot.left()));
      box.moveTop(std::clamp(box.top(), g.plot.top(), g.plot.bottom() - box.height()));
      return box;
    };
    // Two labels keep half a line of room between them, so that neither reads as part of the
    // other where the lines leave the map side by side.
    const double gap = metrics.height() / 2;
    const auto taken = [&](const QRectF& box) {
      const QRectF room = box.adjusted(-gap, -gap, gap, gap);
      return std::ranges::any_of(labels,
                                 [&](const MapContourLabel& l) { return l.box.intersects(room); });
    };
    // A line with no free place along it goes without its percent rather than over another's;
    // the colour scale beside the map still names its level.
    const auto free =
        std::ranges::find_if(points, [&](const QPointF& p) { return !taken(boxAt(p)); });
    if (free != points.end()) labels.push_back({level, text, boxAt(*free)});
  }
  return labels;
}

// The first runoff solid, the other levels dashed, each with its percent on a pale ground.
void DrawContours(QPainter& painter, const MapGeometry& g, const design::DesignMap& map) {
  painter.setBrush(Qt::NoBrush);
  for (const double level : kMapContourPercents) {
    painter.setPen(QPen(level == 0 ? QColor(0, 0, 0) : QColor(40, 40, 40), level == 0 ? 1.6 : 0.9,
                        level == 0 ? Qt::SolidLine : Qt::DashLine));
    for (const QLineF& segment : ContourSegments(g, map, ContourLevel(level)))
      painter.drawLine(segment);
  }
  for (const MapContourLabel& label : LabelsOf(g, map, QFontMetricsF(painter.font()))) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRect(label.box);
    painter.setPen(Qt::black);
    painter.drawText(label.box, Qt::AlignCenter, label.text);
  }
  painter.setBrush(Qt::NoBrush);
}

// A title read from the bottom up, centred on `centre` along a line `length` long.
void DrawUpwardTitle(QPainter& painter, const QPointF& centre, double length, double lineHeight,
                     const QString& title) {
  painter.save();
  painter.translate(centre);
  painter.rotate(-90);
  painter.drawText(QRectF(-length / 2, 0, length, lineHeight), Qt::AlignCenter, title);
  painter.restore();
}

// Frame, ticks and titles. Ticks stand at round figures of the units on show, placed by the
// inches and feet they stand for.
void DrawAxes(QPainter& painter, const QRectF& area, const MapGeometry& g,
              const design::DesignMap& map, UnitSystem units, double lineHeight) {
  const double h = lineHeight;
  painter.setPen(QPen(Qt::black, 0.8));
  painter.drawRect(g.plot);
  const double depthLow = g.depth0 - g.depthStep / 2,
               depthHigh = map.grid.depthIn.back() + g.depthStep / 2;
  // The millimetre axis takes a few more ticks, so its steps are 10 mm rather than 20.
  const double perInch = FromUs(1, UnitKind::kDepth, units);
  const int depthTicks = units == UnitSystem::kMetric ? 8 : 6;
  for (const double t :
       AxisTicks(std::max(0.0, depthLow) * perInch, depthHigh * perInch, depthTicks)) {
    const double x = g.xOfDepth(t / perInch);
    if (x < g.plot.left() - 0.01 || x > g.plot.right() + 0.01) continue;
    painter.drawLine(QLineF(x, g.plot.bottom(), x, g.plot.bottom() + 4));
    painter.drawText(QRectF(x - 40, g.plot.bottom() + 5, 80, h), Qt::AlignHCenter | Qt::AlignTop,
                     TickText(t));
  }
  painter.drawText(QRectF(g.plot.left(), g.plot.bottom() + 1.4 * h, g.plot.width(), h),
                   Qt::AlignHCenter | Qt::AlignTop,
                   AxisTitle("Application Depth", UnitKind::kDepth, units));
  const double diameterLow = g.diameter0 - g.diameterStep / 2;
  const double diameterHigh = map.grid.wettedDiameterFt.back() + g.diameterStep / 2;
  const double perFoot = FromUs(1, UnitKind::kLength, units);
  for (const double t : AxisTicks(std::max(0.0, diameterLow) * perFoot, diameterHigh * perFoot)) {
    const double y = g.yOfDiameter(t / perFoot);
    if (y < g.plot.top() - 0.01 || y > g.plot.bottom() + 0.01) continue;
    painter.drawLine(QLineF(g.plot.left() - 4, y, g.plot.left(), y));
    painter.drawText(QRectF(g.plot.left() - 86, y - h / 2, 80, h),
                     Qt::AlignRight | Qt::AlignVCenter, TickText(t));
  }
  DrawUpwardTitle(painter, QPointF(area.left() + 0.2 * h, g.plot.center().y()), g.plot.height(), h,
                  AxisTitle("Wetted Diameter", UnitKind::kLength, units));
}

// Colour scale beside the cells, up to `top`, with the contour levels marked on it.
void DrawColourScale(QPainter& painter, const QRectF& area, const MapGeometry& g, double top,
                     double lineHeight) {
  const double h = lineHeight;
  const QRectF scale(g.plot.right() + 12, g.plot.top(), 14, g.plot.height());
  const int bands = 60;
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < bands; ++i) {
    const double f = (i + 0.5) / bands;
    const double p = top * f * f;
    painter.setBrush(PercentColour(i == 0 ? 0 : p, top));
    painter.drawRect(QRectF(scale.left(), scale.bottom() - (i + 1) * scale.height() / bands,
                            scale.width(), scale.height() / bands + 0.3));
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 0.8));
  painter.drawRect(scale);
  std::vector<double> scaleTicks(kMapContourPercents.begin(), kMapContourPercents.end());
  if (top > 20) scaleTicks.push_back(top);
  for (const double t : scaleTicks) {
    const double y = scale.bottom() - ScaleFraction(t, top) * scale.height();
    painter.drawLine(QLineF(scale.right(), y, scale.right() + 4, y));
    painter.drawText(QRectF(scale.right() + 6, y - h / 2, 60, h), Qt::AlignLeft | Qt::AlignVCenter,
                     TickText(t));
  }
  DrawUpwardTitle(painter, QPointF(area.right() - 1.2 * h, g.plot.center().y()), g.plot.height(), h,
                  kScaleTitle);
}

// The case's own design, and the point the user picked.
void DrawMarks(QPainter& painter, const MapGeometry& g, const MapMarks& marks) {
  painter.setBrush(Qt::NoBrush);
  if (marks.currentDesign) {
    const QPointF at(g.xOfDepth(marks.currentDesign->x()), g.yOfDiameter(marks.currentDesign->y()));
    painter.setPen(QPen(Qt::white, 3));
    painter.drawEllipse(at, 5, 5);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawEllipse(at, 5, 5);
    painter.drawLine(QLineF(at.x() - 8, at.y(), at.x() + 8, at.y()));
    painter.drawLine(QLineF(at.x(), at.y() - 8, at.x(), at.y() + 8));
  }
  if (marks.selectedPoint) {
    const QPointF at(g.xOfIndex(marks.selectedPoint->x()), g.yOfIndex(marks.selectedPoint->y()));
    painter.setPen(QPen(Qt::white, 3));
    painter.drawRect(QRectF(at.x() - 5, at.y() - 5, 10, 10));
    painter.setPen(QPen(QColor(0, 60, 200), 1.5));
    painter.drawRect(QRectF(at.x() - 5, at.y() - 5, 10, 10));
  }
}

}  // namespace

void DrawDesignMap(QPainter& painter, const QRectF& area, const design::DesignMap& map,
                   const MapMarks& marks, UnitSystem units) {
  if (!HasCells(map)) return;
  painter.save();
  const QFontMetricsF metrics(painter.font());
  const MapGeometry g(MapPlotRect(area, metrics), map);
  const double top = ColourScaleTop(map);
  const double lineHeight = metrics.height();
  DrawCells(painter, g, map, top);
  // The lines, marks and texts over the cells are drawn smooth.
  painter.setRenderHint(QPainter::Antialiasing, true);
  DrawContours(painter, g, map);
  DrawAxes(painter, area, g, map, units, lineHeight);
  DrawColourScale(painter, area, g, top, lineHeight);
  DrawMarks(painter, g, marks);
  painter.restore();
}

std::vector<MapContourLabel> MapContourLabels(const QRectF& area, const QFontMetricsF& metrics,
                                              const design::DesignMap& map) {
  if (!HasCells(map)) return {};
  return LabelsOf(MapGeometry(MapPlotRect(area, metrics), map), map, metrics);
}

std::optional<QPoint> MapPointAt(const QRectF& area, const QFontMetricsF& metrics,
                                 const design::DesignMap& map, const QPointF& position) {
  if (!HasCells(map)) return std::nullopt;
  const MapGeometry g(MapPlotRect(area, metrics), map);
  if (!g.plot.contains(position)) return std::nullopt;
  const int a = std::clamp(static_cast<int>((position.x() - g.plot.left()) / g.cellWidth()), 0,
                           g.columns - 1);
  const int d = std::clamp(static_cast<int>((g.plot.bottom() - position.y()) / g.cellHeight()), 0,
                           g.rows - 1);
  return QPoint(a, d);
}

}  // namespace sorvane::drawing
