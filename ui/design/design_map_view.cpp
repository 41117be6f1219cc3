/*
 * Two widgets that store what they are given and, on each paint, hand it with their own rectangle
 * to the drawing functions. Setters change the stored state and call update(), so the painting
 * follows later from the event loop. Mouse positions become grid points through MapPointAt, which
 * gets the same rectangle as the painting; a left press then goes through selectPoint, as a call
 * from code does, and ends in pointSelected.
 */
#include "ui/design/design_map_view.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include "drawing/package_chart_drawing.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {

DesignMapView::DesignMapView(QWidget* parent) : QWidget(parent) {
  setObjectName(names::designMap);
  // Without tracking Qt sends move events only while a button is held, and hovering would report
  // nothing.
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
}

void DesignMapView::setMap(const design::DesignMap& map, std::optional<QPointF> currentDesign) {
  map_ = map;
  // The selected point is dropped with the old map, because its indices refer to the old grid.
  marks_ = {currentDesign, std::nullopt};
  update();
}

void DesignMapView::clear() {
  map_ = {};
  marks_ = {};
  update();
}

void DesignMapView::setUnitSystem(UnitSystem units) {
  if (units == units_) return;
  units_ = units;
  update();
}

void DesignMapView::selectPoint(const QPoint& point) {
  // x indexes the depths and y the diameters: with 5 depths x may be 0 to 4, and 5 is ignored
  // without a signal.
  if (point.x() < 0 || point.y() < 0 || point.x() >= static_cast<int>(map_.grid.depthIn.size()) ||
      point.y() >= static_cast<int>(map_.grid.wettedDiameterFt.size()))
    return;
  marks_.selectedPoint = point;
  update();
  emit pointSelected(point);
}

void DesignMapView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  drawing::DrawDesignMap(painter, QRectF(rect()), map_, marks_, units_);
}

std::optional<QPoint> DesignMapView::pointAt(const QPointF& position) const {
  return drawing::MapPointAt(QRectF(rect()), QFontMetricsF(font()), map_, position);
}

void DesignMapView::mouseMoveEvent(QMouseEvent* event) { emit hovered(pointAt(event->position())); }

void DesignMapView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (const auto point = pointAt(event->position())) selectPoint(*point);
}

void DesignMapView::leaveEvent(QEvent*) { emit hovered(std::nullopt); }

PackageChartView::PackageChartView(QWidget* parent) : QWidget(parent) {
  setObjectName(names::packageChart);
  setMinimumHeight(260);
}

void PackageChartView::setPackages(std::vector<design::PackageComparison> packages,
                                   std::array<QString, 3> capacityLabels) {
  packages_ = std::move(packages);
  capacityLabels_ = std::move(capacityLabels);
  update();
}

void PackageChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  drawing::DrawPackageChart(painter, QRectF(rect()).adjusted(6, 4, -6, -4), packages_,
                            capacityLabels_);
}

}  // namespace sorvane::ui
