#pragma once
// The menu bar of the main window: the window's command actions in menu order, with the
// separators and submenus by their object names. The window connects the actions.
#include <QList>

#include "ui/main/main_actions.h"

class QAction;
class QMenu;
class QMenuBar;

namespace sorvane::ui {

struct MainMenus {
  QMenu* file = nullptr;
  QMenu* exportPdf = nullptr;  // either report as a PDF file
  QMenu* view = nullptr;
  QMenu* options = nullptr;
  QMenu* help = nullptr;
  // Where the recent projects go: between this separator and Exit.
  QAction* recentProjectsEnd = nullptr;
};

// Fills `bar`. The Options menu takes the four storage option items and the Green-Ampt item
// from the input panels that own their handlers.
MainMenus BuildMainMenus(QMenuBar* bar, const MainActions& actions,
                         const QList<QAction*>& storageOptions, QAction* greenAmpt);

}  // namespace sorvane::ui
