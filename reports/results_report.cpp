#include "reports/results_report.h"

#include <string>
#include <vector>

#include "reports/report_parts.h"

namespace sorvane::reports {
namespace {

constexpr double kTableHalfWidth = 2500;
constexpr double kColumnPitch = 1000;
constexpr double kValueOffset = 150;
constexpr double kSummaryLabelOffset = 500;

bool IsVariable(int option) { return option == kVariablePercent || option == kUserVariable; }

struct TableColumn {
  double centre;  // with the table's left edge before the value shift
  std::string heading[3];
};

// The columns of the table, left to right; the slope and residue columns only under a
// variable storage option.
std::vector<TableColumn> TableColumns(const ReportContent& c, double x0, double d) {
  const int option = c.input.storageOption;
  const bool percent = option == kVariablePercent;
  const bool user = option == kUserVariable;
  std::vector<TableColumn> columns;
  columns.push_back({x0 - d, {"System", "Length", "(feet)"}});
  columns.push_back({x0 - d + kColumnPitch, {"Wetted", "Diameter", "(feet)"}});
  if (d > 0) {
    columns.push_back(
        {x0 + kColumnPitch,
         {user ? "Slope" : "", percent ? "Slope" : "Storage", percent ? "(%)" : "(in)"}});
    columns.push_back(
        {x0 + d + kColumnPitch,
         {user ? "Residue" : "", percent ? "Residue" : "Storage", percent ? "(%)" : "(in)"}});
  }
  columns.push_back({x0 + d + 2 * kColumnPitch, {"Surface", "Storage", "(in)"}});
  for (int k = 0; k < 3; ++k)
    columns.push_back({x0 + d + (3 + k) * kColumnPitch, {"", c.view.gpmHeading[k], "(gpm)"}});
  return columns;
}

// The texts of results row r in column order.
std::vector<std::string> RowValues(const ReportContent& c, int r, bool variable) {
  const auto& cells = c.view.cells[r];
  std::vector<std::string> values = {cells[0], cells[1]};
  if (variable) {
    values.push_back(c.input.storageGrid[r][0]);
    values.push_back(c.input.storageGrid[r][1]);
  }
  for (int column = 2; column < kResultColumns; ++column) values.push_back(cells[column]);
  return values;
}

void DrawHeadings(ReportSurface& s, const std::vector<TableColumn>& columns) {
  for (int line = 0; line < 3; ++line) {
    size_t last = 0;
    for (size_t i = 0; i < columns.size(); ++i)
      if (!columns[i].heading[line].empty()) last = i;
    for (size_t i = 0; i <= last; ++i) {
      const std::string& text = columns[i].heading[line];
      if (text.empty()) continue;
      PrintCentred(s, columns[i].centre, text, i == last ? LineEnd::kNewLine : LineEnd::kStay);
    }
  }
}

void DrawStorageSide(ReportSurface& s, const ReportContent& c, bool residueLine) {
  const AnalysisCase& in = c.input;
  std::string text;
  switch (in.storageOption) {
    case kConstantPercent:
      text = residueLine ? "Residue = " + in.residueValue + " %"
                         : "Slope = " + in.surfStoreValue + " %";
      break;
    case kVariablePercent:
      text = residueLine ? "Percent residue varies " : "Slope (%) varies ";
      break;
    case kUserConstant:
      text = residueLine ? "Residue storage = " + in.residueValue + " in"
                         : "Surface storage = " + in.surfStoreValue + " in";
      break;
    default:
      text = residueLine ? "Residue storage varies" : "Surface storage varies";
      break;
  }
  PrintAt(s, s.width() / 2, text, LineEnd::kNewLine);
}

void DrawSummaryRow(ReportSurface& s, double x, const std::string& label,
                    const std::array<std::string, 3>& values) {
  PrintAt(s, x - kSummaryLabelOffset, label);
  for (int k = 0; k < 3; ++k)
    PrintRightAligned(s, x + (3 + k) * kColumnPitch, values[k],
                      k == 2 ? LineEnd::kNewLine : LineEnd::kStay);
}

}  // namespace

void DrawResultsReport(ReportSurface& s, const ReportContent& c) {
  const double w = s.width();
  const AnalysisCase& in = c.input;

  DrawReportHeader(s, c, kLeftMargin);
  DrawProjectLines(s, c);
  DrawSystemHeadings(s);
  DrawSystemLengthLine(s, c);

  PrintCapacity(s, c);
  DrawStorageSide(s, c, false);
  PrintAt(s, kLeftMargin, "Application Depth = " + in.applicationDepthIn + " in");
  DrawStorageSide(s, c, true);
  PrintAt(s, kLeftMargin, "Sprinkler Wetted Diameter = " + in.wettedDiameterFt + " ft");
  PrintAt(s, w / 2, "", LineEnd::kNewLine);

  DrawRule(s, s.currentY() + kRuleSpacing, w - kLeftMargin);

  DrawWeightedAverageLine(s, c);

  s.setFontSize(12);
  s.setBold(false);
  s.setItalic(false);
  double x0 = WholeTwips(w / 2 - kTableHalfWidth);
  const bool variable = IsVariable(in.storageOption);
  const double d = variable ? kColumnPitch : 0;
  const std::vector<TableColumn> columns = TableColumns(c, x0, d);
  DrawHeadings(s, columns);

  s.print("", LineEnd::kNewLine);
  x0 += kValueOffset;
  for (int r = 0; r < kResultRows; ++r) {
    const std::vector<std::string> values = RowValues(c, r, variable);
    for (size_t i = 0; i < values.size(); ++i)
      PrintRightAligned(s, columns[i].centre + kValueOffset, values[i],
                        i + 1 == values.size() ? LineEnd::kNewLine : LineEnd::kStay);
  }

  s.print("", LineEnd::kNewLine);
  s.print("", LineEnd::kNewLine);
  const double summaryX = x0 + d;
  DrawSummaryRow(s, summaryX, "Weighted Average Percent", c.view.warp);
  s.print("", LineEnd::kNewLine);
  DrawSummaryRow(s, summaryX, "Hours per Revolution", c.view.hours);
  s.print("", LineEnd::kNewLine);
  DrawSummaryRow(s, summaryX, "Peak Water Application Rate", c.view.hpv);
  s.print("", LineEnd::kNewLine);
  DrawSummaryRow(s, summaryX, "Water Application Time", c.view.tpv);
}

}  // namespace sorvane::reports
