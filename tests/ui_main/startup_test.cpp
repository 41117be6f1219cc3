// What the user finds when the program starts, and the window-wide commands: menus, toolbar,
// View, Help, the tab order, switching the inputs and ending the program.
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <map>

#include "tests/support/window_fixture.h"
#include "ui/inputs/storage_grid.h"

namespace sorvane::ui {
namespace {

TEST_F(WindowTest, StartsOnInputDataWithTheFirstOptionAndNoFamily) {
  EXPECT_EQ(window->windowTitle(), "Potential Runoff Analysis[*]");
  EXPECT_FALSE(window->isWindowModified());
  EXPECT_EQ(window->tabs()->currentIndex(), 0);
  EXPECT_EQ(window->tabs()->tabText(0), "Input Data");
  EXPECT_EQ(window->tabs()->tabText(1), "Results");
  for (const char* ticked : {"mnuOptionsSR0", "mnuViewToolbar", "mnuViewStatusBar"})
    EXPECT_TRUE(action(ticked)->isChecked()) << ticked;
  for (const char* unticked :
       {"mnuOptionsSR1", "mnuOptionsSR2", "mnuOptionsSR3", "mnuOptionsGreenAmpt"})
    EXPECT_FALSE(action(unticked)->isChecked()) << unticked;

  const QStringList expected = {"0.1 Intake Family", "0.3 Intake Family", "0.5 Intake Family",
                                "1.0 Intake Family", "1.5 Intake Family", "2.0 Intake Family",
                                "3.0 Intake Family", "Customized Values"};
  QStringList listed;
  for (int i = 0; i < families()->count(); ++i) listed << families()->itemText(i);
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(families()->currentIndex(), -1);
  EXPECT_EQ(families()->placeholderText(), "NRCS Intake Family");

  for (const char* hidden : {"frmWetDiam", "frmSurfStore", "frmResidueStore", "frmUNUK", "frmGA",
                             "cmdInfModel", "txtEdit", "msgSurfStore"})
    EXPECT_FALSE(find(hidden)->isVisible()) << hidden;
  EXPECT_FALSE(find("frmGA")->isEnabled());
  EXPECT_TRUE(edit("txtSurfStore")->isVisible());
  EXPECT_EQ(find<QLabel>("Label28")->text(), "Slope (%)");
  EXPECT_EQ(find<QLabel>("Label51")->text(), "Residue (%)");
  EXPECT_EQ(find<QLabel>("sbStatusBar_Text")->text(), "Ready");
  EXPECT_FALSE(find<QLabel>("sbStatusBar_Date")->text().isEmpty());
  EXPECT_FALSE(find<QLabel>("sbStatusBar_Time")->text().isEmpty());
  // Before any results exist there is nothing to print or plot.
  for (QAction* item : window->actions().printAndPlot()) EXPECT_FALSE(item->isEnabled());
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

struct MenuItem {
  const char* menu;
  const char* name;
  const char* caption;  // "-" for a separator
};

TEST_F(WindowTest, MenusHoldEveryItemInOrderWithItsCaption) {
  const std::vector<MenuItem> items = {
      {"mnuFile", "mnuFileNew", "&New"},
      {"mnuFile", "mnuFileOpen", "&Open..."},
      {"mnuFile", "mnuFileClose", "&Close"},
      {"mnuFile", "mnuFileBar1", "-"},
      {"mnuFile", "mnuFileSave", "&Save"},
      {"mnuFile", "mnuFileSaveAs", "Save &As..."},
      {"mnuFile", "mnuFileSeperator1", "-"},
      {"mnuFile", "mnuFilePrintPreview", "Print Pre&view"},
      {"mnuFile", "mnuFilePrint", "&Print..."},
      {"mnuFile", "mnuFilePlotPreview", "Plot Preview"},
      {"mnuFile", "mnuFilePlot", "P&lot..."},
      {"mnuFile", "mnuFileDesignPreview", "Design Preview"},
      {"mnuFile", "mnuFilePrintDesign", "Print Design..."},
      {"mnuFile", "mnuFileExportPdf", "Export P&DF"},
      {"mnuFileExportPdf", "mnuFileExportPdfResults", "&Results Report..."},
      {"mnuFileExportPdf", "mnuFileExportPdfPlot", "&Plot Report..."},
      {"mnuFileExportPdf", "mnuFileExportPdfDesign", "&Design Report..."},
      {"mnuFile", "mnuFileSeparator2", "-"},
      {"mnuFile", "mnuFileRecentBar", "-"},  // hidden until a project was opened or saved
      {"mnuFile", "mnuFileExit", "E&xit"},
      {"mnuView", "mnuViewToolbar", "&Toolbar"},
      {"mnuView", "mnuViewStatusBar", "Status &Bar"},
      {"mnuView", "mnuViewBar0", "-"},
      {"mnuView", "mnuViewUnits", "&Units"},
      {"mnuViewUnits", "mnuViewUnitsUS", "US Customary"},
      {"mnuViewUnits", "mnuViewUnitsMetric", "Metric"},
      {"mnuOptions", "mnuOptionsSR0", "Constant % Slope/Residue"},
      {"mnuOptions", "mnuOptionsSR1", "Variable % Slope/Residue"},
      {"mnuOptions", "mnuOptionsSR2", "User Defined (Constant)"},
      {"mnuOptions", "mnuOptionsSR3", "User Defined (Variable)"},
      {"mnuOptions", "mnuOptionsSeperator1", "-"},
      {"mnuOptions", "mnuOptionsGreenAmpt", "Green-Ampt"},
      {"mnuHelp", "mnuHelpContents", "&Contents"},
      {"mnuHelp", "mnuHelpSearchForHelpOn", "&Search For Help On..."},
      {"mnuHelp", "mnuHelpBar0", "-"},
      {"mnuHelp", "mnuHelpAbout", "&About"},
  };
  QStringList menuTitles;
  for (QAction* top : window->menuBar()->actions()) menuTitles << top->text();
  EXPECT_EQ(menuTitles, QStringList({"&File", "&View", "&Options", "&Help"}));

  std::map<QString, int> next;
  for (const MenuItem& item : items) {
    SCOPED_TRACE(item.name);
    auto* menu = find<QMenu>(item.menu);
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    const int at = next[item.menu]++;
    ASSERT_LT(at, actions.size());
    QAction* a = actions[at];
    EXPECT_EQ(a->objectName(), item.name);
    if (QString(item.caption) == "-")
      EXPECT_TRUE(a->isSeparator());
    else
      EXPECT_EQ(a->text(), item.caption);
  }
  for (const auto& [menu, count] : next)
    EXPECT_EQ(find<QMenu>(menu.toLatin1().constData())->actions().size(), count)
        << menu.toStdString();
}

TEST_F(WindowTest, ToolbarButtonsAreTheMenuCommandsWithTheirTooltips) {
  struct Position {
    const char* command;  // the menu item's object name; empty for a separator
    const char* tooltip;
  };
  const Position expected[] = {{"mnuFileNew", "New"},
                               {"mnuFileOpen", "Open"},
                               {"mnuFileSave", "Save"},
                               {"", ""},
                               {"mnuFilePrintPreview", "Preview Print"},
                               {"mnuFilePrint", "Print Results"},
                               {"", ""},
                               {"mnuFilePlotPreview", "Preview Plot"},
                               {"mnuFilePlot", "Plot with Chart"},
                               {"", ""},
                               {"mnuHelpAbout", "Help"}};
  QToolBar* bar = window->toolBar();
  ASSERT_EQ(bar->actions().size(), 11);
  for (int position = 1; position <= 11; ++position) {
    SCOPED_TRACE(position);
    QAction* button = bar->actions()[position - 1];
    EXPECT_EQ(bar->widgetForAction(button), toolbarButton(position));
    const Position& p = expected[position - 1];
    EXPECT_EQ(button->isSeparator(), *p.command == '\0');
    if (*p.command) {
      EXPECT_EQ(button, action(p.command));  // one action: menu item, button and shortcut
      EXPECT_EQ(button->toolTip(), p.tooltip);
      EXPECT_FALSE(button->icon().isNull());
      EXPECT_FALSE(button->isIconVisibleInMenu());
    }
  }
  // Both previews show the same picture.
  EXPECT_EQ(action("mnuFilePrintPreview")->icon().cacheKey(),
            action("mnuFilePlotPreview")->icon().cacheKey());
  for (int position : {5, 6, 8, 9}) EXPECT_FALSE(toolbarButton(position)->isEnabled()) << position;
}

TEST_F(WindowTest, ViewItemsShowAndHideToolbarAndStatusBar) {
  auto* bar = find<QToolBar>("tbToolBar");
  auto* status = find<QStatusBar>("sbStatusBar");
  action("mnuViewToolbar")->trigger();
  EXPECT_FALSE(action("mnuViewToolbar")->isChecked());
  EXPECT_FALSE(bar->isVisible());
  EXPECT_TRUE(status->isVisible());
  action("mnuViewToolbar")->trigger();
  EXPECT_TRUE(action("mnuViewToolbar")->isChecked());
  EXPECT_TRUE(bar->isVisible());

  action("mnuViewStatusBar")->trigger();
  EXPECT_FALSE(action("mnuViewStatusBar")->isChecked());
  EXPECT_FALSE(status->isVisible());
  action("mnuViewStatusBar")->trigger();
  EXPECT_TRUE(status->isVisible());
}

TEST_F(WindowTest, ToolbarHelpAndHelpAboutOpenTheAboutBoxOwnedByTheWindow) {
  clickToolbar(11);
  action("mnuHelpAbout")->trigger();
  EXPECT_EQ(aboutOwners, QList<QWidget*>({window.get(), window.get()}));
  EXPECT_TRUE(dialogs.shown.isEmpty());  // not the help notice
}

TEST_F(WindowTest, TheRealAboutBoxIsModalOverTheWindow) {
  window->setAboutShower({});
  MainWindow real(dialogs, settings);  // a window with the default about box
  real.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&real));
  QString shownName;
  bool modal = false;
  QWidget* owner = nullptr;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return;
    shownName = box->objectName();
    modal = box->isModal();
    owner = box->parentWidget();
    QTest::keyClick(box, Qt::Key_Escape);
  });
  real.actions().about->trigger();
  EXPECT_EQ(shownName, "frmAbout");
  EXPECT_TRUE(modal);
  EXPECT_EQ(owner, &real);
}

TEST_F(WindowTest, TabOrderFollowsTheInputTable) {
  const QStringList order = {"txtDescription", "txtLegalID", "txtCounty",       "txtState",
                             "txtDesigner",    "txtDate",    "txtSYL",          "txtGPM",
                             "txtAPPL",        "txtWetDiam", "cboIntakeFamily", "txtSurfStore",
                             "txtResidue"};
  QStringList chain;
  QWidget* start = edit("txtDescription");
  QWidget* w = start;
  do {
    if (order.contains(w->objectName()) && !chain.contains(w->objectName()))
      chain << w->objectName();
    w = w->nextInFocusChain();
  } while (w != start);
  EXPECT_EQ(chain, order);
}

TEST_F(WindowTest, SwitchingTheInputsTouchesTheEditableFieldsOnly) {
  const QStringList switched = {
      "txtDescription",  "txtLegalID",   "txtSYL",     "txtGPM",       "txtAPPL",    "txtWetDiam",
      "cboIntakeFamily", "txtSurfStore", "txtResidue", "msgSurfStore", "txtUk",      "txtUN",
      "txtKS",           "txtHW",        "txtThetaS",  "txtThetaI",    "txtRzDepth", "txtOmega"};
  // A field's own switch, whatever the frame around it says (frmGA starts disabled).
  auto switchedOff = [this](const QString& name) {
    return find(name.toLatin1().constData())->testAttribute(Qt::WA_ForceDisabled);
  };
  window->setInputsEnabled(false);
  for (const QString& name : switched) EXPECT_TRUE(switchedOff(name)) << name.toStdString();
  for (const char* kept : {"txtCounty", "txtState", "txtDesigner", "txtDate"})
    EXPECT_TRUE(edit(kept)->isEnabled()) << kept;
  window->setInputsEnabled(true);
  for (const QString& name : switched) EXPECT_FALSE(switchedOff(name)) << name.toStdString();
}

TEST_F(WindowTest, FieldsCarryTheirTooltipsAndCaptions) {
  // The field's own sentence first, then its unit and usual range.
  EXPECT_EQ(
      edit("txtGPM")->toolTip().section('\n', 0, 0),
      "Enter the capacity of the system in gallons per minute, without the end gun operating.");
  EXPECT_TRUE(edit("txtGPM")->toolTip().contains("100 to 3000 gpm"));
  EXPECT_EQ(find<QLabel>("lblGPM")->text(), "System Capacity (GPM)        (w/o end gun)");
  EXPECT_EQ(find<QLabel>("lblDescription")->text(), "Producer");
  EXPECT_EQ(edit("txtDesigner")->toolTip().section('\n', 0, 0),
            "Enter designers name or initials.");
}

TEST_F(WindowTest, WettedDiameterGuideShowsWhileTheFieldHasTheFocus) {
  auto* guide = find("frmWetDiam");
  edit("txtWetDiam")->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(guide->isVisible());
  edit("txtGPM")->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(guide->isVisible());
}

TEST_F(WindowTest, LeavingTheSystemLengthRelabelsTheStorageGrid) {
  action("mnuOptionsSR1")->trigger();
  auto* length = edit("txtSYL");
  length->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(length, "1300");
  auto* grid = find<StorageGrid>("msgSurfStore");
  // Typing alone leaves the labels as they were.
  EXPECT_EQ(grid->cellText(1, 0), "0 - 0");
  edit("txtGPM")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(grid->cellText(1, 0), "0 - 130");
  EXPECT_EQ(grid->cellText(10, 0), "1170 - 1300");
}

TEST_F(WindowTest, ExitWithoutChangesEndsWithoutAsking) {
  action("mnuFileExit")->trigger();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

}  // namespace
}  // namespace sorvane::ui

namespace sorvane::ui {
namespace {

TEST_F(WindowTest, DesktopShortcutsReachTheirCommands) {
  const std::map<std::string, QKeySequence> expected = {
      {"mnuFileNew", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"mnuFileOpen", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"mnuFileSave", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"mnuFileSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {"mnuFilePrint", QKeySequence(Qt::CTRL | Qt::Key_P)},
      {"mnuFileExit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"mnuHelpContents", QKeySequence(Qt::Key_F1)}};
  for (const auto& [name, keys] : expected)
    EXPECT_TRUE(action(name.c_str())->shortcuts().contains(keys)) << name;

  // Ctrl+N clears the project as File > New does.
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QLineEdit* producer = edit("txtDescription");
  producer->setText("North field");
  QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_EQ(producer->text(), "");
}

}  // namespace
}  // namespace sorvane::ui
