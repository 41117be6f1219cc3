#include "ui/about/program_info.h"

namespace sorvane::ui {

QString ProgramTitle() { return QStringLiteral(SORVANE_PROGRAM_TITLE); }
QString ProgramVersion() { return QStringLiteral(SORVANE_VERSION_TEXT); }

}  // namespace sorvane::ui
