#include "ui/results/chart_drawing.h"

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace sorvane::ui {
namespace {

// Thirty twips on the screen's 15 twips per pixel.
constexpr qreal kHatchPenWidth = 2;
constexpr qreal kAxisTitlePointSize = 11;
// A y axis with more major ticks than this gets unreadable and slow to draw; only absurd
// peak rates reach it, and they get ten divisions instead.
constexpr int kMostYDivisions = 100;

void SetTitle(QValueAxis& axis, const std::string& title) {
  QFont font = axis.titleFont();
  font.setPointSizeF(kAxisTitlePointSize);
  axis.setTitleFont(font);
  axis.setTitleVisible(true);
  axis.setTitleText(QString::fromStdString(title));
}

void Style(QLineSeries& line, ChartSeriesRole role) {
  if (role == ChartSeriesRole::kRunoffStart) {
    QPen pen = line.pen();
    pen.setColor(Qt::black);
    line.setPen(pen);
  } else if (role == ChartSeriesRole::kHatch) {
    QPen pen(Qt::black);
    pen.setStyle(Qt::DashLine);
    pen.setWidthF(kHatchPenWidth);
    line.setPen(pen);
  }
}

}  // namespace

void FillChart(QChart& chart, const ChartTable& table) {
  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
  chart.legend()->hide();

  auto* x = new QValueAxis;
  auto* y = new QValueAxis;
  SetTitle(*x, table.xTitle);
  SetTitle(*y, table.yTitle);
  x->setGridLineVisible(false);
  x->setMinorGridLineVisible(false);
  y->setGridLineVisible(false);
  y->setMinorGridLineVisible(false);
  chart.addAxis(x, Qt::AlignBottom);
  chart.addAxis(y, Qt::AlignLeft);

  double xMax = 0;
  for (const ChartSeries& series : table.series) {
    if (series.role == ChartSeriesRole::kUnused || series.points.empty()) continue;
    auto* line = new QLineSeries;
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(series.points.size()));
    for (const ChartPoint& p : series.points) {
      points.append(QPointF(p.x, p.y));
      xMax = std::max(xMax, p.x);
    }
    line->replace(points);
    chart.addSeries(line);
    line->attachAxis(x);
    line->attachAxis(y);
    Style(*line, series.role);
  }

  // The time axis scales itself to the pass; the rate axis follows the table's scale.
  x->setRange(0, xMax > 0 ? xMax : 1);
  x->applyNiceNumbers();
  int divisions = std::max(1, table.yDivisions);
  if (divisions > kMostYDivisions) divisions = 10;
  y->setRange(0, table.yMax);
  y->setTickCount(divisions + 1);
  y->setMinorTickCount(table.yMinorDivisions - 1);
  const double step = table.yMax / divisions;
  y->setLabelFormat(step == std::floor(step) ? "%.0f" : "%.1f");
}

void RenderChartTable(QPainter& painter, const QRectF& target, const QSizeF& layoutSize,
                      const ChartTable& table) {
  QGraphicsScene scene;
  auto* chart = new QChart;
  scene.addItem(chart);  // the scene owns and deletes it
  chart->setBackgroundRoundness(0);
  chart->setDropShadowEnabled(false);
  const QRectF source(QPointF(0, 0), layoutSize);
  chart->setGeometry(source);
  FillChart(*chart, table);
  // The chart lays out its plot area on posted layout requests; settle them before painting.
  QCoreApplication::sendPostedEvents();
  scene.setSceneRect(source);
  scene.render(&painter, target, source, Qt::IgnoreAspectRatio);
}

}  // namespace sorvane::ui
