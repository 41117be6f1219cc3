/*
 * Builds the window's commands as QActions and returns them in one MainActions struct. The helpers
 * stack up: Command makes a named, captioned action, and Button and Ticked start from it to add a
 * toolbar picture or a check mark. Shortcuts come last, once the actions exist. No signal is
 * connected here, so beyond its check mark an action has no effect until a receiver connects to
 * it. The owner is the Qt parent of the actions and deletes them, so the struct's plain pointers
 * last only as long as it does.
 */
#include "ui/main/main_actions.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>

#include "ui/main/toolbar_icons.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {

namespace {
QAction* Command(QObject* owner, const char* name, const QString& caption) {
  auto* action = new QAction(caption, owner);
  action->setObjectName(name);
  return action;
}

// A command with a toolbar button: the toolbar shows the picture and the tooltip, the menu
// only the caption.
QAction* Button(QObject* owner, const char* name, const QString& caption, const QIcon& picture,
                const QString& tooltip) {
  QAction* action = Command(owner, name, caption);
  action->setIcon(picture);
  // The icon belongs to the action that menu and toolbar share, so without this the menu item
  // could draw it too.
  action->setIconVisibleInMenu(false);
  action->setToolTip(tooltip);
  return action;
}

QAction* Ticked(QObject* owner, const char* name, const QString& caption) {
  QAction* action = Command(owner, name, caption);
  action->setCheckable(true);
  // Checked before the action leaves this function, so the toggled signal reaches no one: a
  // receiver connected later is not told of the checked start.
  action->setChecked(true);
  return action;
}
}  // namespace

MainActions CreateMainActions(QObject* owner) {
  // The map is const, so looking up a key it lacks gives an empty icon and adds no entry: a
  // misspelt key shows only as a button without its picture.
  const QMap<QString, QIcon> pictures = ToolbarImageList();
  MainActions a;
  a.newProject = Button(owner, names::newProjectAction, "&New", pictures["New"], "New");
  a.openProject = Button(owner, names::openProjectAction, "&Open...", pictures["Open"], "Open");
  a.closeProject = Command(owner, names::closeProjectAction, "&Close");
  a.save = Button(owner, names::saveAction, "&Save", pictures["Save"], "Save");
  a.saveAs = Command(owner, names::saveAsAction, "Save &As...");
  a.importSprinklerChart =
      Command(owner, names::importSprinklerChartAction, "&Import Sprinkler Chart...");
  a.printPreview = Button(owner, names::printPreviewAction, "Print Pre&view", pictures["Preview"],
                          "Preview Print");
  a.print = Button(owner, names::printAction, "&Print...", pictures["Print"], "Print Results");
  a.plotPreview =
      Button(owner, names::plotPreviewAction, "Plot Preview", pictures["Preview"], "Preview Plot");
  a.plot = Button(owner, names::plotAction, "P&lot...", pictures["Drawing"], "Plot with Chart");
  a.exportResultsPdf = Command(owner, names::exportResultsPdfAction, "&Results Report...");
  a.exportPlotPdf = Command(owner, names::exportPlotPdfAction, "&Plot Report...");
  a.designPreview = Command(owner, names::designPreviewAction, "Design Preview");
  a.printDesign = Command(owner, names::printDesignAction, "Print Design...");
  a.exportDesignPdf = Command(owner, names::exportDesignPdfAction, "&Design Report...");
  a.exit = Command(owner, names::exitAction, "E&xit");
  a.compute =
      Button(owner, names::computeAction, "Co&mpute", pictures["Compute"], "Compute Results (F9)");
  a.showToolbar = Ticked(owner, names::showToolbarAction, "&Toolbar");
  a.showStatusBar = Ticked(owner, names::showStatusBarAction, "Status &Bar");
  a.usCustomaryUnits = Ticked(owner, names::usCustomaryUnitsAction, "US Customary");
  a.metricUnits = Command(owner, names::metricUnitsAction, "Metric");
  a.metricUnits->setCheckable(true);
  // A QActionGroup is exclusive by default: checking Metric unchecks US Customary, and choosing
  // the checked one again leaves it checked.
  auto* units = new QActionGroup(owner);
  units->addAction(a.usCustomaryUnits);
  units->addAction(a.metricUnits);
  a.helpContents = Command(owner, names::helpContentsAction, "&Contents");
  a.helpSearch = Command(owner, names::helpSearchAction, "&Search For Help On...");
  // The toolbar's "Help" button opens the about box.
  a.about = Button(owner, names::aboutAction, "&About", pictures["Help"], "Help");

  // The desktop's usual keys, beside the access keys of the captions.
  a.newProject->setShortcut(QKeySequence::New);
  a.openProject->setShortcut(QKeySequence::Open);
  a.save->setShortcut(QKeySequence::Save);
  a.saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  a.print->setShortcut(QKeySequence::Print);
  // Not QKeySequence::Quit: some platforms bind nothing to it.
  a.exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  a.helpContents->setShortcut(QKeySequence::HelpContents);
  // The tooltip of compute spells out F9 as plain text, so the two have to change together.
  a.compute->setShortcut(QKeySequence(Qt::Key_F9));
  return a;
}

}  // namespace sorvane::ui
