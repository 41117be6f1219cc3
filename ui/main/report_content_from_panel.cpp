/*
 * Reads the view, current row, charted column and chart from the panel at the time of the call and
 * hands them, with the run's data and the units, to the reports' own builder.
 */
#include "ui/main/report_content_from_panel.h"

#include "reports/report_content_from_run.h"

namespace sorvane::ui {

reports::ReportContent ReportContentFromPanel(const AnalysisCase& input,
                                              const AnalysisResults& results,
                                              const ModelContext& ctx, const ResultsPanel& panel,
                                              UnitSystem units) {
  return reports::ReportContentForView(input, results, ctx, panel.view(), panel.currentRow(),
                                       panel.chartedColumn(), &panel.chart(), units);
}

}  // namespace sorvane::ui
