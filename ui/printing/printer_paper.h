#pragma once
// What a printer offers a report page: the paper and the part of it that it prints.
#include <QRectF>

class QPrinter;

namespace sorvane::reports {

// Sets `printer` to draw from the paper's corner and returns the paper's size and the part of
// it the printer prints, points: the paper less the larger of the printer's least margins and
// the margins chosen in its dialog.
struct PrinterPaper {
  double width = 0;
  double height = 0;
  QRectF printable;
};
PrinterPaper PreparePaper(QPrinter& printer);

}  // namespace sorvane::reports
