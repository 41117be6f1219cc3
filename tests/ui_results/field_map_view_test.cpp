/*
 * Checks that the ring map and the results panel agree on the current cell. The fixture gives a
 * fresh panel one run and processes pending events so the layout settles; the tests then move the
 * current cell, click a ring or hover over it, and read the outcome from the map or the panel.
 * Pixel positions come from asking the map which row lies under a point, so they hold only for the
 * layout of that moment.
 */
#include "ui/results/field_map_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "tests/support/example_run.h"
#include "ui/results/results_panel.h"

namespace sorvane::ui {
namespace {

class FieldMapViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.resize(1342, 630);
    panel.showRun(test_support::Shared(run), run.ctx, 2, DisplayModel::kIntakeFamily);
    panel.show();
    QApplication::processEvents();
  }
  FieldMapView& Map() { return *panel.findChild<FieldMapView*>("fieldMap"); }
  // A point of the map over the ring of `row`, found along the line through the pivot.
  QPoint PointOver(int row) {
    FieldMapView& map = Map();
    for (int x = 0; x < map.width(); ++x) {
      const QPoint p(x, map.height() / 2 + 12);
      if (map.rowAt(p) == row && map.rowAt(p + QPoint(2, 0)) == row) return p + QPoint(1, 0);
    }
    ADD_FAILURE() << "no point over row " << row;
    return {};
  }

  test_support::ExampleRun run;
  ResultsPanel panel;
};

struct CellRow {
  int row, column;
  int mapCapacity;
};

// Each parameter is a sequence of cells played in order on one panel. After {3, 5, 2} the cell {5,
// 0, 2} lies outside the capacity columns, so capacity 2 has to stay while the outline moves to
// row 5.
class FieldMapFollowsTest : public FieldMapViewTest,
                            public ::testing::WithParamInterface<std::vector<CellRow>> {};

// The map shows the capacity of the last capacity cell made current and outlines the row of
// the current cell, whichever column it is in.
TEST_P(FieldMapFollowsTest, MapShowsTheCurrentCellsCapacityAndOutlinesItsRow) {
  for (const CellRow& cell : GetParam()) {
    panel.setCurrentCell(cell.row, cell.column);
    EXPECT_EQ(panel.mapCapacity(), cell.mapCapacity) << cell.row << ", " << cell.column;
    EXPECT_EQ(Map().selectedRow(), cell.row);
    for (int j = 0; j < kLocations; ++j)
      EXPECT_DOUBLE_EQ(Map().map().rings[j].percent,
                       run.results.percentRunoff[cell.mapCapacity][j][1])
          << j;
  }
}

INSTANTIATE_TEST_SUITE_P(Cells, FieldMapFollowsTest,
                         ::testing::Values(std::vector<CellRow>{{9, 4, 1}},
                                           std::vector<CellRow>{{3, 5, 2}, {5, 0, 2}},
                                           std::vector<CellRow>{{7, 3, 0}, {2, 2, 0}, {8, 4, 1}}));

// Capacity columns start at 3, so with column 5 current the map shows capacity 2, and a click on
// ring 6 has to come back as cell (6, 5).
TEST_F(FieldMapViewTest, ClickOnARingSelectsItsRowAtTheMapsCapacity) {
  panel.setCurrentCell(2, 5);
  QTest::mouseClick(&Map(), Qt::LeftButton, {}, PointOver(6));
  EXPECT_EQ(panel.currentRow(), 6);
  EXPECT_EQ(panel.currentColumn(), 5);
  EXPECT_EQ(panel.chart().row, 6);
  EXPECT_EQ(panel.chart().column, 5);
  EXPECT_EQ(Map().selectedRow(), 6);
}

TEST_F(FieldMapViewTest, ClickOffTheFieldChangesNothing) {
  QTest::mouseClick(&Map(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(panel.currentRow(), kRefillRow);
  EXPECT_EQ(panel.currentColumn(), kRefillColumn);
}

struct TipRow {
  UnitSystem units;
  int row;
  const char* toolTip;
};

class FieldMapTipTest : public FieldMapViewTest, public ::testing::WithParamInterface<TipRow> {};

TEST_P(FieldMapTipTest, HoveringARingShowsItsFiguresInTheUnitsShown) {
  panel.setUnitSystem(GetParam().units);
  QApplication::processEvents();
  const QPoint at = PointOver(GetParam().row);
  // The event carries the position in the map's own and in screen coordinates. sendEvent delivers
  // it before returning, so the tip can be read at once.
  QHelpEvent hover(QEvent::ToolTip, at, Map().mapToGlobal(at));
  QApplication::sendEvent(&Map(), &hover);
  EXPECT_EQ(QToolTip::text(), GetParam().toolTip);
  EXPECT_EQ(Map().toolTipAt(at), GetParam().toolTip);
  QToolTip::hideText();
}

// Rings are 130 ft wide: row 9 ends at 10 x 130 = 1300 ft, which is 396.24 m, and row 4 at 5 x 130
// = 650 ft.
INSTANTIATE_TEST_SUITE_P(
    Units, FieldMapTipTest,
    ::testing::Values(TipRow{UnitSystem::kUsCustomary, 9,
                             "1300 ft from the pivot (ring 1170 - 1300 ft)\nWetted diameter: 40 "
                             "ft\nTotal storage: 0 in\nRunoff at 800 gpm: 9.5 %"},
                      TipRow{UnitSystem::kMetric, 9,
                             "396.24 m from the pivot (ring 356.62 - 396.24 m)\nWetted diameter: "
                             "12.19 m\nTotal storage: 0 mm\nRunoff at 50.47 L/s: 9.5 %"},
                      TipRow{UnitSystem::kUsCustomary, 4,
                             "650 ft from the pivot (ring 520 - 650 ft)\nWetted diameter: 40 "
                             "ft\nTotal storage: 0 in\nRunoff at 800 gpm: 0.0 %"}));

TEST(FieldMapPanelTest, NoMapBeforeTheFirstRun) {
  ResultsPanel panel;
  panel.resize(1342, 630);
  panel.show();
  QApplication::processEvents();
  EXPECT_FALSE(panel.findChild<FieldMapView*>("fieldMap")->isVisible());
}

}  // namespace
}  // namespace sorvane::ui
