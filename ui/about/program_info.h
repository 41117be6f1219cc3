#pragma once
// The program's own name and version number, as the build sets them.
#include <QString>

namespace sorvane::ui {

QString ProgramTitle();
// major.minor.revision
QString ProgramVersion();

}  // namespace sorvane::ui
