#pragma once
// The reports ask for "Times New Roman"; where it is not installed a metric-compatible serif
// stands in, so that texts keep the widths the layout was made for.
#include <QFont>

#include "reports/report_surface.h"

class QPaintDevice;

namespace sorvane::reports {

// Registers the stand-in once per process; safe to call from every surface.
void EnsureReportFonts();

// The Qt font of a report font, measured and drawn in `device`'s own resolution (when given),
// so that widths hold on paper.
QFont ReportQFont(const ReportFont& font, const QPaintDevice* device);

}  // namespace sorvane::reports
