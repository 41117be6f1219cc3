#pragma once
// The one-page results report: header, the project, system and soils information as typed,
// the weighted average of the report's capacity and the results table with its summary rows.
#include "reports/report_content.h"
#include "reports/report_surface.h"

namespace sorvane::reports {

void DrawResultsReport(ReportSurface& surface, const ReportContent& content);

}  // namespace sorvane::reports
