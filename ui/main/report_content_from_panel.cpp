/*
 * Reads the panel's state at the moment of the call; the chart is passed by address, not copied
 * here, so the panel must outlive the call.
 */
#include "ui/main/report_content_from_panel.h"

#include "reports/report_content_from_run.h"

namespace sorvane::ui {

reports::ReportContent ReportContentFromPanel(const CaseRun& run, const ModelContext& ctx,
                                              const ResultsPanel& panel, UnitSystem units) {
  return reports::ReportContentForView(run, ctx, panel.view(), panel.currentRow(),
                                       panel.chartedColumn(), &panel.chart(), units);
}

}  // namespace sorvane::ui
