// The "Design" tab in the window: filled by the same check and run as the Results tab, its
// "Use this design" hands a point of the map to the input fields, and its report reaches the
// print, preview and PDF commands.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "design/design_texts.h"
#include "design/exact_number_text.h"
#include "drawing/design_map_drawing.h"
#include "tests/support/window_fixture.h"
#include "ui/design/design_computation.h"
#include "ui/design/design_map_view.h"
#include "ui/design/design_panel.h"
#include "ui/results/results_panel.h"

namespace sorvane::ui {
namespace {

constexpr int kResultsTab = 1;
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

// From the Results tab the Design tab's computation, which takes every core, waits until the
// Results tab has been painted; turning to the Design tab before that starts it at once.
TEST_F(DesignTabTest, FromTheResultsTabTheComputationWaitsForTheirPaint) {
  fillValidCase();
  window->tabs()->setCurrentIndex(kResultsTab);
  DesignComputation& computation = window->designPanel()->computation();
  EXPECT_FALSE(computation.isRunning());
  QSignalSpy shown(window->designPanel(), &DesignPanel::reportShown);
  window->resultsPanel()->repaint();
  QTRY_VERIFY(computation.isRunning() || !shown.isEmpty());
  ASSERT_TRUE(shown.wait(kWaitMs) || !shown.isEmpty());
  EXPECT_NE(window->designPanel()->report(), nullptr);

  showInput();
  edit("applicationDepthEdit")->setText("1.5");
  window->tabs()->setCurrentIndex(kResultsTab);
  EXPECT_FALSE(computation.isRunning());
  window->tabs()->setCurrentIndex(kDesignTab);
  EXPECT_TRUE(computation.isRunning());
}

// Nothing of the Design tab delays the paint of the results: its tables are built, and given
// the run, once the Results tab is on the screen; a reader before then gets the same run.
TEST_F(DesignTabTest, FromTheResultsTabItIsBuiltAfterTheirPaint) {
  fillValidCase();
  window->tabs()->setCurrentIndex(kResultsTab);
  EXPECT_EQ(window->findChild<DesignPanel*>(), nullptr);
  window->resultsPanel()->repaint();
  QTRY_VERIFY(window->findChild<DesignPanel*>() != nullptr);
  auto* panel = window->findChild<DesignPanel*>();
  QSignalSpy shown(panel, &DesignPanel::reportShown);
  ASSERT_TRUE(shown.wait(kWaitMs) || panel->report() != nullptr);
  EXPECT_EQ(panel->capacityLabels()[1], "800 GPM");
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
  const design::PickedDesign picked =
      design::PickDesign(grid.depthIn[12], grid.wettedDiameterFt[8], UnitSystem::kUsCustomary);
  EXPECT_EQ(edit("applicationDepthEdit")->text().toStdString(), picked.depthCaseText);
  EXPECT_EQ(edit("wettedDiameterEdit")->text().toStdString(), picked.diameterCaseText);
  // Turning to the results computes the design just taken, at the fields' step.
  const AnalysisCase taken = window->currentCase();
  EXPECT_EQ(taken.applicationDepthIn, picked.depthCaseText);
  EXPECT_EQ(taken.wettedDiameterFt, picked.diameterCaseText);
  showResults();
  EXPECT_NE(window->resultsPanel()->view().warp[1], "-");
}

// The design a user points at is the one taken: a hover leaves the map where it is, and the
// click under the pointer gives that point's depth and diameter, at the fields' step.
class DesignPickTest : public DesignTabTest, public ::testing::WithParamInterface<UnitSystem> {};

TEST_P(DesignPickTest, HoverKeepsTheMapAndTheClickTakesThePointUnderThePointer) {
  const UnitSystem units = GetParam();
  window->resize(1366, 768);
  fillValidCase();
  if (units == UnitSystem::kMetric) action("metricUnitsAction")->trigger();
  showDesign();
  auto* map = find<DesignMapView>(names::designMap);
  QTest::qWait(100);  // the layout settles around the figures just shown
  const QRect before = map->geometry();
  const QRectF plot = drawing::MapPlotRect(QRectF(map->rect()), QFontMetricsF(map->font()));
  const QPoint target =
      (plot.topLeft() + QPointF(0.7 * plot.width(), 0.3 * plot.height())).toPoint();
  const std::optional<QPoint> under =
      drawing::MapPointAt(QRectF(map->rect()), QFontMetricsF(map->font()), map->map(), target);
  ASSERT_TRUE(under);
  QTest::mouseMove(map, QPoint(1, 1));
  QTest::mouseMove(map, target);
  QCoreApplication::processEvents();
  EXPECT_EQ(map->geometry(), before) << "a hover resized the map";
  EXPECT_FALSE(find<QLabel>(names::mapPointLabel)->text().isEmpty());
  QTest::mouseClick(map, Qt::LeftButton, {}, target);
  QCoreApplication::processEvents();
  EXPECT_EQ(map->geometry(), before);
  ASSERT_TRUE(map->marks().selectedPoint);
  EXPECT_EQ(*map->marks().selectedPoint, *under);

  const auto& grid = window->designPanel()->report()->map.grid;
  const double depthIn = grid.depthIn[under->x()];
  const double diameterFt = grid.wettedDiameterFt[under->y()];
  find<QPushButton>(names::useDesignButton)->click();
  const QString depth = edit("applicationDepthEdit")->text();
  const QString diameter = edit("wettedDiameterEdit")->text();
  if (units == UnitSystem::kMetric) {
    // 0.1 mm and 0.1 m, as typed into a metric field.
    EXPECT_NEAR(depth.toDouble(), depthIn * 25.4, 0.05 + 1e-9) << depth.toStdString();
    EXPECT_NEAR(diameter.toDouble(), diameterFt * 0.3048, 0.05 + 1e-9) << diameter.toStdString();
    EXPECT_EQ(depth, QString::number(std::round(depth.toDouble() * 10) / 10, 'g', 15));
    EXPECT_EQ(diameter, QString::number(std::round(diameter.toDouble() * 10) / 10, 'g', 15));
  } else {
    EXPECT_NEAR(depth.toDouble(), depthIn, 0.005 + 1e-9) << depth.toStdString();
    EXPECT_NEAR(diameter.toDouble(), diameterFt, 0.5 + 1e-9) << diameter.toStdString();
    EXPECT_EQ(depth, QString::number(std::round(depth.toDouble() * 100) / 100, 'g', 15));
    EXPECT_EQ(diameter, QString::number(std::round(diameter.toDouble())));
  }
}

INSTANTIATE_TEST_SUITE_P(Units, DesignPickTest,
                         ::testing::Values(UnitSystem::kUsCustomary, UnitSystem::kMetric));

// A 1366 x 768 screen in Metric with 5 % allowed ("more than 254 mm" in the table): the deepest
// depths and the map both stand whole inside the tab.
TEST_F(DesignTabTest, AllowedFivePercentKeepsTableAndMapWholeOnALaptop) {
  window->resize(1366, 768);
  fillValidCase();
  families()->setCurrentIndex(5);  // open soils: many depths beyond the range
  action("metricUnitsAction")->trigger();
  showDesign();
  QTest::qWait(100);
  const QRect mapAtNone = find<QWidget>(names::designMap)->geometry();
  QSignalSpy shown(window->designPanel(), &DesignPanel::reportShown);
  window->findChild<QSpinBox*>(names::allowedPercentSpin)->setValue(5);
  ASSERT_TRUE(shown.wait(kWaitMs));
  QTest::qWait(100);
  auto* table = find<QTableWidget>(names::deepestDepthTable);
  bool deeper = false;
  for (int r = 0; r < table->rowCount(); ++r)
    for (int c = 0; c < table->columnCount(); ++c)
      deeper = deeper || (table->item(r, c) && table->item(r, c)->text().startsWith("more than"));
  EXPECT_TRUE(deeper) << "the case no longer shows the long text";
  QWidget* page = window->tabs()->currentWidget();
  const QRect visible = page->rect();
  for (QWidget* widget : {static_cast<QWidget*>(table), find<QWidget>(names::designMap),
                          find<QWidget>(names::useDesignButton)}) {
    const QRect box(widget->mapTo(page, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(visible.contains(box))
        << widget->objectName().toStdString() << " at " << box.x() << "," << box.y() << " "
        << box.width() << "x" << box.height() << " in " << visible.width() << "x"
        << visible.height();
  }
  int columns = table->verticalHeader()->width() + 2 * table->frameWidth();
  for (int c = 0; c < table->columnCount(); ++c) columns += table->columnWidth(c);
  EXPECT_LE(columns, table->width()) << "the table cuts its last column";
  // The long texts wrap in their cells: the map keeps its width (rows of two lines may
  // make the tab's upper half, and so the map, a little taller).
  EXPECT_EQ(find<QWidget>(names::designMap)->width(), mapAtNone.width())
      << "the long texts of 5 % squeezed the map";
  EXPECT_GE(find<QWidget>(names::designMap)->height(), mapAtNone.height());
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
