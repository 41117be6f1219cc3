#include "reports/plot_report.h"

#include <string>

#include "reports/report_parts.h"
#include "viewmodel/chart_table.h"
#include "viewmodel/report_figures.h"

namespace sorvane::reports {
namespace {
// Points: the indent of the capacity lines.
constexpr double kCapacityIndent = 72;
// The chart's left edge stands this far left of the right margin, its right edge on it.
constexpr double kPictureOffset = 340;

// A location figure and its unit; the "none" of a location that never ponds stands alone.
std::string Figure(const std::string& text, const std::string& unit) {
  return text == kNeverPondsText ? text : text + unit;
}
}  // namespace

void DrawPlotReport(ReportSurface& s, const ReportContent& c) {
  const double w = s.width();
  const int row = ReportRow(c);
  const int k = ReportCapacity(c);

  DrawReportHeader(s, c);
  DrawProjectLines(s, c);
  DrawSystemHeadings(s);
  DrawSystemLengthLine(s, c);

  // The end gun's ring takes the storage of the last segment.
  const bool endGun = row == kEndGunRow;
  const double storageMm = c.segmentStorageMm[endGun ? kLocations - 1 : row];
  PrintFields(s, {CapacityField(c),
                  {w / 2, "Total Storage = ", ReportStorageText(storageMm, c.units),
                   UnitSuffix(c, UnitKind::kDepth)}});
  DrawDepthAndDiameterLines(s, c);
  DrawEndGunLines(s, c);
  DrawTimerLine(s, c);
  DrawGreenAmptLines(s, c);

  DrawRule(s, s.currentY() + kRuleSpacing);
  DrawWeightedAverageLine(s, c);
  DrawRule(s, s.currentY());
  const double figuresTop = OnPositionGrid(s.currentY());

  s.setFontSize(12);
  s.setBold(false);
  s.setItalic(false);
  // The distance and the capacity end before the chart: a metric number of a huge typed
  // length or capacity is written out in full and could otherwise run into it.
  const double pictureX = OnPositionGrid(RightEdge(s) - kPictureOffset);
  const double figuresRight = pictureX - kFieldGap;
  PrintFields(s,
              {{kLeftMargin, "Distance from Pivot = ", ReportDistanceText(c.inputs, row, c.units),
                UnitSuffix(c, UnitKind::kLength) + (endGun ? ", end gun" : "")}},
              figuresRight, LineEnd::kNewLine);
  PrintFields(s,
              {{kCapacityIndent, "  at ", ReportCapacityText(c.inputs, k, c.units),
                UnitSuffix(c, UnitKind::kFlow)}},
              figuresRight, LineEnd::kNewLine);
  PrintAt(s, kLeftMargin, " ", LineEnd::kNewLine);

  s.drawPicture(c.chart, pictureX, figuresTop);

  const std::string& percent = c.view.cells[row][kFirstCapacityColumn + k];
  PrintAt(s, kLeftMargin, "Percent Runoff = " + percent + "%", LineEnd::kNewLine);
  PrintAt(s, kLeftMargin, "Peak Application Rate = " + Figure(c.peakRateText, RateSuffix(c)),
          LineEnd::kNewLine);
  PrintAt(s, kLeftMargin, "Time to Saturation = " + Figure(c.timeToSaturationText, TimeSuffix(c)),
          LineEnd::kNewLine);
  PrintAt(s, kLeftMargin, "Time to Peak Application = " + Figure(c.timeToPeakText, TimeSuffix(c)),
          LineEnd::kNewLine);
}

}  // namespace sorvane::reports
