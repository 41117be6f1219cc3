#include "reports/page_fit.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "reports/report_parts.h"

namespace sorvane::reports {
namespace {

// How far `lo..hi` must move to lie within `min..max`, given that it is not longer.
double ShiftInto(double lo, double hi, double min, double max) {
  if (lo < min) return min - lo;
  if (hi > max) return max - hi;
  return 0;
}

}  // namespace

QRectF ReportBox(double paperWidthTwips, double paperHeightTwips) {
  return QRectF(QPointF(kLeftMargin, kTopMargin),
                QPointF(paperWidthTwips - kRightMargin, paperHeightTwips - kBottomMargin));
}

QTransform FitIntoPrintable(const QRectF& drawn, const QRectF& printable) {
  if (printable.contains(drawn) || drawn.isEmpty() || printable.isEmpty()) return {};
  const double scale =
      std::min({1.0, printable.width() / drawn.width(), printable.height() / drawn.height()});
  const QPointF centre = drawn.center();
  const QRectF scaled(centre + (drawn.topLeft() - centre) * scale, drawn.size() * scale);
  const double dx = ShiftInto(scaled.left(), scaled.right(), printable.left(), printable.right());
  const double dy = ShiftInto(scaled.top(), scaled.bottom(), printable.top(), printable.bottom());
  // x' = scale * x + (1 - scale) * centre + shift
  return QTransform(scale, 0, 0, scale, (1 - scale) * centre.x() + dx,
                    (1 - scale) * centre.y() + dy);
}

QTransform InDevicePixels(const QTransform& twips, double dpiX, double dpiY) {
  return QTransform(twips.m11(), twips.m12(), twips.m21(), twips.m22(), twips.dx() * dpiX / 1440.0,
                    twips.dy() * dpiY / 1440.0);
}

void FitPainter(QPainter& painter, const QRectF& drawn, const QRectF& printable) {
  const QPaintDevice* device = painter.device();
  if (!device) return;
  painter.setWorldTransform(InDevicePixels(FitIntoPrintable(drawn, printable),
                                           device->logicalDpiX(), device->logicalDpiY()));
}

}  // namespace sorvane::reports
