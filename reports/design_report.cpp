#include "reports/design_report.h"

#include <QPainter>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "design/design_texts.h"
#include "drawing/design_map_drawing.h"
#include "drawing/package_chart_drawing.h"
#include "model/number_text.h"
#include "reports/report_parts.h"
#include "reports/report_picture.h"

namespace sorvane::reports {
namespace {

// Pictures are laid out at this width in logical pixels, which fixes their text and lines in
// proportion to the picture, and then scaled to the page.
constexpr double kPictureLayoutWidth = 380;
constexpr int kPictureFontPixels = 10;
// Points: between the map and the package chart, their height, where the tables' first value
// column starts, the room for a package's name, and what the pictures leave below them.
constexpr double kPictureGap = 12;
constexpr double kPictureHeight = 205;
constexpr double kSmallestPictureHeight = 60;
constexpr double kTableFirstColumn = 165;
constexpr double kPackageNameWidth = 160;
constexpr double kBelowPictures = 10;

// Capacity k (0 to 2) as the report's headings name it: "800 gpm", "50.47 L/s".
std::string Capacity(const ReportContent& c, int k) {
  if (c.units != UnitSystem::kMetric) return c.view.gpmHeading[k] + " gpm";
  return design::CapacityText(c.inputs, k, c.units) + UnitSuffix(c, UnitKind::kFlow);
}

std::string InUnits(const ReportContent& c, UnitKind kind) {
  return "(" + std::string(UnitSymbol(kind, c.units)) + ")";
}

// Compares the formatted texts, not the numbers, so two ends that round to the same text print
// once: "30" and "30" give "30", "30" and "45" give "30 - 45".
std::string Range(const std::string& small, const std::string& large) {
  return small == large ? small : small + " - " + large;
}

ReportPicture Picture(double width, double height, PictureDrawing draw) {
  return LaidOutPicture(width, height, kPictureLayoutWidth, kPictureFontPixels, std::move(draw));
}

// Leaves size 12 set and bold off, so a caller sets its own size before it prints the rows.
void DrawSectionTitle(ReportSurface& s, const std::string& title) {
  s.setFontSize(12);
  s.setBold(true);
  s.setUnderline(false);
  PrintAt(s, kLeftMargin, title, LineEnd::kNewLine);
  s.setBold(false);
}

void DrawDeepestDepths(ReportSurface& s, const ReportContent& c) {
  const design::DesignReport& d = *c.design;
  DrawSectionTitle(s, "Deepest Application per Revolution without Runoff " +
                          InUnits(c, UnitKind::kDepth) + ", allowing " +
                          FormatGeneral(d.allowedPercent) + " % Runoff");
  s.setFontSize(10);
  const double pitch = (RightEdge(s) - kTableFirstColumn) / 6;
  auto centre = [&](int column) { return kTableFirstColumn + (column + 0.5) * pitch; };
  for (int k = 0; k < 3; ++k) {
    PrintCentred(s, centre(2 * k), Capacity(c, k), LineEnd::kStay);
    PrintCentred(s, centre(2 * k + 1), Capacity(c, k), k == 2 ? LineEnd::kNewLine : LineEnd::kStay);
  }
  for (int k = 0; k < 3; ++k) {
    PrintCentred(s, centre(2 * k), "End of Lateral", LineEnd::kStay);
    PrintCentred(s, centre(2 * k + 1), "Field Average",
                 k == 2 ? LineEnd::kNewLine : LineEnd::kStay);
  }
  const design::DeepestDepthTable& t = d.deepestDepths;
  // A row without a family says why, as the Design tab does, rather than a line of "-".
  auto row = [&](const std::string& label, auto endOfLateral, auto fieldAverage,
                 const std::string& whyNoFamily = {}) {
    PrintAt(s, kLeftMargin, whyNoFamily.empty() ? label : whyNoFamily);
    const auto cell = [&](const design::DeepestDepth& depth) {
      return whyNoFamily.empty() ? design::DeepestDepthText(depth, c.units)
                                 : std::string(design::kNoFamilyCellText);
    };
    for (int k = 0; k < 3; ++k) {
      PrintCentred(s, centre(2 * k), cell(endOfLateral(k)), LineEnd::kStay);
      PrintCentred(s, centre(2 * k + 1), cell(fieldAverage(k)),
                   k == 2 ? LineEnd::kNewLine : LineEnd::kStay);
    }
  };
  for (int m = 0; m < 3; ++m)
    row(
        design::IntakeColumnLabel(c.input, m), [&](int k) { return t.endOfLateral[m][k]; },
        [&](int k) { return t.fieldAverage[m][k]; }, design::NoFamilyRowLabel(c.input, m));
  if (c.designGreenAmptRow)
    row(
        "Green-Ampt", [&](int k) { return t.greenAmptEndOfLateral[k]; },
        [&](int k) { return t.greenAmptFieldAverage[k]; });
}

// `text` in lines no wider than `width` at the surface's font, broken between words; a word
// wider than the line stands on a line of its own.
std::vector<std::string> WrappedLines(const ReportSurface& s, const std::string& text,
                                      double width) {
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string word = text.substr(at, end - at);
    std::string longer = line;
    if (!longer.empty()) longer += ' ';
    longer += word;
    if (!line.empty() && s.textWidth(longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    at = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Under the deepest depths and in their columns, with the hours per revolution at 100 % timer:
// each depth as the lowest timer setting, in small type, a cell's text wrapped within its
// column.
void DrawLowestTimers(ReportSurface& s, const ReportContent& c) {
  const design::DesignReport& d = *c.design;
  if (!d.lowestTimer) return;
  const design::LowestTimerTable& timer = *d.lowestTimer;
  const design::DeepestDepthTable& t = d.deepestDepths;
  s.setFontSize(10);
  s.setBold(true);
  PrintAt(s, kLeftMargin,
          "Lowest Timer Setting (" + FormatGeneral(c.inputs.fullTimerHours) +
              " h per Revolution at 100% Timer)",
          LineEnd::kNewLine);
  s.setBold(false);
  s.setFontSize(8);
  const double pitch = (RightEdge(s) - kTableFirstColumn) / 6;
  auto row = [&](const std::string& label, auto endOfLateral, auto fieldAverage,
                 const std::string& whyNoFamily = {}) {
    std::array<std::vector<std::string>, 6> cells;
    size_t lines = 1;
    for (size_t k = 0; k < 3; ++k) {
      const auto text = [&](const auto& pair) {
        if (!whyNoFamily.empty()) return std::string(design::kNoFamilyCellText);
        return design::LowestTimerText(pair.first, timer.fullTimerDepthIn[k], pair.second, c.units);
      };
      cells[2 * k] = WrappedLines(s, text(endOfLateral(static_cast<int>(k))), pitch - kCellGap);
      cells[2 * k + 1] = WrappedLines(s, text(fieldAverage(static_cast<int>(k))), pitch - kCellGap);
      lines = std::max({lines, cells[2 * k].size(), cells[2 * k + 1].size()});
    }
    for (size_t line = 0; line < lines; ++line) {
      if (line == 0) PrintAt(s, kLeftMargin, whyNoFamily.empty() ? label : whyNoFamily);
      for (int column = 0; column < 6; ++column)
        if (line < cells[column].size())
          PrintCentred(s, kTableFirstColumn + (column + 0.5) * pitch, cells[column][line],
                       LineEnd::kStay);
      PrintAt(s, kLeftMargin, "", LineEnd::kNewLine);
    }
  };
  for (int m = 0; m < 3; ++m)
    row(
        design::IntakeColumnLabel(c.input, m),
        [&](int k) { return std::pair(timer.endOfLateral[m][k], t.endOfLateral[m][k]); },
        [&](int k) { return std::pair(timer.fieldAverage[m][k], t.fieldAverage[m][k]); },
        design::NoFamilyRowLabel(c.input, m));
  if (c.designGreenAmptRow)
    row(
        "Green-Ampt",
        [&](int k) {
          return std::pair(timer.greenAmptEndOfLateral[k], t.greenAmptEndOfLateral[k]);
        },
        [&](int k) {
          return std::pair(timer.greenAmptFieldAverage[k], t.greenAmptFieldAverage[k]);
        });
}

void DrawPackageTable(ReportSurface& s, const ReportContent& c) {
  DrawSectionTitle(s, "Sprinkler Packages at the Ends of Their Range, " +
                          design::ColumnLabel(c.input, c.designColumn));
  s.setFontSize(9);
  const double first = kLeftMargin + kPackageNameWidth;
  const double pitch = (RightEdge(s) - first) / 5;
  auto centre = [&](int column) { return first + (column + 0.5) * pitch; };
  PrintCentred(s, centre(0), "Wetted Diameter", LineEnd::kStay);
  for (int k = 0; k < 3; ++k) PrintCentred(s, centre(1 + k), Capacity(c, k), LineEnd::kStay);
  PrintCentred(s, centre(4), "Deepest Depth", LineEnd::kNewLine);
  // The last column ends at the right margin: "runs off at every depth" is its longest text.
  PrintAt(s, kLeftMargin, "Sprinkler Package");
  PrintCentred(s, centre(0), InUnits(c, UnitKind::kLength), LineEnd::kStay);
  for (int k = 0; k < 3; ++k) PrintCentred(s, centre(1 + k), "Field Average (%)", LineEnd::kStay);
  PrintCentred(s, centre(4), InUnits(c, UnitKind::kDepth), LineEnd::kNewLine);
  for (const design::PackageComparison& p : c.design->packages) {
    PrintAt(s, kLeftMargin, FittedText(s, {0, "", p.name, ""}, kPackageNameWidth - kCellGap));
    PrintCentred(s, centre(0),
                 Range(design::DiameterText(p.ends[0].wettedDiameterFt, c.units),
                       design::DiameterText(p.ends[1].wettedDiameterFt, c.units)),
                 LineEnd::kStay);
    for (int k = 0; k < 3; ++k)
      PrintCentred(s, centre(1 + k),
                   Range(design::PercentText(p.ends[0].fieldAverage[k]),
                         design::PercentText(p.ends[1].fieldAverage[k])),
                   LineEnd::kStay);
    const std::string deepest = Range(design::DeepestDepthText(p.ends[0].deepestDepth, c.units),
                                      design::DeepestDepthText(p.ends[1].deepestDepth, c.units));
    if (s.textWidth(deepest) / 2 > RightEdge(s) - centre(4)) {
      PrintRightAligned(s, RightEdge(s), deepest, LineEnd::kNewLine);
    } else {
      PrintCentred(s, centre(4), deepest, LineEnd::kNewLine);
    }
  }
}

}  // namespace

ReportPicture DesignMapPicture(const ReportContent& content, double width, double height) {
  const auto report = content.design;
  const QPointF current(content.inputs.depthIn, content.inputs.wettedDiameterFt);
  const UnitSystem units = content.units;
  return Picture(width, height, [report, current, units](QPainter& painter, const QRectF& r) {
    if (report) drawing::DrawDesignMap(painter, r, report->map, {current, std::nullopt}, units);
  });
}

ReportPicture PackageChartPicture(const ReportContent& content, double width, double height) {
  const auto report = content.design;
  std::array<QString, 3> labels;
  for (int k = 0; k < 3; ++k) labels[k] = QString::fromStdString(Capacity(content, k));
  return Picture(width, height, [report, labels](QPainter& painter, const QRectF& r) {
    if (report) drawing::DrawPackageChart(painter, r, report->packages, labels);
  });
}

void DrawDesignReport(ReportSurface& s, const ReportContent& c) {
  const AnalysisCase& in = c.input;
  DrawReportHeader(s, c);
  DrawProjectLines(s, c);
  DrawSystemHeadings(s);
  DrawSystemLengthLine(s, c);
  PrintFields(s, {CapacityField(c), EmptyRightField(s)});
  DrawDepthAndDiameterLines(s, c);
  DrawRule(s, s.currentY() + kRuleSpacing);

  if (!c.design) {
    s.setFontSize(12);
    PrintAt(s, kLeftMargin, "The design aids have not been computed for this case.",
            LineEnd::kNewLine);
    return;
  }
  DrawDeepestDepths(s, c);
  // The timer settings take their room from the pictures, so the page holds as much as before;
  // with them, so does the note on the diameters by segment.
  const double beforeTimers = s.currentY();
  DrawLowestTimers(s, c);
  const double beforeGap = s.currentY();
  s.print("", LineEnd::kNewLine);
  const double gap = s.currentY() - beforeGap;
  // With wetted diameters by segment the map and the packages below are of one diameter.
  const std::vector<std::string> note = design::SegmentDiameterNote(in, c.inputs, c.units);
  if (!note.empty()) {
    s.setFontSize(9);
    s.setItalic(true);
    for (const std::string& sentence : note) PrintAt(s, kLeftMargin, sentence, LineEnd::kNewLine);
    s.setItalic(false);
    // On the grid the pictures below are placed on, never above where the note ends.
    s.setCurrentY(std::ceil(s.currentY() * kPositionsPerPoint) / kPositionsPerPoint);
  }
  const double pictureHeight =
      c.design->lowestTimer
          ? std::max(kPictureHeight - (s.currentY() - beforeTimers - gap), kSmallestPictureHeight)
          : kPictureHeight;

  // The map beside the package chart, both as wide as half the room.
  s.setFontSize(10);
  s.setBold(true);
  const double half = (RightEdge(s) - kLeftMargin - kPictureGap) / 2;
  const double right = kLeftMargin + half + kPictureGap;
  PrintAt(
      s, kLeftMargin,
      "Field Average Runoff at " + Capacity(c, 1) + ", " + design::ColumnLabel(in, c.designColumn));
  PrintAt(s, right, "Sprinkler Packages, Small to Large Wetted Diameter", LineEnd::kNewLine);
  s.setBold(false);
  const double top = OnPositionGrid(s.currentY());
  s.drawPicture(DesignMapPicture(c, half, pictureHeight), kLeftMargin, top);
  s.drawPicture(PackageChartPicture(c, half, pictureHeight), OnPositionGrid(right), top);
  s.setCurrentX(kLeftMargin);
  s.setCurrentY(top + pictureHeight + kBelowPictures);

  DrawPackageTable(s, c);
}

}  // namespace sorvane::reports
