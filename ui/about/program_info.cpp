/*
 * Turns the Latin-1 text constants of the version header into QStrings.
 */
#include "ui/about/program_info.h"

#include "sorvane_version.h"

namespace sorvane::ui {

QString ProgramTitle() { return QString::fromLatin1(version::kProgramTitle); }
QString ProgramVersion() { return QString::fromLatin1(version::kText); }

}  // namespace sorvane::ui
