#pragma once
// One QAction per window command: the menu item, the toolbar button and the shortcut of a
// command are the same action, so they can never disagree about being enabled or what they do.
// Each action carries its menu item's object name and caption; the toolbar shows its tooltip
// and icon.
#include <QList>

class QAction;
class QObject;

namespace sorvane::ui {

struct MainActions {
  QAction* newProject = nullptr;
  QAction* openProject = nullptr;
  QAction* closeProject = nullptr;
  QAction* save = nullptr;
  QAction* saveAs = nullptr;
  QAction* importSprinklerChart = nullptr;
  QAction* printPreview = nullptr;
  QAction* print = nullptr;
  QAction* plotPreview = nullptr;
  QAction* plot = nullptr;
  QAction* exportResultsPdf = nullptr;
  QAction* exportPlotPdf = nullptr;
  QAction* designPreview = nullptr;
  QAction* printDesign = nullptr;
  QAction* exportDesignPdf = nullptr;
  QAction* exit = nullptr;
  // Checks the inputs and shows their results (F9), as turning to the Results tab does.
  QAction* compute = nullptr;
  QAction* showToolbar = nullptr;
  QAction* showStatusBar = nullptr;
  // View > Units: exactly one of the two checked, US customary at first.
  QAction* usCustomaryUnits = nullptr;
  QAction* metricUnits = nullptr;
  QAction* helpContents = nullptr;
  QAction* helpSearch = nullptr;
  QAction* about = nullptr;

  // The commands that only make sense while results are shown.
  QList<QAction*> printAndPlot() const {
    return {print, printPreview, plot, plotPreview, designPreview, printDesign};
  }
};

MainActions CreateMainActions(QObject* owner);

}  // namespace sorvane::ui
