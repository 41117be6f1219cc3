#pragma once
// Filling a ReportContent from a run: from the Results tab as it stands (the window), or for
// a chosen results cell without any window (the batch tool).
#include "model/analysis_case.h"
#include "model/analysis_results.h"
#include "model/chart_table.h"
#include "model/model_context.h"
#include "model/results_view.h"
#include "reports/report_content.h"

namespace sorvane::ui {
class ResultsPanel;
}

namespace sorvane::reports {

// The chart of `table` as a picture that owns its points, at the plot report's chart size.
// Nothing is drawn for a table that was not charted.
ReportPicture ChartPicture(const ChartTable& table);

// The content for results cell (row, column) of a run shown for `intakeColumn` and `model`,
// as the Results tab would show it after that cell was made current.
ReportContent ReportContentForCell(const AnalysisCase& input, const AnalysisResults& results,
                                   const ModelContext& ctx, int intakeColumn, DisplayModel model,
                                   int row, int column);

// The content of the Results tab as `panel` shows it now: its view, current row, last charted
// column, chart and "Location" fields. The case is the window's current input, the results and
// context those of the run on show.
ReportContent ReportContentFromPanel(const AnalysisCase& input, const AnalysisResults& results,
                                     const ModelContext& ctx, const ui::ResultsPanel& panel);

}  // namespace sorvane::reports
