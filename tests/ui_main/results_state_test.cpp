// The Results state: what it switches on and off, the intake column it opens on, the
// navigation, and the way back to "Input Data".
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "tests/support/double_click.h"
#include "tests/support/window_fixture.h"
#include "ui/results/results_panel.h"

namespace sorvane::ui {
namespace {

// Checks the menu actions and the toolbar buttons against the same state. Toolbar positions count
// from 1, and 7 is left out because a separator stands there.
void ExpectPrintCommands(const WindowTest& test, const MainWindow& window, bool enabled) {
  for (QAction* item : window.actions().printAndPlot())
    EXPECT_EQ(item->isEnabled(), enabled) << item->objectName().toStdString();
  // Preview Print, Print Results, Preview Plot, Plot with Chart.
  for (int position : {5, 6, 8, 9})
    EXPECT_EQ(test.toolbarButton(position)->isEnabled(), enabled) << position;
}

TEST_F(WindowTest, ResultsStateEnablesPrintingAndLocksTheStorageOption) {
  fillValidCase();
  showResults();
  ASSERT_TRUE(dialogs.shown.isEmpty());
  ASSERT_EQ(window->tabs()->currentIndex(), 1);
  ExpectPrintCommands(*this, *window, true);
  for (const char* option : {"storageOptionAction0", "storageOptionAction1", "storageOptionAction2",
                             "storageOptionAction3"})
    EXPECT_FALSE(action(option)->isEnabled()) << option;
  EXPECT_NEAR(window->results().hoursPerRevolution[1], 68.95, 0.01);
  EXPECT_TRUE(IsAvailable(window->results().percentRunoff[1][9][1]));
  EXPECT_EQ(window->resultsPanel()->view().gpmHeading[1], "800");
  EXPECT_EQ(window->resultsPanel()->currentRow(), 9);
  EXPECT_EQ(window->resultsPanel()->currentColumn(), 4);

  const ResultsView shown = window->resultsPanel()->view();
  showInput();
  ExpectPrintCommands(*this, *window, false);
  for (const char* option : {"storageOptionAction0", "storageOptionAction1", "storageOptionAction2",
                             "storageOptionAction3"})
    EXPECT_TRUE(action(option)->isEnabled()) << option;
  // Going back to the input keeps what was computed.
  EXPECT_EQ(window->resultsPanel()->view().cells, shown.cells);
  EXPECT_TRUE(IsAvailable(window->results().percentRunoff[1][9][1]));
}

// One position in the family list and what the Results tab must then open with: the intake column
// and the captions of the two navigation buttons.
struct FamilyColumn {
  int family;
  int column;
  const char* prev;  // empty: hidden
  // Empty means hidden here too.
  const char* next;
};

// GoogleTest calls this to name the parameter in a failure message, and finds it by
// argument-dependent lookup, so it must stay in the namespace of FamilyColumn. Without it the
// struct is printed as raw bytes.
void PrintTo(const FamilyColumn& c, std::ostream* os) { *os << "family position " << c.family; }

// WindowTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OpeningColumnTest : public WindowTest, public ::testing::WithParamInterface<FamilyColumn> {};

TEST_P(OpeningColumnTest, OpensOnTheColumnOfTheSelectedFamily) {
  const FamilyColumn& c = GetParam();
  fillValidCase();
  families()->setCurrentIndex(c.family);
  showResults();
  ASSERT_EQ(window->tabs()->currentIndex(), 1);
  EXPECT_EQ(window->intakeColumn(), c.column);
  EXPECT_EQ(find<QLineEdit>("intakeColumnField")->text(), QString::number(c.column));
  auto* prev = find<QPushButton>("lowerFamilyButton");
  auto* next = find<QPushButton>("higherFamilyButton");
  EXPECT_EQ(prev->isVisible(), *c.prev != '\0');
  EXPECT_EQ(next->isVisible(), *c.next != '\0');
  if (*c.prev) {
    EXPECT_EQ(prev->text(), c.prev);
  }
  if (*c.next) {
    EXPECT_EQ(next->text(), c.next);
  }
}

// One case for each column. Position 0, the first family, has nothing before it and opens on
// column 1; position 2 has a neighbour on both sides and opens on column 2; position 6, the last
// family, opens on column 3 with no next.
INSTANTIATE_TEST_SUITE_P(Families, OpeningColumnTest,
                         ::testing::Values(FamilyColumn{0, 1, "", "0.3 Intake"},
                                           FamilyColumn{2, 2, "0.3 Intake", "1.0 Intake"},
                                           FamilyColumn{6, 3, "2.0 Intake", ""}),
                         [](const auto& info) {
                           return "Position" + std::to_string(info.param.family);
                         });

TEST_F(WindowTest, CustomValuesOpenOnTheColumnOfTheUsersPair) {
  fillValidCase();
  families()->setCurrentIndex(7);
  fill({{"userKEdit", "10"}, {"userNEdit", "-0.5"}});
  showResults();
  ASSERT_EQ(window->tabs()->currentIndex(), 1);
  EXPECT_EQ(window->intakeColumn(), 2);
  EXPECT_TRUE(IsAvailable(window->results().percentRunoff[1][9][1]));
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(WindowTest, NextRecomputesAndShowsTheNeighbouringFamily) {
  fillValidCase();  // "0.5 Intake Family": column 2
  showResults();
  ASSERT_EQ(window->intakeColumn(), 2);
  QTest::mouseClick(find<QPushButton>("higherFamilyButton"), Qt::LeftButton);
  EXPECT_EQ(window->intakeColumn(), 3);
  EXPECT_EQ(find<QPushButton>("lowerFamilyButton")->text(), "0.5 Intake");
  EXPECT_FALSE(find<QPushButton>("higherFamilyButton")->isVisible());
  EXPECT_EQ(window->resultsPanel()->view().familyLabel, "1.0 NRCS Intake Family");
  EXPECT_EQ(window->resultsPanel()->currentColumn(), 4);
}

TEST_F(WindowTest, TheResultsFollowTheDisplayModel) {
  fillValidCase();
  action("greenAmptAction")->trigger();
  QTest::mouseClick(find<QPushButton>("displayModelButton"), Qt::LeftButton);
  ASSERT_EQ(window->displayModel(), DisplayModel::kGreenAmpt);
  showResults();
  EXPECT_EQ(window->resultsPanel()->view().familyLabel, "Green and Ampt Infiltration");
  // The Green-Ampt item stays available on the results; turning it off goes back to the
  // intake-family results at once.
  action("greenAmptAction")->trigger();
  EXPECT_EQ(window->displayModel(), DisplayModel::kIntakeFamily);
  EXPECT_EQ(window->resultsPanel()->view().familyLabel, "0.5 NRCS Intake Family");
}

TEST_F(WindowTest, APendingGridEditCountsInTheRun) {
  fillValidCase();
  action("storageOptionAction3")->trigger();
  auto* grid = find<QTableWidget>("storageGrid");
  grid->setFocus();
  DoubleClickCell(*grid, 3, 1);
  QLineEdit* editor = edit("storageCellEditor");
  ASSERT_TRUE(editor->isVisible());
  QTest::keyClicks(editor, "0.3");
  // The user leaves the editor open and turns to the results.
  showResults();
  ASSERT_EQ(window->tabs()->currentIndex(), 1);
  EXPECT_EQ(window->currentCase().storageGrid[2][0], "0.3");
  EXPECT_GT(window->results().segmentStorageMm[2], window->results().segmentStorageMm[1]);
}

}  // namespace
}  // namespace sorvane::ui

namespace sorvane::ui {
namespace {

// Compute (menu, toolbar, F9) checks the inputs and shows their results from any tab; the status
// bar says when they were computed.
TEST_F(WindowTest, ComputeChecksAndShowsTheResultsTab) {
  fillValidCase();
  ASSERT_EQ(window->tabs()->currentIndex(), 0);
  EXPECT_EQ(action("computeAction")->shortcut(), QKeySequence(Qt::Key_F9));
  action("computeAction")->trigger();
  ASSERT_TRUE(dialogs.shown.isEmpty());
  EXPECT_EQ(window->tabs()->currentIndex(), 1);
  EXPECT_NEAR(window->results().hoursPerRevolution[1], 68.95, 0.01);
  EXPECT_TRUE(find<QLabel>("statusMessageLabel")->text().startsWith("Results computed at "));
  window->tabs()->setCurrentIndex(2);
  clickToolbar(11);
  EXPECT_EQ(window->tabs()->currentIndex(), 1);
}

// An edit after a run makes the status bar's run time a claim about other inputs: it says so at
// once, not at the next look at the results; an edit back to the computed inputs makes it true.
TEST_F(WindowTest, AnEditTakesBackTheClaimOfComputedResults) {
  fillValidCase();
  action("computeAction")->trigger();
  const QString computed = find<QLabel>("statusMessageLabel")->text();
  ASSERT_TRUE(computed.startsWith("Results computed at "));
  window->tabs()->setCurrentIndex(0);
  const QString length = edit("systemLengthEdit")->text();
  edit("systemLengthEdit")->setText("1200");
  const QString changed = find<QLabel>("statusMessageLabel")->text();
  EXPECT_TRUE(changed.startsWith("Inputs changed: the results computed at "))
      << changed.toStdString();
  EXPECT_TRUE(changed.endsWith(" are out of date")) << changed.toStdString();
  edit("systemLengthEdit")->setText(length);
  EXPECT_EQ(find<QLabel>("statusMessageLabel")->text(), computed);
  // View > Units shows the same inputs in other units: the results still belong to them.
  action("metricUnitsAction")->trigger();
  EXPECT_EQ(find<QLabel>("statusMessageLabel")->text(), computed);
}

TEST_F(WindowTest, ComputeRefusesABadInputAndStaysOnTheInput) {
  fillValidCase();
  edit("systemLengthEdit")->setText("");
  action("computeAction")->trigger();
  EXPECT_FALSE(dialogs.shown.isEmpty());
  EXPECT_EQ(window->tabs()->currentIndex(), 0);
}

// The Results tab names the display shown and, while Options > Green-Ampt is on, switches it
// in place.
TEST_F(WindowTest, TheResultsTabNamesAndSwitchesTheDisplay) {
  fillValidCase();
  showResults();
  auto* name = find<QLabel>("resultsDisplayLabel");
  auto* toggle = find<QPushButton>("resultsDisplaySwitch");
  EXPECT_EQ(name->text(), "Intake family results");
  EXPECT_FALSE(toggle->isVisible());
  showInput();
  action("greenAmptAction")->trigger();
  showResults();
  ASSERT_TRUE(toggle->isVisible());
  EXPECT_EQ(toggle->text(), "Show Green-Ampt Results");
  QTest::mouseClick(toggle, Qt::LeftButton);
  EXPECT_EQ(window->tabs()->currentIndex(), 1);
  EXPECT_EQ(window->displayModel(), DisplayModel::kGreenAmpt);
  EXPECT_EQ(window->resultsPanel()->view().familyLabel, "Green and Ampt Infiltration");
  EXPECT_EQ(name->text(), "Green-Ampt results");
  EXPECT_EQ(toggle->text(), "Show Intake Family Results");
  QTest::mouseClick(toggle, Qt::LeftButton);
  EXPECT_EQ(window->resultsPanel()->view().familyLabel, "0.5 NRCS Intake Family");
  action("greenAmptAction")->trigger();
  EXPECT_FALSE(toggle->isVisible());
}

}  // namespace
}  // namespace sorvane::ui
