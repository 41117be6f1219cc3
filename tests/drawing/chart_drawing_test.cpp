#include "drawing/chart_drawing.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QValueAxis>

namespace sorvane::drawing {
namespace {

// A chart too short for the rate axis's whole title shows the short one, which keeps the
// unit, instead of the whole one cut before it; grown again, it shows the whole one.
TEST(ChartDrawing, TheRateTitleKeepsItsUnitOnAShortChart) {
  QGraphicsScene scene;
  auto* chart = new QChart;
  scene.addItem(chart);
  ChartTable table;
  table.yMax = 4;
  table.yDivisions = 4;
  table.yTitle = kChartRateTitleMetric;
  table.yShortTitle = kChartRateShortTitleMetric;
  const auto titleAtHeight = [&](qreal height) {
    chart->setGeometry(QRectF(0, 0, 400, height));
    FillChart(*chart, table);
    QCoreApplication::sendPostedEvents(chart);
    return qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0))->titleText();
  };
  EXPECT_EQ(titleAtHeight(420), "Application & Intake Rate (mm/h)");
  EXPECT_EQ(titleAtHeight(200), "Rate (mm/h)");
  EXPECT_EQ(titleAtHeight(420), "Application & Intake Rate (mm/h)");
}

}  // namespace
}  // namespace sorvane::drawing
