#pragma once
// Putting a report page on a printer's paper. The page is drawn in the paper's own
// coordinates, as the PDF export draws it, so that a printed page is the exported one. Where
// the printer cannot print as near the edge as the report's margins (or the user asked for
// wider margins), the page is scaled down until all it draws lies within the printable area.
// What the printer offers is read in ui/printing/printer_paper.h.
#include <QRectF>
#include <QTransform>

class QPainter;

namespace sorvane::reports {

// The part of the paper a report draws on, points from the paper's corner: the page less the
// report's margins.
QRectF ReportBox(double paperWidth, double paperHeight);

// Maps points drawn for `drawn` into `printable` (both points, in paper coordinates): unchanged
// when `drawn` lies within `printable`; else scaled down about its centre (never up, the same
// in both directions) and moved as little as needed to lie within it.
QTransform FitIntoPrintable(const QRectF& drawn, const QRectF& printable);

// `points` as the transform of a painter that draws in device pixels at the given resolution.
QTransform InDevicePixels(const QTransform& points, double dpiX, double dpiY);

// Sets `painter`'s transform so that what is drawn within `drawn` lands within `printable`.
void FitPainter(QPainter& painter, const QRectF& drawn, const QRectF& printable);

}  // namespace sorvane::reports
