// The desktop program: one main window; no settings, nothing kept between runs but the
// project files the user saves. The one argument it takes is a project file to open, as the
// desktop passes it when the user opens a .sva file.
#include <QApplication>

#include "ui/about/program_icon.h"
#include "ui/about/program_info.h"
#include "ui/dialogs/user_dialogs.h"
#include "ui/main/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(sorvane::ui::ProgramTitle());
  QApplication::setApplicationVersion(sorvane::ui::ProgramVersion());
  QApplication::setWindowIcon(sorvane::ui::ProgramIcon());
  // The desktop entry's name, so the window manager groups the window with its launcher.
  QGuiApplication::setDesktopFileName("sorvane");

  sorvane::ui::QtUserDialogs dialogs;
  auto* window = new sorvane::ui::ROAnalysis(dialogs);
  // Exit and the window's close box end the program at once, whatever else is open.
  window->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(window, &QObject::destroyed, &app, &QCoreApplication::quit);
  window->show();
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() == 2) window->openProject(arguments.at(1));
  return app.exec();
}
