// Wetted diameters by segment in the window: switching them on changes no figure until another
// diameter is typed, each location shows its own, the check stops at the segment to mend, and
// the project file keeps them.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "project/project_file.h"
#include "tests/support/window_fixture.h"
#include "ui/design/design_panel.h"
#include "ui/inputs/storage_grid.h"

namespace sorvane::ui {
namespace {

class SegmentDiameterWindowTest : public WindowTest {
 protected:
  QCheckBox* box() const { return find<QCheckBox>("wettedDiameterBySegmentCheckBox"); }
  StorageGrid* grid() const { return find<StorageGrid>("segmentDiameterGrid"); }
};

TEST_F(SegmentDiameterWindowTest, SwitchedOnTheyStartAsTheSingleDiameterAndChangeNoFigure) {
  fillValidCase();
  showResults();
  const AnalysisResults single = window->results();
  showInput();
  box()->click();
  const AnalysisCase c = window->currentCase();
  EXPECT_TRUE(c.wettedDiameterBySegment);
  for (const std::string& text : c.segmentWettedDiameterFt) EXPECT_EQ(text, c.wettedDiameterFt);
  EXPECT_TRUE(window->isWindowModified());
  showResults();
  EXPECT_EQ(window->results().percentRunoff, single.percentRunoff);
  EXPECT_EQ(window->results().peakRate, single.peakRate);
}

TEST_F(SegmentDiameterWindowTest, EachLocationIsComputedAndShownWithItsOwnDiameter) {
  fillValidCase();
  box()->click();
  grid()->setCellText(10, 2, "80");
  showResults();
  const auto* table = find<QTableWidget>("resultsTable");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->item(9, 1)->text(), "80");
  EXPECT_EQ(table->item(8, 1)->text(), edit("wettedDiameterEdit")->text());
  AnalysisCase wide = window->currentCase();
  wide.wettedDiameterBySegment = false;
  wide.wettedDiameterFt = "80";
  AnalysisResults alone;
  ASSERT_EQ(ComputeRun(wide, ModelContext::StartUp(), alone), RunOutcome::kComputed);
  EXPECT_EQ(window->results().percentRunoff[1][9], alone.percentRunoff[1][9]);
}

TEST_F(SegmentDiameterWindowTest, TheCheckStopsAtTheSegmentToMend) {
  fillValidCase();
  box()->click();
  grid()->setCellText(6, 2, "0.5");
  showResults();
  EXPECT_EQ(dialogs.texts("error"), QStringList({"Invalid wetted diameter in segment 6."}));
  EXPECT_EQ(window->tabs()->currentIndex(), 0);
  auto* editor = find<QLineEdit>("segmentDiameterCellEditor");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "0.5");
  EXPECT_EQ(grid()->currentRow(), 6);
}

TEST_F(SegmentDiameterWindowTest, SwitchedOffTheyAreNeitherCheckedNorUsed) {
  fillValidCase();
  box()->click();
  grid()->setCellText(6, 2, "abc");
  box()->click();
  showResults();
  EXPECT_TRUE(dialogs.shown.isEmpty());
  EXPECT_EQ(window->tabs()->currentIndex(), 1);
}

TEST_F(SegmentDiameterWindowTest, TheFileKeepsThemThroughSaveAndOpen) {
  fillValidCase();
  box()->click();
  for (int row = 1; row <= 10; ++row) grid()->setCellText(row, 2, QString::number(5 * row + 10));
  const AnalysisCase typed = window->currentCase();
  QTemporaryDir folder;
  const QString path = folder.filePath("segments.sva");
  dialogs.fileAnswers.enqueue(path);
  ASSERT_TRUE(window->saveAs());
  window->newProject();
  EXPECT_FALSE(box()->isChecked());
  ASSERT_TRUE(window->openProjectFile(path));
  EXPECT_EQ(window->currentCase(), typed);
  EXPECT_TRUE(box()->isChecked());
  EXPECT_FALSE(window->isWindowModified());
  window->setUnitSystem(UnitSystem::kMetric);
  EXPECT_EQ(grid()->cellText(10, 2), "18.29");
  EXPECT_EQ(window->currentCase(), typed);
}

// The design map's diameter is the whole lateral's: using a design from it switches the
// diameters by segment off (they stay in the grid).
TEST_F(SegmentDiameterWindowTest, UsingADesignOfTheMapSwitchesThemOff) {
  fillValidCase();
  box()->click();
  grid()->setCellText(10, 2, "80");
  showResults();
  emit window->designPanel()->designChosen("1.2", "50");
  EXPECT_EQ(window->tabs()->currentIndex(), 0);
  const AnalysisCase c = window->currentCase();
  EXPECT_FALSE(c.wettedDiameterBySegment);
  EXPECT_EQ(c.wettedDiameterFt, "50");
  EXPECT_EQ(c.segmentWettedDiameterFt[9], "80");
  EXPECT_FALSE(grid()->isEnabled());
  EXPECT_TRUE(find<QLabel>("statusMessageLabel")
                  ->text()
                  .endsWith("taken from the design map; wetted diameter by segment switched off"));
}

// File > Import Sprinkler Chart...: the example chart on the example pivot, as if typed.
TEST_F(SegmentDiameterWindowTest, TheChartFillsTheSegmentsAndSwitchesThemOn) {
  ASSERT_TRUE(window->openProjectFile(SORVANE_EXAMPLES_DIR "/pivot-1300ft.sva"));
  showResults();
  dialogs.fileAnswers.enqueue(QString(SORVANE_EXAMPLES_DIR "/sprinkler-chart.csv"));
  action("importSprinklerChartAction")->trigger();
  EXPECT_TRUE(dialogs.texts("error").isEmpty());
  EXPECT_EQ(window->tabs()->currentIndex(), 0);
  const AnalysisCase c = window->currentCase();
  EXPECT_TRUE(c.wettedDiameterBySegment);
  EXPECT_EQ(c.segmentWettedDiameterFt,
            (std::array<std::string, kSegmentCount>{"16", "18", "24", "28", "28", "44", "48", "56",
                                                    "60", "60"}));
  EXPECT_TRUE(box()->isChecked());
  EXPECT_TRUE(grid()->isEnabled());
  EXPECT_TRUE(window->isWindowModified());
  // Undone by not saving: the file is as it was.
  dialogs.saveChoices.enqueue(UserDialogs::SaveChoice::Discard);
  window->newProject();
  EXPECT_EQ(dialogs.texts("question"), QStringList({"Save changes to pivot-1300ft.sva?"}));
}

TEST_F(SegmentDiameterWindowTest, AChartThatDoesNotReadSaysWhyAndChangesNothing) {
  fillValidCase();
  const AnalysisCase before = window->currentCase();
  QTemporaryDir folder;
  const QString path = folder.filePath("chart.csv");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Distance (ft),Wetted Diameter (ft)\n14,16\n47,sixteen\n");
  file.close();
  dialogs.fileAnswers.enqueue(path);
  action("importSprinklerChartAction")->trigger();
  EXPECT_EQ(dialogs.texts("error"),
            QStringList({"The sprinkler chart was not imported.\n\nLine 3: the wetted diameter "
                         "\"sixteen\" is not a number."}));
  EXPECT_EQ(window->currentCase(), before);
  dialogs.fileAnswers.enqueue(std::nullopt);  // cancelled: nothing at all
  action("importSprinklerChartAction")->trigger();
  EXPECT_EQ(dialogs.texts("error").size(), 1);
  EXPECT_EQ(window->currentCase(), before);
}

}  // namespace
}  // namespace sorvane::ui
