#include "ui/main/main_toolbar.h"

#include <QAction>
#include <QToolBar>

#include "ui/main/main_actions.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {

QToolBar* BuildMainToolbar(QWidget* parent, const MainActions& a) {
  auto* bar = new QToolBar(parent);
  bar->setObjectName(names::toolBar);
  bar->setWindowTitle("Toolbar");
  bar->setMovable(false);
  bar->setFloatable(false);
  // The View menu shows and hides the toolbar; the bar's own context menu would bypass its
  // check mark.
  bar->toggleViewAction()->setVisible(false);
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  // nullptr: a separator.
  QAction* const positions[kToolbarPositionCount] = {
      a.newProject,  a.openProject, a.save,  nullptr,   a.printPreview, a.print, nullptr,
      a.plotPreview, a.plot,        nullptr, a.compute, nullptr,        a.about};
  int position = 0;
  for (QAction* command : positions) {
    QAction* added = command ? command : bar->addSeparator();
    if (command) bar->addAction(command);
    bar->widgetForAction(added)->setObjectName(
        QString::fromStdString(names::ToolbarButtonName(++position)));
  }
  return bar;
}

}  // namespace sorvane::ui
