/*
 * Draws a report's text, rules and pictures through a QPainter, turning positions into device
 * pixels on the way in and measured text sizes back on the way out.
 */
#include "reports/painter_surface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "reports/report_fonts.h"

namespace sorvane::reports {
namespace {
// A thin rule that stays visible on paper: half a point, never below one device pixel.
constexpr double kRuleWidth = 0.5;

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

// The resolution is read once, here, and serves every later conversion; 96 stands in when the
// painter has no device.
PainterSurface::PainterSurface(QPainter& painter, double width)
    : painter_(painter),
      width_(width),
      dpiX_(painter.device() ? painter.device()->logicalDpiX() : 96),
      dpiY_(painter.device() ? painter.device()->logicalDpiY() : 96) {
  EnsureReportFonts();
}

QFont PainterSurface::deviceFont(const ReportFont& font) const {
  return ReportQFont(font, painter_.device());
}

double PainterSurface::measureText(const ReportFont& font, std::string_view text) const {
  // Measured with the same device font that renderText draws with, so that a computed width
  // matches the drawn text.
  const QFontMetricsF metrics(deviceFont(font), painter_.device());
  return metrics.horizontalAdvance(ToQString(text)) * kPointsPerInch / dpiX_;
}

double PainterSurface::lineHeight(const ReportFont& font) const {
  const QFontMetricsF metrics(deviceFont(font), painter_.device());
  return metrics.lineSpacing() * kPointsPerInch / dpiY_;
}

void PainterSurface::renderText(double x, double y, const ReportFont& font, std::string_view text) {
  const QFont f = deviceFont(font);
  const QFontMetricsF metrics(f, painter_.device());
  painter_.setFont(f);
  painter_.setPen(Qt::black);
  // drawText places the baseline, while y is the top of the line, so the ascent is added.
  painter_.drawText(QPointF(pixelsX(x), pixelsY(y) + metrics.ascent()), ToQString(text));
}

void PainterSurface::renderLine(double x1, double y1, double x2, double y2) {
  QPen pen(Qt::black);
  pen.setWidthF(std::max(1.0, pixelsY(kRuleWidth)));
  painter_.setPen(pen);
  painter_.drawLine(QPointF(pixelsX(x1), pixelsY(y1)), QPointF(pixelsX(x2), pixelsY(y2)));
}

void PainterSurface::renderPicture(const ReportPicture& picture, double x, double y) {
  // A picture without a drawing function or without a positive size draws nothing.
  if (!picture.render || picture.width <= 0 || picture.height <= 0) return;
  // The painter's state comes back also when the picture fails half way.
  struct Restore {
    QPainter& painter;
    ~Restore() { painter.restore(); }
  };
  painter_.save();
  // It needs its name: an unnamed object would be destroyed at once and restore the painter before
  // the picture is drawn.
  const Restore restore{painter_};
  picture.render(painter_,
                 QRectF(pixelsX(x), pixelsY(y), pixelsX(picture.width), pixelsY(picture.height)));
}

}  // namespace sorvane::reports
