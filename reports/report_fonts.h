#pragma once
// The reports ask for "Times New Roman"; where it is not installed a metric-compatible serif
// stands in, so that texts keep the widths the layout was made for.
class QFont;

namespace sorvane::reports {

// Registers the stand-in once per process; safe to call from every surface.
void EnsureReportFonts();

}  // namespace sorvane::reports
