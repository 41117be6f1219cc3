// The field map on the results report: the map of the report's capacity, in whichever of its
// two places gives the larger circle, inside the margins and clear of every text.
#include <gtest/gtest.h>

#include <QRectF>

#include "model/run_driver.h"
#include "reports/report_content_from_run.h"
#include "reports/report_parts.h"
#include "reports/results_report.h"
#include "tests/support/example_project_run.h"
#include "tests/support/recording_surface.h"

namespace sorvane::reports {
namespace {

// Letter paper is 8.5 inches wide, 612 points.
constexpr double kLetterWidth = 612;

// One page to lay out; the flags and the option decide how many lines and rows compete with the
// map for room.
struct PageRow {
  const char* name;
  bool endGun;
  bool timer;
  int storageOption;
  DisplayModel model;
  UnitSystem units;
};

class ResultsReportMap : public test_support::ExampleProjectRun,
                         public ::testing::WithParamInterface<PageRow> {
 protected:
  // Runs the model anew for the page's case and builds the report from that run. The changes go
  // into a copy, so the fixture's input stays as it was, while its results are overwritten. The
  // check is an EXPECT because an ASSERT cannot stand in a function that returns a value.
  ReportContent Content(int row, int column) {
    const PageRow& page = GetParam();
    AnalysisCase c = page.endGun ? test_support::WithEndGun(input) : input;
    if (page.timer) c.fullTimerHoursPerRevolution = "20";
    c.storageOption = page.storageOption;
    EXPECT_EQ(ComputeRun(c, ctx, results), RunOutcome::kComputed);
    return ReportContentForCell(test_support::RunOf(c, results), ctx, column, page.model, row,
                                column_, page.units);
  }
  // Passed as the charted column, the argument that ReportMapCapacity varies.
  int column_ = kRefillColumn;
};

TEST_P(ResultsReportMap, MapStandsInsideTheMarginsClearOfEveryText) {
  const ReportContent c = Content(kRefillRow, kRefillColumn);
  RecordingSurface s(kLetterWidth, RecordingSurface::Metrics::kReportFont);
  DrawResultsReport(s, c);
  const auto pictures = s.pictures();
  ASSERT_EQ(pictures.size(), 1u);
  // A picture's x2 and y2 are its width and height, which is the order QRectF takes them in.
  const QRectF map(pictures[0].x, pictures[0].y, pictures[0].x2, pictures[0].y2);
  EXPECT_GE(map.left(), kLeftMargin);
  EXPECT_LE(map.right(), kLetterWidth - kRightMargin + 1e-9);
  EXPECT_LE(map.bottom(), kPageBottom + 1e-9);
  // At least 48 points high: a map shrunk to almost nothing would pass the other checks.
  EXPECT_GE(map.height(), 2 * 24);
  for (const RecordedCall& text : s.prints()) {
    if (text.text.empty()) continue;
    const QRectF box(text.x, text.y, s.widthOf(text), s.heightOf(text));
    // The map's whole rectangle has to be clear, corners outside the circle included. Rectangles
    // that merely share an edge do not intersect, so a text may touch it.
    EXPECT_FALSE(map.intersects(box)) << text.text << " under the map";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ResultsReportMap,
    ::testing::Values(PageRow{"Plain", false, false, kConstantPercent, DisplayModel::kIntakeFamily,
                              UnitSystem::kUsCustomary},
                      PageRow{"GridMetric", false, false, kUserVariable,
                              DisplayModel::kIntakeFamily, UnitSystem::kMetric},
                      // The fullest page: the end gun's lines and row, the Green-Ampt lines, the
                      // timer row and the grid's two columns.
                      PageRow{"Fullest", true, true, kVariablePercent, DisplayModel::kGreenAmpt,
                              UnitSystem::kUsCustomary},
                      PageRow{"EndGunMetric", true, false, kConstantPercent,
                              DisplayModel::kIntakeFamily, UnitSystem::kMetric}),
    [](const auto& info) { return std::string(info.param.name); });

// The charted column of the run and the index of the capacity its map must show. Columns 3, 4 and
// 5 give 0, 1 and 2; column 0 stands for no charted capacity and gives the middle one, 1.
struct CapacityRow {
  int chartedColumn;
  int capacity;
};

class ReportMapCapacity : public test_support::ExampleProjectRun,
                          public ::testing::WithParamInterface<CapacityRow> {};

// The map is of the capacity the report shows, the middle one when no capacity was charted.
TEST_P(ReportMapCapacity, MapShowsTheReportsCapacity) {
  const CaseRun run = test_support::RunOf(input, results);
  const ReportContent c = ReportContentForCell(run, ctx, column, DisplayModel::kIntakeFamily, 6,
                                               GetParam().chartedColumn);
  // This has to stop the test on a mismatch, since the loop below indexes the rings by location.
  ASSERT_EQ(c.fieldMap.rings.size(), 10u);
  // The runoff is indexed by capacity, location and intake column; m is taken from the report's
  // own view, so the rings are compared with the column the report was made for.
  const int m = IntakeColumnIndex(c.view.intakeColumn);
  for (int j = 0; j < kLocations; ++j)
    EXPECT_EQ(c.fieldMap.rings[j].percent, results.percentRunoff[GetParam().capacity][j][m]) << j;
}

INSTANTIATE_TEST_SUITE_P(Columns, ReportMapCapacity,
                         ::testing::Values(CapacityRow{3, 0}, CapacityRow{4, 1}, CapacityRow{5, 2},
                                           CapacityRow{0, 1}));

}  // namespace
}  // namespace sorvane::reports
