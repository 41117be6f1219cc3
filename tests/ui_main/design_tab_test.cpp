// The "Design" tab in the window: filled by the same check and run as the Results tab, its
// "Use this design" hands a point of the map to the input fields, and its report reaches the
// print, preview and PDF commands.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "design/design_texts.h"
#include "design/exact_number_text.h"
#include "tests/support/window_fixture.h"
#include "ui/design/design_computation.h"
#include "ui/design/design_map_view.h"
#include "ui/design/design_panel.h"
#include "ui/results/results_panel.h"

namespace sorvane::ui {
namespace {

constexpr int kDesignTab = 2;
constexpr int kWaitMs = 20000;

class DesignTabTest : public WindowTest {
 protected:
  // Turns to the Design tab and waits for its figures.
  void showDesign() {
    QSignalSpy shown(window->designPanel(), &DesignPanel::reportShown);
    window->tabs()->setCurrentIndex(kDesignTab);
    ASSERT_EQ(window->tabs()->currentIndex(), kDesignTab);
    ASSERT_TRUE(shown.wait(kWaitMs));
  }
};

TEST_F(DesignTabTest, TurningToItChecksRunsAndFillsIt) {
  EXPECT_EQ(window->tabs()->tabText(kDesignTab), "Design");
  fillValidCase();
  showDesign();
  const design::DesignReport* report = window->designPanel()->report();
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->map.grid.depthIn.size(), 41u);
  // The same run as the Results tab's: its table is filled and the print commands are on.
  EXPECT_FALSE(window->resultsPanel()->view().cells[9][4].empty());
  EXPECT_TRUE(action(names::printDesignAction)->isEnabled());
  EXPECT_TRUE(action(names::designPreviewAction)->isEnabled());
  showInput();
  EXPECT_FALSE(action(names::printDesignAction)->isEnabled());
}

// Options > Green-Ampt while the Design tab is on show: its Green-Ampt row follows at once, and
// so does the design report, without waiting for the next computation.
TEST_F(DesignTabTest, GreenAmptOptionShowsAndHidesItsRowAtOnce) {
  fillValidCase();
  showDesign();
  auto* deepest = window->designPanel()->findChild<QTableWidget*>(names::deepestDepthTable);
  ASSERT_NE(deepest, nullptr);
  const int greenAmptRow = 3;
  EXPECT_TRUE(deepest->isRowHidden(greenAmptRow));
  action(names::greenAmptAction)->trigger();
  EXPECT_FALSE(deepest->isRowHidden(greenAmptRow));
  EXPECT_TRUE(window->designPanel()->greenAmptRowShown());
  action(names::greenAmptAction)->trigger();
  EXPECT_TRUE(deepest->isRowHidden(greenAmptRow));
  EXPECT_FALSE(window->designPanel()->greenAmptRowShown());
}

TEST_F(DesignTabTest, BadInputIsStoppedAsForTheResults) {
  fillValidCase();
  edit("applicationDepthEdit")->setText("0");
  window->tabs()->setCurrentIndex(kDesignTab);
  EXPECT_EQ(window->tabs()->currentIndex(), 0);
  EXPECT_EQ(dialogs.texts("error"), QStringList{"Invalid application amount."});
  EXPECT_EQ(focusName(), "applicationDepthEdit");
  EXPECT_FALSE(window->designPanel()->computation().isRunning());
  EXPECT_EQ(window->designPanel()->report(), nullptr);
}

TEST_F(DesignTabTest, UseThisDesignFillsTheFieldsAndTheResultsFollow) {
  fillValidCase();
  showDesign();
  auto* map = find<DesignMapView>(names::designMap);
  map->selectPoint(QPoint(12, 8));
  find<QPushButton>(names::useDesignButton)->click();
  EXPECT_EQ(window->tabs()->currentIndex(), 0) << "the input tab shows the new design";
  const auto& grid = window->designPanel()->report()->map.grid;
  EXPECT_EQ(edit("applicationDepthEdit")->text().toStdString(),
            design::ExactNumberText(grid.depthIn[12]));
  EXPECT_EQ(edit("wettedDiameterEdit")->text().toStdString(),
            design::ExactNumberText(grid.wettedDiameterFt[8]));
  // Turning to the results computes the design just taken: its field average is the map's.
  const double mapPercent = window->designPanel()->report()->map.percent[8][12];
  showResults();
  EXPECT_EQ(window->resultsPanel()->view().warp[1], design::PercentText(mapPercent));
}

// View > Units with the Design tab on show turns its texts at once, from the figures on show.
TEST_F(DesignTabTest, SwitchingUnitsRefreshesTheTabOnShow) {
  fillValidCase();
  showDesign();
  DesignPanel* panel = window->designPanel();
  const design::DesignReport* report = panel->report();
  auto* deepest = panel->findChild<QTableWidget*>(names::deepestDepthTable);
  ASSERT_NE(deepest, nullptr);
  const QString usHeading = deepest->horizontalHeaderItem(0)->text();
  EXPECT_TRUE(usHeading.contains("GPM")) << usHeading.toStdString();

  action("metricUnitsAction")->trigger();
  EXPECT_EQ(window->tabs()->currentIndex(), kDesignTab);
  EXPECT_EQ(panel->unitSystem(), UnitSystem::kMetric);
  EXPECT_EQ(panel->report(), report) << "the same figures, not computed again";
  EXPECT_TRUE(deepest->horizontalHeaderItem(0)->text().contains(" L/s"))
      << deepest->horizontalHeaderItem(0)->text().toStdString();
  EXPECT_EQ(
      deepest->item(1, 2)->text().toStdString(),
      design::DeepestDepthText(report->deepestDepths.endOfLateral[1][1], UnitSystem::kMetric));

  action("usCustomaryUnitsAction")->trigger();
  EXPECT_EQ(deepest->horizontalHeaderItem(0)->text(), usHeading);
}

// A tab first built after Metric was chosen shows Metric from the start.
TEST_F(DesignTabTest, BuiltInMetricWhenMetricWasChosenFirst) {
  fillValidCase();
  action("metricUnitsAction")->trigger();
  showDesign();
  EXPECT_EQ(window->designPanel()->unitSystem(), UnitSystem::kMetric);
  EXPECT_TRUE(window->designPanel()->capacityLabels()[0].endsWith(" L/s"));
}

TEST_F(DesignTabTest, DesignReportReachesPreviewPrinterAndPdf) {
  fillValidCase();
  showDesign();
  QString caption;
  QTimer::singleShot(0, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      caption = modal->windowTitle();
      modal->close();
    }
  });
  action(names::designPreviewAction)->trigger();
  EXPECT_EQ(caption, "Design Preview");

  action(names::printDesignAction)->trigger();
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_EQ(dialogs.shown.front().kind, "printer");

  QTemporaryDir folder;
  const QString file = QDir(folder.path()).filePath("farm-design.pdf");
  dialogs.fileAnswers.enqueue(file);
  action(names::exportDesignPdfAction)->trigger();
  EXPECT_TRUE(dialogs.texts("error").isEmpty());
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

}  // namespace
}  // namespace sorvane::ui
