// The yardstick of the start-up measurement: a Qt main window that only shows a label, started
// and ended exactly as the program is (scripts/startup-time.sh).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "ui/widgets/after_next_paint.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QLabel("Potential Runoff Analysis"));
  window.resize(800, 600);
  if (qEnvironmentVariableIsSet(sorvane::ui::kQuitWhenShownVariable))
    new sorvane::ui::AfterNextPaint(&window, &QCoreApplication::quit);
  window.show();
  return app.exec();
}
