#pragma once
// The pieces the results report and the plot report share: the header, the project lines,
// the system headings and the weighted-average line.
#include <string>

#include "reports/report_content.h"
#include "reports/report_surface.h"

namespace sorvane::reports {

inline constexpr double kLeftMargin = 720;
inline constexpr double kRuleSpacing = 500;

// The capacity k (1 to 3) the report shows and the results row (0 to 9) of its location.
int ReportCapacity(const ReportContent& content);
int ReportRow(const ReportContent& content);

// Rounds half to even, as positions handed to the surface as whole twips are.
double WholeTwips(double twips);

// Version, title and date, then "General Information"; the date's right edge stands
// `dateRightMargin` twips from the right edge of the surface.
void DrawReportHeader(ReportSurface& s, const ReportContent& content, double dateRightMargin);
// Producer, designer and date; location and the sign-off line; county and state.
void DrawProjectLines(ReportSurface& s, const ReportContent& content);
// An empty line, then "System Information" and "Soils Information".
void DrawSystemHeadings(ReportSurface& s);
// "System Length = ..." and the infiltration model beside it.
void DrawSystemLengthLine(ReportSurface& s, const ReportContent& content);
// "System Capacity = ... gpm", without line end; the caller prints beside it.
void PrintCapacity(ReportSurface& s, const ReportContent& content);
// The weighted average percent runoff of the report's capacity, centred, and an empty line.
void DrawWeightedAverageLine(ReportSurface& s, const ReportContent& content);

// A horizontal rule at the whole twip of y from the left margin to `right`; the text goes on
// one rule spacing below it.
void DrawRule(ReportSurface& s, double y, double right);

// Prints `text` at x.
void PrintAt(ReportSurface& s, double x, const std::string& text, LineEnd end = LineEnd::kStay);
// Prints `text` centred on x.
void PrintCentred(ReportSurface& s, double x, const std::string& text, LineEnd end);
// Prints `text` with its right edge at x.
void PrintRightAligned(ReportSurface& s, double x, const std::string& text, LineEnd end);

}  // namespace sorvane::reports
