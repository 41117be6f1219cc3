// A second yardstick of the start-up measurement: a Qt main window with the program's chrome and
// nothing in it (menu bar with four menus, a toolbar of nine buttons, three tabs, a status bar),
// at the program's first size on a 1366x768 screen. What the program takes beyond this window is
// its own; what this window takes beyond the bare one is Qt's (scripts/startup-time.sh).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include "ui/widgets/after_next_paint.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  for (const char* menu : {"&File", "&View", "&Options", "&Help"})
    window.menuBar()->addMenu(menu)->addAction("Item");
  QToolBar* tools = window.addToolBar("Toolbar");
  for (int i = 0; i < 9; ++i) tools->addAction(QString::number(i + 1));
  auto* tabs = new QTabWidget;
  for (const char* page : {"Input Data", "Results", "Design"})
    tabs->addTab(new QLabel("Potential Runoff Analysis"), page);
  window.setCentralWidget(tabs);
  window.statusBar()->showMessage("Ready");
  window.resize(1289, 695);
  if (qEnvironmentVariableIsSet(sorvane::ui::kQuitWhenShownVariable))
    new sorvane::ui::AfterNextPaint(&window, &QCoreApplication::quit);
  window.show();
  return app.exec();
}
