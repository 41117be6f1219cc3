/*
 * Scales and shifts a page laid out in paper coordinates into the area a printer can reach, first
 * in points, then in device pixels on the painter.
 */
#include "reports/page_fit.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "reports/report_parts.h"

namespace sorvane::reports {
namespace {

// How far `lo..hi` must move to lie within `min..max`, given that it is not longer.
double ShiftInto(double lo, double hi, double min, double max) {
  // The interval is not longer than its bounds, so moving one end onto its bound cannot push the
  // other out.
  if (lo < min) return min - lo;
  if (hi > max) return max - hi;
  return 0;
}

}  // namespace

QRectF ReportBox(double paperWidth, double paperHeight) {
  return QRectF(QPointF(kLeftMargin, kTopMargin),
                QPointF(paperWidth - kRightMargin, paperHeight - kBottomMargin));
}

QTransform FitIntoPrintable(const QRectF& drawn, const QRectF& printable) {
  if (printable.contains(drawn) || drawn.isEmpty() || printable.isEmpty()) return {};
  const double scale =
      std::min({1.0, printable.width() / drawn.width(), printable.height() / drawn.height()});
  const QPointF centre = drawn.center();
  // Needed only to measure the shift: a width of 0..600 going into 40..580 scales by 0.9 to
  // 30..570, then moves by 10.
  const QRectF scaled(centre + (drawn.topLeft() - centre) * scale, drawn.size() * scale);
  const double dx = ShiftInto(scaled.left(), scaled.right(), printable.left(), printable.right());
  const double dy = ShiftInto(scaled.top(), scaled.bottom(), printable.top(), printable.bottom());
  // x' = scale * x + (1 - scale) * centre + shift
  return QTransform(scale, 0, 0, scale, (1 - scale) * centre.x() + dx,
                    (1 - scale) * centre.y() + dy);
}

QTransform InDevicePixels(const QTransform& points, double dpiX, double dpiY) {
  // The scale factors are ratios and hold in either unit; only the shift is a length.
  return QTransform(points.m11(), points.m12(), points.m21(), points.m22(),
                    points.dx() * dpiX / kPointsPerInch, points.dy() * dpiY / kPointsPerInch);
}

void FitPainter(QPainter& painter, const QRectF& drawn, const QRectF& printable) {
  const QPaintDevice* device = painter.device();
  if (!device) return;
  // Replaces the painter's earlier world transform instead of adding to it.
  painter.setWorldTransform(InDevicePixels(FitIntoPrintable(drawn, printable),
                                           device->logicalDpiX(), device->logicalDpiY()));
}

}  // namespace sorvane::reports
