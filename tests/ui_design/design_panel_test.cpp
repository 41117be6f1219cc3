/*
 * Drives a real DesignPanel through its public calls and its named child widgets, and reads back
 * the texts, signals and pixels that result. A case goes in by showRun(), its report is computed
 * apart and announced by reportShown, and after that the tables, the map and the labels are
 * compared with the report or with fixed texts. Unit switches work on the report already there,
 * while a new case or a new allowed percent leads to a new one. The last tests measure the tab's
 * fit in a window and paint the map straight into an image.
 */
#include "ui/design/design_panel.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "design/design_texts.h"
#include "design/exact_number_text.h"
#include "drawing/design_map_drawing.h"
#include "model/number_text.h"
#include "tests/support/model_test_support.h"
#include "ui/design/design_computation.h"
#include "ui/design/design_map_view.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {
namespace {

using test_support::PivotCase;
using test_support::WorkedCase;

// The longest wait for a report. A wait ends as soon as the signal comes, so the length costs time
// only when a test fails.
constexpr int kWaitMs = 20000;

// Each test gets a new panel. Most tests leave it unshown, which is why they ask
// isVisibleTo(&panel): that tells whether a child would show if the panel did.
class DesignPanelTest : public ::testing::Test {
 protected:
  // Shows the case and waits until its report is on show.
  void Show(const AnalysisCase& input, design::DesignColumn column = {false, 2},
            bool greenAmpt = false) {
    // The spy has to exist before the run is handed over, or it could miss the signal.
    QSignalSpy shown(&panel, &DesignPanel::reportShown);
    panel.showRun(test_support::SharedRunOf(input), column, greenAmpt);
    // wait() counts only signals that come while it waits, so the panel must announce the report
    // from the event loop, after showRun() has returned. A failure here leaves Show() but not the
    // test that called it.
    ASSERT_TRUE(shown.wait(kWaitMs));
  }
  template <typename T>
  T* Child(const char* name) {
    // Searches the whole tree below the panel by object name; a missing child is reported with
    // that name.
    T* child = panel.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  // Rows 0 to 2 are the families and row 3 is Green-Ampt. Capacity k has its end of lateral in
  // column 2k and its field average in column 2k + 1. A cell without an item gives an empty text,
  // which differs from the "-" of a case without results.
  QString Deepest(int row, int column) {
    const QTableWidgetItem* item = Child<QTableWidget>(names::deepestDepthTable)->item(row, column);
    return item ? item->text() : QString();
  }

  DesignPanel panel;
};

TEST_F(DesignPanelTest, TableShowsTheDeepestDepthsOfTheCase) {
  Show(WorkedCase());
  // Show() cannot end this test when its wait fails, so the pointer is checked before it is
  // followed.
  ASSERT_NE(panel.report(), nullptr);
  const design::DeepestDepthTable& t = panel.report()->deepestDepths;
  auto* table = Child<QTableWidget>(names::deepestDepthTable);
  EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "700 GPM\nEnd of Lateral");
  EXPECT_EQ(table->horizontalHeaderItem(3)->text(), "800 GPM\nField Average");
  EXPECT_EQ(table->verticalHeaderItem(0)->text(), "0.5 Intake Family");
  EXPECT_EQ(table->verticalHeaderItem(2)->text(), "1.5 Intake Family");
  // m is the row and k the capacity: k = 1 reads columns 2 and 3, the two of 800 gpm. Both sides
  // use the same formatter, so this checks that each figure is in its place; the fixed text below
  // checks the figure itself.
  for (int m = 0; m < 3; ++m) {
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(Deepest(m, 2 * k).toStdString(), design::DeepestDepthText(t.endOfLateral[m][k]));
      EXPECT_EQ(Deepest(m, 2 * k + 1).toStdString(),
                design::DeepestDepthText(t.fieldAverage[m][k]));
    }
  }
  EXPECT_EQ(Deepest(1, 2), "0.575");  // 800 gpm at the end of the lateral, family "1.0"
  EXPECT_TRUE(table->isRowHidden(3)) << "the Green-Ampt row shows only with its option";
}

// With wetted diameters by segment the tab says that the map and the packages are of one
// diameter; without, it says nothing.
TEST_F(DesignPanelTest, SaysWhatTheAidsAreForWithDiametersBySegment) {
  Show(WorkedCase());
  auto* note = Child<QLabel>(names::segmentDiameterNote);
  EXPECT_FALSE(note->isVisibleTo(&panel));
  AnalysisCase bySegment = WorkedCase();
  bySegment.wettedDiameterBySegment = true;
  // None of these is 40, so the 40 ft in the note can come only from the single Wetted Diameter.
  bySegment.segmentWettedDiameterFt = {"16", "18", "24", "28", "28", "44", "48", "56", "60", "60"};
  Show(bySegment);
  EXPECT_TRUE(note->isVisibleTo(&panel));
  EXPECT_EQ(note->text().toStdString(),
            "Wetted diameters by segment: the deepest depths use each location's own diameter. "
            "The map and the packages vary one diameter along the whole lateral; the map marks "
            "the Wetted Diameter, 40 ft.");
  // No new run is shown: the unit switch alone must rewrite the note. 40 ft * 0.3048 = 12.192 m.
  panel.setUnitSystem(UnitSystem::kMetric);
  EXPECT_TRUE(note->text().endsWith("the Wetted Diameter, 12.19 m."));
}

// With 23 h at 100 % the deepest depths stand under them as timer settings (0 % allowed: 0.575 in
// at 800 gpm takes 59 %, and 0.253 in for family 0.5 is less than the 0.33 in of full speed);
// without the hours the box is hidden. In Metric the full-speed depth is in millimetres.
TEST_F(DesignPanelTest, LowestTimerSettingsOnlyWithTheHoursAtFullSpeed) {
  panel.show();
  Show(WorkedCase());
  auto* box = Child<QGroupBox>(names::lowestTimerBox);
  // isHidden() tells the box's own state, whatever its parents do.
  EXPECT_TRUE(box->isHidden());
  AnalysisCase timed = WorkedCase();
  timed.fullTimerHoursPerRevolution = "23";
  Show(timed);
  EXPECT_FALSE(box->isHidden());
  EXPECT_EQ(box->title(), "Lowest Timer Setting (23 h per Revolution at 100% Timer)");
  auto* table = Child<QTableWidget>(names::lowestTimerTable);
  EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "800 GPM\nEnd of Lateral");
  EXPECT_EQ(table->verticalHeaderItem(1)->text(), "1.0 Intake Family");
  // A slower timer applies more water. 8.5 mm at full speed over the 14.61 mm allowed is about 58
  // %, and at 59 % the pass is 8.5 / 0.59 = 14.4 mm, just under the limit.
  EXPECT_EQ(table->item(1, 2)->text(), "run at 59 % or faster");
  // 0.33 / 0.253 is about 130 %, more than any timer setting gives, so the cell advises instead of
  // naming a percent.
  EXPECT_EQ(table->item(0, 2)->text(),
            "at full speed the pivot applies 0.33 in: choose wider sprinklers");
  // Options > Green-Ampt on: both tables grow by the Green-Ampt row, whole.
  for (const char* name : {names::deepestDepthTable, names::lowestTimerTable}) {
    auto* shownTable = Child<QTableWidget>(name);
    // Taken with the Green-Ampt row hidden, so the growth must be exactly that row's height, with
    // no part of it cut off.
    const int before = shownTable->height();
    panel.setGreenAmptRowShown(true);
    EXPECT_FALSE(shownTable->isRowHidden(3)) << name;
    EXPECT_EQ(shownTable->height(), before + shownTable->rowHeight(3)) << name;
    // Hidden again before the next table has its turn, since the switch acts on both tables at
    // once.
    panel.setGreenAmptRowShown(false);
    EXPECT_EQ(shownTable->height(), before) << name;
  }
  panel.setUnitSystem(UnitSystem::kMetric);
  // 0.33 * 25.4 would give 8.4 mm; the 8.5 shows that the conversion starts from the unrounded
  // depth.
  EXPECT_EQ(table->item(0, 2)->text(),
            "at full speed the pivot applies 8.5 mm: choose wider sprinklers");
  EXPECT_EQ(table->item(1, 2)->text(), "run at 59 % or faster");
  // Back to a case without the hours: the box must also go away again, not just start out hidden.
  Show(WorkedCase());
  EXPECT_TRUE(box->isHidden());
}

TEST_F(DesignPanelTest, GreenAmptRowWithItsOption) {
  Show(WorkedCase(), design::kGreenAmptColumn, true);
  auto* table = Child<QTableWidget>(names::deepestDepthTable);
  EXPECT_FALSE(table->isRowHidden(3));
  EXPECT_EQ(table->verticalHeaderItem(3)->text(), "Green-Ampt");
  // Index 1 is the middle capacity, which stands in columns 2 and 3.
  EXPECT_EQ(Deepest(3, 2).toStdString(),
            design::DeepestDepthText(panel.report()->deepestDepths.greenAmptEndOfLateral[1]));
  // The map follows the column that was asked for, not just the table's extra row.
  EXPECT_TRUE(panel.report()->map.column.greenAmpt);
  EXPECT_TRUE(panel.mapTitle().endsWith("Green and Ampt Infiltration"))
      << panel.mapTitle().toStdString();
}

TEST_F(DesignPanelTest, CustomPairShowsOnlyItsOwnColumn) {
  Show(test_support::CustomPairCase());
  // The rows without a family say why instead of "-".
  EXPECT_EQ(Deepest(0, 0), "no family");
  EXPECT_EQ(Deepest(2, 5), "no family");
  // The custom pair takes the middle row. Its figure is not fixed here, only that it is neither of
  // the two texts that stand for no result.
  EXPECT_NE(Deepest(1, 3), "-");
  EXPECT_NE(Deepest(1, 3), "no family");
  auto* table = Child<QTableWidget>(names::deepestDepthTable);
  EXPECT_EQ(table->verticalHeaderItem(1)->text(), "Customized Values");
  for (int m : {0, 2}) EXPECT_EQ(table->verticalHeaderItem(m)->text(), "No family (custom K, N)");
}

TEST_F(DesignPanelTest, InputTheCheckStopsShowsNothing) {
  // A good case comes first, so that there are figures, packages and a map to clear away. A depth
  // of 0 is then stopped by the check, and reportShown must still come, or Show() would fail.
  Show(WorkedCase());
  Show(PivotCase("1300", "800", "0", "40"));
  EXPECT_EQ(panel.report(), nullptr);
  for (int c = 0; c < 6; ++c) EXPECT_EQ(Deepest(0, c), "-");
  EXPECT_EQ(Child<QTableWidget>(names::packagesTable)->rowCount(), 0);
  EXPECT_TRUE(Child<DesignMapView>(names::designMap)->map().percent.empty());
}

TEST_F(DesignPanelTest, ANewerCaseDropsTheOlderComputation) {
  // Show() is not used, because it would wait for the first report and leave nothing to drop.
  QSignalSpy shown(&panel, &DesignPanel::reportShown);
  panel.showRun(test_support::SharedRunOf(WorkedCase()), {false, 2}, false);
  panel.showRun(test_support::SharedRunOf(PivotCase("1300", "800", "3.5", "40")), {false, 2},
                false);
  ASSERT_TRUE(shown.wait(kWaitMs));
  // qWait() keeps the event loop running, so a late report from the first case would still be
  // delivered and counted.
  QTest::qWait(200);  // anything the older one might still deliver
  EXPECT_EQ(shown.count(), 1);
  ASSERT_NE(panel.report(), nullptr);
  // The depth axis ends at the second case's 3.5 in, which tells whose report is on show.
  EXPECT_EQ(panel.report()->map.grid.depthIn.back(), 3.5);
}

TEST_F(DesignPanelTest, AllowedPercentRecomputes) {
  Show(WorkedCase());
  const QString before = Deepest(1, 2);
  // Made after Show() has finished, so it sees only the report that the new percent brings. No
  // second showRun() is needed: the panel keeps its case.
  QSignalSpy shown(&panel, &DesignPanel::reportShown);
  Child<QSpinBox>(names::allowedPercentSpin)->setValue(10);
  ASSERT_TRUE(shown.wait(kWaitMs));
  EXPECT_EQ(panel.report()->allowedPercent, 10);
  EXPECT_NE(Deepest(1, 2), before);
  EXPECT_EQ(Child<QSpinBox>(names::allowedPercentSpin)->maximum(), 50);
}

TEST_F(DesignPanelTest, SaysItIsComputingWhileItTakesLong) {
  // Set before the run starts. With a delay, a quick computation could be over before it was ever
  // announced as busy, and the spy would stay empty.
  panel.computation().setBusyDelay(0);
  QSignalSpy busy(&panel.computation(), &DesignComputation::busyChanged);
  Show(WorkedCase());
  // At least one "busy" and one "done"; the first and the last signal are checked, whatever comes
  // between.
  ASSERT_GE(busy.count(), 2);
  EXPECT_TRUE(busy.first().first().toBool());
  EXPECT_FALSE(busy.last().first().toBool());
  EXPECT_FALSE(Child<QLabel>(names::designComputingLabel)->isVisibleTo(&panel));
  EXPECT_EQ(Child<QLabel>(names::designComputingLabel)->text(), "computing...");
}

TEST_F(DesignPanelTest, UseThisDesignHandsOverThePickedPoint) {
  Show(WorkedCase());
  auto* useDesign = Child<QPushButton>(names::useDesignButton);
  EXPECT_FALSE(useDesign->isEnabled()) << "nothing picked yet";
  auto* map = Child<DesignMapView>(names::designMap);
  // The panel is not shown, so no layout has sized the map; a fixed size gives the click a known
  // plot to aim at.
  map->resize(560, 460);
  // A click in the cells picks the point under it.
  const QRectF plot = drawing::MapPlotRect(QRectF(map->rect()), QFontMetricsF(map->font()));
  // Two pixels in from the corner lies inside the first cell; y grows downwards, hence the minus.
  // Depth runs to the right and diameter upwards, so the bottom left is point (0, 0).
  QTest::mouseClick(map, Qt::LeftButton, {}, plot.bottomLeft().toPoint() + QPoint(2, -2));
  ASSERT_TRUE(map->marks().selectedPoint);
  EXPECT_EQ(*map->marks().selectedPoint, QPoint(0, 0));
  // x is the index of the depth and y that of the diameter. This replaces the clicked point.
  map->selectPoint(QPoint(6, 10));
  ASSERT_TRUE(useDesign->isEnabled());
  QSignalSpy chosen(&panel, &DesignPanel::designChosen);
  useDesign->click();
  ASSERT_EQ(chosen.count(), 1);
  const auto& grid = panel.report()->map.grid;
  // The grid point 0.535 in, 38.25 ft, at the step the fields show: 0.01 in and 1 ft.
  const design::PickedDesign picked =
      design::PickDesign(grid.depthIn[6], grid.wettedDiameterFt[10], UnitSystem::kUsCustomary);
  // The raw grid values first, so that the texts below are seen to be rounded: 0.535 to 0.54 and
  // 38.25 to 38.
  EXPECT_EQ(design::ExactNumberText(grid.depthIn[6]), "0.535");
  EXPECT_EQ(design::ExactNumberText(grid.wettedDiameterFt[10]), "38.25");
  EXPECT_EQ(chosen.first()[0].toString().toStdString(), picked.depthCaseText);
  EXPECT_EQ(chosen.first()[1].toString().toStdString(), picked.diameterCaseText);
  EXPECT_EQ(chosen.first()[0].toString(), "0.54");
  EXPECT_EQ(chosen.first()[1].toString(), "38");
  // The label names the rounded design, the same one that the button hands over.
  EXPECT_TRUE(Child<QLabel>(names::mapPointLabel)
                  ->text()
                  .startsWith("Depth 0.54 in, Wetted Diameter 38 ft: "))
      << Child<QLabel>(names::mapPointLabel)->text().toStdString();
}

TEST_F(DesignPanelTest, PackageTableHasTheNinePackages) {
  Show(WorkedCase());
  auto* table = Child<QTableWidget>(names::packagesTable);
  // The rows read below exist only if this holds, so a wrong count ends the test.
  ASSERT_EQ(table->rowCount(), 9);
  EXPECT_EQ(table->item(0, 0)->text(), "High Pressure Impact (Variable Spacing)");
  EXPECT_EQ(table->item(0, 1)->text(), "80 - 110");
  EXPECT_EQ(table->item(8, 0)->text(), "Ultra Low Pressure (LEPA Bubble Mode)");
  // The last column is the deepest depth; a package without one gets words instead of a number.
  EXPECT_EQ(table->item(8, 8)->text(), "runs off at every depth");
}

// Every cell of both tables as shown.
std::vector<QString> Cells(const QTableWidget* table) {
  // Row by row, so cell (r, c) is at r * columnCount + c. An empty text stands in for a missing
  // item and keeps the later positions right.
  std::vector<QString> cells;
  for (int r = 0; r < table->rowCount(); ++r)
    for (int c = 0; c < table->columnCount(); ++c)
      cells.push_back(table->item(r, c) ? table->item(r, c)->text() : QString());
  return cells;
}

// The same case in Metric: every depth in millimetres (25.4 to the inch), every diameter in
// metres, the capacities in litres per second; the percents and the figures themselves are
// the US customary ones.
TEST_F(DesignPanelTest, MetricShowsTheSameFiguresInMetricUnits) {
  // Set before the run, so the texts are made in Metric from the start; the next test switches
  // with figures already on show.
  panel.setUnitSystem(UnitSystem::kMetric);
  Show(WorkedCase());
  const design::DeepestDepthTable& t = panel.report()->deepestDepths;
  auto* deepest = Child<QTableWidget>(names::deepestDepthTable);
  EXPECT_EQ(deepest->horizontalHeaderItem(0)->text(), "44.16 L/s\nEnd of Lateral");
  EXPECT_EQ(deepest->horizontalHeaderItem(3)->text(), "50.47 L/s\nField Average");
  for (int m = 0; m < 3; ++m) {
    for (int k = 0; k < 3; ++k) {
      const design::DeepestDepth& d = t.endOfLateral[m][k];
      // Other outcomes have no depth to convert.
      if (d.outcome != design::DepthOutcome::kFound) continue;
      EXPECT_EQ(Deepest(m, 2 * k).toStdString(), FormatFixed(d.depthIn * 25.4, 2));
    }
  }
  EXPECT_EQ(Deepest(1, 2), "14.61");  // 0.575 in
  EXPECT_EQ(panel.capacityLabels()[1], "50.47 L/s");
  EXPECT_TRUE(panel.mapTitle().startsWith("Field average runoff at 50.47 L/s, "))
      << panel.mapTitle().toStdString();

  auto* packages = Child<QTableWidget>(names::packagesTable);
  EXPECT_EQ(packages->horizontalHeaderItem(1)->text(), "Wetted Diameter\n(m)");
  EXPECT_EQ(packages->horizontalHeaderItem(2)->text(), "44.16 L/s\nField Average (%)");
  EXPECT_EQ(packages->horizontalHeaderItem(8)->text(), "Deepest Depth\n(mm)");
  // 80 ft is 24.384 m and 110 ft is 33.528 m, each shown to two decimals.
  EXPECT_EQ(packages->item(0, 1)->text(), "24.38 - 33.53");
  EXPECT_EQ(packages->item(8, 1)->text(), "0.3 - 0.61");
  EXPECT_EQ(packages->item(8, 8)->text(), "runs off at every depth");

  auto* map = Child<DesignMapView>(names::designMap);
  EXPECT_EQ(map->unitSystem(), UnitSystem::kMetric);
  map->selectPoint(QPoint(6, 10));
  EXPECT_TRUE(Child<QLabel>(names::mapPointLabel)
                  ->text()
                  .startsWith("Depth 13.6 mm, Wetted Diameter 11.7 m: "))
      << Child<QLabel>(names::mapPointLabel)->text().toStdString();
  // What "Use this design" hands over stays a case text (in and ft), of the point rounded to
  // the metric fields' step (13.59 mm and 11.66 m at the grid point): a metric field shows
  // 13.6 and 11.7.
  QSignalSpy chosen(&panel, &DesignPanel::designChosen);
  Child<QPushButton>(names::useDesignButton)->click();
  ASSERT_EQ(chosen.count(), 1);
  // 13.6 / 25.4 = 0.53543 and 11.7 / 0.3048 = 38.386: the case texts come from the rounded metric
  // values, not from the grid's 0.535 in and 38.25 ft.
  EXPECT_EQ(chosen.first()[0].toString(), "0.5354");
  EXPECT_EQ(chosen.first()[1].toString(), "38.4");
  // The way back: 0.5354 * 25.4 = 13.599 and 38.4 * 0.3048 = 11.704, so the fields show what was
  // picked despite the shortened case texts.
  EXPECT_EQ(MetricText(chosen.first()[0].toString().toStdString(), UnitKind::kDepth), "13.6");
  EXPECT_EQ(MetricText(chosen.first()[1].toString().toStdString(), UnitKind::kLength), "11.7");
}

// Switching units with the tab on show refreshes every text at once, from the figures on
// show (no new computation), and switching back gives the very texts it had.
TEST_F(DesignPanelTest, SwitchingUnitsRefreshesTheTabFromTheSameFigures) {
  Show(WorkedCase());
  auto* deepest = Child<QTableWidget>(names::deepestDepthTable);
  auto* packages = Child<QTableWidget>(names::packagesTable);
  auto* map = Child<DesignMapView>(names::designMap);
  map->selectPoint(QPoint(6, 10));
  // Kept to compare the address later: the same pointer means that the report was not replaced.
  const auto* report = panel.report();
  const std::vector<QString> usDeepest = Cells(deepest), usPackages = Cells(packages);
  const QString usTitle = panel.mapTitle();
  const QString usPoint = Child<QLabel>(names::mapPointLabel)->text();

  QSignalSpy shown(&panel, &DesignPanel::reportShown);
  panel.setUnitSystem(UnitSystem::kMetric);
  EXPECT_EQ(shown.count(), 0) << "the figures are the same; nothing is computed again";
  EXPECT_EQ(panel.report(), report);
  EXPECT_EQ(deepest->horizontalHeaderItem(0)->text(), "44.16 L/s\nEnd of Lateral");
  EXPECT_EQ(Deepest(1, 2), "14.61");
  EXPECT_EQ(Child<QLabel>(names::mapTitleLabel)->text(), panel.mapTitle());
  EXPECT_TRUE(panel.mapTitle().contains("50.47 L/s"));
  EXPECT_EQ(map->unitSystem(), UnitSystem::kMetric);
  EXPECT_TRUE(Child<QLabel>(names::mapPointLabel)->text().startsWith("Depth 13.6 mm"));
  // Relies on the table being a direct child of its titled box.
  auto* deepestBox = qobject_cast<QGroupBox*>(deepest->parentWidget());
  ASSERT_NE(deepestBox, nullptr);
  EXPECT_EQ(deepestBox->title(), "Deepest Application per Revolution (mm)");
  // The percents are the same texts in both units.
  const std::vector<QString> metricPackages = Cells(packages);
  // Nine columns to a row. Columns 2 to 7 are the percents; the diameters in column 1 and the
  // depths in column 8 do change with the unit.
  for (int r = 0; r < packages->rowCount(); ++r)
    for (int c = 2; c <= 7; ++c)
      EXPECT_EQ(metricPackages[r * 9 + c], usPackages[r * 9 + c]) << r << ", " << c;

  // Texts converted back from rounded Metric ones could differ in the last digit; equal texts show
  // that the figures themselves are the source.
  panel.setUnitSystem(UnitSystem::kUsCustomary);
  EXPECT_EQ(Cells(deepest), usDeepest);
  EXPECT_EQ(Cells(packages), usPackages);
  EXPECT_EQ(panel.mapTitle(), usTitle);
  EXPECT_EQ(Child<QLabel>(names::mapPointLabel)->text(), usPoint);
  EXPECT_EQ(deepestBox->title(), "Deepest Application per Revolution (in)");
}

// The tab at the width of a 1366 x 768 screen's window and at a 1024 x 700 one: nothing needs a
// sideways scroll bar and "Use this design" lies whole inside the visible width.
class DesignPanelFitTest : public DesignPanelTest,
                           public ::testing::WithParamInterface<std::tuple<int, UnitSystem>> {};

TEST_P(DesignPanelFitTest, FitsTheWidthWithTheButtonInSight) {
  QScrollArea area;
  area.setFrameShape(QFrame::NoFrame);
  // The page takes the viewport's width but goes no narrower than its minimum; a page that needs
  // more brings up the sideways scroll bar looked for below.
  area.setWidgetResizable(true);
  const auto [width, units] = GetParam();
  // Not the fixture's panel: the scroll area takes ownership of its widget and deletes it, which a
  // member must not suffer.
  auto* page = new DesignPanel;
  page->setUnitSystem(units);
  area.setWidget(page);
  QSignalSpy shown(page, &DesignPanel::reportShown);
  // With the Green-Ampt row on, so the fit is tested with the fuller table.
  page->showRun(test_support::SharedRunOf(test_support::WorkedCase()), {false, 2}, true);
  ASSERT_TRUE(shown.wait(kWaitMs));
  area.resize(width, 640);
  area.show();
  // Lets the pending resizes and layouts run before anything is measured.
  QCoreApplication::processEvents();
  EXPECT_LE(page->minimumSizeHint().width(), area.viewport()->width());
  EXPECT_EQ(area.horizontalScrollBar()->maximum(), 0);
  auto* useDesign = page->findChild<QPushButton*>(names::useDesignButton);
  ASSERT_NE(useDesign, nullptr);
  // The button's place in the viewport's coordinates, which is what the user sees of it.
  const QRect button(useDesign->mapTo(area.viewport(), QPoint(0, 0)), useDesign->size());
  EXPECT_GE(button.left(), 0);
  // QRect::right() is the last pixel inside, left + width - 1, hence the 1 taken off. The tables
  // below are measured at x = width, one pixel further, and so compare with the full width.
  EXPECT_LE(button.right(), area.viewport()->width() - 1);
  for (const char* table : {names::packagesTable, names::deepestDepthTable}) {
    auto* widget = page->findChild<QTableWidget*>(table);
    EXPECT_LE(widget->mapTo(area.viewport(), QPoint(widget->width(), 0)).x(),
              area.viewport()->width())
        << table;
  }
}

// 1297 px is the window on a 1366 px wide screen, less the tab frame; 1000 px a 1024 px one.
INSTANTIATE_TEST_SUITE_P(ScreenWidths, DesignPanelFitTest,
                         ::testing::Combine(::testing::Values(1285, 1000),
                                            ::testing::Values(UnitSystem::kUsCustomary,
                                                              UnitSystem::kMetric)));

TEST(DesignMapDrawing, DrawsAMapWithGapsWithoutFailing) {
  design::DesignMap map;
  map.grid = design::DesignMapGrid(ReadRunInputs(WorkedCase()), 5);
  // 3 % everywhere except a cell without a figure in the middle and a cell without runoff in a
  // corner.
  map.percent.assign(5, std::vector<double>(5, 3.0));
  map.percent[2][2] = kNotAvailable;
  map.percent[0][0] = 0;
  QImage image(400, 300, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // The marks are a point given as depth and diameter, 1 in and 40 ft, and a grid point given by
  // its indices.
  drawing::DrawDesignMap(painter, QRectF(0, 0, 400, 300), map, {QPointF(1, 40), QPoint(1, 1)});
  painter.end();
  const QRectF plot = drawing::MapPlotRect(QRectF(0, 0, 400, 300), QFontMetricsF(QFont()));
  // The uncomputed cell is grey, a cell with runoff is not green.
  const QPointF centre = plot.center();
  // With five cells each way the plot's centre falls in cell [2][2], and the marked grid point (1,
  // 1) lies away from it.
  EXPECT_EQ(QColor(image.pixel(centre.toPoint())), drawing::PercentColour(kNotAvailable, 20));
  // Even a tenth of a percent must not look like no runoff.
  EXPECT_NE(drawing::PercentColour(0.1, 20), drawing::PercentColour(0, 20));
}

// Every contour line the map reaches carries its percent, inside the cells, and the labels
// are drawn: the worked case's map runs from no runoff to well above 20 %.
TEST_F(DesignPanelTest, ContourLinesCarryTheirPercents) {
  Show(WorkedCase());
  const design::DesignMap& map = panel.report()->map;
  const QRectF area(0, 0, 560, 460);
  // As large as the area, so a label's box can be used directly as pixel positions.
  QImage image(560, 460, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // The painter's own font, so that the labels are measured as they will be drawn.
  const QFontMetricsF metrics(painter.font());
  const std::vector<drawing::MapContourLabel> labels =
      drawing::MapContourLabels(area, metrics, map);
  QStringList texts;
  for (const auto& label : labels) texts << label.text;
  EXPECT_EQ(texts, (QStringList{"0 %", "2 %", "5 %", "10 %", "20 %"}));
  const QRectF plot = drawing::MapPlotRect(area, metrics);
  for (const auto& label : labels) {
    EXPECT_TRUE(plot.contains(label.box)) << label.text.toStdString();
    EXPECT_GE(label.box.width(), metrics.horizontalAdvance(label.text)) << label.text.toStdString();
  }
  // j starts after i, so each pair is compared once and no label with itself.
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j)
      EXPECT_FALSE(labels[i].box.intersects(labels[j].box))
          << labels[i].text.toStdString() << " over " << labels[j].text.toStdString();
  // Drawn without marks, which might otherwise cover a label.
  drawing::DrawDesignMap(painter, area, map, {});
  // Ended before the pixels are read, so the painting is complete.
  painter.end();
  // The pale ground under a label shows where it is drawn.
  for (const auto& label : labels) {
    // One pixel in from the corner, clear of the box's edge. Lightness runs from 0 to 255, so
    // above 200 is pale.
    const QColor ground(image.pixel(label.box.topLeft().toPoint() + QPoint(1, 1)));
    EXPECT_GT(ground.lightness(), 200) << label.text.toStdString();
  }
}

}  // namespace
}  // namespace sorvane::ui
