#include "reports/report_parts.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "design/soil_textures.h"
#include "model/case_fields.h"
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

// The soils side of the system length line: the family label names the user's own K and N
// for the custom pair, so it is the typed part that may be shortened.
LineField InfiltrationField(const ReportSurface& s, const ResultsView& view) {
  if (view.displayModel == DisplayModel::kIntakeFamily)
    return {s.width() / 2, "Modified Intake Infiltration - ", view.familyLabel, ""};
  // The whole text is a caption here, so FittedText never shortens it.
  return {s.width() / 2, "Green-Ampt Infiltration", "", ""};
}

// Where a UTF-8 text may be cut: the byte offsets of its characters' starts, and its end.
std::vector<size_t> CharacterStarts(std::string_view text) {
  std::vector<size_t> starts;
  // UTF-8 continuation bytes have the top bits 10 and start no character. A one-byte letter
  // followed by a two-byte one gives the offsets 0 and 1, then 3 for the end.
  for (size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  // The end is added even for an empty text, so the list is never empty and its last index stands
  // for the whole text.
  starts.push_back(text.size());
  return starts;
}

// Heads of a typed text are measured from this many characters on, doubling.
constexpr size_t kFirstHeadCharacters = 64;

// The byte length of the first `count` characters of `text`; its size when it has no more.
size_t HeadBytes(std::string_view text, size_t count) {
  for (size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count-- == 0) return i;
  return text.size();
}

// The byte length of a head of the typed text (64, 128, 256 ... characters) that after the
// caption is already wider than `room`, so that neither the whole field nor any longer head
// fits; nothing when every such head fits, the text being short enough to measure whole. A
// field that fits is never cut here: a head is never wider than the text it starts.
std::optional<size_t> HeadWiderThan(const ReportSurface& s, const LineField& field, double room) {
  const std::string_view typed = field.typed;
  for (size_t count = kFirstHeadCharacters;; count *= 2) {
    const size_t end = HeadBytes(typed, count);
    if (end == typed.size()) return std::nullopt;
    if (s.textWidth(std::string(field.caption).append(typed.substr(0, end))) > room) return end;
  }
}

std::string Blanks(int count) { return std::string(static_cast<size_t>(std::max(0, count)), '_'); }

// The most blanks, up to `most`, that `caption` followed by them can take within `room`.
int BlanksThatFit(const ReportSurface& s, const std::string& caption, double room, int most) {
  // With 1000 twips left after the caption and blanks 120 wide, 8 fit. A caption wider than the
  // room leaves a negative number, which the clamp turns into 0; a blank without width would
  // divide by zero, so it returns `most` first.
  const double blank = s.textWidth("_");
  if (blank <= 0) return most;
  const double left = room - s.textWidth(caption);
  return std::clamp(static_cast<int>(std::floor(left / blank)), 0, most);
}

// The sign-off beside the location: "Checked by: ____________________   Date: _________"
// where the page has room for it. On narrower pages the blanks get shorter; its "Date:"
// never stands left of the date above it, so the two read as one column.
void PrintSignOff(ReportSurface& s, double x, double dateX) {
  const std::string checked = "Checked by: ";
  const std::string date = "   Date: ";
  const double right = RightEdge(s);
  // The date part first, so that it keeps its blanks up to the right margin.
  const double dateStart = std::max(dateX - s.textWidth("   "), x);
  int dateBlanks = BlanksThatFit(s, date, right - dateStart, 9);
  int checkedBlanks = BlanksThatFit(s, checked, dateStart - x, 20);
  const auto line = [&] {
    return std::string(checked)
        .append(Blanks(checkedBlanks))
        .append(date)
        .append(Blanks(dateBlanks));
  };
  // A narrow page: the two share the room after x.
  while (s.textWidth(line()) > right - x && (checkedBlanks > 0 || dateBlanks > 0)) {
    if (checkedBlanks >= 2 * dateBlanks && checkedBlanks > 0)
      --checkedBlanks;
    else
      --dateBlanks;
  }
  PrintAt(s, x, checked + Blanks(checkedBlanks));
  PrintAt(s, std::max(s.currentX(), dateStart), date + Blanks(dateBlanks), LineEnd::kNewLine);
}

}  // namespace

LineField UnitField(const ReportContent& content, double x, std::string caption,
                    const std::string& caseText, UnitKind kind) {
  const bool metric = content.units == UnitSystem::kMetric;
  return {x, std::move(caption), metric ? MetricText(caseText, kind) : caseText,
          UnitSuffix(content, kind)};
}

std::string UnitSuffix(const ReportContent& content, UnitKind kind) {
  return " " + std::string(UnitSymbol(kind, content.units));
}

std::string RateSuffix(const ReportContent& content) {
  return " " + std::string(RateSymbol(content.units));
}

std::string TimeSuffix(const ReportContent& content) {
  return " " + std::string(TimeSymbol(content.units));
}

std::string HeadingUnit(const ReportContent& content, UnitKind kind) {
  // The US table spells its feet out; every other heading unit is the unit's symbol.
  if (content.units == UnitSystem::kUsCustomary && kind == UnitKind::kLength) return "(feet)";
  return "(" + std::string(UnitSymbol(kind, content.units)) + ")";
}

int ReportCapacity(const ReportContent& content) {
  return ReportCapacityIndex(content.chartedColumn);
}

int ReportRow(const ReportContent& content) {
  return content.currentRow >= 0 && content.currentRow < content.view.rowCount ? content.currentRow
                                                                               : kRefillRow;
}

double OnPositionGrid(double points) {
  return std::nearbyint(points * kPositionsPerPoint) / kPositionsPerPoint;
}

double RightEdge(const ReportSurface& s) { return s.width() - kRightMargin; }

void DrawRule(ReportSurface& s, double y) {
  const double ruleY = OnPositionGrid(y);
  s.drawLine(kLeftMargin, ruleY, RightEdge(s), ruleY);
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

std::string FittedText(const ReportSurface& s, const LineField& field, double room) {
  const auto whole = [&](std::string_view typed) {
    return std::string(field.caption).append(typed).append(field.unit);
  };
  // Only a head of the typed text that is wider than the room, or the whole when it is short,
  // is ever measured: a text of a megabyte costs what its first line costs.
  const std::optional<size_t> over = HeadWiderThan(s, field, room);
  if (!over && s.textWidth(whole(field.typed)) <= room) return whole(field.typed);
  // The longest head of the typed text that fits with the ellipsis; none at worst.
  const std::string ellipsis = "\u2026";
  const std::string_view typed =
      std::string_view(field.typed).substr(0, over.value_or(std::string::npos));
  const std::vector<size_t> starts = CharacterStarts(typed);
  size_t fits = 0, tooLong = starts.size() - 1;
  while (tooLong - fits > 1) {
    const size_t mid = (fits + tooLong) / 2;
    if (s.textWidth(whole(std::string(typed.substr(0, starts[mid])) + ellipsis)) <= room)
      fits = mid;
    else
      tooLong = mid;
  }
  return whole(fits == 0 ? std::string() : std::string(typed.substr(0, starts[fits])) + ellipsis);
}

double WidthUpTo(const ReportSurface& s, const LineField& field, double bound) {
  if (const std::optional<size_t> over = HeadWiderThan(s, field, bound))
    return s.textWidth(field.caption + field.typed.substr(0, *over));
  return s.textWidth(field.caption + field.typed + field.unit);
}

std::vector<double> PrintFields(ReportSurface& s, const std::vector<LineField>& fields) {
  return PrintFields(s, fields, RightEdge(s), LineEnd::kNewLine);
}

std::vector<double> PrintFields(ReportSurface& s, const std::vector<LineField>& fields,
                                double right, LineEnd end) {
  std::vector<double> placed;
  double textEnd = kLeftMargin - kFieldGap;
  for (size_t i = 0; i < fields.size(); ++i) {
    const LineField& field = fields[i];
    const bool last = i + 1 == fields.size();
    const double limit = last ? right : fields[i + 1].x - kFieldGap;
    const double earliest = std::max(textEnd + kFieldGap, i == 0 ? field.x : kLeftMargin);
    const double wanted = WidthUpTo(s, field, limit - earliest);
    const double x = std::max(earliest, std::min(field.x, limit - wanted));
    const std::string text = FittedText(s, field, limit - x);
    PrintAt(s, x, text, last ? end : LineEnd::kStay);
    placed.push_back(x);
    if (!text.empty()) textEnd = x + s.textWidth(text);
  }
  return placed;
}

void DrawReportHeader(ReportSurface& s, const ReportContent& content) {
  const double w = s.width();
  s.setFontName("Times New Roman");
  s.setFontSize(8);
  s.setBold(false);
  s.setUnderline(false);
  s.setItalic(false);
  s.setCurrentY(kTopMargin);
  s.setCurrentX(kLeftMargin);
  s.print(VersionText(content.version), LineEnd::kStay);

  s.setFontSize(20);
  PrintCentred(s, w / 2, content.programTitle, LineEnd::kStay);

  s.setFontSize(8);
  PrintRightAligned(s, RightEdge(s), TodayText(content), LineEnd::kNewLine);

  s.setFontSize(14);
  s.setBold(true);
  s.setUnderline(true);
  s.setCurrentX(kLeftMargin);
  s.setCurrentY(kGeneralInformationTop);
  s.print("General Information", LineEnd::kNewLine);
}

void DrawProjectLines(ReportSurface& s, const ReportContent& content) {
  const double w = s.width();
  const AnalysisCase& in = content.input;
  s.setFontSize(12);
  s.setBold(false);
  s.setUnderline(false);
  const std::vector<double> placed = PrintFields(s, {{kLeftMargin, "Producer: ", in.producer, ""},
                                                     {w / 2, "Designed by:  ", in.designer, ""},
                                                     {w * 0.81, "Date:  ", in.date, ""}});

  PrintFields(s, {{kLeftMargin, "Location: ", in.location, ""}}, w / 2 - kFieldGap, LineEnd::kStay);
  PrintSignOff(s, w / 2, placed[2]);

  // The state follows the county straight after it; when both do not fit, each keeps at least
  // half the line.
  const double room = RightEdge(s) - kLeftMargin;
  const LineField state{0, "      State: ", in.state, ""};
  const double stateWidth = WidthUpTo(s, state, room / 2);
  PrintAt(s, kLeftMargin,
          FittedText(s, {kLeftMargin, "County: ", in.county, ""},
                     std::max(room - stateWidth, room / 2)));
  s.print(FittedText(s, state, RightEdge(s) - s.currentX()), LineEnd::kNewLine);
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
  PrintFields(s, {UnitField(content, kLeftMargin, "System Length = ", content.input.systemLengthFt,
                            UnitKind::kLength),
                  InfiltrationField(s, content.view)});
}

LineField CapacityField(const ReportContent& content) {
  return {kLeftMargin, "System Capacity = ",
          ReportCapacityText(content.inputs, ReportCapacity(content), content.units),
          UnitSuffix(content, UnitKind::kFlow)};
}

// Though it prints nothing, PrintFields still stops the field before it one gap short of the
// middle.
LineField EmptyRightField(const ReportSurface& s) { return {s.width() / 2, "", "", ""}; }

void DrawDepthAndDiameterLines(ReportSurface& s, const ReportContent& content,
                               const LineField& besideDepth, const LineField& besideDiameter) {
  const AnalysisCase& in = content.input;
  PrintFields(s, {UnitField(content, kLeftMargin, "Application Depth = ", in.applicationDepthIn,
                            UnitKind::kDepth),
                  besideDepth});
  if (!in.wettedDiameterBySegment) {
    PrintFields(s, {UnitField(content, kLeftMargin, "Sprinkler Wetted Diameter = ",
                              in.wettedDiameterFt, UnitKind::kLength),
                    besideDiameter});
    return;
  }
  // The ten diameters from the pivot out, as the grid shows them; they take the whole line
  // unless something stands beside them.
  std::string diameters;
  for (const std::string& typed : in.segmentWettedDiameterFt) {
    if (!diameters.empty()) diameters += ", ";
    diameters += UnitField(content, 0, "", typed, UnitKind::kLength).typed;
  }
  const LineField bySegment{kLeftMargin, "Sprinkler Wetted Diameter by Segment = ", diameters,
                            UnitSuffix(content, UnitKind::kLength)};
  if (besideDiameter.caption.empty() && besideDiameter.typed.empty())
    PrintFields(s, {bySegment});
  else
    PrintFields(s, {bySegment, besideDiameter});
}

void DrawEndGunLines(ReportSurface& s, const ReportContent& content) {
  const AnalysisCase& in = content.input;
  if (!in.endGunOn) return;
  const auto shown = [&](const std::string& caseText, UnitKind kind) {
    const LineField field = UnitField(content, kLeftMargin, "", caseText, kind);
    return field.typed + field.unit;
  };
  PrintAt(s, kLeftMargin,
          "End Gun = " + shown(in.endGunFlowGpm, UnitKind::kFlow) + " on " +
              in.endGunCirclePercent + " % of the circle",
          LineEnd::kNewLine);
  PrintAt(s, kLeftMargin,
          "End Gun Added Radius = " + shown(in.endGunRadiusFt, UnitKind::kLength) +
              ", Wetted Diameter = " + shown(in.endGunWettedDiameterFt, UnitKind::kLength),
          LineEnd::kNewLine);
}

void DrawTimerLine(ReportSurface& s, const ReportContent& content) {
  const std::string& hours = content.input.fullTimerHoursPerRevolution;
  if (hours.empty()) return;
  PrintAt(s, kLeftMargin, "Hours per Revolution at 100% Timer = " + hours + TimeSuffix(content),
          LineEnd::kNewLine);
}

void DrawDepthAndDiameterLines(ReportSurface& s, const ReportContent& content) {
  DrawDepthAndDiameterLines(s, content, EmptyRightField(s), EmptyRightField(s));
}

namespace {
// A Green-Ampt field as the Input tab shows it in the report's units: "Wetting Front Suction
// Head = 7.874 in" for the case's 200 mm.
LineField GreenAmptField(const ReportContent& content, double x, CaseTextMember member) {
  const CaseField& row = *FindCaseField(member);
  std::string caption = std::string(row.caption.substr(0, row.caption.find(" (")));
  const std::string unit = row.unit == UnitKind::kNone ? "" : UnitSuffix(content, row.unit);
  return {x, std::move(caption) + " = ",
          ShownText(content.input.*member, row.unit, row.storedIn, content.units), unit};
}
}  // namespace

void DrawGreenAmptLines(ReportSurface& s, const ReportContent& content) {
  if (content.view.displayModel != DisplayModel::kGreenAmpt) return;
  const AnalysisCase& in = content.input;
  const double half = s.width() / 2;
  s.print("", LineEnd::kNewLine);  // apart from the system lines above, as their own block
  PrintFields(s, {GreenAmptField(content, kLeftMargin, &AnalysisCase::ks),
                  GreenAmptField(content, half, &AnalysisCase::suctionHead)});
  PrintFields(s, {GreenAmptField(content, kLeftMargin, &AnalysisCase::thetaS),
                  GreenAmptField(content, half, &AnalysisCase::thetaI)});
  PrintFields(s, {GreenAmptField(content, kLeftMargin, &AnalysisCase::rootZoneDepth),
                  GreenAmptField(content, half, &AnalysisCase::omega)});
  // Named only when the three fields a texture fills hold its values, as the soil texture list
  // names them; the window and the batch tool agree, as neither keeps a choice of its own.
  if (const std::optional<size_t> texture = design::TextureHeld(in.ks, in.suctionHead, in.thetaS)) {
    const std::string_view name = design::SoilTextures()[*texture].name;
    PrintFields(s, {{kLeftMargin, "Soil Texture = ", std::string(name), ""}});
  }
}

void DrawWeightedAverageLine(ReportSurface& s, const ReportContent& content) {
  s.setFontSize(14);
  s.setBold(true);
  s.setItalic(true);
  const std::string& warp = content.view.warp[ReportCapacity(content)];
  PrintCentred(s, s.width() / 2, "Weighted Average Percent Runoff  =  " + warp + "%",
               LineEnd::kNewLine);
  s.print("", LineEnd::kNewLine);
}

}  // namespace sorvane::reports
