#include "ui/main/report_content_from_panel.h"

#include "model/number_text.h"
#include "reports/report_content_from_run.h"

namespace sorvane::ui {

reports::ReportContent ReportContentFromPanel(const AnalysisCase& input,
                                              const AnalysisResults& results,
                                              const ModelContext& ctx, const ResultsPanel& panel) {
  // txtCol holds the column in the general number form; before any chart it is empty and the
  // capacity undetermined.
  const std::string column = panel.locationColumnText().toStdString();
  const double number = IsEmptyField(column) ? 0 : LeadingNumber(column);
  const int charted = number >= 0 && number < kResultColumns ? static_cast<int>(number) : 0;
  return reports::ReportContentForView(input, results, ctx, panel.view(), panel.currentRow(),
                                       charted, &panel.chart());
}

}  // namespace sorvane::ui
