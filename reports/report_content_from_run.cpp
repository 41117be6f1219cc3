#include "reports/report_content_from_run.h"

#include <QPainter>
#include <QSizeF>

#include "model/number_text.h"
#include "reports/report_parts.h"
#include "ui/results/chart_drawing.h"
#include "ui/results/results_panel.h"

namespace sorvane::reports {
namespace {

// The chart is laid out about as large as on the Results tab, so that its 11-point titles and
// its pens keep their proportion to the plot, then scaled onto the page.
constexpr double kLayoutWidth = 640;

// The figures and picture of the cell the report shows: the chart on show when it is that
// cell's, else a fresh one. Root-finder notices were shown when the cell was charted on the
// tab; a report does not repeat them.
ChartTable ChartOfReportCell(const AnalysisCase& input, const AnalysisResults& results,
                             const ModelContext& ctx, const ReportContent& content,
                             const ChartTable* onShow) {
  const int row = ReportRow(content);
  const int column = kFirstCapacityColumn + ReportCapacity(content) - 1;
  if (onShow && onShow->charted && onShow->row == row && onShow->column == column) return *onShow;
  ModelContext quiet = ctx;
  quiet.messages = nullptr;
  return BuildChartTable(input, results, quiet, content.view.intakeColumn,
                         content.view.displayModel, row, column);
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
  picture.widthTwips = kDefaultChartWidthTwips;
  picture.heightTwips = kDefaultChartHeightTwips;
  if (!table.charted) return picture;
  const QSizeF layout(kLayoutWidth, kLayoutWidth * picture.heightTwips / picture.widthTwips);
  picture.render = [table, layout](QPainter& painter, const QRectF& target) {
    ui::RenderChartTable(painter, target, layout, table);
  };
  return picture;
}

ReportContent ReportContentForCell(const AnalysisCase& input, const AnalysisResults& results,
                                   const ModelContext& ctx, int intakeColumn, DisplayModel model,
                                   int row, int column) {
  ReportContent content;
  content.input = input;
  content.view = BuildResultsView(input, results, ctx, intakeColumn, model);
  content.segmentStorageMm = results.segmentStorageMm;
  content.currentRow = row;
  content.chartedColumn = column;
  TakeChart(content, ChartOfReportCell(input, results, ctx, content, nullptr));
  return content;
}

ReportContent ReportContentFromPanel(const AnalysisCase& input, const AnalysisResults& results,
                                     const ModelContext& ctx, const ui::ResultsPanel& panel) {
  ReportContent content;
  content.input = input;
  content.view = panel.view();
  content.segmentStorageMm = results.segmentStorageMm;
  content.currentRow = panel.currentRow();
  // txtCol holds the column in the general number form; before any chart it is empty and the
  // capacity undetermined.
  const std::string column = panel.locationColumnText().toStdString();
  const double number = IsEmptyField(column) ? 0 : LeadingNumber(column);
  content.chartedColumn = number >= 0 && number < kResultColumns ? static_cast<int>(number) : 0;
  TakeChart(content, ChartOfReportCell(input, results, ctx, content, &panel.chart()));
  return content;
}

}  // namespace sorvane::reports
