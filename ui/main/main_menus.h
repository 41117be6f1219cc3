#pragma once
// The menu bar of the main window: every item by its object name, with the captions, access
// keys and check marks it starts with. The window connects the actions to its commands.
#include <QList>

class QAction;
class QMenu;
class QMenuBar;

namespace sorvane::ui {

struct MainMenus {
  QMenu* mnuFile = nullptr;
  QAction* mnuFileNew = nullptr;
  QAction* mnuFileOpen = nullptr;
  QAction* mnuFileClose = nullptr;
  QAction* mnuFileBar1 = nullptr;
  QAction* mnuFileSave = nullptr;
  QAction* mnuFileSeperator1 = nullptr;
  QAction* mnuFilePrintPreview = nullptr;
  QAction* mnuFilePrint = nullptr;
  QAction* mnuFilePlotPreview = nullptr;
  QAction* mnuFilePlot = nullptr;
  // Either report as a PDF file.
  QMenu* mnuFileExportPdf = nullptr;
  QAction* mnuFileExportPdfResults = nullptr;
  QAction* mnuFileExportPdfPlot = nullptr;
  QAction* mnuFileSeparator2 = nullptr;
  QAction* mnuFileExit = nullptr;

  QMenu* mnuView = nullptr;
  QAction* mnuViewToolbar = nullptr;
  QAction* mnuViewStatusBar = nullptr;
  QAction* mnuViewBar0 = nullptr;

  QMenu* mnuOptions = nullptr;
  QAction* mnuOptionsSeperator1 = nullptr;

  QMenu* mnuHelp = nullptr;
  QAction* mnuHelpContents = nullptr;
  QAction* mnuHelpSearchForHelpOn = nullptr;
  QAction* mnuHelpBar0 = nullptr;
  QAction* mnuHelpAbout = nullptr;

  // The print and plot commands that the Input and Results states switch.
  QList<QAction*> printAndPlot() const {
    return {mnuFilePrint, mnuFilePrintPreview, mnuFilePlot, mnuFilePlotPreview};
  }
  // The PDF export follows the print commands: there is only something to export once results
  // are shown.
  QAction* exportPdf() const;
};

// Fills `bar`. The Options menu takes the four storage option items and the Green-Ampt item
// from the input panels that own their handlers.
MainMenus BuildMainMenus(QMenuBar* bar, const QList<QAction*>& storageOptions, QAction* greenAmpt);

}  // namespace sorvane::ui
