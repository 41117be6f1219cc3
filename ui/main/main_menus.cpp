#include "ui/main/main_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "viewmodel/object_names.h"

namespace sorvane::ui {

namespace {
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  return menu;
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  return action;
}

QAction* AddSeparator(QMenu* menu, const char* name) {
  QAction* action = menu->addSeparator();
  action->setObjectName(name);
  return action;
}

QAction* AddTicked(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = AddItem(menu, name, caption);
  action->setCheckable(true);
  action->setChecked(true);
  return action;
}
}  // namespace

QAction* MainMenus::exportPdf() const { return mnuFileExportPdf->menuAction(); }

MainMenus BuildMainMenus(QMenuBar* bar, const QList<QAction*>& storageOptions, QAction* greenAmpt) {
  MainMenus m;
  bar->setObjectName(names::menuBar);

  m.mnuFile = AddMenu(bar, names::mnuFile, "&File");
  m.mnuFileNew = AddItem(m.mnuFile, names::mnuFileNew, "&New");
  m.mnuFileOpen = AddItem(m.mnuFile, names::mnuFileOpen, "&Open...");
  m.mnuFileClose = AddItem(m.mnuFile, names::mnuFileClose, "&Close");
  m.mnuFileBar1 = AddSeparator(m.mnuFile, names::mnuFileBar1);
  m.mnuFileSave = AddItem(m.mnuFile, names::mnuFileSave, "&Save");
  m.mnuFileSeperator1 = AddSeparator(m.mnuFile, names::mnuFileSeperator1);
  m.mnuFilePrintPreview = AddItem(m.mnuFile, names::mnuFilePrintPreview, "Print Pre&view");
  m.mnuFilePrint = AddItem(m.mnuFile, names::mnuFilePrint, "&Print...");
  m.mnuFilePlotPreview = AddItem(m.mnuFile, names::mnuFilePlotPreview, "Plot Preview");
  m.mnuFilePlot = AddItem(m.mnuFile, names::mnuFilePlot, "P&lot...");
  m.mnuFileExportPdf = m.mnuFile->addMenu("Export P&DF");
  m.mnuFileExportPdf->setObjectName(names::mnuFileExportPdf);
  m.mnuFileExportPdf->menuAction()->setObjectName(names::mnuFileExportPdf);
  m.mnuFileExportPdfResults =
      AddItem(m.mnuFileExportPdf, names::mnuFileExportPdfResults, "&Results Report...");
  m.mnuFileExportPdfPlot =
      AddItem(m.mnuFileExportPdf, names::mnuFileExportPdfPlot, "&Plot Report...");
  m.mnuFileSeparator2 = AddSeparator(m.mnuFile, names::mnuFileSeparator2);
  m.mnuFileExit = AddItem(m.mnuFile, names::mnuFileExit, "E&xit");

  m.mnuView = AddMenu(bar, names::mnuView, "&View");
  m.mnuViewToolbar = AddTicked(m.mnuView, names::mnuViewToolbar, "&Toolbar");
  m.mnuViewStatusBar = AddTicked(m.mnuView, names::mnuViewStatusBar, "Status &Bar");
  // A trailing separator; the menu does not draw it.
  m.mnuViewBar0 = AddSeparator(m.mnuView, names::mnuViewBar0);

  m.mnuOptions = AddMenu(bar, names::mnuOptions, "&Options");
  m.mnuOptions->addActions(storageOptions);
  m.mnuOptionsSeperator1 = AddSeparator(m.mnuOptions, names::mnuOptionsSeperator1);
  if (greenAmpt) m.mnuOptions->addAction(greenAmpt);

  m.mnuHelp = AddMenu(bar, names::mnuHelp, "&Help");
  m.mnuHelpContents = AddItem(m.mnuHelp, names::mnuHelpContents, "&Contents");
  m.mnuHelpSearchForHelpOn =
      AddItem(m.mnuHelp, names::mnuHelpSearchForHelpOn, "&Search For Help On...");
  m.mnuHelpBar0 = AddSeparator(m.mnuHelp, names::mnuHelpBar0);
  m.mnuHelpAbout = AddItem(m.mnuHelp, names::mnuHelpAbout, "&About");

  // The desktop's usual keys, beside the access keys of the captions.
  m.mnuFileNew->setShortcut(QKeySequence::New);
  m.mnuFileOpen->setShortcut(QKeySequence::Open);
  m.mnuFileSave->setShortcut(QKeySequence::Save);
  m.mnuFilePrint->setShortcut(QKeySequence::Print);
  // Not QKeySequence::Quit: some platforms bind nothing to it.
  m.mnuFileExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  m.mnuHelpContents->setShortcut(QKeySequence::HelpContents);
  return m;
}

}  // namespace sorvane::ui
