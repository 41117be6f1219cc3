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
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/window_fixture.h"
#include "ui/about/program_icon.h"
#include "ui/inputs/storage_grid.h"

namespace sorvane::ui {
namespace {

TEST_F(WindowTest, StartsOnInputDataWithTheFirstOptionAndNoFamily) {
  EXPECT_EQ(window->windowTitle(), "Potential Runoff Analysis[*]");
  EXPECT_FALSE(window->isWindowModified());
  EXPECT_EQ(window->tabs()->currentIndex(), 0);
  EXPECT_EQ(window->tabs()->tabText(0), "Input Data");
  EXPECT_EQ(window->tabs()->tabText(1), "Results");
  for (const char* ticked : {"storageOptionAction0", "showToolbarAction", "showStatusBarAction"})
    EXPECT_TRUE(action(ticked)->isChecked()) << ticked;
  for (const char* unticked :
       {"storageOptionAction1", "storageOptionAction2", "storageOptionAction3", "greenAmptAction"})
    EXPECT_FALSE(action(unticked)->isChecked()) << unticked;

  const QStringList expected = {"0.1 Intake Family", "0.3 Intake Family", "0.5 Intake Family",
                                "1.0 Intake Family", "1.5 Intake Family", "2.0 Intake Family",
                                "3.0 Intake Family", "Customized Values"};
  QStringList listed;
  for (int i = 0; i < families()->count(); ++i) listed << families()->itemText(i);
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(families()->currentIndex(), -1);
  EXPECT_EQ(families()->placeholderText(), "NRCS Intake Family");

  for (const char* hidden :
       {"wettedDiameterGuide", "surfaceStorageGuide", "residueGuide", "userIntakeFrame",
        "greenAmptFrame", "displayModelButton", "storageGrid"})
    EXPECT_FALSE(find(hidden)->isVisible()) << hidden;
  EXPECT_EQ(window->findChild<QWidget*>("storageCellEditor"), nullptr);  // no cell is edited
  EXPECT_FALSE(find("greenAmptFrame")->isEnabled());
  EXPECT_TRUE(edit("surfaceStorageEdit")->isVisible());
  EXPECT_EQ(find<QLabel>("surfaceStorageLabel")->text(), "Slope (%)");
  EXPECT_EQ(find<QLabel>("residueLabel")->text(), "Residue (%)");
  EXPECT_EQ(find<QLabel>("statusMessageLabel")->text(), "Ready");
  EXPECT_FALSE(find<QLabel>("statusDateLabel")->text().isEmpty());
  EXPECT_FALSE(find<QLabel>("statusTimeLabel")->text().isEmpty());
  // Before any results exist there is nothing to print or plot.
  for (QAction* item : window->actions().printAndPlot()) EXPECT_FALSE(item->isEnabled());
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

// One expected entry: the object name of the menu that holds it, its own object name and its
// caption.
struct MenuItem {
  const char* menu;
  const char* name;
  const char* caption;  // "-" for a separator
};

TEST_F(WindowTest, MenusHoldEveryItemInOrderWithItsCaption) {
  const std::vector<MenuItem> items = {
      {"fileMenu", "newProjectAction", "&New"},
      {"fileMenu", "openProjectAction", "&Open..."},
      {"fileMenu", "closeProjectAction", "&Close"},
      {"fileMenu", "fileSaveSeparator", "-"},
      {"fileMenu", "saveAction", "&Save"},
      {"fileMenu", "saveAsAction", "Save &As..."},
      {"fileMenu", "fileImportSeparator", "-"},
      {"fileMenu", "importSprinklerChartAction", "&Import Sprinkler Chart..."},
      {"fileMenu", "fileComputeSeparator", "-"},
      {"fileMenu", "computeAction", "Co&mpute"},
      {"fileMenu", "fileReportsSeparator", "-"},
      {"fileMenu", "printPreviewAction", "Print Pre&view"},
      {"fileMenu", "printAction", "&Print..."},
      {"fileMenu", "plotPreviewAction", "Plot Preview"},
      {"fileMenu", "plotAction", "P&lot..."},
      {"fileMenu", "designPreviewAction", "Design Preview"},
      {"fileMenu", "printDesignAction", "Print Design..."},
      {"fileMenu", "exportPdfMenu", "Export P&DF"},
      {"exportPdfMenu", "exportResultsPdfAction", "&Results Report..."},
      {"exportPdfMenu", "exportPlotPdfAction", "&Plot Report..."},
      {"exportPdfMenu", "exportDesignPdfAction", "&Design Report..."},
      {"fileMenu", "fileRecentSeparator", "-"},
      {"fileMenu", "fileExitSeparator", "-"},  // hidden until a project was opened or saved
      {"fileMenu", "exitAction", "E&xit"},
      {"viewMenu", "showToolbarAction", "&Toolbar"},
      {"viewMenu", "showStatusBarAction", "Status &Bar"},
      {"viewMenu", "viewUnitsSeparator", "-"},
      {"viewMenu", "unitsMenu", "&Units"},
      {"unitsMenu", "usCustomaryUnitsAction", "US Customary"},
      {"unitsMenu", "metricUnitsAction", "Metric"},
      {"optionsMenu", "storageOptionAction0", "Constant % Slope/Residue"},
      {"optionsMenu", "storageOptionAction1", "Variable % Slope/Residue"},
      {"optionsMenu", "storageOptionAction2", "User Defined (Constant)"},
      {"optionsMenu", "storageOptionAction3", "User Defined (Variable)"},
      {"optionsMenu", "optionsGreenAmptSeparator", "-"},
      {"optionsMenu", "greenAmptAction", "Green-Ampt"},
      {"helpMenu", "helpContentsAction", "&Contents"},
      {"helpMenu", "helpSearchAction", "&Search For Help On..."},
      {"helpMenu", "helpAboutSeparator", "-"},
      {"helpMenu", "aboutAction", "&About"},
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
  const Position expected[] = {{"newProjectAction", "New"},
                               {"openProjectAction", "Open"},
                               {"saveAction", "Save"},
                               {"", ""},
                               {"printPreviewAction", "Preview Print"},
                               {"printAction", "Print Results"},
                               {"", ""},
                               {"plotPreviewAction", "Preview Plot"},
                               {"plotAction", "Plot with Chart"},
                               {"", ""},
                               {"computeAction", "Compute Results (F9)"},
                               {"", ""},
                               {"aboutAction", "Help"}};
  QToolBar* bar = window->toolBar();
  ASSERT_EQ(bar->actions().size(), 13);
  for (int position = 1; position <= 13; ++position) {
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
  EXPECT_EQ(action("printPreviewAction")->icon().cacheKey(),
            action("plotPreviewAction")->icon().cacheKey());
  for (int position : {5, 6, 8, 9}) EXPECT_FALSE(toolbarButton(position)->isEnabled()) << position;
}

TEST_F(WindowTest, ViewItemsShowAndHideToolbarAndStatusBar) {
  auto* bar = find<QToolBar>("toolBar");
  auto* status = find<QStatusBar>("statusBar");
  action("showToolbarAction")->trigger();
  EXPECT_FALSE(action("showToolbarAction")->isChecked());
  EXPECT_FALSE(bar->isVisible());
  EXPECT_TRUE(status->isVisible());
  action("showToolbarAction")->trigger();
  EXPECT_TRUE(action("showToolbarAction")->isChecked());
  EXPECT_TRUE(bar->isVisible());

  action("showStatusBarAction")->trigger();
  EXPECT_FALSE(action("showStatusBarAction")->isChecked());
  EXPECT_FALSE(status->isVisible());
  action("showStatusBarAction")->trigger();
  EXPECT_TRUE(status->isVisible());
}

TEST_F(WindowTest, ToolbarHelpAndHelpAboutOpenTheAboutBoxOwnedByTheWindow) {
  clickToolbar(13);
  action("aboutAction")->trigger();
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
  EXPECT_EQ(shownName, "aboutBox");
  EXPECT_TRUE(modal);
  EXPECT_EQ(owner, &real);
}

TEST_F(WindowTest, TabOrderFollowsTheInputTable) {
  const QStringList order = {"producerEdit",       "locationEdit",      "countyEdit",
                             "stateEdit",          "designerEdit",      "dateEdit",
                             "systemLengthEdit",   "capacityEdit",      "applicationDepthEdit",
                             "wettedDiameterEdit", "intakeFamilyCombo", "surfaceStorageEdit",
                             "residueEdit"};
  QStringList chain;
  QWidget* start = edit("producerEdit");
  QWidget* w = start;
  do {
    if (order.contains(w->objectName()) && !chain.contains(w->objectName()))
      chain << w->objectName();
    w = w->nextInFocusChain();
  } while (w != start);
  EXPECT_EQ(chain, order);
}

TEST_F(WindowTest, SwitchingTheInputsTouchesTheEditableFieldsOnly) {
  const QStringList switched = {"producerEdit",
                                "locationEdit",
                                "systemLengthEdit",
                                "capacityEdit",
                                "applicationDepthEdit",
                                "wettedDiameterEdit",
                                "intakeFamilyCombo",
                                "surfaceStorageEdit",
                                "residueEdit",
                                "storageGrid",
                                "userKEdit",
                                "userNEdit",
                                "conductivityEdit",
                                "suctionHeadEdit",
                                "saturatedWaterContentEdit",
                                "initialWaterContentEdit",
                                "rootZoneDepthEdit",
                                "waterContentVariationEdit"};
  // A field's own switch, whatever the frame around it says (greenAmptFrame starts disabled).
  auto switchedOff = [this](const QString& name) {
    return find(name.toLatin1().constData())->testAttribute(Qt::WA_ForceDisabled);
  };
  window->setInputsEnabled(false);
  for (const QString& name : switched) EXPECT_TRUE(switchedOff(name)) << name.toStdString();
  for (const char* kept : {"countyEdit", "stateEdit", "designerEdit", "dateEdit"})
    EXPECT_TRUE(edit(kept)->isEnabled()) << kept;
  window->setInputsEnabled(true);
  for (const QString& name : switched) EXPECT_FALSE(switchedOff(name)) << name.toStdString();
}

TEST_F(WindowTest, FieldsCarryTheirTooltipsAndCaptions) {
  // The field's own sentence first, then its unit and usual range.
  EXPECT_EQ(
      edit("capacityEdit")->toolTip().section('\n', 0, 0),
      "Enter the capacity of the system in gallons per minute, without the end gun operating.");
  EXPECT_TRUE(edit("capacityEdit")->toolTip().contains("100 to 3000 gpm"));
  EXPECT_EQ(find<QLabel>("capacityLabel")->text(), "System Capacity (GPM)        (w/o end gun)");
  EXPECT_EQ(find<QLabel>("producerLabel")->text(), "Producer");
  EXPECT_EQ(edit("designerEdit")->toolTip().section('\n', 0, 0),
            "Enter designers name or initials.");
}

TEST_F(WindowTest, WettedDiameterGuideShowsWhileTheFieldHasTheFocus) {
  auto* guide = find("wettedDiameterGuide");
  edit("wettedDiameterEdit")->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(guide->isVisible());
  edit("capacityEdit")->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(guide->isVisible());
}

TEST_F(WindowTest, LeavingTheSystemLengthRelabelsTheStorageGrid) {
  action("storageOptionAction1")->trigger();
  auto* length = edit("systemLengthEdit");
  length->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(length, "1300");
  auto* grid = find<StorageGrid>("storageGrid");
  // Typing alone leaves the labels as they were.
  EXPECT_EQ(grid->cellText(1, 0), "0 - 0");
  edit("capacityEdit")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(grid->cellText(1, 0), "0 - 130");
  EXPECT_EQ(grid->cellText(10, 0), "1170 - 1300");
}

// Before any project is opened the soil fields show a new case's texts (K and the Green-Ampt
// numbers converted from the case's metric units), and give them back.
TEST_F(WindowTest, StartsWithTheSoilOfANewCase) {
  for (const auto& [name, text] :
       std::vector<std::pair<const char*, const char*>>{{"userKEdit", "0.249"},
                                                        {"userNEdit", "-0.615"},
                                                        {"conductivityEdit", "0.20866"},
                                                        {"suctionHeadEdit", "7.874"},
                                                        {"saturatedWaterContentEdit", "0.5"},
                                                        {"initialWaterContentEdit", "0.25"},
                                                        {"rootZoneDepthEdit", "4.8031"},
                                                        {"waterContentVariationEdit", "0.00508"}})
    EXPECT_EQ(edit(name)->text(), text) << name;
  const AnalysisCase shown = window->currentCase();
  const AnalysisCase fresh;
  EXPECT_EQ(std::tie(shown.userK, shown.userN, shown.ks, shown.suctionHead, shown.thetaS,
                     shown.thetaI, shown.rootZoneDepth, shown.omega),
            std::tie(fresh.userK, fresh.userN, fresh.ks, fresh.suctionHead, fresh.thetaS,
                     fresh.thetaI, fresh.rootZoneDepth, fresh.omega));
}

// The segment labels divide the length field's number, read with the leading-number rule.
struct LengthTextCase {
  const char* typed;
  const char* firstLabel;
  const char* lastLabel;
};

class LengthTextTest : public WindowTest, public ::testing::WithParamInterface<LengthTextCase> {};

TEST_P(LengthTextTest, TheGridLabelsFollowTheLengthsNumber) {
  const LengthTextCase& c = GetParam();
  action("storageOptionAction1")->trigger();
  auto* length = edit("systemLengthEdit");
  length->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(length, c.typed);
  edit("capacityEdit")->setFocus(Qt::TabFocusReason);
  auto* grid = find<StorageGrid>("storageGrid");
  EXPECT_EQ(grid->cellText(1, 0), c.firstLabel) << c.typed;
  EXPECT_EQ(grid->cellText(10, 0), c.lastLabel) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(Texts, LengthTextTest,
                         ::testing::Values(LengthTextCase{"1300 ft", "0 - 130", "1170 - 1300"},
                                           // The leading-number rule stops at the comma.
                                           LengthTextCase{"1,300", "0 - 0.1", "0.9 - 1"},
                                           LengthTextCase{"abc", "0 - 0", "0 - 0"},
                                           LengthTextCase{"1e999", "0 - -", "- - -"}));

// The program's picture is drawn for the window manager once the window is on the screen, not
// before its first paint.
TEST_F(WindowTest, TheIconIsDrawnOnceTheWindowIsPainted) {
  MainWindow fresh(dialogs, settings);
  QCoreApplication::processEvents();
  EXPECT_TRUE(fresh.windowIcon().isNull());
  fresh.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
  QTRY_VERIFY(!fresh.windowIcon().isNull());
  EXPECT_EQ(fresh.windowIcon().pixmap(32).toImage(), ProgramPixmap(32).toImage());
}

TEST_F(WindowTest, ExitWithoutChangesEndsWithoutAsking) {
  action("exitAction")->trigger();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

}  // namespace
}  // namespace sorvane::ui

namespace sorvane::ui {
namespace {

TEST_F(WindowTest, DesktopShortcutsReachTheirCommands) {
  const std::map<std::string, QKeySequence> expected = {
      {"newProjectAction", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"openProjectAction", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"saveAction", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"saveAsAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {"printAction", QKeySequence(Qt::CTRL | Qt::Key_P)},
      {"exitAction", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"helpContentsAction", QKeySequence(Qt::Key_F1)}};
  for (const auto& [name, keys] : expected)
    EXPECT_TRUE(action(name.c_str())->shortcuts().contains(keys)) << name;

  // Ctrl+N clears the project as File > New does.
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QLineEdit* producer = edit("producerEdit");
  producer->setText("North field");
  QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_EQ(producer->text(), "");
}

}  // namespace
}  // namespace sorvane::ui
