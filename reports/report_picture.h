#pragma once
// A picture of the drawing layer on a report page: laid out at a size of its own in logical
// pixels, which fixes its text and lines in proportion to the picture, then scaled to its place.
#include <QRectF>
#include <functional>

#include "reports/report_surface.h"

class QPainter;

namespace sorvane::reports {

using PictureDrawing = std::function<void(QPainter&, const QRectF&)>;

// A picture `width` by `height` points, laid out `layoutWidth` logical pixels wide (and as high
// as its proportions give) in the application's sans face, `fontPixels` high; `draw` paints
// into the laid-out rectangle.
ReportPicture LaidOutPicture(double width, double height, double layoutWidth, int fontPixels,
                             PictureDrawing draw);

}  // namespace sorvane::reports
