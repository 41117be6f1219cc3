#include "ui/main/main_toolbar.h"

#include <QAction>
#include <QToolBar>
#include <array>

#include "ui/main/toolbar_icons.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {

namespace {
constexpr const char* kKeyProperty = "toolbarKey";

constexpr std::array<ToolbarPosition, kToolbarPositionCount> kPositions{{
    {"New", "New", "New"},
    {"Open", "Open", "Open"},
    {"Save", "Save", "Save"},
    {"", "", ""},
    {"Preview", "Preview Print", "Preview"},
    {"Print", "Print Results", "Print"},
    {"", "", ""},
    {"Plot Preview", "Preview Plot", "Preview"},
    {"Drawing", "Plot with Chart", "Drawing"},
    {"", "", ""},
    {"Help", "Help", "Help"},
}};
}  // namespace

QString ToolbarKey(const QAction* action) {
  return action ? action->property(kKeyProperty).toString() : QString();
}

MainToolbar BuildMainToolbar(QWidget* parent) {
  MainToolbar t;
  t.tbToolBar = new QToolBar(parent);
  t.tbToolBar->setObjectName(names::tbToolBar);
  t.tbToolBar->setWindowTitle("Toolbar");
  t.tbToolBar->setMovable(false);
  t.tbToolBar->setFloatable(false);
  // The View menu shows and hides the toolbar; the bar's own context menu would bypass its
  // check mark.
  t.tbToolBar->toggleViewAction()->setVisible(false);
  t.tbToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
  const QMap<QString, QIcon> imlToolbarIcons = ToolbarImageList();
  t.positions.append(nullptr);
  int position = 0;
  for (const ToolbarPosition& p : kPositions) {
    ++position;
    QAction* action = nullptr;
    if (*p.key == '\0') {
      action = t.tbToolBar->addSeparator();
    } else {
      action = t.tbToolBar->addAction(imlToolbarIcons.value(p.picture), p.tooltip);
      action->setToolTip(p.tooltip);
      action->setProperty(kKeyProperty, QString(p.key));
    }
    action->setObjectName(QString::fromStdString(names::ToolbarButtonName(position)));
    t.positions.append(action);
  }
  return t;
}

}  // namespace sorvane::ui
