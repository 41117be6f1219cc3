/*
 * Reads the printer's page layout in points, raises each margin to at least the printer's minimum
 * for that side, and cuts the result from the full sheet.
 */
#include "ui/printing/printer_paper.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <algorithm>

namespace sorvane::reports {
PrinterPaper PreparePaper(QPrinter& printer) {
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Point);  // the least margins too
  const QMarginsF chosen = layout.margins();
  const QMarginsF least = layout.minimumMargins();
  const QMarginsF margins(
      std::max(chosen.left(), least.left()), std::max(chosen.top(), least.top()),
      std::max(chosen.right(), least.right()), std::max(chosen.bottom(), least.bottom()));
  // Puts the painter's origin at the paper's corner, the same corner `printable` is measured from.
  printer.setFullPage(true);
  const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Point);
  PrinterPaper out;
  out.width = paper.width();
  out.height = paper.height();
  out.printable = paper.marginsRemoved(margins);
  return out;
}

}  // namespace sorvane::reports
