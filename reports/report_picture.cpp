/*
 * Packs a drawing callback into a picture that can be rendered later into a rectangle of another
 * size, by mapping a fixed logical layout onto it.
 */
#include "reports/report_picture.h"

#include <QFont>
#include <QPainter>
#include <QSizeF>
#include <utility>

namespace sorvane::reports {

ReportPicture LaidOutPicture(double width, double height, double layoutWidth, int fontPixels,
                             PictureDrawing draw) {
  ReportPicture picture;
  picture.width = width;
  picture.height = height;
  // A picture of 300 by 200 points laid out 600 wide becomes 400 high. `width` divides here, so it
  // must not be zero.
  const QSizeF layout(layoutWidth, layoutWidth * height / width);
  picture.render = [draw = std::move(draw), layout, fontPixels](QPainter& painter,
                                                                const QRectF& target) {
    // Moves before scaling; the other way round, the target's offset would be scaled too.
    painter.translate(target.topLeft());
    painter.scale(target.width() / layout.width(), target.height() / layout.height());
    // The application's own sans face, whatever font the page's texts left on the painter.
    QFont font;
    font.setPixelSize(fontPixels);
    painter.setFont(font);
    draw(painter, QRectF(QPointF(0, 0), layout));
  };
  return picture;
}

}  // namespace sorvane::reports
