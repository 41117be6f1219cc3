/*
 * Arranges the ready-made actions into the File, View, Options and Help menus; the order of the
 * calls is the order on screen. The menus hold the same QAction objects they are given, so
 * enabling or checking one elsewhere shows here at once. Menus and separators belong to the bar or
 * menu they are added to, while the actions stay with their own parent. The returned MainMenus
 * gives the caller handles for later changes.
 */
#include "ui/main/main_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "viewmodel/object_names.h"

namespace sorvane::ui {

namespace {
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(name);
  // A menu's entry in the bar is a QAction of its own, so it needs the name set separately.
  menu->menuAction()->setObjectName(name);
  return menu;
}

QAction* AddSeparator(QMenu* menu, const char* name) {
  QAction* action = menu->addSeparator();
  action->setObjectName(name);
  return action;
}
}  // namespace

MainMenus BuildMainMenus(QMenuBar* bar, const MainActions& a, const QList<QAction*>& storageOptions,
                         QAction* greenAmpt) {
  MainMenus m;
  bar->setObjectName(names::menuBar);

  m.file = AddMenu(bar, names::fileMenu, "&File");
  m.file->addActions({a.newProject, a.openProject, a.closeProject});
  AddSeparator(m.file, names::fileSaveSeparator);
  m.file->addActions({a.save, a.saveAs});
  AddSeparator(m.file, names::fileImportSeparator);
  m.file->addAction(a.importSprinklerChart);
  AddSeparator(m.file, names::fileComputeSeparator);
  m.file->addAction(a.compute);
  AddSeparator(m.file, names::fileReportsSeparator);
  m.file->addActions(
      {a.printPreview, a.print, a.plotPreview, a.plot, a.designPreview, a.printDesign});
  m.exportPdf = m.file->addMenu("Export P&DF");
  // AddMenu takes only a menu bar, so a submenu gets its two names by hand.
  m.exportPdf->setObjectName(names::exportPdfMenu);
  m.exportPdf->menuAction()->setObjectName(names::exportPdfMenu);
  m.exportPdf->addActions({a.exportResultsPdf, a.exportPlotPdf, a.exportDesignPdf});
  AddSeparator(m.file, names::fileRecentSeparator);
  m.recentProjectsEnd = AddSeparator(m.file, names::fileExitSeparator);
  // Nothing stands between this separator and the one above yet, so it starts hidden. Entries
  // inserted before it land between the export submenu and Exit.
  m.recentProjectsEnd->setVisible(false);
  m.file->addAction(a.exit);

  m.view = AddMenu(bar, names::viewMenu, "&View");
  m.view->addActions({a.showToolbar, a.showStatusBar});
  // A trailing separator; the menu does not draw it.
  AddSeparator(m.view, names::viewUnitsSeparator);
  QMenu* units = m.view->addMenu("&Units");
  units->setObjectName(names::unitsMenu);
  units->menuAction()->setObjectName(names::unitsMenu);
  units->addActions({a.usCustomaryUnits, a.metricUnits});

  m.options = AddMenu(bar, names::optionsMenu, "&Options");
  m.options->addActions(storageOptions);
  AddSeparator(m.options, names::optionsGreenAmptSeparator);
  // The action may be null; the Options menu then ends with the separator above.
  if (greenAmpt) m.options->addAction(greenAmpt);

  m.help = AddMenu(bar, names::helpMenu, "&Help");
  m.help->addActions({a.helpContents, a.helpSearch});
  AddSeparator(m.help, names::helpAboutSeparator);
  m.help->addAction(a.about);
  return m;
}

}  // namespace sorvane::ui
