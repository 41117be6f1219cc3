#pragma once
// The pieces the results report and the plot report share: the header, the project lines,
// the system headings and the weighted-average line.
#include <string>
#include <vector>

#include "reports/report_content.h"
#include "reports/report_surface.h"

namespace sorvane::reports {

// Both reports keep half an inch from every edge of the page, inside the printable area of
// common printers: the dates, the rules and the chart end at the right margin.
// Points, as every length on a report.
inline constexpr double kLeftMargin = 36;
inline constexpr double kRightMargin = 36;
inline constexpr double kTopMargin = 36;
inline constexpr double kBottomMargin = 36;
// From a rule down to the line under it.
inline constexpr double kRuleSpacing = 25;
// The least room between two texts of one line.
inline constexpr double kFieldGap = 12;
// The least room between two texts of a table: values of neighbouring columns, a name and its
// first value.
inline constexpr double kCellGap = 6;
// The lowest a report draws: the bottom margin of the letter page every report is laid out
// on (a printer's other paper is fitted by reports/page_fit.h).
inline constexpr double kPageBottom = 11 * 72 - kBottomMargin;
// Where "General Information" starts: an inch from the top of the page.
inline constexpr double kGeneralInformationTop = 72;

// One text of a line: a caption, what the user typed and a unit after it, meant to start at x.
struct LineField {
  double x = kLeftMargin;
  std::string caption;
  std::string typed;
  std::string unit;
};

// A field of the case as a report prints it in the report's units: its (US) text, or the text
// the field shows in Metric, with the unit of `kind` after it.
LineField UnitField(const ReportContent& content, double x, std::string caption,
                    const std::string& caseText, UnitKind kind);
// " ft", " m", " gpm", ...: the unit of `kind` after a number of the report's units.
std::string UnitSuffix(const ReportContent& content, UnitKind kind);
// The units of a rate and of a time after a number: " in/hr" and " hr", or " mm/h" and " h".
std::string RateSuffix(const ReportContent& content);
std::string TimeSuffix(const ReportContent& content);
// With an end gun, two lines under the pivot's: its flow and share of the circle, its ring's
// added radius and its wetted diameter, in the report's units; nothing without one.
void DrawEndGunLines(ReportSurface& s, const ReportContent& content);
// With the percent timer, a line under those: the hours per revolution at 100 % as typed.
void DrawTimerLine(ReportSurface& s, const ReportContent& content);
// A results-table heading's unit: "(feet)", "(in)", "(gpm)", or "(m)", "(mm)", "(L/s)".
std::string HeadingUnit(const ReportContent& content, UnitKind kind);

// The capacity k (0 to 2) the report shows and the results row (0 to 9) of its location.
int ReportCapacity(const ReportContent& content);
int ReportRow(const ReportContent& content);

// A position on the grid the reports place rules, tables and pictures on: the nearest
// twentieth of a point, half to even.
inline constexpr double kPositionsPerPoint = 20;
double OnPositionGrid(double points);

// The right end of the room on every line: the right margin.
double RightEdge(const ReportSurface& s);

// Version, title and date (its right edge at the right margin), then "General Information".
void DrawReportHeader(ReportSurface& s, const ReportContent& content);
// Producer, designer and date; location and the sign-off line; county and state.
void DrawProjectLines(ReportSurface& s, const ReportContent& content);
// An empty line, then "System Information" and "Soils Information".
void DrawSystemHeadings(ReportSurface& s);
// "System Length = ..." and the infiltration model beside it.
void DrawSystemLengthLine(ReportSurface& s, const ReportContent& content);
// "System Capacity = ... gpm" (or L/s), the first field of its line.
LineField CapacityField(const ReportContent& content);
// The system block's last two lines: "Application Depth = ..." with `besideDepth` on its right,
// then "Sprinkler Wetted Diameter = ..." with `besideDiameter` (an empty field by default); with
// wetted diameters by segment "Sprinkler Wetted Diameter by Segment = 20, 20, 25, ... ft", from
// the pivot out, over the whole line when `besideDiameter` is empty.
void DrawDepthAndDiameterLines(ReportSurface& s, const ReportContent& content,
                               const LineField& besideDepth, const LineField& besideDiameter);
void DrawDepthAndDiameterLines(ReportSurface& s, const ReportContent& content);
// Under the Green-Ampt display, the parameters its results come from, two to a line in the
// report's units: conductivity, suction head, the two water contents, root zone and Omega, then
// "Soil Texture = loam" when they are the values of one of the texture presets. Nothing under
// the intake-family display.
void DrawGreenAmptLines(ReportSurface& s, const ReportContent& content);
// A field with nothing in it in the right half of a line, which keeps the line's layout.
LineField EmptyRightField(const ReportSurface& s);
// The weighted average percent runoff of the report's capacity, centred, and an empty line.
void DrawWeightedAverageLine(ReportSurface& s, const ReportContent& content);

// A horizontal rule at y, on the position grid, from the left margin to the right margin; the text
// goes on one rule spacing below it.
void DrawRule(ReportSurface& s, double y);

// Prints the fields of one line, the last with line end. A field that would run into the next
// field's place or past the right margin first moves left, no further than the room after the
// text before it, and is then shortened at the end of its typed part ("..."): captions and
// units are never cut, and nothing is printed past the right margin. Returns where each field
// was printed.
std::vector<double> PrintFields(ReportSurface& s, const std::vector<LineField>& fields);
// The same, with the last field ending at `right` and `end` after it.
std::vector<double> PrintFields(ReportSurface& s, const std::vector<LineField>& fields,
                                double right, LineEnd end);

// `typed` shortened at its end so that caption + typed + unit fits `room` points in the current
// font; ends in an ellipsis when shortened. Unchanged when it fits. Measures no more of a long
// text than about twice what fits.
std::string FittedText(const ReportSurface& s, const LineField& field, double room);

// The width of caption + typed + unit in the current font when it is at most `bound` points;
// else some width above `bound`, without measuring more of a long text than passes it.
double WidthUpTo(const ReportSurface& s, const LineField& field, double bound);

// Prints `text` at x.
void PrintAt(ReportSurface& s, double x, const std::string& text, LineEnd end = LineEnd::kStay);
// Prints `text` centred on x.
void PrintCentred(ReportSurface& s, double x, const std::string& text, LineEnd end);
// Prints `text` with its right edge at x.
void PrintRightAligned(ReportSurface& s, double x, const std::string& text, LineEnd end);

}  // namespace sorvane::reports
