#include "reports/report_parts.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "viewmodel/report_figures.h"

namespace sorvane::reports {
namespace {

std::string TodayText(const ReportContent& content) {
  if (!content.dateText.empty()) return content.dateText;
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

std::string VersionText(const ProgramVersion& v) {
  return "Version " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
         std::to_string(v.revision);
}

std::string InfiltrationText(const ResultsView& view) {
  if (view.displayModel == DisplayModel::kIntakeFamily)
    return "Modified Intake Infiltration - " + view.familyLabel;
  return "Green-Ampt Infiltration";
}

}  // namespace

int ReportCapacity(const ReportContent& content) {
  return ReportCapacityIndex(content.chartedColumn);
}

int ReportRow(const ReportContent& content) {
  return content.currentRow >= 0 && content.currentRow < kResultRows ? content.currentRow
                                                                     : kRefillRow;
}

double WholeTwips(double twips) { return std::nearbyint(twips); }

void DrawRule(ReportSurface& s, double y, double right) {
  const double ruleY = WholeTwips(y);
  s.drawLine(kLeftMargin, ruleY, right, ruleY);
  s.setCurrentY(ruleY + kRuleSpacing);
}

void PrintAt(ReportSurface& s, double x, const std::string& text, LineEnd end) {
  s.setCurrentX(x);
  s.print(text, end);
}

void PrintCentred(ReportSurface& s, double x, const std::string& text, LineEnd end) {
  s.setCurrentX(x - s.textWidth(text) / 2);
  s.print(text, end);
}

void PrintRightAligned(ReportSurface& s, double x, const std::string& text, LineEnd end) {
  s.setCurrentX(x - s.textWidth(text));
  s.print(text, end);
}

void DrawReportHeader(ReportSurface& s, const ReportContent& content, double dateRightMargin) {
  const double w = s.width();
  s.setFontName("Times New Roman");
  s.setFontSize(8);
  s.setBold(false);
  s.setUnderline(false);
  s.setItalic(false);
  s.setCurrentY(720);
  s.setCurrentX(kLeftMargin);
  s.print(VersionText(content.version), LineEnd::kStay);

  s.setFontSize(20);
  PrintCentred(s, w / 2, content.programTitle, LineEnd::kStay);

  s.setFontSize(8);
  PrintRightAligned(s, w - dateRightMargin, TodayText(content), LineEnd::kNewLine);

  s.setFontSize(14);
  s.setBold(true);
  s.setUnderline(true);
  s.setCurrentX(kLeftMargin);
  s.setCurrentY(1440);
  s.print("General Information", LineEnd::kNewLine);
}

void DrawProjectLines(ReportSurface& s, const ReportContent& content) {
  const double w = s.width();
  const AnalysisCase& in = content.input;
  s.setFontSize(12);
  s.setBold(false);
  s.setUnderline(false);
  PrintAt(s, kLeftMargin, "Producer: " + in.producer);
  PrintAt(s, w / 2, "Designed by:  " + in.designer);
  PrintAt(s, w * 0.81, "Date:  " + in.date, LineEnd::kNewLine);

  PrintAt(s, kLeftMargin, "Location: " + in.location);
  PrintAt(s, w / 2, "Checked by: ____________________   Date: _________", LineEnd::kNewLine);

  PrintAt(s, kLeftMargin, "County: " + in.county);
  s.print("      State: " + in.state, LineEnd::kNewLine);
}

void DrawSystemHeadings(ReportSurface& s) {
  s.setFontSize(14);
  s.setBold(true);
  s.setUnderline(true);
  s.print("", LineEnd::kNewLine);
  PrintAt(s, kLeftMargin, "System Information");
  PrintAt(s, s.width() / 2, "Soils Information", LineEnd::kNewLine);
}

void DrawSystemLengthLine(ReportSurface& s, const ReportContent& content) {
  s.setFontSize(12);
  s.setBold(false);
  s.setUnderline(false);
  PrintAt(s, kLeftMargin, "System Length = " + content.input.systemLengthFt + " ft");
  // The family label is the one text here whose length the layout does not bound (the custom
  // pair names its K and N): rather than run off the page it ends at the right margin.
  const std::string soils = InfiltrationText(content.view);
  const double rightmost = s.width() - kLeftMargin - s.textWidth(soils);
  PrintAt(s, std::max(kLeftMargin, std::min(s.width() / 2, rightmost)), soils, LineEnd::kNewLine);
}

void PrintCapacity(ReportSurface& s, const ReportContent& content) {
  PrintAt(s, kLeftMargin,
          "System Capacity = " +
              ReportCapacityText(content.input.capacityGpm, ReportCapacity(content)) + " gpm");
}

void DrawWeightedAverageLine(ReportSurface& s, const ReportContent& content) {
  s.setFontSize(14);
  s.setBold(true);
  s.setItalic(true);
  const std::string& warp = content.view.warp[ReportCapacity(content) - 1];
  PrintCentred(s, s.width() / 2, "Weighted Average Percent Runoff  =  " + warp + "%",
               LineEnd::kNewLine);
  s.print("", LineEnd::kNewLine);
}

}  // namespace sorvane::reports
