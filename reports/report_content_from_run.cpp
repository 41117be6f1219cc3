#include "reports/report_content_from_run.h"

#include <QPainter>
#include <QSizeF>

#include "drawing/chart_drawing.h"
#include "model/number_text.h"
#include "reports/report_parts.h"

namespace sorvane::reports {
namespace {

// The chart is laid out about as large as on the Results tab, so that its 11-point titles and
// its pens keep their proportion to the plot, then scaled onto the page.
constexpr double kLayoutWidth = 640;

// The figures and picture of the cell the report shows: the chart on show when it is that
// cell's, else a fresh one. Root-finder notices were shown when the cell was charted on the
// tab; a report does not repeat them.
ChartTable ChartOfReportCell(const CaseRun& run, const ModelContext& ctx,
                             const ReportContent& content, const ChartTable* onShow) {
  const int row = ReportRow(content);
  const int column = kFirstCapacityColumn + ReportCapacity(content);
  if (onShow && onShow->charted && onShow->row == row && onShow->column == column) return *onShow;
  return BuildChartTable(run, ctx.Quiet(), content.view.intakeColumn, content.view.displayModel,
                         row, column, content.units);
}

void TakeChart(ReportContent& content, const ChartTable& table) {
  const std::string none(kNotAvailableText);
  content.peakRateText = table.charted ? table.peakRate : none;
  content.timeToSaturationText = table.charted ? table.timeToPonding : none;
  content.timeToPeakText = table.charted ? table.timeToPeak : none;
  content.chart = ChartPicture(table);
}

}  // namespace

ReportPicture ChartPicture(const ChartTable& table) {
  ReportPicture picture;
  picture.width = kDefaultChartWidth;
  picture.height = kDefaultChartHeight;
  if (!table.charted) return picture;
  const QSizeF layout(kLayoutWidth, kLayoutWidth * picture.height / picture.width);
  picture.render = [table, layout](QPainter& painter, const QRectF& target) {
    drawing::RenderChartTable(painter, target, layout, table);
  };
  return picture;
}

ReportContent ReportContentForView(const CaseRun& run, const ModelContext& ctx,
                                   const ResultsView& view, int currentRow, int chartedColumn,
                                   const ChartTable* onShow, UnitSystem units) {
  ReportContent content;
  content.units = units;
  content.input = run.input;
  content.inputs = run.inputs;
  content.view = view;
  content.segmentStorageMm = run.results.segmentStorageMm;
  content.currentRow = currentRow;
  content.chartedColumn = chartedColumn;
  TakeChart(content, ChartOfReportCell(run, ctx, content, onShow));
  content.fieldMap = BuildFieldMap(run, view, ReportCapacity(content), units);
  return content;
}

ReportContent ReportContentForCell(const CaseRun& run, const ModelContext& ctx, int intakeColumn,
                                   DisplayModel model, int row, int column, UnitSystem units) {
  return ReportContentForView(run, ctx, BuildResultsView(run, ctx, intakeColumn, model, units), row,
                              column, nullptr, units);
}

}  // namespace sorvane::reports
