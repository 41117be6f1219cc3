#include "ui/main/report_content_from_panel.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "tests/support/example_project_run.h"
#include "viewmodel/chart_table.h"

namespace sorvane::ui {
namespace {

using reports::ReportContent;

using ContentFromRun = test_support::ExampleProjectRun;

TEST_F(ContentFromRun, PanelContentFollowsTheCurrentCell) {
  ui::ResultsPanel panel;
  panel.showRun(test_support::SharedRunOf(input, results), ctx, column,
                DisplayModel::kIntakeFamily);
  ReportContent c = ReportContentFromPanel(test_support::RunOf(input, results), ctx, panel,
                                           UnitSystem::kUsCustomary);
  EXPECT_EQ(c.currentRow, 9);
  EXPECT_EQ(c.chartedColumn, 4);
  EXPECT_EQ(c.peakRateText, panel.chart().peakRate);

  panel.setCurrentCell(3, 3);
  c = ReportContentFromPanel(test_support::RunOf(input, results), ctx, panel,
                             UnitSystem::kUsCustomary);
  EXPECT_EQ(c.currentRow, 3);
  EXPECT_EQ(c.chartedColumn, 3);
  EXPECT_EQ(c.timeToPeakText, panel.chart().timeToPeak);

  // chartedColumnField only shows the column: a text put into it changes nothing the reports take.
  auto* chartedColumnField = panel.findChild<QLineEdit*>("chartedColumnField");
  ASSERT_NE(chartedColumnField, nullptr);
  EXPECT_EQ(chartedColumnField->text(), "3");
  chartedColumnField->setText("5");
  EXPECT_EQ(ReportContentFromPanel(test_support::RunOf(input, results), ctx, panel,
                                   UnitSystem::kUsCustomary)
                .chartedColumn,
            3);

  panel.setCurrentCell(5, 0);
  c = ReportContentFromPanel(test_support::RunOf(input, results), ctx, panel,
                             UnitSystem::kUsCustomary);
  EXPECT_EQ(c.currentRow, 5);
  EXPECT_EQ(c.chartedColumn, 0);
  EXPECT_EQ(c.peakRateText, BuildChartTable(test_support::RunOf(input, results), ctx, column,
                                            DisplayModel::kIntakeFamily, 5, 4)
                                .peakRate);
}

// The plot report shows the location fields of the display on show.
TEST_F(ContentFromRun, GreenAmptDisplayGivesTheGreenAmptTimeToSaturation) {
  ui::ResultsPanel panel;
  panel.showRun(test_support::SharedRunOf(input, results), ctx, column, DisplayModel::kGreenAmpt);
  const ReportContent c = ReportContentFromPanel(test_support::RunOf(input, results), ctx, panel,
                                                 UnitSystem::kUsCustomary);
  EXPECT_EQ(c.timeToSaturationText, BuildChartTable(test_support::RunOf(input, results), ctx,
                                                    column, DisplayModel::kGreenAmpt, 9, 4)
                                        .timeToPonding);
  EXPECT_NE(c.timeToSaturationText, BuildChartTable(test_support::RunOf(input, results), ctx,
                                                    column, DisplayModel::kIntakeFamily, 9, 4)
                                        .timeToPonding);
}

// In Metric the reports take the panel's Metric texts and its Metric chart as they stand: the
// percents of the same run, the lengths, flows and rates metric.
TEST_F(ContentFromRun, MetricPanelGivesMetricContentOfTheSameRun) {
  ui::ResultsPanel panel;
  panel.showRun(test_support::SharedRunOf(input, results), ctx, column,
                DisplayModel::kIntakeFamily);
  const ReportContent us = ReportContentFromPanel(test_support::RunOf(input, results), ctx, panel,
                                                  UnitSystem::kUsCustomary);
  panel.setUnitSystem(UnitSystem::kMetric);
  panel.setCurrentCell(6, 5);
  const ReportContent metric =
      ReportContentFromPanel(test_support::RunOf(input, results), ctx, panel, UnitSystem::kMetric);
  EXPECT_EQ(metric.units, UnitSystem::kMetric);
  EXPECT_EQ(metric.view.gpmHeading, panel.view().gpmHeading);
  EXPECT_EQ(metric.view.cells[9][0], "396.24");
  EXPECT_EQ(metric.view.warp, us.view.warp);
  EXPECT_EQ(metric.peakRateText, panel.chart().peakRate);
  EXPECT_EQ(metric.peakRateText,
            BuildChartTable(test_support::RunOf(input, results), ctx, column,
                            DisplayModel::kIntakeFamily, 6, 5, UnitSystem::kMetric)
                .peakRate);
}

}  // namespace
}  // namespace sorvane::ui
