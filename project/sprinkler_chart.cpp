/*
 * Turns CSV text into outlets measured in feet, then picks one outlet for each segment of the
 * lateral. The first line settles which two columns matter and the unit of each; every later line
 * that is not blank adds one outlet or ends the parse with a message. Failures travel as text in
 * the result's error member, so a caller checks that before using the rest. An outlet carries
 * converted numbers for comparing and the diameter's text for the case, and the segment step
 * parses that text again, relying on the parser having accepted it.
 */
#include "project/sprinkler_chart.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

#include "model/number_text.h"
#include "model/unit_system.h"
#include "model/units.h"
#include "project/project_file.h"

namespace sorvane {
namespace {

// Compared with text that went through Normalized, so entries here must be lower case with single
// blanks.
constexpr std::string_view kDistanceNames[] = {"distance", "distance from pivot",
                                               "distance from the pivot", "radius", "position"};
constexpr std::string_view kDiameterNames[] = {"wetted diameter", "diameter", "throw diameter"};
constexpr std::string_view kFeet[] = {"ft", "feet", "foot"};
constexpr std::string_view kMetres[] = {"m", "metre", "metres", "meter", "meters"};

std::string LineText(size_t line) { return "Line " + std::to_string(line) + ": "; }

// Lower case, blanks around and runs of blanks inside made one.
std::string Normalized(std::string_view text) {
  std::string out;
  bool blank = false;
  for (const char c : text) {
    if (c == ' ' || c == '\t') {
      // A blank is only remembered here and written when another character follows, which drops
      // trailing blanks; the test on an empty result drops leading ones. "  Wetted   Diameter "
      // becomes "wetted diameter".
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    // The cast matters for bytes above 0x7F: where char is signed they are negative, and
    // std::tolower is undefined for such values.
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

template <size_t N>
bool IsOneOf(std::string_view word, const std::string_view (&words)[N]) {
  return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// The fields of one line: commas split it, except inside double quotes.
std::vector<std::string> Fields(std::string_view line) {
  // Starting with one field means an empty line still yields one empty field, so back() is valid
  // throughout.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // The doubled quote must be tested before the single one, which would end the quoted part. The
    // line "a ""b"", c",2 gives the fields a "b", c and 2.
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// A line of commas and blanks counts as blank too, since each of its fields normalizes to nothing.
bool IsBlankLine(const std::vector<std::string>& fields) {
  return std::all_of(fields.begin(), fields.end(),
                     [](const std::string& field) { return Normalized(field).empty(); });
}

// One column the header names, with its unit.
struct Column {
  std::optional<size_t> index;
  bool metric = false;
};

struct Header {
  // When error is empty both columns have an index, which lets the parser dereference them without
  // a check.
  Column distance, diameter;
  std::string error;
};

// "Wetted Diameter (m)": the name and the unit between the brackets, or the error of the field.
Header ReadHeader(const std::vector<std::string>& fields) {
  Header header;
  for (size_t i = 0; i < fields.size(); ++i) {
    const std::string field = Normalized(fields[i]);
    const size_t open = field.find('(');
    // Without a bracket this takes the whole field, so a known name lacking a unit reaches the
    // error below instead of being passed over.
    const std::string name = Normalized(field.substr(0, open));
    const bool isDistance = IsOneOf(name, kDistanceNames);
    // Skipped before the unit is looked at, so a further column such as "Pressure (psi)" raises no
    // error.
    if (!isDistance && !IsOneOf(name, kDiameterNames)) continue;
    Column& column = isDistance ? header.distance : header.diameter;
    const std::string quoted = "\"" + Normalized(fields[i]) + "\"";
    if (column.index) {
      header.error = LineText(1) + "two " + (isDistance ? "distance" : "wetted diameter") +
                     " columns, " + std::to_string(*column.index + 1) + " and " +
                     std::to_string(i + 1) + ".";
      return header;
    }
    // Searching from the opening bracket keeps close after open, so the length taken below cannot
    // wrap. In "distance (ft)" open is 9 and close is 12, which leaves two characters, "ft".
    const size_t close = field.find(')', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos) {
      header.error = LineText(1) + "the column " + quoted + " names no unit: write ";
      for (const char* unit : {" (ft)\" or ", " (m)\"."}) header.error += "\"" + name + unit;
      return header;
    }
    const std::string unit = Normalized(field.substr(open + 1, close - open - 1));
    if (!IsOneOf(unit, kFeet) && !IsOneOf(unit, kMetres)) {
      header.error = LineText(1) + "the unit \"" + unit + "\" of the column ";
      header.error += quoted + " is neither ft nor m.";
      return header;
    }
    column = {i, IsOneOf(unit, kMetres)};
  }
  for (const auto& [column, example] : {std::pair{&header.distance, "Distance (ft)"},
                                        std::pair{&header.diameter, "Wetted Diameter (ft)"}}) {
    // The first message stands: with both columns absent, the distance column is the one reported.
    if (!column->index && header.error.empty())
      header.error = LineText(1) + "no column \"" + std::string(example) +
                     "\" (or in m): the first line must name the columns.";
  }
  return header;
}

// The number of a data field, or the error naming its line and column.
std::optional<double> ReadValue(const std::vector<std::string>& fields, size_t index,
                                std::string_view what, size_t line, std::string& error) {
  // A row may be shorter than the header, so the index is checked before the field is touched.
  if (index >= fields.size() || IsEmptyField(fields[index])) {
    error = LineText(line) + "no " + std::string(what) + ".";
    return std::nullopt;
  }
  const std::optional<double> value = WholeNumber(fields[index]);
  if (!value || !std::isfinite(*value)) {
    // A comma can survive inside a field only when the file quotes it, as in "12,5"; the message
    // then adds the hint about decimals.
    const bool comma = fields[index].find(',') != std::string::npos;
    error = LineText(line) + "the " + std::string(what) + " \"" + Normalized(fields[index]) +
            "\" is not a number" + (comma ? " (use a point for decimals)." : ".");
    return std::nullopt;
  }
  return value;
}

}  // namespace

SprinklerChartRead ParseSprinklerChart(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a spreadsheet's UTF-8 mark
  std::vector<std::string_view> lines;
  for (size_t start = 0; start < text.size();) {
    // A last line without a line break ends at the text's size, and the next start then lies past
    // it, ending the loop.
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  while (!lines.empty() && IsBlankLine(Fields(lines.back()))) lines.pop_back();
  if (lines.empty())
    return {{},
            false,
            LineText(1) +
                "the file is empty; the first line must name the columns, "
                "e.g. \"Distance (ft),Wetted Diameter (ft)\"."};

  const Header header = ReadHeader(Fields(lines[0]));
  if (!header.error.empty()) return {{}, false, header.error};
  SprinklerChartRead chart;
  chart.metric = header.diameter.metric;
  // Each column converts by its own unit, so distances in feet may stand beside diameters in
  // metres.
  const double distanceToFeet = header.distance.metric ? 1 / kMetresPerFoot : 1;
  const double diameterToFeet = header.diameter.metric ? 1 / kMetresPerFoot : 1;
  for (size_t i = 1; i < lines.size(); ++i) {
    // Counts from 1 and includes skipped blank lines, so a message matches the line an editor
    // shows.
    const size_t line = i + 1;
    const std::vector<std::string> fields = Fields(lines[i]);
    if (IsBlankLine(fields)) continue;
    std::string error;
    const std::optional<double> distance =
        ReadValue(fields, *header.distance.index, "distance", line, error);
    if (!distance) return {{}, false, error};
    const std::optional<double> diameter =
        ReadValue(fields, *header.diameter.index, "wetted diameter", line, error);
    if (!diameter) return {{}, false, error};
    if (*distance < 0) return {{}, false, LineText(line) + "a distance below 0."};
    if (*diameter <= 0) return {{}, false, LineText(line) + "a wetted diameter of 0 or less."};
    chart.outlets.push_back({*distance * distanceToFeet, *diameter * diameterToFeet,
                             Normalized(fields[*header.diameter.index])});
  }
  if (chart.outlets.empty())
    return {{}, false, LineText(2) + "no outlets: the chart has a header and nothing under it."};
  return chart;
}

SprinklerChartRead ReadSprinklerChart(const std::string& path) {
  std::string bytes;
  if (Status read = ReadSmallFile(path, bytes); !read.ok()) return {{}, false, read.message()};
  return ParseSprinklerChart(bytes);
}

SegmentDiametersFromChart AssignChartToSegments(const SprinklerChartRead& chart,
                                                double systemLengthFt) {
  SegmentDiametersFromChart out;
  // The finite test also catches NaN, which the comparison with 0 would let through.
  if (!std::isfinite(systemLengthFt) || systemLengthFt <= 0) {
    out.error = "Type the System Wetted Length first: the chart's outlets are placed along it.";
    return out;
  }
  // Points into the chart's own outlets, in chart order, which need not be sorted by distance;
  // hence the scan for the farthest one below.
  std::vector<const SprinklerOutlet*> onLateral;
  for (const SprinklerOutlet& outlet : chart.outlets)
    if (outlet.distanceFt <= systemLengthFt) onLateral.push_back(&outlet);
  const std::string length = FormatGeneral(systemLengthFt) + " ft";
  if (onLateral.empty()) {
    out.error = "No outlet of the chart lies within the lateral's " + length + " wetted length.";
    return out;
  }
  const double segmentFt = systemLengthFt / kSegmentCount;
  double lastFt = 0;
  for (const SprinklerOutlet* outlet : onLateral) lastFt = std::max(lastFt, outlet->distanceFt);
  // A gap of exactly one segment passes. For 1300 ft a segment is 130 ft: a last outlet at 1170 ft
  // is accepted, one at 1169 ft is refused.
  if (systemLengthFt - lastFt > segmentFt) {
    out.error = "The chart's outlets end at " + FormatGeneral(lastFt) +
                " ft, more than a segment (" + FormatGeneral(segmentFt) +
                " ft) short of the lateral's " + length +
                " wetted length: check the System Wetted Length or the chart.";
    return out;
  }
  for (int j = 0; j < kSegmentCount; ++j) {
    const double at = (j + 1) * segmentFt;
    const SprinklerOutlet* nearest = nullptr;
    // Infinity makes the first outlet count as nearer, so nearest is set before the tie test can
    // dereference it.
    double nearestGap = std::numeric_limits<double>::infinity();
    for (const SprinklerOutlet* outlet : onLateral) {
      const double gap = std::abs(outlet->distanceFt - at);
      const bool nearer = gap < nearestGap;
      // For a location at 130 ft, outlets at 120 ft and 140 ft both have a gap of 10; with
      // diameters 50 and 40 the second wins. If the diameters are equal too, the earlier outlet
      // stays.
      const bool smallerAtTie =
          gap == nearestGap && outlet->wettedDiameterFt < nearest->wettedDiameterFt;
      if (nearer || smallerAtTie) {
        nearest = outlet;
        nearestGap = gap;
      }
    }
    // Both branches start from the chart's text, not the converted number. A value in feet is
    // parsed and formatted anew, so its spelling comes from FormatGeneral; value() throws if the
    // text is no number.
    out.caseTexts[j] = chart.metric ? UsText(nearest->diameterText, UnitKind::kLength)
                                    : FormatGeneral(WholeNumber(nearest->diameterText).value());
  }
  return out;
}

}  // namespace sorvane
