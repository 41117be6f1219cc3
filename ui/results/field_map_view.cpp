#include "ui/results/field_map_view.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <utility>

#include "drawing/field_map_drawing.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {
namespace {
// The white ground stands in as far as the chart's above it, with the same round corners.
constexpr double kSideInset = 9;
constexpr double kCornerRadius = 5;
}  // namespace

FieldMapView::FieldMapView(QWidget* parent) : QWidget(parent) {
  setObjectName(names::fieldMap);
  // The pointer turns into a hand over a ring.
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void FieldMapView::setMap(FieldMap map, std::optional<int> selectedRow) {
  map_ = std::move(map);
  selectedRow_ = selectedRow;
  update();
}

void FieldMapView::setSelectedRow(std::optional<int> row) {
  if (row == selectedRow_) return;
  selectedRow_ = row;
  update();
}

std::optional<int> FieldMapView::rowAt(const QPoint& position) const {
  return drawing::FieldMapRowAt(mapArea(), QFontMetricsF(font()), map_, QPointF(position));
}

QString FieldMapView::toolTipAt(const QPoint& position) const {
  const std::optional<int> row = rowAt(position);
  if (!row) return {};
  for (const FieldMapRing& ring : map_.rings)
    if (ring.row == *row) return QString::fromStdString(ring.toolTip);
  return {};
}

// Room for a circle with its legend beside it, leaving the chart above tall enough for its
// axis titles on a 1366x768 screen.
QSize FieldMapView::sizeHint() const { return {320, 200}; }
QSize FieldMapView::minimumSizeHint() const { return {170, 170}; }

bool FieldMapView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = toolTipAt(help->pos());
    if (tip.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), tip, this);
    }
    return true;
  }
  return QWidget::event(event);
}

void FieldMapView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A white ground as under the chart, on which the light grey of no runoff still shows.
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(mapArea(), kCornerRadius, kCornerRadius);
  drawing::DrawFieldMap(painter, mapArea(), map_, selectedRow_);
}

QRectF FieldMapView::mapArea() const {
  return QRectF(rect()).adjusted(kSideInset, 0, -kSideInset, 0);
}

void FieldMapView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    if (const std::optional<int> row = rowAt(event->position().toPoint())) {
      emit rowClicked(*row);
      event->accept();
      return;
    }
  }
  QWidget::mousePressEvent(event);
}

void FieldMapView::mouseMoveEvent(QMouseEvent* event) {
  if (rowAt(event->position().toPoint()))
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
  QWidget::mouseMoveEvent(event);
}

}  // namespace sorvane::ui
