#include "reports/report_content_from_run.h"

#include <gtest/gtest.h>

#include "reports/plot_report.h"
#include "tests/support/example_project_run.h"
#include "tests/support/recording_surface.h"

namespace sorvane::reports {
namespace {

using ContentFromRun = test_support::ExampleProjectRun;

TEST_F(ContentFromRun, CellContentCarriesTheViewAndTheChartOfThatCell) {
  const ReportContent c =
      ReportContentForCell(input, results, ctx, column, DisplayModel::kIntakeFamily, 3, 5);
  const ResultsView view =
      BuildResultsView(input, results, ctx, column, DisplayModel::kIntakeFamily);
  EXPECT_EQ(c.view.cells, view.cells);
  EXPECT_EQ(c.view.warp, view.warp);
  const ChartTable chart =
      BuildChartTable(input, results, ctx, column, DisplayModel::kIntakeFamily, 3, 5);
  EXPECT_EQ(c.peakRateText, chart.peakRate);
  EXPECT_EQ(c.timeToSaturationText, chart.timeToPonding);
  EXPECT_EQ(c.timeToPeakText, chart.timeToPeak);
  EXPECT_TRUE(c.chart.render);
  for (int j = 1; j <= kSegmentCount; ++j)
    EXPECT_EQ(c.segmentStorageMm[j], results.segmentStorageMm[j]) << j;
}

// With no capacity column charted the report shows the middle capacity; its figures and
// picture must be that cell's, not those of whatever was charted before.
TEST_F(ContentFromRun, UndeterminedCapacityChartsTheMiddleCapacityOfTheRow) {
  const ReportContent c =
      ReportContentForCell(input, results, ctx, column, DisplayModel::kIntakeFamily, 2, 1);
  const ChartTable middle =
      BuildChartTable(input, results, ctx, column, DisplayModel::kIntakeFamily, 2, 4);
  EXPECT_EQ(c.peakRateText, middle.peakRate);
  EXPECT_EQ(c.timeToPeakText, middle.timeToPeak);
  RecordingSurface s(12240);
  DrawPlotReport(s, c);
  EXPECT_TRUE(s.find("Distance from Pivot = 390 ft"));
  EXPECT_TRUE(s.find("  at 800 gpm"));
  EXPECT_TRUE(s.find("Percent Runoff = " + c.view.cells[2][4] + "%"));
}

// The plot report shows the location figures of the display on show, those of the report's
// cell as the Results tab shows them, and prints them as they come; a location that never
// ponds reads "none", without a unit, in either display.
TEST_F(ContentFromRun, PlotReportPrintsTheLocationFiguresOfTheDisplayOnShow) {
  for (const DisplayModel model : {DisplayModel::kIntakeFamily, DisplayModel::kGreenAmpt}) {
    int neverPonds = 0;
    for (int row = 0; row < kResultRows; ++row)
      for (int col = kFirstCapacityColumn; col < kFirstCapacityColumn + 3; ++col) {
        const ReportContent c = ReportContentForCell(input, results, ctx, column, model, row, col);
        const ChartTable chart = BuildChartTable(input, results, ctx, column, model, row, col);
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
  const ReportContent greenAmpt =
      ReportContentForCell(input, results, ctx, column, DisplayModel::kGreenAmpt, 9, 4);
  const ReportContent family =
      ReportContentForCell(input, results, ctx, column, DisplayModel::kIntakeFamily, 9, 4);
  EXPECT_NE(greenAmpt.timeToSaturationText, family.timeToSaturationText);
}

// The chart on show is taken as it is when it is the report's cell, with its figures.
TEST_F(ContentFromRun, ViewContentTakesTheGreenAmptChartOnShow) {
  const ResultsView view = BuildResultsView(input, results, ctx, column, DisplayModel::kGreenAmpt);
  ChartTable onShow = BuildChartTable(input, results, ctx, column, DisplayModel::kGreenAmpt, 6, 4);
  onShow.timeToPonding = "none";
  const ReportContent c = ReportContentForView(input, results, ctx, view, 6, 4, &onShow);
  EXPECT_EQ(c.timeToSaturationText, "none");
  RecordingSurface s(12240);
  DrawPlotReport(s, c);
  EXPECT_TRUE(s.find("Time to Saturation = none"));
}

}  // namespace
}  // namespace sorvane::reports
