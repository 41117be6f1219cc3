/*
 * Shows one report as a cached picture at the current zoom. Changing the report, page size or zoom
 * drops the cache and asks for a repaint, and the next paint event renders it again through
 * drawOn. The same drawOn serves other surfaces, so printing does not depend on the cached pixels.
 */
#include "ui/printing/preview_canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <exception>

#include "reports/painter_surface.h"
#include "reports/report_output.h"
#include "viewmodel/object_names.h"

namespace sorvane::reports {

PreviewCanvas::PreviewCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName(names::previewCanvas);
  // Qt no longer clears the background first, so paintEvent has to cover the whole exposed area;
  // the white fill in renderCache sees to that.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewCanvas::setReport(const ReportContent& content, ReportKind kind, double surfaceWidth) {
  content_ = content;
  kind_ = kind;
  surfaceWidth_ = surfaceWidth;
  hasReport_ = true;
  cache_ = QImage();
  update();
}

void PreviewCanvas::clear() {
  content_ = ReportContent();
  hasReport_ = false;
  cache_ = QImage();
  update();
}

void PreviewCanvas::setPageSize(const QSize& actualSize) {
  // At least one pixel each way, since the fitting zooms of PreviewWindow divide by this size.
  pageSize_ = actualSize.expandedTo(QSize(1, 1));
  setZoom(zoom_);
}

void PreviewCanvas::setZoom(double zoom) {
  // Zero, a negative number or NaN becomes 1.
  zoom_ = zoom > 0 ? zoom : 1;
  setFixedSize((QSizeF(pageSize_) * zoom_).toSize().expandedTo(QSize(1, 1)));
  cache_ = QImage();
  update();
}

void PreviewCanvas::drawOn(ReportSurface& surface) const {
  if (hasReport_) DrawReport(kind_, surface, content_);
}

void PreviewCanvas::renderCache() {
  const qreal ratio = devicePixelRatioF();
  cache_ = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  cache_.setDevicePixelRatio(ratio);
  // Points become pixels at this window's own resolution, the one its size was set in, times
  // the zoom.
  cache_.setDotsPerMeterX(qRound(logicalDpiX() * zoom_ / 0.0254));
  // At 96 dpi and zoom 1.5 this is 5669 dots per metre, or 144 dpi.
  cache_.setDotsPerMeterY(qRound(logicalDpiY() * zoom_ / 0.0254));
  cache_.fill(Qt::white);
  if (!hasReport_) return;
  QPainter painter(&cache_);
  painter.setRenderHint(QPainter::Antialiasing);
  // An event handler must not let a failure through; a drawing that fails stays blank.
  try {
    PainterSurface surface(painter, surfaceWidth_);
    drawOn(surface);
  } catch (const std::exception&) {
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size())), Qt::white);
  }
}

void PreviewCanvas::paintEvent(QPaintEvent* event) {
  // The ratio is compared too, so moving to a screen with another scale renders the picture anew.
  if (cache_.isNull() || cache_.deviceIndependentSize() != QSizeF(size()) ||
      cache_.devicePixelRatio() != devicePixelRatioF())
    renderCache();
  QPainter painter(this);
  painter.setClipRect(event->rect());
  painter.drawImage(0, 0, cache_);
}

}  // namespace sorvane::reports
