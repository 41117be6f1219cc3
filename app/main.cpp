// The desktop program: one main window. Between runs it keeps only the recent projects, the
// folder last used and the unit system, in the user's settings. Its command line names a
// project file to open, as the desktop passes it when the user opens a .sva file, and
// --show-results shows that project's Results tab at once (`sorvane --help`).
#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <cstdio>

#include "ui/about/program_icon.h"
#include "ui/about/program_info.h"
#include "ui/dialogs/user_dialogs.h"
#include "ui/main/main_window.h"
#include "ui/main/start_options.h"
#include "ui/widgets/after_next_paint.h"

namespace {

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

void NameTheProgram() {
  QCoreApplication::setApplicationName(sorvane::ui::ProgramTitle());
  QCoreApplication::setApplicationVersion(sorvane::ui::ProgramVersion());
  QCoreApplication::setOrganizationName("Sorvane");
}

// What --help and --version print: nothing else to do, so no window and no display either.
int PrintText(const sorvane::ui::StartOptions& start) {
  if (start.help) {
    Print(stdout, sorvane::ui::StartOptionsHelp());
  } else {
    Print(stdout, QCoreApplication::applicationName() + " " +
                      QCoreApplication::applicationVersion() + "\n");
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Read before the display is opened, so that --help and --version also answer where there
  // is none (a terminal over ssh, a build machine). Qt's own options (-platform, -style) are
  // unknown to this early reading: with them the arguments are read again below, once Qt has
  // taken its own.
  if (const sorvane::ui::StartOptions early =
          sorvane::ui::ReadStartOptions(sorvane::ui::ArgumentsOf(argc, argv));
      early.help || early.version) {
    const QCoreApplication text(argc, argv);
    NameTheProgram();
    return PrintText(early);
  }

  QApplication app(argc, argv);
  NameTheProgram();
  // The desktop entry's name, so the window manager groups the window with its launcher.
  QGuiApplication::setDesktopFileName("sorvane");

  const sorvane::ui::StartOptions start =
      sorvane::ui::ReadStartOptions(QCoreApplication::arguments());
  if (!start.error.isEmpty()) {
    Print(stderr, "sorvane: " + start.error + "\nTry 'sorvane --help'.\n");
    return 2;
  }
  if (start.help || start.version) return PrintText(start);

  sorvane::ui::QtUserDialogs dialogs;
  QSettings settings;
  auto* window = new sorvane::ui::MainWindow(dialogs, settings);
  // Once Exit or the close box has settled any unsaved changes, the program ends, whatever
  // else is open.
  window->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(window, &QObject::destroyed, &app, &QCoreApplication::quit);
  // The unit system last chosen; the first start follows the system's locale.
  window->restoreUnitSystem(QLocale::system());
  // The icon of every window of the program, once the first is on the screen.
  new sorvane::ui::AfterNextPaint(window,
                                  [] { QApplication::setWindowIcon(sorvane::ui::ProgramIcon()); });
  if (qEnvironmentVariableIsSet(sorvane::ui::kQuitWhenShownVariable))
    new sorvane::ui::AfterNextPaint(window, &QCoreApplication::quit);
  window->show();
  // Before the first paint, so that the window first shows what was asked for.
  if (!start.projectFile.isEmpty() && window->openProjectFile(start.projectFile) &&
      start.showResults)
    window->compute();
  return app.exec();
}
