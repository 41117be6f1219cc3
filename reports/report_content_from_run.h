#pragma once
// Filling a ReportContent from a run: from the Results tab as it stands (the window), or for
// a chosen results cell without any window (the batch tool).
#include "model/analysis_case.h"
#include "model/analysis_results.h"
#include "model/model_context.h"
#include "reports/report_content.h"
#include "viewmodel/chart_table.h"
#include "viewmodel/results_view.h"

namespace sorvane::reports {

// The chart of `table` as a picture that owns its points, at the plot report's chart size.
// Nothing is drawn for a table that was not charted.
ReportPicture ChartPicture(const ChartTable& table);

// The content for results cell (row, column) of a run shown for `intakeColumn` and `model`,
// as the Results tab would show it in `units` after that cell was made current.
ReportContent ReportContentForCell(const CaseRun& run, const ModelContext& ctx, int intakeColumn,
                                   DisplayModel model, int row, int column,
                                   UnitSystem units = UnitSystem::kUsCustomary);

// The content for a results view as shown in `units`, with its current row and last charted
// column. `onShow` is the chart on show, taken as it is when it is the report's cell; it may be
// null.
ReportContent ReportContentForView(const CaseRun& run, const ModelContext& ctx,
                                   const ResultsView& view, int currentRow, int chartedColumn,
                                   const ChartTable* onShow,
                                   UnitSystem units = UnitSystem::kUsCustomary);

}  // namespace sorvane::reports
