#include "reports/report_content_from_run.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "model/run_driver.h"
#include "reports/plot_report.h"
#include "reports/results_report.h"
#include "tests/support/example_project_run.h"
#include "tests/support/recording_surface.h"

namespace sorvane::reports {
namespace {

using ContentFromRun = test_support::ExampleProjectRun;

TEST_F(ContentFromRun, CellContentCarriesTheViewAndTheChartOfThatCell) {
  const ReportContent c = ReportContentForCell(test_support::RunOf(input, results), ctx, column,
                                               DisplayModel::kIntakeFamily, 3, 5);
  const ResultsView view = BuildResultsView(test_support::RunOf(input, results), ctx, column,
                                            DisplayModel::kIntakeFamily);
  EXPECT_EQ(c.view.cells, view.cells);
  EXPECT_EQ(c.view.warp, view.warp);
  const ChartTable chart = BuildChartTable(test_support::RunOf(input, results), ctx, column,
                                           DisplayModel::kIntakeFamily, 3, 5);
  EXPECT_EQ(c.peakRateText, chart.peakRate);
  EXPECT_EQ(c.timeToSaturationText, chart.timeToPonding);
  EXPECT_EQ(c.timeToPeakText, chart.timeToPeak);
  EXPECT_TRUE(c.chart.render);
  for (int j = 0; j < kSegmentCount; ++j)
    EXPECT_EQ(c.segmentStorageMm[j], results.segmentStorageMm[j]) << j;
}

// With no capacity column charted the report shows the middle capacity; its figures and
// picture must be that cell's, not those of whatever was charted before.
TEST_F(ContentFromRun, UndeterminedCapacityChartsTheMiddleCapacityOfTheRow) {
  const ReportContent c = ReportContentForCell(test_support::RunOf(input, results), ctx, column,
                                               DisplayModel::kIntakeFamily, 2, 1);
  const ChartTable middle = BuildChartTable(test_support::RunOf(input, results), ctx, column,
                                            DisplayModel::kIntakeFamily, 2, 4);
  EXPECT_EQ(c.peakRateText, middle.peakRate);
  EXPECT_EQ(c.timeToPeakText, middle.timeToPeak);
  RecordingSurface s(12240);
  DrawPlotReport(s, c);
  EXPECT_TRUE(s.find("Distance from Pivot = 390 ft"));
  EXPECT_TRUE(s.find("  at 800 gpm"));
  EXPECT_TRUE(s.find("Percent Runoff = " + c.view.cells[2][4] + "%"));
}

// The hours per revolution at 100 % timer stand with the system's inputs on both reports,
// and only when typed.
TEST_F(ContentFromRun, TheHoursAtFullTimerArePrintedWithTheInputs) {
  AnalysisCase withTimer = input;
  withTimer.fullTimerHoursPerRevolution = "23";
  AnalysisResults timerResults;
  ASSERT_EQ(ComputeRun(withTimer, ctx, timerResults), RunOutcome::kComputed);
  for (const bool typed : {true, false}) {
    const CaseRun run = test_support::RunOf(typed ? withTimer : input, timerResults);
    const ReportContent c =
        ReportContentForCell(run, ctx, column, DisplayModel::kIntakeFamily, 9, 4);
    RecordingSurface plot(12240), table(12240);
    DrawPlotReport(plot, c);
    DrawResultsReport(table, c);
    EXPECT_EQ(plot.find("Hours per Revolution at 100% Timer = 23 hr") != nullptr, typed);
    EXPECT_EQ(table.find("Hours per Revolution at 100% Timer = 23 hr") != nullptr, typed);
  }
}

// With an end gun both reports say so under the pivot's lines; the results table gains its row
// (with blank grid cells under a grid option) and the plot report of its cell names its
// ring's middle radius and the last segment's storage.
TEST_F(ContentFromRun, TheEndGunsRowAndCellArePrinted) {
  const AnalysisCase withGun = test_support::WithEndGun(input);
  AnalysisResults gunResults;
  ASSERT_EQ(ComputeRun(withGun, ctx, gunResults), RunOutcome::kComputed);
  const CaseRun run = test_support::RunOf(withGun, gunResults);
  const ReportContent c =
      ReportContentForCell(run, ctx, column, DisplayModel::kIntakeFamily, kEndGunRow, 4);
  ASSERT_EQ(c.view.rowCount, kMaxResultRows);
  RecordingSurface plot(12240);
  DrawPlotReport(plot, c);
  EXPECT_TRUE(plot.find("Distance from Pivot = 1340 ft, end gun"));
  EXPECT_TRUE(plot.find("Percent Runoff = " + c.view.cells[kEndGunRow][4] + "%"));
  EXPECT_TRUE(plot.find("End Gun = 120 gpm on 50 % of the circle"));
  EXPECT_TRUE(plot.find("End Gun Added Radius = 80 ft, Wetted Diameter = 90 ft"));
  EXPECT_EQ(c.peakRateText,
            BuildChartTable(run, ctx, column, DisplayModel::kIntakeFamily, kEndGunRow, 4).peakRate);
  RecordingSurface table(12240);
  DrawResultsReport(table, c);
  EXPECT_TRUE(table.find("End gun"));
  EXPECT_TRUE(table.find("90"));

  AnalysisCase grid = withGun;
  grid.storageOption = kUserVariable;
  ASSERT_EQ(ComputeRun(grid, ctx, gunResults), RunOutcome::kComputed);
  const ReportContent gridContent = ReportContentForCell(test_support::RunOf(grid, gunResults), ctx,
                                                         column, DisplayModel::kIntakeFamily, 9, 4);
  RecordingSurface gridTable(12240);
  DrawResultsReport(gridTable, gridContent);
  EXPECT_TRUE(gridTable.find("End gun"));
  RecordingSurface metric(12240);
  DrawPlotReport(metric, ReportContentForCell(run, ctx, column, DisplayModel::kIntakeFamily,
                                              kEndGunRow, 4, UnitSystem::kMetric));
  EXPECT_TRUE(metric.find("Distance from Pivot = 408.43 m, end gun"));
  EXPECT_TRUE(metric.find("End Gun = 7.57 L/s on 50 % of the circle"));
}

// The plot report shows the location figures of the display on show, those of the report's
// cell as the Results tab shows them, and prints them as they come; a location that never
// ponds reads "none", without a unit, in either display.
TEST_F(ContentFromRun, PlotReportPrintsTheLocationFiguresOfTheDisplayOnShow) {
  for (const DisplayModel model : {DisplayModel::kIntakeFamily, DisplayModel::kGreenAmpt}) {
    int neverPonds = 0;
    for (int row = 0; row < kResultRows; ++row)
      for (int col = kFirstCapacityColumn; col < kFirstCapacityColumn + 3; ++col) {
        const ReportContent c =
            ReportContentForCell(test_support::RunOf(input, results), ctx, column, model, row, col);
        const ChartTable chart =
            BuildChartTable(test_support::RunOf(input, results), ctx, column, model, row, col);
        EXPECT_EQ(c.timeToSaturationText, chart.timeToPonding) << row << ", " << col;
        EXPECT_EQ(c.peakRateText, chart.peakRate);
        EXPECT_EQ(c.timeToPeakText, chart.timeToPeak);

        RecordingSurface s(12240);
        DrawPlotReport(s, c);
        EXPECT_EQ(s.find("Green-Ampt Infiltration") != nullptr, model == DisplayModel::kGreenAmpt);
        EXPECT_TRUE(s.find("Percent Runoff = " + c.view.cells[row][col] + "%"))
            << "the percent of the cell in the display on show";
        const bool none = chart.timeToPonding == kNeverPondsText;
        neverPonds += none;
        const std::string saturation =
            "Time to Saturation = " + (none ? std::string("none") : chart.timeToPonding + " hr");
        EXPECT_TRUE(s.find(saturation)) << saturation;
      }
    EXPECT_GT(neverPonds, 0) << "near the pivot the example never ponds";
  }

  // At the end of the lateral the two models pond at different times: the report of the
  // Green-Ampt display shows the Green-Ampt one.
  const ReportContent greenAmpt = ReportContentForCell(test_support::RunOf(input, results), ctx,
                                                       column, DisplayModel::kGreenAmpt, 9, 4);
  const ReportContent family = ReportContentForCell(test_support::RunOf(input, results), ctx,
                                                    column, DisplayModel::kIntakeFamily, 9, 4);
  EXPECT_NE(greenAmpt.timeToSaturationText, family.timeToSaturationText);
}

// The chart on show is taken as it is when it is the report's cell, with its figures.
TEST_F(ContentFromRun, ViewContentTakesTheGreenAmptChartOnShow) {
  const ResultsView view =
      BuildResultsView(test_support::RunOf(input, results), ctx, column, DisplayModel::kGreenAmpt);
  ChartTable onShow = BuildChartTable(test_support::RunOf(input, results), ctx, column,
                                      DisplayModel::kGreenAmpt, 6, 4);
  onShow.timeToPonding = "none";
  const ReportContent c =
      ReportContentForView(test_support::RunOf(input, results), ctx, view, 6, 4, &onShow);
  EXPECT_EQ(c.timeToSaturationText, "none");
  RecordingSurface s(12240);
  DrawPlotReport(s, c);
  EXPECT_TRUE(s.find("Time to Saturation = none"));
}

// The texts of a drawn report by where they end: the same place holds the same figure in
// both unit systems.
std::map<std::pair<double, double>, std::string> TextsByPlace(const RecordingSurface& s) {
  std::map<std::pair<double, double>, std::string> texts;
  for (const RecordedCall& call : s.prints()) texts[{call.x + s.widthOf(call), call.y}] = call.text;
  return texts;
}

RecordingSurface Drawn(ReportKind kind, const ReportContent& c) {
  RecordingSurface s(12240);
  if (kind == ReportKind::kResults)
    DrawResultsReport(s, c);
  else
    DrawPlotReport(s, c);
  return s;
}

// One case, one run: the Metric reports print the same percents and hours as the US ones, in
// the same places; only lengths, depths, rates and flows change.
TEST_F(ContentFromRun, BothUnitSystemsPrintTheSamePercentsAndHours) {
  const ReportContent usContent = ReportContentForCell(test_support::RunOf(input, results), ctx,
                                                       column, DisplayModel::kIntakeFamily, 6, 4);
  const ReportContent metricContent =
      ReportContentForCell(test_support::RunOf(input, results), ctx, column,
                           DisplayModel::kIntakeFamily, 6, 4, UnitSystem::kMetric);
  ASSERT_EQ(metricContent.units, UnitSystem::kMetric);
  const ResultsView& v = usContent.view;
  const auto isSameInBoth = [&](const std::string& text) {
    if (text.find('%') != std::string::npos) return true;
    // A peak rate that reads like a percent is a rate all the same.
    for (const std::string& rate : v.hpv)
      if (text == rate) return false;
    for (const auto& row : v.cells)
      for (int col = kFirstCapacityColumn; col < kResultColumns; ++col)
        if (text == row[col]) return true;
    for (const auto* group : {&v.warp, &v.hours, &v.tpv})
      for (const std::string& figure : *group)
        if (text == figure) return true;
    return false;
  };
  for (const ReportKind kind : {ReportKind::kResults, ReportKind::kPlot}) {
    const RecordingSurface us = Drawn(kind, usContent);
    const RecordingSurface metric = Drawn(kind, metricContent);
    const auto metricTexts = TextsByPlace(metric);
    int same = 0;
    for (const auto& [place, text] : TextsByPlace(us)) {
      if (!isSameInBoth(text)) continue;
      ++same;
      const auto found = metricTexts.find(place);
      ASSERT_NE(found, metricTexts.end()) << "\"" << text << "\" is not in the Metric report";
      EXPECT_EQ(found->second, text);
    }
    EXPECT_GE(same, kind == ReportKind::kResults ? 30 : 2);
    if (kind != ReportKind::kPlot) continue;
    // The hours of the location, "h" for "hr".
    for (const char* time : {"Time to Saturation = ", "Time to Peak Application = "}) {
      std::string usText = us.findStarting(time)->text;
      if (usText.ends_with(" hr")) usText.pop_back();
      EXPECT_EQ(metric.findStarting(time)->text, usText);
    }
  }
}

}  // namespace
}  // namespace sorvane::reports
