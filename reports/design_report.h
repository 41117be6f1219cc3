#pragma once
// The one-page design report: the project header and system information, the deepest
// application without runoff for each capacity and intake column, the design map beside the
// package chart, and the package comparison as a table. It prints what the Design tab shows.
#include "reports/report_content.h"
#include "reports/report_surface.h"

namespace sorvane::reports {

void DrawDesignReport(ReportSurface& surface, const ReportContent& content);

// The pictures of the design report: the map and the package chart of `content.design`, each
// drawn at its own layout size and scaled into the room the report gives it (vector on a PDF).
ReportPicture DesignMapPicture(const ReportContent& content, double width, double height);
ReportPicture PackageChartPicture(const ReportContent& content, double width, double height);

}  // namespace sorvane::reports
