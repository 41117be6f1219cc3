#include "model/input_check.h"

#include <cmath>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/message_text.h"
#include "model/number_text.h"
#include "model/unit_system.h"

namespace sorvane {
namespace {

// The kind of number a range check's US unit stands for.
UnitKind KindOfUnit(std::string_view unit) {
  return unit == "ft"    ? UnitKind::kLength
         : unit == "gpm" ? UnitKind::kFlow
         : unit == "in"  ? UnitKind::kDepth
                         : UnitKind::kNone;
}

// A typed value followed by its unit as the window showed them: in Metric the field showed the
// metric number the case's US text came from, so the message quotes that number with the metric
// symbol ("25 mm"), not the inches it was converted to. `usUnitWord` follows it in US customary
// units (" feet") and in Metric wherever the unit is the same in both (" %").
std::string ShownValueText(std::string_view text, std::string_view unit,
                           std::string_view usUnitWord, UnitSystem system) {
  const UnitKind kind = KindOfUnit(unit);
  if (system != UnitSystem::kMetric || kind == UnitKind::kNone)
    return TextForMessage(text) + std::string(usUnitWord);
  return TextForMessage(MetricText(text, kind)) + " " + std::string(UnitSymbol(kind, system));
}

// The number of a field's text, or why it has none ("\"1,5\" is not a number (use a point for
// decimals)"). The case's texts are in the units the file holds them in, whatever the window
// shows: a number may carry that unit ("1300 ft", "5.3 mm/h"); one with the other system's
// unit ("400 m" for feet, "0.2 in/hr" for mm/h) is refused, as the model would read it in the
// file's unit.
struct FieldNumber {
  std::optional<double> value;
  std::string whyNot;
};

std::string WhyNotANumber(std::string_view text, UnitKind kind, UnitSystem stored) {
  const std::string quoted = "\"" + TextForMessage(text) + "\"";
  const UnitSystem other =
      stored == UnitSystem::kMetric ? UnitSystem::kUsCustomary : UnitSystem::kMetric;
  if (kind != UnitKind::kNone && WholeNumber(text, UnitWords(kind, other)))
    return quoted + " is in " + std::string(UnitSymbol(kind, other)) + ", not in " +
           std::string(UnitSymbol(kind, stored));
  if (text.find(',') != std::string_view::npos)
    return quoted + " is not a number (use a point for decimals)";
  return quoted + " is not a number";
}

FieldNumber ReadField(std::string_view text, std::string_view unit) {
  static constexpr std::string_view kPercent[] = {"%"};
  const UnitKind kind = KindOfUnit(unit);
  const std::span<const std::string_view> words = unit == "%"
                                                      ? std::span<const std::string_view>(kPercent)
                                                      : UnitWords(kind, UnitSystem::kUsCustomary);
  if (const std::optional<double> value = WholeNumber(text, words)) return {value, {}};
  return {std::nullopt, WhyNotANumber(text, kind, UnitSystem::kUsCustomary)};
}

// A field without a range of its own, in the units of its row of the case's table.
FieldNumber ReadCaseField(std::string_view text, CaseTextMember member) {
  const CaseField& row = *FindCaseField(member);
  if (const std::optional<double> value = WholeNumber(text, UnitWords(row.unit, row.storedIn)))
    return {value, {}};
  return {std::nullopt, WhyNotANumber(text, row.unit, row.storedIn)};
}

// "Invalid system length." with the reason: "Invalid system length: \"1,5\" is not a number."
std::string WithReason(std::string_view error, const std::string& whyNot) {
  if (error.ends_with('.')) error.remove_suffix(1);
  return std::string(error) + ": " + whyNot + ".";
}

// The finding of one range check on `text`, or nothing when the value passes. An empty field is
// an error even where the check has a warning: there is no typed value to accept. `where` names
// a segment after the field's words (" in segment 3"), empty for the check's own field.
// In Metric the range is told in the units the user types; the limits themselves apply to the
// case, which is always in US customary units.
std::optional<InputFinding> Examine(const RangeCheck& check, const std::string& text,
                                    const std::string& where, CaseMember field, int segment,
                                    UnitSystem system) {
  const std::string allowed = AllowedRangeText(check, system);
  const bool empty = IsEmptyField(text);
  if (empty && check.mayBeEmpty) return std::nullopt;
  const FieldNumber number = empty ? FieldNumber{} : ReadField(text, check.unit);
  std::string error(check.error);
  if (!where.empty()) error.insert(error.ends_with('.') ? error.size() - 1 : error.size(), where);
  if (!empty && !number.value)
    return InputFinding{false, WithReason(error, number.whyNot), field, segment, allowed};
  const double v = number.value.value_or(0);
  const bool aboveLow = check.excludesLow ? v > check.low : v >= check.low;
  if (!empty && aboveLow && v <= check.high) return std::nullopt;
  if (!empty && v > check.high && check.warnsAbove()) {
    // The row's words after the value are its US unit word, then the verdict.
    const size_t verdict = check.warningAfter.find(' ', 1);
    std::string message(check.warningBefore);
    message += ShownValueText(text, check.unit, check.warningAfter.substr(0, verdict), system);
    message += where;
    message += check.warningAfter.substr(verdict);
    message += kProceedQuestion;
    return InputFinding{true, std::move(message), field, segment, allowed};
  }
  return InputFinding{false, std::move(error), field, segment, allowed};
}

std::optional<InputFinding> Examine(const RangeCheck& check, const AnalysisCase& input,
                                    UnitSystem system) {
  return Examine(check, input.*check.field, {}, check.field, 0, system);
}

// With wetted diameters by segment each segment's diameter meets the single field's check,
// its messages naming the segment ("Invalid wetted diameter in segment 3.").
template <class Add>
bool ExamineSegmentDiameters(const AnalysisCase& input, UnitSystem system, Add add) {
  if (!input.wettedDiameterBySegment) return true;
  const RangeCheck& check = SegmentDiameterCheck();
  for (int segment = 1; segment <= kSegmentCount; ++segment) {
    std::optional<InputFinding> finding = Examine(
        check, input.segmentWettedDiameterFt[segment - 1], " in segment " + std::to_string(segment),
        &AnalysisCase::segmentWettedDiameterFt, segment, system);
    if (finding && !add(std::move(*finding))) return false;
  }
  return true;
}

// The model raises the custom K to a power and divides by N and by N + 1: a K that is not a
// positive number, or an N of 0 or at or below -1, would give it no curve to follow.
std::optional<InputFinding> ExamineCustomPair(const AnalysisCase& input) {
  const auto pairError = [](const std::string& text, std::string_view error, CaseTextMember field,
                            std::string allowed) {
    const FieldNumber number = IsEmptyField(text) ? FieldNumber{} : ReadCaseField(text, field);
    return InputFinding{
        false, number.whyNot.empty() ? std::string(error) : WithReason(error, number.whyNot), field,
        0, std::move(allowed)};
  };
  const std::optional<double> k = ReadCaseField(input.userK, &AnalysisCase::userK).value;
  if (!k || !std::isfinite(*k) || !(*k > 0))
    return pairError(input.userK, "Invalid K value.", &AnalysisCase::userK, "above 0");
  const std::optional<double> n = WholeNumber(input.userN);
  if (!n || !std::isfinite(*n) || *n == 0 || !(*n > -1))
    return pairError(input.userN, "Invalid N value.", &AnalysisCase::userN, "above -1, not 0");
  return std::nullopt;
}

std::optional<InputFinding> ExamineGreenAmpt(const AnalysisCase& input) {
  for (const GreenAmptCheck& ga : kGreenAmptChecks) {
    const std::string& text = input.*ga.field;
    if (IsEmptyField(text)) continue;
    const FieldNumber number = ReadCaseField(text, ga.field);
    if (!number.value) return InputFinding{false, WithReason(ga.error, number.whyNot), ga.field};
  }
  return std::nullopt;
}

// An empty cell passes, as it always has: stored projects leave unused segments empty.
std::optional<InputFinding> ExamineCell(const std::string& text, const GridColumnCheck& check,
                                        int segment, UnitSystem system) {
  if (IsEmptyField(text)) return std::nullopt;
  const FieldNumber number = ReadField(text, check.unit);
  const std::optional<double> v = number.value;
  const std::string where = " in segment " + std::to_string(segment);
  const std::string allowed = RangeText(0, check.high, check.unit, system);
  if (!v)
    return InputFinding{false, WithReason(std::string(check.error) + where, number.whyNot),
                        check.field, segment, allowed};
  if (*v < 0)
    return InputFinding{false, std::string(check.error) + where + ".", check.field, segment,
                        allowed};
  if (*v <= check.high) return std::nullopt;
  std::string message(check.warningBefore);
  message += ShownValueText(text, check.unit, check.warningUnit, system);
  message += where;
  message += " is excessive.";
  message += kProceedQuestion;
  return InputFinding{true, std::move(message), check.field, segment, allowed};
}

// "4", "4 and 7", "2, 5 and 7 to 10": a run of three or more segments as its ends.
std::string SegmentListText(const std::vector<int>& segments) {
  std::vector<std::string> parts;
  for (size_t i = 0; i < segments.size();) {
    size_t end = i;
    while (end + 1 < segments.size() && segments[end + 1] == segments[end] + 1) ++end;
    if (end - i >= 2) {
      parts.push_back(std::to_string(segments[i]) + " to " + std::to_string(segments[end]));
    } else {
      for (size_t j = i; j <= end; ++j) parts.push_back(std::to_string(segments[j]));
    }
    i = end + 1;
  }
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
    text += parts[i];
  }
  return text;
}

// Under the slope option an empty slope cell counts as 0 %, as stored projects rely on, and 0 %
// is flat ground, the most storage the model knows, while the single slope field refuses it:
// one warning names every such segment, so a grid typed only part of the way is not taken for
// flat ground without a word. Cells that are not a number were refused before.
std::optional<InputFinding> ExamineFlatSlopes(const AnalysisCase& input, UnitSystem system) {
  std::vector<int> segments;
  bool anyEmpty = false, anyZero = false;
  for (int segment = 1; segment <= kSegmentCount; ++segment) {
    const std::string& text = input.storageGrid[segment - 1][0];
    const bool empty = IsEmptyField(text);
    if (!empty && ReadField(text, "%").value != 0.0) continue;
    segments.push_back(segment);
    anyEmpty = anyEmpty || empty;
    anyZero = anyZero || !empty;
  }
  if (segments.empty()) return std::nullopt;
  const std::string what = anyEmpty && anyZero ? " is empty or 0 %"
                           : anyEmpty          ? " is empty and counts as 0 %"
                                               : " is 0 %";
  std::string message =
      std::string(segments.size() == 1 ? "Slope in segment " : "Slope in segments ") +
      SegmentListText(segments) + what + " (flat ground, the most storage)." +
      std::string(kProceedQuestion);
  return InputFinding{true, std::move(message), &AnalysisCase::surfStoreValue, segments.front(),
                      RangeText(0, kPercentGridColumns[0].high, "%", system)};
}

// The columns the model reads the grid with, or nothing when it reads the two fields.
const GridColumnCheck* GridColumnsFor(int storageOption) {
  if (storageOption == kVariablePercent) return kPercentGridColumns.data();
  if (storageOption == kConstantPercent || storageOption == kUserConstant) return nullptr;
  return kStorageGridColumns.data();
}

}  // namespace

std::string RangeNumbersText(double low, double high, std::string_view unit, UnitSystem system) {
  const UnitKind kind = KindOfUnit(unit);
  if (system == UnitSystem::kMetric && kind != UnitKind::kNone)
    return MetricNumberText(low * MetricPerUs(kind)) + " to " +
           MetricNumberText(high * MetricPerUs(kind));
  return FormatGeneral(low) + " to " + FormatGeneral(high);
}

std::string RangeText(double low, double high, std::string_view unit, UnitSystem system) {
  const UnitKind kind = KindOfUnit(unit);
  const std::string_view shownUnit =
      system == UnitSystem::kMetric && kind != UnitKind::kNone ? UnitSymbol(kind, system) : unit;
  return RangeNumbersText(low, high, unit, system) + " " + std::string(shownUnit);
}

std::string AllowedRangeText(const RangeCheck& check, UnitSystem system) {
  if (!check.excludesLow) return RangeText(check.low, check.high, check.unit, system);
  const UnitKind kind = KindOfUnit(check.unit);
  const bool metric = system == UnitSystem::kMetric && kind != UnitKind::kNone;
  const auto number = [&](double v) {
    return metric ? MetricNumberText(v * MetricPerUs(kind)) : FormatGeneral(v);
  };
  return "above " + number(check.low) + ", up to " + number(check.high) + " " +
         std::string(metric ? UnitSymbol(kind, system) : check.unit);
}

std::string WarningStatement(const InputFinding& finding) {
  std::string_view text = finding.message;
  if (text.ends_with(kProceedQuestion)) text.remove_suffix(kProceedQuestion.size());
  if (text.ends_with('.')) text.remove_suffix(1);
  return std::string(text);
}

std::vector<InputFinding> CheckInput(const AnalysisCase& input, UnitSystem system) {
  std::vector<InputFinding> findings;
  for (const RangeCheck& check : kRangeChecks) {
    // Under the grid options, or with no option checked, the two storage fields are not
    // looked at.
    if (check.storageOption && *check.storageOption != input.storageOption) continue;
    // A feature switched off is not looked at: its fields keep what was typed for later.
    if (check.onlyWhen && !(input.*check.onlyWhen)) continue;
    std::optional<InputFinding> finding = Examine(check, input, system);
    if (!finding) continue;
    const bool stops = !finding->isWarning;
    findings.push_back(std::move(*finding));
    if (stops) return findings;
  }
  // A warning is kept and the check goes on; an error is last.
  const auto add = [&findings](InputFinding finding) {
    const bool goesOn = finding.isWarning;
    findings.push_back(std::move(finding));
    return goesOn;
  };
  if (!ExamineSegmentDiameters(input, system, add)) return findings;

  // A position outside the list cannot name a family either; the model must never see it.
  if (!IsListedFamily(input.intakeFamilyIndex)) {
    findings.push_back({false, kSelectFamilyMessage, &AnalysisCase::intakeFamilyIndex});
    return findings;
  }
  if (input.intakeFamilyIndex == kCustomIntakeFamily) {
    if (std::optional<InputFinding> finding = ExamineCustomPair(input)) {
      findings.push_back(std::move(*finding));
      return findings;
    }
  }

  if (const GridColumnCheck* columns = GridColumnsFor(input.storageOption)) {
    for (int segment = 1; segment <= kSegmentCount; ++segment) {
      for (int column = 0; column < 2; ++column) {
        std::optional<InputFinding> finding =
            ExamineCell(input.storageGrid[segment - 1][column], columns[column], segment, system);
        if (!finding) continue;
        const bool stops = !finding->isWarning;
        findings.push_back(std::move(*finding));
        if (stops) return findings;
      }
    }
  }
  if (input.storageOption == kVariablePercent)
    if (std::optional<InputFinding> finding = ExamineFlatSlopes(input, system))
      findings.push_back(std::move(*finding));
  if (std::optional<InputFinding> finding = ExamineGreenAmpt(input))
    findings.push_back(std::move(*finding));
  return findings;
}

}  // namespace sorvane
