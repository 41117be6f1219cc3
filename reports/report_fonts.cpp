/*
 * Turns a report font into a Qt font, with the serif substitution registered before the first one
 * is made.
 */
#include "reports/report_fonts.h"

#include <QPaintDevice>
#include <QString>
#include <mutex>

namespace sorvane::reports {

void EnsureReportFonts() {
  static std::once_flag once;
  std::call_once(once, [] { QFont::insertSubstitution("Times New Roman", "Liberation Serif"); });
}

QFont ReportQFont(const ReportFont& font, const QPaintDevice* device) {
  EnsureReportFonts();
  QFont f(QString::fromStdString(font.name));
  // Qt refuses a point size of zero or less, so such a size becomes 1.
  f.setPointSizeF(font.size > 0 ? font.size : 1);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return device ? QFont(f, device) : f;
}

}  // namespace sorvane::reports
