#include "reports/plot_report.h"

#include "reports/report_parts.h"
#include "viewmodel/report_figures.h"

namespace sorvane::reports {
namespace {
// Dates and rules keep a wider right margin here than on the results report.
constexpr double kRightMargin = 1080;
constexpr double kCapacityIndent = 1440;
// The chart's left edge stands this far left of the right margin.
constexpr double kPictureOffset = 6800;
}  // namespace

void DrawPlotReport(ReportSurface& s, const ReportContent& c) {
  const double w = s.width();
  const AnalysisCase& in = c.input;
  const int row = ReportRow(c);
  const int k = ReportCapacity(c);

  DrawReportHeader(s, c, kRightMargin);
  DrawProjectLines(s, c);
  DrawSystemHeadings(s);
  DrawSystemLengthLine(s, c);

  PrintCapacity(s, c);
  PrintAt(s, w / 2,
          "Surface Storage = " + ReportStorageInchesText(c.segmentStorageMm[row + 1]) + " in",
          LineEnd::kNewLine);
  PrintAt(s, kLeftMargin, "Application Depth = " + in.applicationDepthIn + " in");
  PrintAt(s, w / 2, "", LineEnd::kNewLine);
  PrintAt(s, kLeftMargin, "Sprinkler Wetted Diameter = " + in.wettedDiameterFt + " ft");
  PrintAt(s, w / 2, "", LineEnd::kNewLine);

  DrawRule(s, s.currentY() + kRuleSpacing, w - kRightMargin);
  DrawWeightedAverageLine(s, c);
  DrawRule(s, s.currentY(), w - kRightMargin);
  const double figuresTop = WholeTwips(s.currentY());

  s.setFontSize(12);
  s.setBold(false);
  s.setItalic(false);
  PrintAt(s, kLeftMargin,
          "Distance from Pivot = " + ReportDistanceText(in.systemLengthFt, row) + " ft",
          LineEnd::kNewLine);
  PrintAt(s, kCapacityIndent, "  at " + ReportCapacityText(in.capacityGpm, k) + " gpm",
          LineEnd::kNewLine);
  s.print(" ", LineEnd::kNewLine);

  s.drawPicture(c.chart, WholeTwips(w - kPictureOffset - kRightMargin), figuresTop);

  const std::string& percent = c.view.cells[row][kFirstCapacityColumn + k - 1];
  PrintAt(s, kLeftMargin, "Percent Runoff = " + percent + "%", LineEnd::kNewLine);
  PrintAt(s, kLeftMargin, "Peak Application Rate = " + c.peakRateText + " in/hr",
          LineEnd::kNewLine);
  PrintAt(s, kLeftMargin, "Time to Saturation = " + c.timeToSaturationText + " hr",
          LineEnd::kNewLine);
  PrintAt(s, kLeftMargin, "Time to Peak Application = " + c.timeToPeakText + " hr",
          LineEnd::kNewLine);
}

}  // namespace sorvane::reports
