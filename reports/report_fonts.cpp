#include "reports/report_fonts.h"

#include <QFont>
#include <mutex>

namespace sorvane::reports {

void EnsureReportFonts() {
  static std::once_flag once;
  std::call_once(once, [] { QFont::insertSubstitution("Times New Roman", "Liberation Serif"); });
}

}  // namespace sorvane::reports
