#pragma once
// The reports' content taken from the Results tab as it stands.
#include "model/analysis_case.h"
#include "model/analysis_results.h"
#include "model/model_context.h"
#include "reports/report_content.h"
#include "ui/results/results_panel.h"

namespace sorvane::ui {

// The content of the Results tab as `panel` shows it now: its view, current row, last charted
// column, chart and "Location" fields, with the case, numbers and results of the run on show
// (while a run is on show the input fields cannot change); `units` those the window shows
// (View > Units).
reports::ReportContent ReportContentFromPanel(const CaseRun& run, const ModelContext& ctx,
                                              const ResultsPanel& panel, UnitSystem units);

}  // namespace sorvane::ui
