#include "reports/results_report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "drawing/field_map_drawing.h"
#include "reports/report_parts.h"
#include "reports/report_picture.h"
#include "viewmodel/storage_layout.h"

namespace sorvane::reports {
namespace {

// Points: the results table's half width, its column pitch, how far a value stands from its
// column's centre and a summary label from the first value.
constexpr double kTableHalfWidth = 125;
constexpr double kColumnPitch = 50;
constexpr double kValueOffset = 7.5;
constexpr double kSummaryLabelOffset = 25;
// The field map is laid out a pixel to the point, its texts 8 points high; it is drawn no
// higher than kMapMostHeight, and left out where it would be too small to read.
constexpr int kMapFontPixels = 8;
constexpr double kMapMostHeight = 200;
constexpr double kMapLeastRadius = 24;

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
  const std::string length = HeadingUnit(c, UnitKind::kLength);
  const std::string depth = HeadingUnit(c, UnitKind::kDepth);
  const std::string grid = percent ? "(%)" : depth;
  const std::string flow = HeadingUnit(c, UnitKind::kFlow);
  std::vector<TableColumn> columns;
  columns.push_back({x0 - d, {"System", "Length", length}});
  columns.push_back({x0 - d + kColumnPitch, {"Wetted", "Diameter", length}});
  if (d > 0) {
    columns.push_back(
        {x0 + kColumnPitch, {user ? "Surface" : "", percent ? "Slope" : "Storage", grid}});
    columns.push_back(
        {x0 + d + kColumnPitch, {user ? "Residue" : "", percent ? "Residue" : "Storage", grid}});
  }
  columns.push_back({x0 + d + 2 * kColumnPitch, {"Total", "Storage", depth}});
  for (int k = 0; k < 3; ++k)
    columns.push_back({x0 + d + (3 + k) * kColumnPitch, {"", c.view.gpmHeading[k], flow}});
  return columns;
}

// The texts of results row r in column order. The storage grid's cells are printed as the grid
// shows them (typed, or the typed depths in Metric); one too long for its column is shortened
// rather than run into its neighbour.
std::vector<std::string> RowValues(const ReportSurface& s, const ReportContent& c, int r,
                                   bool variable) {
  const auto& cells = c.view.cells[r];
  std::vector<std::string> values = {cells[0], cells[1]};
  // The end gun's row has no grid cells of its own: it takes the last segment's total storage.
  if (variable && r == kEndGunRow) values.insert(values.end(), 2, std::string());
  if (variable && r < kResultRows) {
    const UnitKind kind = KindUnderOption(UnitKind::kStorage, c.input.storageOption);
    for (const std::string& typed : c.input.storageGrid[r]) {
      const LineField cell = UnitField(c, 0, "", typed, kind);
      values.push_back(FittedText(s, {0, "", cell.typed, ""}, kColumnPitch - kCellGap));
    }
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

// The storage side of the capacity line (residueLine false) or the depth line (true).
LineField StorageSide(const ReportSurface& s, const ReportContent& c, bool residueLine) {
  const AnalysisCase& in = c.input;
  const double x = s.width() / 2;
  switch (in.storageOption) {
    case kConstantPercent:
      return residueLine ? LineField{x, "Residue = ", in.residueValue, " %"}
                         : LineField{x, "Slope = ", in.surfStoreValue, " %"};
    case kVariablePercent:
      return {x, residueLine ? "Percent residue varies " : "Slope (%) varies ", "", ""};
    case kUserConstant:
      return residueLine
                 ? UnitField(c, x, "Residue storage = ", in.residueValue, UnitKind::kDepth)
                 : UnitField(c, x, "Surface storage = ", in.surfStoreValue, UnitKind::kDepth);
    default:
      return {x, residueLine ? "Residue storage varies" : "Surface storage varies", "", ""};
  }
}

struct SummaryRow {
  std::string label;
  const std::array<std::string, 3>* values;
};

// The summary rows' labels stand where they start under a constant option, or further left
// when the longest of them would run into the first capacity column.
double SummaryLabelX(const ReportSurface& s, double x, const std::vector<SummaryRow>& rows) {
  double label = 0, value = 0;
  for (const SummaryRow& row : rows) {
    label = std::max(label, s.textWidth(row.label));
    value = std::max(value, s.textWidth((*row.values)[0]));
  }
  const double firstValueRight = x + 3 * kColumnPitch;
  return std::max(kLeftMargin,
                  std::min(x - kSummaryLabelOffset, firstValueRight - value - kFieldGap - label));
}

void DrawSummaryRow(ReportSurface& s, double labelX, double x, const SummaryRow& row) {
  PrintAt(s, labelX, row.label);
  for (int k = 0; k < 3; ++k)
    PrintRightAligned(s, x + (3 + k) * kColumnPitch, (*row.values)[k],
                      k == 2 ? LineEnd::kNewLine : LineEnd::kStay);
}

// The circle's radius the map would get in a place of `size` points.
double MapRadius(const FieldMap& map, const QSizeF& size) {
  if (size.width() <= 0 || size.height() <= 0) return 0;
  QFont font;
  font.setPixelSize(kMapFontPixels);
  return drawing::PlaceFieldMap(QRectF(QPointF(0, 0), size), QFontMetricsF(font), map).radius;
}

// The field map in the better of two places: under the summary rows down to the bottom
// margin, or beside the table and the summary rows up to the right margin (a page that the
// end gun, the Green-Ampt lines and the timer fill leaves little room below).
void DrawFieldMapPicture(ReportSurface& s, const ReportContent& c, const QRectF& beside,
                         const QRectF& below) {
  const FieldMap& map = c.fieldMap;
  if (!HasField(map)) return;
  const QRectF under(below.topLeft(),
                     QSizeF(below.width(), std::min(below.height(), kMapMostHeight)));
  const double besideRadius = MapRadius(map, beside.size());
  const double underRadius = MapRadius(map, under.size());
  const QRectF& place = besideRadius > underRadius ? beside : under;
  if (std::max(besideRadius, underRadius) < kMapLeastRadius) return;
  s.drawPicture(LaidOutPicture(place.width(), place.height(), place.width(), kMapFontPixels,
                               [map](QPainter& painter, const QRectF& area) {
                                 drawing::DrawFieldMap(painter, area, map);
                               }),
                place.left(), place.top());
}

}  // namespace

void DrawResultsReport(ReportSurface& s, const ReportContent& c) {
  const double w = s.width();
  const AnalysisCase& in = c.input;

  DrawReportHeader(s, c);
  DrawProjectLines(s, c);
  DrawSystemHeadings(s);
  DrawSystemLengthLine(s, c);

  PrintFields(s, {CapacityField(c), StorageSide(s, c, false)});
  DrawDepthAndDiameterLines(s, c, StorageSide(s, c, true), EmptyRightField(s));
  DrawEndGunLines(s, c);
  DrawTimerLine(s, c);
  DrawGreenAmptLines(s, c);

  DrawRule(s, s.currentY() + kRuleSpacing);

  DrawWeightedAverageLine(s, c);

  s.setFontSize(12);
  s.setBold(false);
  s.setItalic(false);
  double x0 = OnPositionGrid(w / 2 - kTableHalfWidth);
  const bool variable = UsesStorageGrid(in.storageOption);
  const double d = variable ? kColumnPitch : 0;
  const std::vector<TableColumn> columns = TableColumns(c, x0, d);
  const double tableTop = s.currentY();
  DrawHeadings(s, columns);

  s.print("", LineEnd::kNewLine);
  x0 += kValueOffset;
  for (int r = 0; r < c.view.rowCount; ++r) {
    const std::vector<std::string> values = RowValues(s, c, r, variable);
    for (size_t i = 0; i < values.size(); ++i)
      PrintRightAligned(s, columns[i].centre + kValueOffset, values[i],
                        i + 1 == values.size() ? LineEnd::kNewLine : LineEnd::kStay);
  }

  s.print("", LineEnd::kNewLine);
  s.print("", LineEnd::kNewLine);
  const double summaryX = x0 + d;
  // The labels as the Results tab shows them.
  const std::array<std::string, 4> captions = SummaryCaptions(c.units);
  std::vector<SummaryRow> rows = {{captions[0], &c.view.warp},
                                  {captions[1], &c.view.hours},
                                  {captions[2], &c.view.hpv},
                                  {captions[3], &c.view.tpv}};
  // As on the tab, the timer row under the hours per revolution, only with the percent timer.
  if (c.view.timerShown)
    rows.insert(rows.begin() + 2, {std::string(kTimerSettingCaption), &c.view.timer});
  const double labelX = SummaryLabelX(s, summaryX, rows);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) s.print("", LineEnd::kNewLine);
    DrawSummaryRow(s, labelX, summaryX, rows[i]);
  }

  // Both places start on the position grid, within the margins.
  const double besideLeft = OnPositionGrid(columns.back().centre + kColumnPitch / 2 + kFieldGap);
  const QRectF beside(QPointF(besideLeft, OnPositionGrid(tableTop)),
                      QPointF(RightEdge(s), s.currentY()));
  const double belowTop = OnPositionGrid(s.currentY() + kFieldGap);
  const QRectF below(QPointF(kLeftMargin, belowTop), QPointF(RightEdge(s), kPageBottom));
  DrawFieldMapPicture(s, c, beside, below);
}

}  // namespace sorvane::reports
