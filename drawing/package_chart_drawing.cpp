/*
 * Paints a horizontal bar chart of runoff ranges, with packages down the side and percent along
 * the bottom. SpanOf turns a package and capacity into a range, which is read once to find the
 * axis top and again to place the bars. Margins are measured from the font first, since the rest
 * is positioned from the plot rectangle they leave. The grid is drawn before the bars so that the
 * bars cover it.
 */
#include "drawing/package_chart_drawing.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "drawing/chart_axes.h"

namespace sorvane::drawing {
namespace {

constexpr const char* kPercentTitle = "Field Average Runoff (%)";

// `computed` tells a missing figure from a real range of 0 to 0, which still gets a bar.
struct Span {
  double low = 0, high = 0;
  bool computed = false;
};

// Sorts the two ends by runoff, so low never exceeds high whichever end has more. If either end is
// unavailable there is no range at all.
Span SpanOf(const design::PackageComparison& p, int k) {
  const double a = p.ends[0].fieldAverage[k], b = p.ends[1].fieldAverage[k];
  if (!IsAvailable(a) || !IsAvailable(b)) return {};
  return {std::min(a, b), std::max(a, b), true};
}

}  // namespace

QColor CapacityColour(int k) {
  static const std::array<QColor, 3> colours{QColor(120, 170, 220), QColor(30, 100, 180),
                                             QColor(10, 40, 100)};
  // An index out of range takes the nearest colour, so 5 gives the last one.
  return colours[std::clamp(k, 0, 2)];
}

void DrawPackageChart(QPainter& painter, const QRectF& area,
                      const std::vector<design::PackageComparison>& packages,
                      const std::array<QString, 3>& capacityLabels) {
  // Also keeps the group height below from dividing by zero.
  if (packages.empty()) return;
  painter.save();
  const QFontMetricsF metrics(painter.font());
  const double h = metrics.height();
  double nameWidth = 0;
  for (const auto& p : packages)
    nameWidth = std::max(nameWidth, metrics.horizontalAdvance(QString::fromStdString(p.name)));
  // The right margin holds the half of a centred "100" that sticks out past the last tick. The
  // bottom one holds the tick labels and the title, which ends 2.4 text heights below the plot.
  const QRectF plot =
      area.adjusted(nameWidth + 10, 1.6 * h, -metrics.horizontalAdvance("100") / 2 - 4, -2.6 * h);
  if (plot.width() <= 0 || plot.height() <= 0) {
    painter.restore();
    return;
  }

  double largest = 0;
  for (const auto& p : packages)
    for (int k = 0; k < kCapacities; ++k)
      if (const Span s = SpanOf(p, k); s.computed) largest = std::max(largest, s.high);
  // The floor of 1 gives the axis a length even when all runoff is 0.
  const std::vector<double> ticks = AxisTicks(0, std::max(largest, 1.0), 6);
  // If the ticks stop short of the largest figure, the figure itself ends the axis: ticks up to 20
  // and a largest of 23 give 23, so no bar passes the plot's edge.
  const double top = std::max(ticks.empty() ? 1.0 : ticks.back(), largest);
  auto xOf = [&](double percent) { return plot.left() + percent / top * plot.width(); };

  // Grid and axis.
  painter.setPen(QPen(QColor(210, 210, 210), 0.6));
  for (const double t : ticks) painter.drawLine(QLineF(xOf(t), plot.top(), xOf(t), plot.bottom()));
  painter.setPen(QPen(Qt::black, 0.8));
  painter.drawLine(QLineF(plot.bottomLeft(), plot.bottomRight()));
  painter.drawLine(QLineF(plot.topLeft(), plot.bottomLeft()));
  for (const double t : ticks) {
    painter.drawLine(QLineF(xOf(t), plot.bottom(), xOf(t), plot.bottom() + 4));
    painter.drawText(QRectF(xOf(t) - 40, plot.bottom() + 5, 80, h), Qt::AlignHCenter | Qt::AlignTop,
                     QString::number(t, 'g', 6));
  }
  painter.drawText(QRectF(plot.left(), plot.bottom() + 1.4 * h, plot.width(), h),
                   Qt::AlignHCenter | Qt::AlignTop, kPercentTitle);

  // One group per package, one bar per capacity; a bar of no width still shows as a tick.
  const double group = plot.height() / packages.size();
  // The bars share 80 % of the group, with 10 % free above and below: a group of 60 pixels has
  // bars 16 apart, starting 6 down.
  const double bar = group * 0.8 / 3;
  for (size_t i = 0; i < packages.size(); ++i) {
    const double groupTop = plot.top() + i * group + group * 0.1;
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), plot.top() + i * group, nameWidth + 4, group),
                     Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(packages[i].name));
    for (int k = 0; k < kCapacities; ++k) {
      const Span s = SpanOf(packages[i], k);
      // The slot stays empty, as k alone sets a bar's place; the other capacities do not move up.
      if (!s.computed) continue;
      const double left = xOf(s.low), right = std::max(xOf(s.high), left + 2);
      painter.setPen(Qt::NoPen);
      painter.setBrush(CapacityColour(k));
      painter.drawRect(QRectF(left, groupTop + k * bar, right - left, bar * 0.9));
    }
  }

  // Legend above the plot, from the left edge so it has the whole width.
  double x = area.left();
  for (int k = 0; k < kCapacities; ++k) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(CapacityColour(k));
    painter.drawRect(QRectF(x, area.top() + 0.3 * h, h * 0.9, h * 0.7));
    painter.setPen(Qt::black);
    const QString& label = capacityLabels[k];
    painter.drawText(QRectF(x + h * 1.1, area.top(), metrics.horizontalAdvance(label) + 4, h * 1.3),
                     Qt::AlignLeft | Qt::AlignVCenter, label);
    // Steps past the swatch and the label's measured width, plus two text heights of space.
    x += h * 1.1 + metrics.horizontalAdvance(label) + 2 * h;
  }
  painter.restore();
}

}  // namespace sorvane::drawing
