#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>
#include <string>

#include "drawing/field_map_drawing.h"
#include "tests/support/example_run.h"
#include "ui/results/field_map_view.h"
#include "ui/results/results_panel.h"

namespace sorvane::ui {
namespace {

// The tab's size in a window of 1024x700, 1366x768 and 1920x1080, and one too narrow for the
// chart beside the table, where the chart goes under it and the table's side has room to spare.
struct LayoutRow {
  QSize panel;
  UnitSystem units;
};

class ResultsLayoutTest : public ::testing::TestWithParam<LayoutRow> {
 protected:
  void SetUp() override {
    panel.setUnitSystem(GetParam().units);
    panel.showRun(test_support::Shared(run), run.ctx, 2, DisplayModel::kIntakeFamily);
    panel.resize(GetParam().panel);
    panel.show();
    QApplication::processEvents();
  }
  // Left and right edge in the panel's coordinates.
  std::pair<int, int> Span(const QWidget& w) {
    const int left = w.mapTo(&panel, QPoint(0, 0)).x();
    return {left, left + w.width()};
  }
  std::pair<int, int> ColumnSpan(int column) {
    QTableWidget* table = panel.findChild<QTableWidget*>("resultsTable");
    const int left =
        table->viewport()->mapTo(&panel, QPoint(table->columnViewportPosition(column), 0)).x();
    return {left, left + table->columnWidth(column)};
  }
  template <typename T>
  T& Named(const std::string& name) {
    T* w = panel.findChild<T*>(QString::fromStdString(name));
    if (!w) throw std::runtime_error("no widget " + name);
    return *w;
  }

  test_support::ExampleRun run;
  ResultsPanel panel;
};

TEST_P(ResultsLayoutTest, EveryHeadingSpansTheColumnItNames) {
  const std::pair<const char*, int> headings[] = {
      {"lengthHeading", 0},    {"diameterHeading", 1},  {"storageHeading", 2},
      {"capacityHeading1", 3}, {"capacityHeading2", 4}, {"capacityHeading3", 5},
      {"capacityUnit1", 3},    {"capacityUnit2", 4},    {"capacityUnit3", 5},
  };
  for (const auto& [name, column] : headings)
    EXPECT_EQ(Span(Named<QLabel>(name)), ColumnSpan(column)) << name;
  // The family title stands over the whole table, centred on it.
  const auto [left, right] = Span(Named<QLabel>("intakeFamilyHeading"));
  EXPECT_NEAR((left + right) / 2.0, (ColumnSpan(0).first + ColumnSpan(5).second) / 2.0, 1.0);
}

TEST_P(ResultsLayoutTest, EverySummaryFieldSpansItsCapacityColumn) {
  for (const char* row :
       {"weightedRunoffField", "hoursPerRevolutionField", "peakRateField", "applicationTimeField"})
    for (int k = 0; k < 3; ++k) {
      const std::string name = std::string(row) + "_" + std::to_string(k);
      EXPECT_EQ(Span(Named<QLineEdit>(name)), ColumnSpan(3 + k)) << name;
    }
}

TEST_P(ResultsLayoutTest, SummaryCaptionsStayLeftOfTheCapacityColumns) {
  for (const char* label : {"weightedRunoffLabel", "hoursPerRevolutionLabel", "peakRateLabel",
                            "applicationTimeLabel"}) {
    auto& caption = Named<QLabel>(label);
    EXPECT_LE(Span(caption).second, ColumnSpan(3).first) << label;
    EXPECT_GE(caption.width() - caption.contentsMargins().right(),
              caption.fontMetrics().horizontalAdvance(caption.text()))
        << label << " is cut";
  }
}

// The map stands under the chart beside the Location frame, within the tab (which scrolls to
// its full height when it is narrower than the table and the chart side by side), covering
// neither, with a
// circle large enough to point at a ring of a tenth of its radius.
TEST_P(ResultsLayoutTest, FieldMapFitsUnderTheChartBesideTheLocationFrame) {
  if (!panel.chartBesideTable()) {
    panel.resize(panel.width(), std::max(panel.height(), panel.sizeHint().height()));
    QApplication::processEvents();
  }
  auto& map = Named<FieldMapView>("fieldMap");
  ASSERT_TRUE(map.isVisible());
  const QRect mapBox(map.mapTo(&panel, QPoint(0, 0)), map.size());
  EXPECT_TRUE(panel.rect().contains(mapBox));
  for (const char* other : {"resultsChart", "locationFrame", "resultsTable"}) {
    auto& widget = Named<QWidget>(other);
    EXPECT_FALSE(mapBox.intersects(QRect(widget.mapTo(&panel, QPoint(0, 0)), widget.size())))
        << other;
  }
  auto& chart = Named<QWidget>("resultsChart");
  EXPECT_GE(mapBox.top(), chart.mapTo(&panel, QPoint(0, chart.height())).y());
  const drawing::FieldMapPlacement place =
      drawing::PlaceFieldMap(QRectF(map.rect()), QFontMetricsF(map.font()), map.map());
  EXPECT_GE(place.radius, 50);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ResultsLayoutTest,
                         ::testing::Values(LayoutRow{{1000, 560}, UnitSystem::kUsCustomary},
                                           LayoutRow{{1000, 560}, UnitSystem::kMetric},
                                           LayoutRow{{1342, 630}, UnitSystem::kUsCustomary},
                                           LayoutRow{{1342, 630}, UnitSystem::kMetric},
                                           LayoutRow{{1896, 940}, UnitSystem::kUsCustomary},
                                           LayoutRow{{1896, 940}, UnitSystem::kMetric},
                                           LayoutRow{{700, 1000}, UnitSystem::kUsCustomary},
                                           LayoutRow{{700, 1000}, UnitSystem::kMetric}));

}  // namespace
}  // namespace sorvane::ui
