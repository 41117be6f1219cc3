// The Results and Design tabs and every report show only a run of the inputs now in the
// fields: an edit, New, Open and Close make the run on show stale, and a stale run is never
// shown, printed or exported; it is computed again (after the input check) or the command is
// refused.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "model/run_driver.h"
#include "project/project_file.h"
#include "tests/support/window_fixture.h"
#include "ui/design/design_panel.h"
#include "ui/results/results_panel.h"

namespace sorvane::ui {
namespace {

// The percent runoff a fresh run of `input` gives at the end of the lateral, middle capacity
// and column, where a change of capacity shows.
double FreshEndOfLateral(const AnalysisCase& input) {
  AnalysisResults results;
  EXPECT_EQ(ComputeRun(input, ModelContext::StartUp(), results), RunOutcome::kComputed);
  return results.percentRunoff[1][9][1];
}

class ShownRunTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    fillValidCase();
    showResults();
    ASSERT_EQ(window->tabs()->currentIndex(), 1);
  }
  ResultsPanel* resultsPanel() const { return window->findChild<ResultsPanel*>(); }
  DesignPanel* designPanel() const { return window->designPanel(); }
  // Runs `command`, closing any modal window (a preview) it opens.
  void runClosingModals(QAction* command) const {
    QTimer::singleShot(0, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    command->trigger();
    QApplication::processEvents();
  }
};

const char* const kReportCommands[] = {
    "printPreviewAction",     "printAction",         "plotPreviewAction",   "plotAction",
    "exportResultsPdfAction", "exportPlotPdfAction", "designPreviewAction", "printDesignAction",
    "exportDesignPdfAction",
};

class EachReportCommand : public ShownRunTest, public ::testing::WithParamInterface<const char*> {};

// The fields changed while the results were on show (as a design taken from the map or a
// script would change them): the command prints a run of the new inputs, not the new inputs
// over the old figures.
TEST_P(EachReportCommand, ComputesAnEditedCaseBeforeItsReport) {
  const double before = window->results().percentRunoff[1][9][1];
  edit("capacityEdit")->setText("2000");
  const AnalysisCase edited = window->currentCase();
  ASSERT_NE(FreshEndOfLateral(edited), before);

  runClosingModals(action(GetParam()));

  EXPECT_TRUE(dialogs.texts("error").isEmpty());
  EXPECT_EQ(window->results().percentRunoff[1][9][1], FreshEndOfLateral(edited));
  EXPECT_TRUE(resultsPanel()->isVisibleTo(window.get()) || window->tabs()->currentIndex() == 2);
}

// An edit the check refuses: the command says why and prints nothing; no stale run is shown.
TEST_P(EachReportCommand, RefusesAnEditedCaseTheCheckStops) {
  edit("capacityEdit")->setText("8OO");
  runClosingModals(action(GetParam()));

  EXPECT_EQ(dialogs.texts("error"),
            QStringList({"Invalid system capacity: \"8OO\" is not a number."}));
  for (const auto& box : dialogs.shown) EXPECT_NE(box.kind, "printer");
  EXPECT_EQ(window->tabs()->currentIndex(), 0);
  EXPECT_EQ(focusName(), "capacityEdit");
  EXPECT_TRUE(resultsPanel()->isHidden());
  EXPECT_FALSE(action("printPreviewAction")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Commands, EachReportCommand, ::testing::ValuesIn(kReportCommands),
                         [](const auto& info) { return std::string(info.param); });

// New and Close on either results tab: back on "Input Data", nothing of the old project on
// show, nothing to print until the new one is computed.
TEST_F(ShownRunTest, NewAndCloseLeaveBothResultsTabs) {
  for (const char* command : {"newProjectAction", "closeProjectAction"}) {
    for (int tab : {1, 2}) {
      SCOPED_TRACE(std::string(command) + " on tab " + std::to_string(tab));
      fillValidCase();
      window->tabs()->setCurrentIndex(tab);
      ASSERT_EQ(window->tabs()->currentIndex(), tab);
      ASSERT_TRUE(designPanel()->isVisibleTo(window.get()) || tab == 1);
      action(command)->trigger();
      EXPECT_EQ(window->tabs()->currentIndex(), 0);
      EXPECT_TRUE(resultsPanel()->isHidden());
      EXPECT_TRUE(designPanel()->isHidden());
      EXPECT_FALSE(action("printPreviewAction")->isEnabled());
      EXPECT_FALSE(action("designPreviewAction")->isEnabled());
    }
  }
}

// After an edit the old results are not left on the tab behind the check's boxes.
TEST_F(ShownRunTest, AStaleRunIsNotShownBehindTheCheck) {
  showInput();
  edit("capacityEdit")->setText("3500");  // warns, and Cancel stops
  dialogs.warningAnswers.enqueue(UserDialogs::Answer::Cancel);
  QList<bool> resultsShownAtBox;
  dialogs.atBox = [&] { resultsShownAtBox << resultsPanel()->isVisibleTo(window.get()); };
  showResults();
  EXPECT_EQ(dialogs.tabAtBox, QList<int>({1}));
  EXPECT_EQ(resultsShownAtBox, QList<bool>({false}));
  EXPECT_EQ(window->tabs()->currentIndex(), 0);
  // Accepted, the new run is shown.
  dialogs.atBox = nullptr;
  showResults();
  EXPECT_EQ(window->tabs()->currentIndex(), 1);
  EXPECT_TRUE(resultsPanel()->isVisibleTo(window.get()));
  EXPECT_EQ(window->results().percentRunoff[1][9][1], FreshEndOfLateral(window->currentCase()));
}

// The reports print the selected cell, so a look at the inputs without a change keeps it.
TEST_F(ShownRunTest, ReturningWithoutAChangeKeepsTheSelectedCell) {
  resultsPanel()->setCurrentCell(3, 2);
  ASSERT_EQ(resultsPanel()->currentRow(), 3);
  const int boxes = dialogs.shown.size();
  showInput();
  showResults();
  EXPECT_EQ(resultsPanel()->currentRow(), 3);
  EXPECT_EQ(resultsPanel()->currentColumn(), 2);
  window->tabs()->setCurrentIndex(2);
  showResults();
  EXPECT_EQ(resultsPanel()->currentRow(), 3);
  EXPECT_EQ(dialogs.shown.size(), boxes);  // nothing checked again
  // A change computes again, from the first cell.
  showInput();
  edit("capacityEdit")->setText("900");
  showResults();
  EXPECT_NE(resultsPanel()->currentRow(), 3);
}

// A new run computed for the Design tab fills the hidden Results table only when that tab is
// shown, and then with the new run, from the first cell.
TEST_F(ShownRunTest, TheHiddenResultsTableIsFilledWhenItIsShown) {
  auto heading = [this] { return find<QLabel>("capacityHeading2")->text(); };
  ASSERT_EQ(heading(), "800");
  showInput();
  edit("capacityEdit")->setText("900");
  window->tabs()->setCurrentIndex(2);
  EXPECT_EQ(heading(), "800");
  showResults();
  EXPECT_EQ(heading(), "900");
  EXPECT_EQ(find<QTableWidget>("resultsTable")->item(9, 4)->text().toStdString(),
            resultsPanel()->view().cells[9][4]);
  EXPECT_EQ(resultsPanel()->currentRow(), 9);
}

// New keeps the Green-Ampt fields, and a file or a typed value may change them: the texture
// list names the texture whose values they hold, or "Custom", never a soil they no longer hold.
TEST_F(WindowTest, TheTextureListNamesWhatTheGreenAmptFieldsHold) {
  auto* textures = find<QComboBox>("soilTextureCombo");
  const auto listed = [textures] {
    return textures->currentIndex() >= 0 ? textures->currentText() : textures->placeholderText();
  };
  EXPECT_EQ(listed(), "Custom");  // 5.3 mm/h, 200 mm, 0.5 at start-up are no texture's
  textures->setCurrentIndex(4);
  emit textures->activated(4);
  ASSERT_EQ(listed(), "silt loam");
  action("newProjectAction")->trigger();
  EXPECT_EQ(listed(), "silt loam");  // New kept the fields

  dialogs.fileAnswers.enqueue(QString(SORVANE_EXAMPLES_DIR) + "/pivot-1300ft.sva");
  action("openProjectAction")->trigger();
  ASSERT_EQ(edit("conductivityEdit")->text(), "0.20866");  // 5.3 mm/h
  EXPECT_EQ(listed(), "Custom");

  AnalysisCase siltLoam = window->currentCase();
  siltLoam.ks = "6.50";
  siltLoam.suctionHead = "166.8";
  siltLoam.thetaS = "0.501";
  QTemporaryDir folder;
  const QString file = folder.filePath("silt.sva");
  ASSERT_TRUE(WriteProjectFile(QFile::encodeName(file).toStdString(), siltLoam).ok());
  dialogs.fileAnswers.enqueue(file);
  action("openProjectAction")->trigger();
  EXPECT_EQ(listed(), "silt loam");

  edit("suctionHeadEdit")->setText("6.7");  // in: 170.18 mm
  EXPECT_EQ(listed(), "Custom");
}

}  // namespace
}  // namespace sorvane::ui
