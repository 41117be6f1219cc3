#pragma once
// How a ChartTable becomes a Qt chart. The screen and the paper both go through FillChart, so
// the printed picture is the one on the tab.
#include "viewmodel/chart_table.h"

class QChart;
class QPainter;
class QRectF;
class QSizeF;

namespace sorvane::drawing {

// Shows `table` on `chart`: the two curves in the chart's default colours, the runoff-start
// marker in black, the hatch lines dashed black, 2 px wide; the caption as the title, a legend
// under the plot naming each kind of line once; axis titles at 11 pt, no grid lines, the y axis
// from 0 to table.yMax, the time axis from 0 to the end of the pass with round ticks. A chart
// filled before keeps its axes and series and only gets new points.
void FillChart(QChart& chart, const ChartTable& table);

// Builds a chart of `table` laid out at `layoutSize` and paints it, scaled, into `target`.
void RenderChartTable(QPainter& painter, const QRectF& target, const QSizeF& layoutSize,
                      const ChartTable& table);

}  // namespace sorvane::drawing
