// The yardstick of the start-up measurement: a Qt window that only shows a label, started and
// ended exactly as the program is (scripts/startup-time.sh).
#include <QApplication>
#include <QLabel>

#include "ui/widgets/quit_after_first_paint.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel label("Potential Runoff Analysis");
  label.resize(800, 600);
  if (qEnvironmentVariableIsSet(sorvane::ui::kQuitWhenShownVariable))
    new sorvane::ui::QuitAfterFirstPaint(&label);
  label.show();
  return app.exec();
}
