#pragma once
// The location plot report: the project header and system information, then the figures of
// one location at one capacity beside the picture of its application and intake chart.
#include "reports/report_content.h"
#include "reports/report_surface.h"

namespace sorvane::reports {

void DrawPlotReport(ReportSurface& surface, const ReportContent& content);

}  // namespace sorvane::reports
