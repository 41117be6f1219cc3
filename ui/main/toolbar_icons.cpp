/*
 * Draws the toolbar's pictures with painter calls and hands them out as icons keyed by name.
 * ToolbarImageList passes each drawing function through Paint, which has it turned into an icon
 * for five pixel sizes. The functions share a small palette, the Outline pen and the Sheet shape,
 * and work in coordinates of a 24-unit square. Later shapes cover earlier ones, so the order of
 * calls within a picture matters.
 */
#include "ui/main/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <functional>

#include "ui/widgets/drawn_icon.h"

namespace sorvane::ui {

namespace {

// Each picture is drawn on a 24-unit square and scaled to the pixel size asked for, when it is
// first shown.
constexpr double kUnits = 24;

const QColor kOutline(0x40, 0x46, 0x4e);
const QColor kPaper(0xfb, 0xfb, 0xf8);
const QColor kBlue(0x2f, 0x6f, 0x9f);

QIcon Paint(const IconDrawing& draw) { return DrawnIcon(draw, kUnits, {16, 20, 24, 32, 48}); }

QPen Outline(double width = 1.4) {
  return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet of paper with a folded top-right corner.
void Sheet(QPainter& p, const QRectF& r) {
  // The fold scales with the sheet's width: a sheet 14 units wide gets a corner of 4.48 units. The
  // pen and brush set here stay on the painter afterwards, so a caller sets its own before drawing
  // more.
  const double fold = r.width() * 0.32;
  QPainterPath sheet;
  sheet.moveTo(r.left(), r.top());
  sheet.lineTo(r.right() - fold, r.top());
  sheet.lineTo(r.right(), r.top() + fold);
  sheet.lineTo(r.right(), r.bottom());
  sheet.lineTo(r.left(), r.bottom());
  sheet.closeSubpath();
  p.setPen(Outline());
  p.setBrush(kPaper);
  p.drawPath(sheet);
  QPainterPath corner;
  corner.moveTo(r.right() - fold, r.top());
  corner.lineTo(r.right() - fold, r.top() + fold);
  corner.lineTo(r.right(), r.top() + fold);
  p.setBrush(QColor(0xdd, 0xdf, 0xe2));
  p.drawPath(corner);
}

void DrawNew(QPainter& p) {
  Sheet(p, QRectF(5, 2.5, 14, 19));
  // A spark in the corner: something new.
  p.setPen(QPen(QColor(0xe0, 0x9a, 0x10), 1.6, Qt::SolidLine, Qt::RoundCap));
  // The straight arms reach 3 units from the centre and the diagonal ones about 2.8 (2 across and
  // 2 down), so the eight rays look equally long. The right arm ends at 20.5, past the sheet's
  // edge at 19 but inside the square.
  const QPointF c(17.5, 17.5);
  p.drawLine(c + QPointF(-3, 0), c + QPointF(3, 0));
  p.drawLine(c + QPointF(0, -3), c + QPointF(0, 3));
  p.drawLine(c + QPointF(-2, -2), c + QPointF(2, 2));
  p.drawLine(c + QPointF(-2, 2), c + QPointF(2, -2));
}

void DrawOpen(QPainter& p) {
  p.setPen(Outline());
  p.setBrush(QColor(0xd9, 0xa4, 0x41));
  // The back of the folder is left open: the fill closes it, but no line is stroked along the
  // missing edge. The front flap is painted after it and overlaps its lower part.
  QPainterPath back;
  back.moveTo(2.5, 19.5);
  back.lineTo(2.5, 5.5);
  back.lineTo(8.5, 5.5);
  back.lineTo(10.5, 7.5);
  back.lineTo(19.5, 7.5);
  back.lineTo(19.5, 10);
  p.drawPath(back);
  p.setBrush(QColor(0xf2, 0xc4, 0x60));
  QPainterPath front;
  front.moveTo(2.5, 19.5);
  front.lineTo(6, 10.5);
  front.lineTo(22, 10.5);
  front.lineTo(18.5, 19.5);
  front.closeSubpath();
  p.drawPath(front);
}

void DrawSave(QPainter& p) {
  p.setPen(Outline());
  p.setBrush(kBlue);
  QPainterPath body;
  body.moveTo(3.5, 3.5);
  body.lineTo(17.5, 3.5);
  body.lineTo(20.5, 6.5);
  body.lineTo(20.5, 20.5);
  body.lineTo(3.5, 20.5);
  body.closeSubpath();
  p.drawPath(body);
  p.setBrush(kPaper);
  p.drawRect(QRectF(7, 3.5, 9, 6));
  p.setBrush(QColor(0x40, 0x46, 0x4e));
  p.drawRect(QRectF(12.5, 4.8, 2, 3.4));
  p.setBrush(kPaper);
  // The label's lower edge, 13 + 7.5 = 20.5, meets the bottom of the body.
  p.drawRect(QRectF(6.5, 13, 11, 7.5));
}

void DrawPrint(QPainter& p) {
  p.setPen(Outline());
  p.setBrush(kPaper);
  // The paper going in is painted before the printer's body, which hides its lowest unit (8.5 to
  // 9.5). The printed page is painted after the body and so lies over it.
  p.drawRect(QRectF(6.5, 2.5, 11, 7));
  p.setBrush(QColor(0x9a, 0xa1, 0xaa));
  p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 1.5, 1.5);
  p.setBrush(kPaper);
  p.drawRect(QRectF(6.5, 14, 11, 7.5));
  p.setPen(QPen(kOutline, 1));
  p.drawLine(QPointF(8.5, 17), QPointF(15.5, 17));
  p.drawLine(QPointF(8.5, 19.2), QPointF(13.5, 19.2));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x4f, 0x9a, 0x3a));
  p.drawEllipse(QPointF(18.5, 11.2), 1, 1);
}

void DrawPreview(QPainter& p) {
  Sheet(p, QRectF(3, 2.5, 13, 17));
  p.setPen(QPen(QColor(0xa8, 0xad, 0xb4), 1));
  for (double y : {8.0, 10.5, 13.0}) p.drawLine(QPointF(5.5, y), QPointF(12.5, y));
  p.setPen(QPen(kOutline, 2.6, Qt::SolidLine, Qt::RoundCap));
  // The handle comes before the lens. Its inner end is about 4.2 units from the lens centre,
  // within the radius of 4.5, so the lens covers the joint.
  p.drawLine(QPointF(17.5, 17.5), QPointF(21.5, 21.5));
  p.setPen(Outline(1.6));
  // An alpha of 220 lets the sheet's lines show faintly through the glass.
  p.setBrush(QColor(0xcf, 0xe4, 0xf5, 220));
  p.drawEllipse(QPointF(14.5, 14.5), 4.5, 4.5);
}

void DrawDrawing(QPainter& p) {
  p.setPen(Outline());
  p.setBrush(kPaper);
  p.drawRect(QRectF(2.5, 3.5, 19, 17));
  p.setPen(QPen(kOutline, 1.2));
  p.drawLine(QPointF(5, 6), QPointF(5, 18));
  p.drawLine(QPointF(5, 18), QPointF(19.5, 18));
  // Application rate rising and falling over a pass, intake rate falling away.
  QPainterPath application;
  application.moveTo(5, 18);
  application.cubicTo(9, 4, 13, 4, 18.5, 17);
  // Without this the open curves would be filled with the paper colour still set, hiding parts of
  // what lies beneath them.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kBlue, 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(application);
  QPainterPath intake;
  intake.moveTo(5.5, 7);
  intake.cubicTo(8, 13, 12, 14.5, 19, 15);
  p.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(intake);
}

void DrawHelp(QPainter& p) {
  p.setPen(QPen(QColor(0x1f, 0x4f, 0x75), 1.2));
  p.setBrush(kBlue);
  p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
  p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPainterPath hook;
  hook.moveTo(8.8, 9.3);
  hook.cubicTo(8.8, 5.6, 15.4, 5.4, 15.3, 9.2);
  hook.cubicTo(15.2, 11.6, 12, 11.8, 12, 14.3);
  p.drawPath(hook);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // The dot's top is at 16.2, and the hook's round end, half a pen width below 14.3, reaches 15.5,
  // which leaves a gap of 0.7 units between them.
  p.drawEllipse(QPointF(12, 17.6), 1.4, 1.4);
}

}  // namespace

// A run: a play mark on a blue disc.
void DrawCompute(QPainter& p) {
  p.setPen(QPen(QColor(0x1f, 0x4f, 0x75), 1.2));
  p.setBrush(kBlue);
  p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // The triangle's centre of gravity lies at x = 12.2, close to the disc's centre at 12, although
  // its box reaches further right than left.
  p.drawPolygon(QPolygonF({QPointF(9.5, 7), QPointF(17.5, 12), QPointF(9.5, 17)}));
}

// Builds a new map on each call. The map sorts by key, so the order written here carries no
// meaning.
QMap<QString, QIcon> ToolbarImageList() {
  return {
      {"New", Paint(DrawNew)},         {"Open", Paint(DrawOpen)},       {"Save", Paint(DrawSave)},
      {"Print", Paint(DrawPrint)},     {"Drawing", Paint(DrawDrawing)}, {"Help", Paint(DrawHelp)},
      {"Preview", Paint(DrawPreview)}, {"Compute", Paint(DrawCompute)},
  };
}

}  // namespace sorvane::ui
