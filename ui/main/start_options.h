#pragma once
// What the program's command line asks for: a project file to open, as the desktop hands it
// over when the user opens a .sva file, and whether to show its Results tab at once, as
// Compute (F9) would after opening it.
#include <QString>
#include <QStringList>

namespace sorvane::ui {

struct StartOptions {
  QString projectFile;  // empty: the program starts with a new project
  bool showResults = false;
  bool help = false;
  bool version = false;
  QString error;  // empty when the arguments were sound; else what was wrong with them
};

// `arguments` as QCoreApplication::arguments() gives them, the program's name first.
StartOptions ReadStartOptions(const QStringList& arguments);
// The command line as main() receives it, in the form QCoreApplication::arguments() gives
// before any application object exists.
QStringList ArgumentsOf(int argc, const char* const* argv);
// What --help prints.
QString StartOptionsHelp();

}  // namespace sorvane::ui
