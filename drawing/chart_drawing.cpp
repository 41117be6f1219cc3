#include "drawing/chart_drawing.h"

#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMargins>
#include <QPainter>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace sorvane::drawing {
namespace {

// Pixels at 100 % scale.
constexpr qreal kHatchPenWidth = 2;
constexpr qreal kAxisTitlePointSize = 11;
constexpr qreal kLegendPointSize = 8;
// A y axis with more major ticks than this gets unreadable and slow to draw; only absurd
// peak rates reach it, and they get ten divisions instead.
constexpr int kMostYDivisions = 100;

// The curves keep the pens the chart's theme gave them; the marker and the hatch lines are
// black, the lines dashed.
void Style(QLineSeries& line, ChartSeriesRole role) {
  if (role == ChartSeriesRole::kRunoffStart) {
    line.setPen(QPen(Qt::black, 1));
  } else if (role == ChartSeriesRole::kHatch) {
    QPen pen(Qt::black);
    pen.setStyle(Qt::DashLine);
    pen.setWidthF(kHatchPenWidth);
    line.setPen(pen);
  }
}

// The rate axis keeps both its titles; the chart shows the whole one where the plot's height
// holds it, else the short one, which still names the unit (Qt would cut the whole one off
// before its unit).
constexpr const char* kWholeTitle = "sorvaneWholeTitle";
constexpr const char* kShortTitle = "sorvaneShortTitle";

void FitTitle(QValueAxis& axis, qreal length) {
  const QString whole = axis.property(kWholeTitle).toString();
  const QString shortened = axis.property(kShortTitle).toString();
  const QString wanted =
      QFontMetricsF(axis.titleFont()).horizontalAdvance(whole) <= length || shortened.isEmpty()
          ? whole
          : shortened;
  if (axis.titleText() != wanted) axis.setTitleText(wanted);
}

struct ChartParts {
  QValueAxis* x = nullptr;
  QValueAxis* y = nullptr;
  QList<QLineSeries*> lines;  // one per column pair of the table
};

// The axes and the eight series of a chart filled before, or new ones for a fresh chart.
// Reusing them keeps a redraw cheap: the chart only moves points.
ChartParts PartsOf(QChart& chart) {
  ChartParts parts;
  const QList<QAbstractAxis*> horizontal = chart.axes(Qt::Horizontal);
  const QList<QAbstractAxis*> vertical = chart.axes(Qt::Vertical);
  const QList<QAbstractSeries*> series = chart.series();
  if (horizontal.size() == 1 && vertical.size() == 1 && series.size() == kChartSeriesCount) {
    parts.x = qobject_cast<QValueAxis*>(horizontal[0]);
    parts.y = qobject_cast<QValueAxis*>(vertical[0]);
    for (QAbstractSeries* s : series) parts.lines.append(qobject_cast<QLineSeries*>(s));
    if (parts.x && parts.y && !parts.lines.contains(nullptr)) return parts;
  }

  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
  // The legend names each kind of line once: the curves, the runoff-start marker and the
  // hatching; lines drawn with the series' own pen, so dashed runoff reads as dashed.
  // Thin outer margins: the caption and the legend take height from the plot, and the y
  // axis's title must still fit beside it uncut.
  chart.setMargins(QMargins(6, 4, 6, 2));
  chart.legend()->setVisible(true);
  chart.legend()->setAlignment(Qt::AlignBottom);
  chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  // Small enough for the four entries to fit a chart as narrow as the tab allows.
  QFont legendFont = chart.legend()->font();
  legendFont.setPointSizeF(kLegendPointSize);
  chart.legend()->setFont(legendFont);
  parts = {};
  parts.x = new QValueAxis;
  parts.y = new QValueAxis;
  for (QValueAxis* axis : {parts.x, parts.y}) {
    QFont font = axis->titleFont();
    font.setPointSizeF(kAxisTitlePointSize);
    axis->setTitleFont(font);
    axis->setTitleVisible(true);
    axis->setGridLineVisible(false);
    axis->setMinorGridLineVisible(false);
  }
  chart.addAxis(parts.x, Qt::AlignBottom);
  chart.addAxis(parts.y, Qt::AlignLeft);
  QObject::connect(&chart, &QChart::plotAreaChanged, parts.y,
                   [axis = parts.y](const QRectF& plot) { FitTitle(*axis, plot.height()); });
  for (int s = 0; s < kChartSeriesCount; ++s) {
    auto* line = new QLineSeries;
    chart.addSeries(line);
    line->attachAxis(parts.x);
    line->attachAxis(parts.y);
    parts.lines.append(line);
  }
  return parts;
}

}  // namespace

void FillChart(QChart& chart, const ChartTable& table) {
  const ChartParts parts = PartsOf(chart);

  double xMax = 0;
  for (int s = 0; s < kChartSeriesCount; ++s) {
    const ChartSeries& series = table.series[s];
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(series.points.size()));
    for (const ChartPoint& p : series.points) {
      points.append(QPointF(p.x, p.y));
      xMax = std::max(xMax, p.x);
    }
    QLineSeries& line = *parts.lines[s];
    line.replace(points);
    Style(line, series.role);
    line.setName(QString::fromUtf8(LegendText(series.role).data(),
                                   static_cast<qsizetype>(LegendText(series.role).size())));
    line.setVisible(!points.isEmpty());
    const bool firstOfItsRole =
        std::none_of(table.series.begin(), table.series.begin() + s,
                     [&](const ChartSeries& before) { return before.role == series.role; });
    for (QLegendMarker* marker : chart.legend()->markers(&line))
      marker->setVisible(!points.isEmpty() && firstOfItsRole);
  }
  // The title is rich text: typed texts in the caption (the custom K and N) are escaped.
  chart.setTitle(QString::fromStdString(table.caption).toHtmlEscaped().replace('\n', "<br>"));

  // The time axis ends with the pass, ticks at round intervals; the rate axis follows the
  // table's scale.
  const double passEnd = table.xMax > 0 ? table.xMax : (xMax > 0 ? xMax : 1);
  parts.x->setRange(0, passEnd);
  parts.x->setTickType(QValueAxis::TicksDynamic);
  parts.x->setTickAnchor(0);
  parts.x->setTickInterval(table.xTickInterval > 0 ? table.xTickInterval : passEnd / 5);
  parts.x->setMinorTickCount(0);
  parts.x->setLabelFormat(QString("%.%1f").arg(std::clamp(table.xLabelDecimals, 0, 6)));
  int divisions = std::max(1, table.yDivisions);
  if (divisions > kMostYDivisions) divisions = 10;
  parts.y->setRange(0, table.yMax);
  parts.y->setTickCount(divisions + 1);
  parts.y->setMinorTickCount(table.yMinorDivisions - 1);
  const double step = table.yMax / divisions;
  parts.y->setLabelFormat(step == std::floor(step) ? "%.0f" : "%.1f");
  parts.x->setTitleText(QString::fromStdString(table.xTitle));
  parts.y->setProperty(kWholeTitle, QString::fromStdString(table.yTitle));
  parts.y->setProperty(kShortTitle, QString::fromStdString(table.yShortTitle));
  if (chart.plotArea().isEmpty()) {
    parts.y->setTitleText(QString::fromStdString(table.yTitle));
  } else {
    FitTitle(*parts.y, chart.plotArea().height());
  }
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
  QCoreApplication::sendPostedEvents(chart);
  scene.setSceneRect(source);
  scene.render(&painter, target, source, Qt::IgnoreAspectRatio);
}

}  // namespace sorvane::drawing
