#include "ui/about/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "ui/widgets/drawn_icon.h"

namespace sorvane::ui {

namespace {
// The picture is laid out on a 64-unit square and scaled to the size asked for.
constexpr double kUnits = 64;

void DrawProgramPicture(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xc9, 0xa6, 0x6b));
  p.drawRoundedRect(QRectF(2, 2, 60, 60), 6, 6);
  p.setBrush(QColor(0x4f, 0x9a, 0x3a));
  p.drawEllipse(QPointF(32, 32), 28, 28);

  const QPointF pivot(32, 32);
  const QPointF lateralEnd(56.25, 18);
  QPainterPath watered;
  watered.moveTo(pivot);
  watered.lineTo(32, 4);
  // The arc from straight up to the lateral, clockwise on the screen.
  watered.arcTo(QRectF(4, 4, 56, 56), 90, -60);
  watered.closeSubpath();
  p.setBrush(QColor(0x2f, 0x6f, 0x9f, 217));
  p.drawPath(watered);

  p.setPen(QPen(QColor(0xf4, 0xf4, 0xf4), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(pivot, lateralEnd);
  p.setPen(QPen(QColor(0x33, 0x33, 0x33), 1.5));
  p.setBrush(QColor(0xf4, 0xf4, 0xf4));
  p.drawEllipse(pivot, 5, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x33, 0x33, 0x33));
  p.drawEllipse(QPointF(44, 25), 2.5, 2.5);
  p.drawEllipse(QPointF(53, 19.8), 2.5, 2.5);
}
}  // namespace

QPixmap ProgramPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / kUnits, size / kUnits);
  DrawProgramPicture(p);
  return pixmap;
}

QIcon ProgramIcon() { return DrawnIcon(DrawProgramPicture, kUnits, {16, 24, 32, 48, 64, 128}); }

}  // namespace sorvane::ui
