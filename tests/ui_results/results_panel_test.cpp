/*
 * Drives the results panel through its public calls and its named child widgets, and compares the
 * texts, highlights, chart and step buttons with known figures of the example run. A test edits
 * the run's input, calls Rerun() so the results follow, and then Show() to refill the panel;
 * skipping either step leaves the panel on the earlier results. Many tests refill the same panel
 * several times, because what has to be shown includes the removal of whatever the previous fill
 * left behind.
 */
#include "ui/results/results_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QValueAxis>

#include "tests/support/example_run.h"

namespace sorvane::ui {
namespace {

const QColor kBlue(0, 0, 255);
const QColor kHighlightText(255, 255, 255);  // white text on the blue, readable

// Show() fills the panel, Find() and Text() reach its widgets by object name, and the counting
// helpers reduce the table and the chart to one number. Tests that need real geometry show and
// resize the panel themselves; the others work on a panel that is not on screen.
class ResultsPanelTest : public ::testing::Test {
 protected:
  void Show(int m, DisplayModel model = DisplayModel::kIntakeFamily) {
    column = m;
    // Remembered so that a refill caused by a step button keeps the display model that was on
    // show.
    shownModel = model;
    panel.showRun(test_support::Shared(run), run.ctx, m, model);
  }
  // What the window does on a step: rerun the model and refill.
  void FollowSteps() {
    // The panel only asks for another intake column; the refill is done here. Both ends live in
    // one thread, so the slot runs inside click(), and a test can read the new texts on the line
    // after it.
    QObject::connect(&panel, &ResultsPanel::intakeColumnStepRequested, &panel, [this](int next) {
      run.Rerun();
      Show(next, shownModel);
    });
  }

  template <typename T>
  T* Find(const char* name) {
    T* w = panel.findChild<T*>(name);
    // A missing name, or one that belongs to another widget type, is recorded as a failure but
    // does not end the test; the caller then gets null.
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QString Text(const char* name) {
    // findChild matches type and name together, so the lookup tries label, line edit and button in
    // turn. An unknown name fails the test and reads as an empty text.
    if (auto* label = panel.findChild<QLabel*>(name)) return label->text();
    if (auto* field = panel.findChild<QLineEdit*>(name)) return field->text();
    if (auto* button = panel.findChild<QPushButton*>(name)) return button->text();
    ADD_FAILURE() << "no field " << name;
    return {};
  }
  QTableWidget* Table() { return Find<QTableWidget>("resultsTable"); }
  bool Highlighted(int row, int column) {
    const QTableWidgetItem* item = Table()->item(row, column);
    // The brush style is checked as well as the two colours, since a brush with the style NoBrush
    // still reports a colour but paints nothing.
    return item->background().color() == kBlue && item->foreground().color() == kHighlightText &&
           item->background().style() != Qt::NoBrush;
  }
  int HighlightedCount() {
    int n = 0;
    // Adds each cell's true or false as 1 or 0 over the whole table. A count of 1 together with
    // Highlighted() on the expected cell proves that no earlier highlight was left over.
    for (int r = 0; r < kResultRows; ++r)
      for (int c = 0; c < kResultColumns; ++c) n += Highlighted(r, c);
    return n;
  }
  // The series the chart shows: visible, with points.
  int ChartSeriesCount() {
    int n = 0;
    for (QAbstractSeries* s : Find<QChartView>("resultsChart")->chart()->series()) {
      auto* line = qobject_cast<QLineSeries*>(s);
      // The cast gives null for a series that is not a line, so it has to be tested first. Series
      // that are hidden or have no points may stay in the chart and do not count.
      n += line && line->isVisible() && line->count() > 0;
    }
    return n;
  }

  // The run is declared before the panel, so the panel is destroyed first, while the run it was
  // filled from still exists.
  test_support::ExampleRun run;
  ResultsPanel panel;
  int column = 2;
  DisplayModel shownModel = DisplayModel::kIntakeFamily;
};

// A refill makes cell (9, 4) current, which is the last location at the middle of the three
// capacities. The table, the chart and the location fields all have to land there without any call
// to setCurrentCell.
TEST_F(ResultsPanelTest, RefillEndsOnTheEndOfTheLateralAtTheMiddleCapacity) {
  Show(1);
  EXPECT_EQ(panel.currentRow(), 9);
  EXPECT_EQ(panel.currentColumn(), 4);
  EXPECT_TRUE(Highlighted(9, 4));
  EXPECT_EQ(HighlightedCount(), 1);
  ASSERT_TRUE(panel.hasChart());
  EXPECT_EQ(panel.chart().row, 9);
  EXPECT_EQ(panel.chart().column, 4);
  EXPECT_EQ(Text("chartedColumnField"), "4");
  EXPECT_EQ(Text("locationPeakRateField"), "3.8");
  EXPECT_EQ(Text("timeToSaturationField"), "0.09");
  EXPECT_EQ(Text("timeToPeakField"), "0.17");
  // isHidden() tells whether the widget itself was hidden, so it also works here, where the panel
  // is not shown; isVisible() would be false for every child.
  EXPECT_FALSE(Find<QGroupBox>("locationFrame")->isHidden());
  EXPECT_EQ(ChartSeriesCount(), 2 + 5);  // two curves and five hatch lines, no storage

  // Move away, then refill: the old cell loses its highlight, the refill cell is charted
  // again, also when it was already current.
  panel.setCurrentCell(3, 5);
  EXPECT_TRUE(Highlighted(3, 5));
  EXPECT_FALSE(Highlighted(9, 4));
  Show(3);
  EXPECT_EQ(HighlightedCount(), 1);
  EXPECT_TRUE(Highlighted(9, 4));
  EXPECT_EQ(ChartSeriesCount(), 2);  // family "1.5" ponds nowhere
  Show(1, DisplayModel::kGreenAmpt);
  EXPECT_EQ(HighlightedCount(), 1);
  EXPECT_EQ(ChartSeriesCount(), 2 + 5);
}

TEST_F(ResultsPanelTest, TableHeadingsAndSummaryRowsShowTheView) {
  Show(2);
  EXPECT_EQ(Find<QGroupBox>("resultsFrame")->title(), "Percent Potential Runoff");
  EXPECT_EQ(Text("capacityHeading1"), "700");
  EXPECT_EQ(Text("capacityHeading2"), "800");
  EXPECT_EQ(Text("capacityHeading3"), "900");
  EXPECT_EQ(Text("capacityUnit2"), "(gpm)");
  EXPECT_EQ(Text("lengthHeading"), "System Length (feet)");
  EXPECT_EQ(Text("weightedRunoffLabel"), "Weighted Average Percent Runoff (%)");
  EXPECT_EQ(Text("intakeFamilyHeading"), "1.0 NRCS Intake Family");
  QTableWidget* table = Table();
  EXPECT_EQ(table->rowCount(), 10);
  EXPECT_EQ(table->columnCount(), 6);
  // Compares each cell with the view the panel was filled from, which proves the copying into the
  // table but not the figures. The literal texts such as "1300" and "9.5" pin the figures
  // themselves.
  for (int r = 0; r < kResultRows; ++r)
    for (int c = 0; c < kResultColumns; ++c)
      EXPECT_EQ(table->item(r, c)->text().toStdString(), panel.view().cells[r][c]);
  EXPECT_EQ(table->item(9, 0)->text(), "1300");
  EXPECT_EQ(table->item(9, 4)->text(), "9.5");
  for (int k = 0; k < 3; ++k) {
    // The summary fields are numbered 0 to 2 by capacity, whereas the capacity headings are
    // numbered 1 to 3. The joined name is a temporary that lives to the end of the full
    // expression, long enough for Text() to use its c_str().
    const std::string at = std::to_string(k);
    EXPECT_EQ(Text(("weightedRunoffField_" + at).c_str()).toStdString(), panel.view().warp[k]);
    EXPECT_EQ(Text(("hoursPerRevolutionField_" + at).c_str()).toStdString(), panel.view().hours[k]);
    EXPECT_EQ(Text(("peakRateField_" + at).c_str()).toStdString(), panel.view().hpv[k]);
    EXPECT_EQ(Text(("applicationTimeField_" + at).c_str()).toStdString(), panel.view().tpv[k]);
  }
  EXPECT_EQ(Text("hoursPerRevolutionField_1"), "69.0");
}

// The timer row stands under the hours per revolution only while the case has the hours at
// 100 %: 23 h give 33.4 % at 800 gpm (69.0 h per revolution for 1 in).
TEST_F(ResultsPanelTest, TimerRowOnlyWithTheHoursAtFullSpeed) {
  panel.show();
  Show(2);
  EXPECT_TRUE(Find<QLabel>("timerSettingLabel")->isHidden());
  EXPECT_TRUE(Find<QLineEdit>("timerSettingField_1")->isHidden());
  run.input.fullTimerHoursPerRevolution = "23";
  run.Rerun();
  Show(2);
  EXPECT_FALSE(Find<QLabel>("timerSettingLabel")->isHidden());
  EXPECT_EQ(Text("timerSettingLabel"), "Percent Timer Setting (%)");
  // The settings grow in proportion to capacity: about 33.36 % at 800 gpm gives 33.36 x 700 / 800
  // = 29.2 and 33.36 x 900 / 800 = 37.5. Dividing 23 by the displayed 69.0 would round to 33.3, so
  // the expected 33.4 rests on hours that were not rounded first.
  EXPECT_EQ(Text("timerSettingField_0"), "29.2");
  EXPECT_EQ(Text("timerSettingField_1"), "33.4");
  EXPECT_EQ(Text("timerSettingField_2"), "37.5");
  const QLineEdit* hours = Find<QLineEdit>("hoursPerRevolutionField_1");
  const QLineEdit* timer = Find<QLineEdit>("timerSettingField_1");
  const QLineEdit* peak = Find<QLineEdit>("peakRateField_1");
  EXPECT_LT(hours->y(), timer->y());
  EXPECT_LT(timer->y(), peak->y());
  // Clearing the hours on the same panel checks that the row goes away again, not only that it
  // starts out hidden.
  run.input.fullTimerHoursPerRevolution = "";
  run.Rerun();
  Show(2);
  EXPECT_TRUE(Find<QLineEdit>("timerSettingField_1")->isHidden());
}

// Columns 0 to 2 hold length, diameter and storage, for which there is no curve. Making such a
// cell current changes the column field and drops the highlight, while the chart and the location
// fields stay with the last charted cell, here (9, 4).
TEST_F(ResultsPanelTest, CellsOutsideTheRunoffColumnsOnlySetTheColumnField) {
  Show(1);
  const std::string shownHP = Text("locationPeakRateField").toStdString();
  for (int c : {0, 1, 2}) {
    panel.setCurrentCell(4, c);
    EXPECT_EQ(Text("chartedColumnField"), QString::number(c));
    EXPECT_EQ(panel.chart().row, 9);
    EXPECT_EQ(panel.chart().column, 4);
    EXPECT_EQ(Text("locationPeakRateField").toStdString(), shownHP);
    EXPECT_EQ(HighlightedCount(), 0);
  }
  // Column 3 is the first capacity column, so here the chart, the location fields and the
  // highlight follow again.
  panel.setCurrentCell(0, 3);
  EXPECT_EQ(panel.chart().row, 0);
  EXPECT_EQ(Text("locationPeakRateField"), "0.3");
  EXPECT_TRUE(Highlighted(0, 3));
}

TEST_F(ResultsPanelTest, ColumnWithoutResultsIsShownAsDashesAndNotCharted) {
  // The outer capacities lie 100 gpm on either side of the entered one, as with 700, 800 and 900,
  // so an entry of 100 leaves the lowest column with 0 gpm and no results.
  run.input.capacityGpm = "100";
  run.Rerun();
  Show(2);
  EXPECT_EQ(Table()->item(5, 3)->text(), "-");
  EXPECT_EQ(Text("hoursPerRevolutionField_0"), "-");
  panel.setCurrentCell(5, 3);
  // A dash cell in a capacity column still takes the highlight and sets the column field; only the
  // chart and its location stay behind.
  EXPECT_TRUE(Highlighted(5, 3));
  EXPECT_EQ(Text("chartedColumnField"), "3");
  EXPECT_EQ(panel.chart().row, 9);  // still the chart of the refill cell
  EXPECT_EQ(panel.chart().column, 4);
}

// Differs from moving onto a dash cell, which keeps the last chart: a refill brings new results,
// so when its own cell (9, 4) has no value the earlier chart must go, along with the location
// frame.
TEST_F(ResultsPanelTest, RefillWithoutAValueAtTheEndOfTheLateralShowsNoOldChart) {
  Show(2);
  ASSERT_TRUE(panel.hasChart());
  run.input.omega = "0";  // the varying-deficit form has no result
  run.Rerun();
  Show(2, DisplayModel::kGreenAmpt);
  EXPECT_EQ(Table()->item(9, 4)->text(), "-");
  EXPECT_FALSE(panel.hasChart());
  EXPECT_TRUE(Find<QChartView>("resultsChart")->isHidden());
  EXPECT_TRUE(Find<QGroupBox>("locationFrame")->isHidden());
  EXPECT_EQ(Text("chartedColumnField"), "4");
  QImage image(200, 100, QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the pixels are read. With nothing charted,
    // renderChart has to leave the white centre pixel as it was.
    QPainter p(&image);
    panel.renderChart(p, QRectF(0, 0, 200, 100));
  }
  EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::white));

  // The same rerun still has intake family results, since only the varying-deficit form fails at
  // Omega 0. The chart and its view must therefore come back after having been hidden.
  Show(2, DisplayModel::kIntakeFamily);
  EXPECT_TRUE(panel.hasChart());
  EXPECT_FALSE(Find<QChartView>("resultsChart")->isHidden());
}

TEST_F(ResultsPanelTest, StepsFollowTheFamiliesAndRefill) {
  run.input.intakeFamilyIndex = 2;  // "0.5"
  run.Rerun();
  FollowSteps();
  // The three intake columns here are the chosen family and its neighbours, 0.3, 0.5 and 1.0, so
  // family "0.5" opens in column 2 with a step possible to either side.
  Show(InitialIntakeColumn(2));
  auto* prev = Find<QPushButton>("lowerFamilyButton");
  auto* next = Find<QPushButton>("higherFamilyButton");
  EXPECT_EQ(Text("intakeColumnField"), "2");
  EXPECT_EQ(Text("intakeFamilyHeading"), "0.5 NRCS Intake Family");
  EXPECT_FALSE(prev->isHidden());
  EXPECT_FALSE(next->isHidden());
  EXPECT_EQ(next->text(), "1.0 Intake");
  EXPECT_EQ(prev->text(), "0.3 Intake");

  // The spy records the column each click asks for, independently of the refill that FollowSteps()
  // attaches to the same signal.
  QSignalSpy steps(&panel, &ResultsPanel::intakeColumnStepRequested);
  // Leaves the refill cell first; otherwise finding (9, 4) current after the step would not show
  // that the step had refilled the panel.
  panel.setCurrentCell(2, 3);
  next->click();
  ASSERT_EQ(steps.count(), 1);
  EXPECT_EQ(steps.at(0).at(0).toInt(), 3);
  EXPECT_EQ(Text("intakeColumnField"), "3");
  EXPECT_EQ(Text("intakeFamilyHeading"), "1.0 NRCS Intake Family");
  EXPECT_EQ(prev->text(), "0.5 Intake");
  // Column 3 is the last one, so there is no higher family to step to and its button is hidden.
  // The two clicks on the lower button further down reach column 1, where the same holds for that
  // button.
  EXPECT_TRUE(next->isHidden());
  EXPECT_EQ(panel.currentRow(), 9);
  EXPECT_EQ(panel.currentColumn(), 4);
  EXPECT_TRUE(Highlighted(9, 4));
  EXPECT_EQ(HighlightedCount(), 1);

  prev->click();
  prev->click();
  EXPECT_EQ(Text("intakeColumnField"), "1");
  EXPECT_EQ(Text("intakeFamilyHeading"), "0.3 NRCS Intake Family");
  EXPECT_TRUE(prev->isHidden());
  EXPECT_EQ(next->text(), "0.5 Intake");
}

TEST_F(ResultsPanelTest, GreenAmptDisplaySwitchesTableLabelAndChart) {
  Show(2);
  // The family's text is kept to prove two things: that the Green-Ampt display really changes the
  // cell, and that switching back restores it exactly.
  const QString familyCell = Table()->item(9, 4)->text();
  Show(2, DisplayModel::kGreenAmpt);
  EXPECT_EQ(Text("intakeFamilyHeading"), "Green and Ampt Infiltration");
  EXPECT_EQ(Table()->item(9, 4)->text(), "47.2");
  EXPECT_NE(Table()->item(9, 4)->text(), familyCell);
  Show(2, DisplayModel::kIntakeFamily);
  EXPECT_EQ(Table()->item(9, 4)->text(), familyCell);
  EXPECT_EQ(Text("intakeFamilyHeading"), "1.0 NRCS Intake Family");
}

// The Green-Ampt results do not depend on the intake family: the steps stay where they are
// but cannot be used, and say why; the location fields show the Green-Ampt values.
TEST_F(ResultsPanelTest, GreenAmptDisplayDisablesTheStepsAndShowsItsOwnPondingTime) {
  FollowSteps();
  Show(2, DisplayModel::kGreenAmpt);
  auto* prev = Find<QPushButton>("lowerFamilyButton");
  auto* next = Find<QPushButton>("higherFamilyButton");
  // The buttons have to be disabled but not hidden: hiding is how the panel marks the first and
  // last column, and column 2 has neighbours on both sides.
  for (QPushButton* step : {prev, next}) {
    EXPECT_FALSE(step->isHidden());
    EXPECT_FALSE(step->isEnabled());
    EXPECT_TRUE(step->toolTip().contains("same for every intake family"))
        << step->toolTip().toStdString();
  }
  EXPECT_EQ(next->text(), "1.5 Intake");
  EXPECT_EQ(Text("timeToSaturationField"), "0.07");
  EXPECT_EQ(Text("locationPeakRateField"), "3.8");
  EXPECT_EQ(Text("timeToPeakField"), "0.17");
  panel.setCurrentCell(0, 4);  // location 1 does not pond
  EXPECT_EQ(Text("timeToSaturationField"), "none");

  // The same buttons have to recover when the family display returns, including their tool tips,
  // which go back to naming the family a step would show.
  Show(2, DisplayModel::kIntakeFamily);
  EXPECT_TRUE(prev->isEnabled());
  EXPECT_TRUE(next->isEnabled());
  EXPECT_EQ(next->toolTip(),
            "Run the analysis again and show the results of the 1.5 NRCS Intake Family");
  EXPECT_EQ(Text("timeToSaturationField"), "0.14");  // family "1.0" ponds later than Green-Ampt
}

// The chart on the tab carries its caption and a legend that names each kind of line once.
TEST_F(ResultsPanelTest, ChartShowsItsCaptionLegendAndTheWholePass) {
  // Without storage there is no runoff start to mark, and the legend would lack its "Storage full"
  // entry.
  run.input.surfStoreValue = "0.1";
  run.Rerun();
  panel.resize(1300, 700);
  panel.show();
  Show(1);
  QApplication::processEvents();
  ASSERT_TRUE(panel.chart().hasRunoffStart);
  QChart* chart = Find<QChartView>("resultsChart")->chart();
  // The chart title separates its two lines with <br>, where the caption in the chart table has a
  // newline.
  EXPECT_EQ(chart->title(), "1300 ft from the pivot, 800 gpm<br>0.5 NRCS Intake Family");
  QStringList entries;
  for (QLegendMarker* marker : chart->legend()->markers())
    if (marker->isVisible()) entries << marker->label();
  // The five hatch lines are separate series, so only one of their markers may be visible for
  // "Runoff" to appear once.
  EXPECT_EQ(entries, QStringList({"Intake", "Application", "Storage full", "Runoff"}));
  // value(0) yields null on an empty list instead of failing inside the list, which lets the
  // assertion below report a missing axis.
  auto* time = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
  ASSERT_NE(time, nullptr);
  EXPECT_DOUBLE_EQ(time->max(), panel.chart().xMax);
  EXPECT_DOUBLE_EQ(time->tickInterval(), panel.chart().xTickInterval);

  run.input.surfStoreValue = "0";
  run.Rerun();
  Show(3);  // family "1.5" ponds nowhere: the curves alone
  QApplication::processEvents();
  entries.clear();
  for (QLegendMarker* marker : chart->legend()->markers())
    if (marker->isVisible()) entries << marker->label();
  EXPECT_EQ(entries, QStringList({"Intake", "Application"}));
}

// A narrow tab puts the chart under the table rather than cutting it off; the panel is never
// wider than the table needs.
TEST_F(ResultsPanelTest, ChartGoesUnderTheTableWhenNarrow) {
  Show(2);
  panel.resize(1300, 700);
  panel.show();
  QApplication::processEvents();
  EXPECT_TRUE(panel.chartBesideTable());
  // The narrowest width the panel accepts is also the strictest case for the stacked layout.
  // Events are processed after each resize so that the geometry read next is the new one.
  const int narrow = panel.minimumSizeHint().width();
  EXPECT_LT(narrow, 700);
  panel.resize(narrow, 900);
  QApplication::processEvents();
  EXPECT_FALSE(panel.chartBesideTable());
  auto* chart = Find<QChartView>("resultsChart");
  // mapTo turns the table's position into panel coordinates; adding the height gives its lower
  // edge, which the chart may touch but not overlap.
  EXPECT_GE(chart->y(), Find<QTableWidget>("resultsTable")->mapTo(&panel, QPoint(0, 0)).y() +
                            Table()->height());
  EXPECT_LE(chart->geometry().right(), panel.width());
  // Widening again checks that the change of layout can be undone on the same panel.
  panel.resize(1300, 700);
  QApplication::processEvents();
  EXPECT_TRUE(panel.chartBesideTable());
}

TEST_F(ResultsPanelTest, CustomPairHidesTheSteps) {
  run.input.intakeFamilyIndex = kCustomIntakeFamily;
  run.Rerun();
  // A custom pair stands alone, with no lower or higher family to step to, so both buttons are
  // hidden and the heading gives K and N in place of a family name.
  Show(InitialIntakeColumn(kCustomIntakeFamily));
  EXPECT_EQ(Text("intakeFamilyHeading"), "Customized Values (K = 0.249 in/hr, N = -0.615)");
  EXPECT_TRUE(Find<QPushButton>("lowerFamilyButton")->isHidden());
  EXPECT_TRUE(Find<QPushButton>("higherFamilyButton")->isHidden());
  EXPECT_TRUE(panel.hasChart());
}

TEST_F(ResultsPanelTest, ChartRendersOntoAnyPainter) {
  QImage before(400, 300, QImage::Format_ARGB32);
  before.fill(Qt::white);
  {
    QPainter p(&before);
    panel.renderChart(p, QRectF(0, 0, 400, 300));  // nothing charted yet
  }
  EXPECT_EQ(before.pixelColor(200, 150), QColor(Qt::white));

  run.input.surfStoreValue = "0.1";
  run.Rerun();
  Show(1);
  ASSERT_TRUE(panel.chart().hasRunoffStart);
  QImage image(1200, 800, QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    // The target is set in from every side of the 1200 x 800 image, so drawing that strays outside
    // it lands on white pixels, where the scan below finds it.
    panel.renderChart(p, QRectF(100, 100, 1000, 600));
  }
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.lightness() < 80) {
        ++dark;
        // The rectangle of 1000 x 600 at (100, 100) covers x from 100 to 1099 and y from 100 to
        // 699, hence the strict upper bounds.
        EXPECT_TRUE(x >= 100 && x < 1100 && y >= 100 && y < 700) << x << "," << y;
      }
    }
  // Guards the scan above, which would also pass on an image with nothing drawn on it.
  EXPECT_GT(dark, 1000);

  // Vector output: a picture records drawing commands, not pixels.
  QPicture picture;
  {
    QPainter p(&picture);
    panel.renderChart(p, QRectF(0, 0, 6800, 4400));
  }
  EXPECT_GT(picture.size(), 0u);
}

// In Metric the tab shows the same run in metric units: the headings are the three capacities in
// L/s, the columns and the chart say so, and every percent, hour and time reads as in US units.
TEST_F(ResultsPanelTest, MetricShowsTheSameRunInMetricUnits) {
  Show(2);
  // Copies, not references: the panel's own view and chart are replaced by the metric ones before
  // they are compared with these.
  const ResultsView us = panel.view();
  const ChartTable usChart = panel.chart();
  panel.setUnitSystem(UnitSystem::kMetric);
  Show(2);
  EXPECT_EQ(Text("capacityHeading1"), "44.16");  // 700 gpm
  EXPECT_EQ(Text("capacityHeading2"), "50.47");
  EXPECT_EQ(Text("capacityHeading3"), "56.78");
  for (const char* unit : {"capacityUnit3", "capacityUnit2", "capacityUnit1"})
    EXPECT_EQ(Text(unit), "(L/s)");
  EXPECT_EQ(Text("lengthHeading"), "System Length (m)");
  EXPECT_EQ(Text("diameterHeading"), "Wetted Diameter (m)");
  EXPECT_EQ(Text("storageHeading"), "Total Storage (mm)");
  QTableWidget* table = Table();
  EXPECT_EQ(table->item(9, 0)->text(), "396.24");
  EXPECT_EQ(table->item(0, 1)->text(), "12.19");  // 40 ft
  // Starts at the capacity columns, whose percentages do not depend on the units; the three
  // columns before them hold lengths and depths and do change.
  for (int r = 0; r < kResultRows; ++r)
    for (int c = kFirstCapacityColumn; c < kResultColumns; ++c)
      EXPECT_EQ(table->item(r, c)->text().toStdString(), us.cells[r][c]) << r << "," << c;
  for (int k = 0; k < 3; ++k) {
    const std::string at = std::to_string(k);
    EXPECT_EQ(Text(("weightedRunoffField_" + at).c_str()).toStdString(), us.warp[k]);
    EXPECT_EQ(Text(("hoursPerRevolutionField_" + at).c_str()).toStdString(), us.hours[k]);
    EXPECT_EQ(Text(("applicationTimeField_" + at).c_str()).toStdString(), us.tpv[k]);
    // The US text is rounded to 0.1 in/hr, so it can be off by 0.05 in/hr, or 1.27 mm/h. A shown
    // 3.8, for instance, converts to 96.52, while the metric rate is 95.8.
    EXPECT_NEAR(Text(("peakRateField_" + at).c_str()).toDouble(), std::stod(us.hpv[k]) * 25.4,
                0.05 * 25.4);
  }
  EXPECT_EQ(Text("locationPeakRateField"), QString::fromStdString(panel.chart().peakRate));
  EXPECT_NEAR(Text("locationPeakRateField").toDouble(), std::stod(usChart.peakRate) * 25.4,
              0.05 * 25.4);
  EXPECT_EQ(Text("timeToSaturationField").toStdString(), usChart.timeToPonding);
  EXPECT_EQ(Text("timeToPeakField").toStdString(), usChart.timeToPeak);
  QChart* chart = Find<QChartView>("resultsChart")->chart();
  EXPECT_EQ(chart->title(), "396.24 m from the pivot, 50.47 L/s<br>1.0 NRCS Intake Family");
  auto* rate = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(rate->titleText(), "Application & Intake Rate (mm/h)");
  EXPECT_DOUBLE_EQ(rate->max(), panel.chart().yMax);
  EXPECT_TRUE(Find<QLineEdit>("locationPeakRateField")->toolTip().contains("mm/h"));
  EXPECT_TRUE(Find<QLineEdit>("peakRateField_1")->toolTip().contains("mm/h"));
  EXPECT_TRUE(Table()->toolTip().contains("(L/s)"));
}

// Switching with a run on show turns the tab at once, on the same cell, intake column and model;
// back in US units every text is the one shown before.
TEST_F(ResultsPanelTest, SwitchingUnitsKeepsTheCellColumnAndModel) {
  run.input.surfStoreValue = "0.1";
  run.Rerun();
  Show(3, DisplayModel::kGreenAmpt);
  panel.setCurrentCell(4, 5);
  const ResultsView us = panel.view();
  const ChartTable usChart = panel.chart();
  const QString usHp = Text("locationPeakRateField");
  const QString usCaption = Find<QChartView>("resultsChart")->chart()->title();

  // No Show() follows: the switch alone has to redraw everything from the run the panel already
  // holds.
  panel.setUnitSystem(UnitSystem::kMetric);
  EXPECT_EQ(panel.currentRow(), 4);
  EXPECT_EQ(panel.currentColumn(), 5);
  EXPECT_TRUE(Highlighted(4, 5));
  EXPECT_EQ(HighlightedCount(), 1);
  EXPECT_EQ(panel.view().intakeColumn, us.intakeColumn);
  EXPECT_EQ(panel.view().displayModel, DisplayModel::kGreenAmpt);
  EXPECT_EQ(Text("intakeFamilyHeading"), "Green and Ampt Infiltration");
  EXPECT_EQ(Text("capacityHeading3"), "56.78");
  EXPECT_EQ(Text("capacityUnit2"), "(L/s)");
  EXPECT_EQ(Table()->item(4, 0)->text(), "198.12");
  ASSERT_TRUE(panel.chart().charted);
  EXPECT_EQ(panel.chart().row, 4);
  EXPECT_EQ(panel.chart().column, 5);
  EXPECT_EQ(Find<QChartView>("resultsChart")->chart()->title(),
            "198.12 m from the pivot, 56.78 L/s<br>Green and Ampt Infiltration");
  EXPECT_EQ(panel.chart().series[1].points.size(), usChart.series[1].points.size());
  // Series 1 is the application curve, and point 50 of its 101 is the peak in the middle of the
  // pass. The small tolerance covers the rounding of the points in both unit systems.
  EXPECT_NEAR(panel.chart().series[1].points[50].y, usChart.series[1].points[50].y * 25.4, 0.01);
  EXPECT_EQ(Text("timeToSaturationField").toStdString(), usChart.timeToPonding);
  for (int r = 0; r < kResultRows; ++r)
    for (int c = kFirstCapacityColumn; c < kResultColumns; ++c)
      EXPECT_EQ(panel.view().cells[r][c], us.cells[r][c]);

  panel.setUnitSystem(UnitSystem::kUsCustomary);
  // Exact equality, with no tolerance, would reveal any rounding picked up on the way to metric
  // and back.
  EXPECT_EQ(panel.view().cells, us.cells);
  EXPECT_EQ(panel.view().gpmHeading, us.gpmHeading);
  EXPECT_EQ(panel.view().hpv, us.hpv);
  EXPECT_EQ(Text("locationPeakRateField"), usHp);
  EXPECT_EQ(Find<QChartView>("resultsChart")->chart()->title(), usCaption);
  EXPECT_EQ(Text("capacityUnit2"), "(gpm)");
  EXPECT_EQ(panel.chart().series, usChart.series);
}

// Before any run the headings already follow the units; a cell that charts nothing keeps the
// chart of the last charted one, and a switch redraws that one.
TEST_F(ResultsPanelTest, SwitchingUnitsRedrawsTheChartOfTheCellChartedLast) {
  // Switches with no run loaded, so the headings must not depend on results, and no chart may
  // appear.
  panel.setUnitSystem(UnitSystem::kMetric);
  EXPECT_EQ(Text("lengthHeading"), "System Length (m)");
  EXPECT_EQ(Text("capacityUnit1"), "(L/s)");
  EXPECT_FALSE(panel.hasChart());
  panel.setUnitSystem(UnitSystem::kUsCustomary);
  Show(2);
  panel.setCurrentCell(2, 3);
  panel.setCurrentCell(7, 1);  // the diameter column: the chart stays on (2, 3)
  panel.setUnitSystem(UnitSystem::kMetric);
  EXPECT_EQ(panel.currentRow(), 7);
  EXPECT_EQ(panel.currentColumn(), 1);
  // The current cell and the charted cell differ here, and the switch has to keep both. Row 2 ends
  // at 3 x 130 = 390 ft, which is the 118.87 m in the caption, and column 3 is 700 gpm, or 44.16
  // L/s.
  EXPECT_EQ(panel.chart().row, 2);
  EXPECT_EQ(panel.chart().column, 3);
  EXPECT_EQ(panel.chart().caption, "118.87 m from the pivot, 44.16 L/s\n1.0 NRCS Intake Family");
}

}  // namespace
}  // namespace sorvane::ui
