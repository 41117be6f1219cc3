/*
 * Converts the texts of input fields between US customary and metric units while keeping what was
 * typed recoverable. ShownText turns a stored text into the one on display, and StoredText goes
 * back by looking for a short stored number that displays as the typed one. UnitText ties a stored
 * text to its displayed form, so a field nobody edited returns its stored text unchanged however
 * often the units are switched. Text that is not a plain number passes through as it stands.
 */
#include "model/unit_system.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "model/number_text.h"
#include "model/units.h"

namespace sorvane {
namespace {

// A kStorage field has no unit until KindUnderOption resolves it to a percent or a depth;
// unresolved, its text is left alone.
bool Converts(UnitKind kind) { return kind != UnitKind::kNone && kind != UnitKind::kStorage; }

// The number of a text that is converted from `system`, or nothing: only a text that is one
// number, alone or with a unit word of `system`, is converted. Any other text ("1,5", "400 m"
// in feet) and numbers that overflow on the way are kept as they stand, so the input check
// sees and names what was typed.
bool ConvertibleNumber(std::string_view text, UnitKind kind, UnitSystem system, double& value) {
  if (!Converts(kind)) return false;
  const std::optional<double> number = WholeNumber(text, UnitWords(kind, system));
  if (!number) return false;
  value = *number;
  // Both directions are tested because callers multiply or divide by the factor depending on the
  // system shown.
  return std::isfinite(value) && std::isfinite(value * MetricPerUs(kind)) &&
         std::isfinite(value / MetricPerUs(kind));
}

// A fixed-decimals text without the zeros that say nothing: "396.240" is "396.24", "400.00" is
// "400".
std::string WithoutTrailingZeros(std::string text) {
  // Without this return the loop below would cut a whole number such as "400" down to "4".
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

UnitKind KindUnderOption(UnitKind kind, int storageOption) {
  if (kind != UnitKind::kStorage) return kind;
  const bool percent = storageOption == 0 || storageOption == 1;
  return percent ? UnitKind::kNone : UnitKind::kDepth;
}

std::span<const std::string_view> UnitWords(UnitKind kind, UnitSystem system) {
  // The arrays are static because the returned span only points at them and must outlive the call.
  static constexpr std::string_view kFeet[] = {"ft", "feet", "foot"};
  static constexpr std::string_view kMetres[] = {"m"};
  static constexpr std::string_view kGpm[] = {"gpm"};
  static constexpr std::string_view kLitresPerSecond[] = {"L/s"};
  static constexpr std::string_view kInches[] = {"in", "inch", "inches"};
  static constexpr std::string_view kMillimetres[] = {"mm"};
  static constexpr std::string_view kInchesPerHour[] = {"in/hr", "in/h", "iph"};
  static constexpr std::string_view kMillimetresPerHour[] = {"mm/h", "mm/hr"};
  static constexpr std::string_view kPerInch[] = {"per in", "/in", "per inch"};
  static constexpr std::string_view kPerMillimetre[] = {"per mm", "/mm"};
  const bool metric = system == UnitSystem::kMetric;
  switch (kind) {
    case UnitKind::kLength:
      return metric ? std::span<const std::string_view>(kMetres) : kFeet;
    case UnitKind::kFlow:
      return metric ? std::span<const std::string_view>(kLitresPerSecond) : kGpm;
    case UnitKind::kDepth:
      return metric ? std::span<const std::string_view>(kMillimetres) : kInches;
    case UnitKind::kRate:
      return metric ? std::span<const std::string_view>(kMillimetresPerHour) : kInchesPerHour;
    case UnitKind::kPerDepth:
      return metric ? std::span<const std::string_view>(kPerMillimetre) : kPerInch;
    case UnitKind::kNone:
    case UnitKind::kStorage:
      break;
  }
  return {};
}

std::string_view UnitSymbol(UnitKind kind, UnitSystem system) {
  const bool metric = system == UnitSystem::kMetric;
  switch (kind) {
    case UnitKind::kLength:
      return metric ? "m" : "ft";
    case UnitKind::kFlow:
      return metric ? "L/s" : "gpm";
    case UnitKind::kDepth:
      return metric ? "mm" : "in";
    case UnitKind::kRate:
      return metric ? "mm/h" : "in/hr";
    case UnitKind::kPerDepth:
      return metric ? "per mm" : "per in";
    case UnitKind::kNone:
    case UnitKind::kStorage:
      break;
  }
  return {};
}

double MetricPerUs(UnitKind kind) {
  switch (kind) {
    case UnitKind::kLength:
      return kMetresPerFoot;
    case UnitKind::kFlow:
      return kLitresPerSecondPerGpm;
    case UnitKind::kDepth:
    case UnitKind::kRate:
      return kMillimetresPerInch;
    case UnitKind::kPerDepth:
      // A quantity per inch shrinks when given per millimetre: 2.54 per in is 0.1 per mm.
      return 1 / kMillimetresPerInch;
    case UnitKind::kNone:
    case UnitKind::kStorage:
      break;
  }
  // A factor of 1 lets FromUs leave kinds without a unit unchanged.
  return 1;
}

double FromUs(double usValue, UnitKind kind, UnitSystem system) {
  return system == UnitSystem::kMetric ? usValue * MetricPerUs(kind) : usValue;
}

std::string MetricNumberText(double metricValue, int decimals) {
  return WithoutTrailingZeros(FormatFixed(metricValue, decimals));
}

std::string UsNumberText(double usValue) {
  // Zero has no finite logarithm, and converting an infinite or NaN magnitude to int would be
  // undefined.
  if (usValue == 0 || !std::isfinite(usValue)) return MetricNumberText(usValue, 0);
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(usValue))));
  // Beyond 15 decimals the text would only hold the double's noise.
  const int decimals = std::clamp(kUsSignificantDigits - 1 - magnitude, 0, 15);
  return WithoutTrailingZeros(FormatFixed(usValue, decimals));
}

std::string ShownText(std::string_view caseText, UnitKind kind, UnitSystem stored,
                      UnitSystem shown) {
  double value = 0;
  if (stored == shown || !ConvertibleNumber(caseText, kind, stored, value))
    return std::string(caseText);
  return shown == UnitSystem::kMetric ? MetricNumberText(value * MetricPerUs(kind))
                                      : UsNumberText(value / MetricPerUs(kind));
}

std::string StoredText(std::string_view typed, UnitKind kind, UnitSystem stored, UnitSystem shown) {
  double value = 0;
  if (stored == shown || !ConvertibleNumber(typed, kind, shown, value)) return std::string(typed);
  // The typed number is first brought to the form ShownText produces, without unit word or surplus
  // decimals, so that the comparison in the loop can match.
  const std::string wanted =
      shown == UnitSystem::kMetric ? MetricNumberText(value) : UsNumberText(value);
  // The middle of the stored values that show as the wanted text; rounded to ever more
  // decimals it comes within their half-width, so the first that shows right is the shortest.
  const double shownPerStored =
      shown == UnitSystem::kMetric ? MetricPerUs(kind) : 1 / MetricPerUs(kind);
  const double middle = LeadingNumber(wanted) / shownPerStored;
  // Take 400 m stored in feet, with metric texts of three decimals: the middle is 1312.33596,
  // 1312.3 shows as 399.989 and 1312.34 as 400.001, and 1312.336 is the first to show as 400.
  for (int decimals = 0; decimals <= 15; ++decimals) {
    std::string candidate = WithoutTrailingZeros(FormatFixed(middle, decimals));
    if (ShownText(candidate, kind, stored, shown) == wanted) return candidate;
  }
  // Reached when no candidate of up to 15 decimals shows as the wanted text.
  return FormatGeneral(middle);
}

std::string MetricText(std::string_view usText, UnitKind kind) {
  return ShownText(usText, kind, UnitSystem::kUsCustomary, UnitSystem::kMetric);
}

// Goes through StoredText rather than a plain division, so that MetricText of the result gives the
// metric number back.
std::string UsText(std::string_view metricText, UnitKind kind) {
  return StoredText(metricText, kind, UnitSystem::kUsCustomary, UnitSystem::kMetric);
}

UnitText::UnitText(std::string caseText, UnitKind kind, UnitSystem system, UnitSystem stored)
    : caseText_(std::move(caseText)), kind_(kind), system_(system), stored_(stored) {
  shown_ = ShownText(caseText_, kind_, stored_, system_);
}

std::string UnitText::caseText(std::string_view typed) const {
  // Unedited text returns the original, not a fresh conversion. With three metric decimals a
  // stored 1312.3361 ft shows as 400, which StoredText would turn into 1312.336.
  if (typed == shown_) return caseText_;
  return StoredText(typed, kind_, stored_, system_);
}

// The typed text is first taken back to the stored system, so an edit not yet saved survives the
// switch and repeated switches add no rounding.
void UnitText::switchTo(std::string_view typed, UnitSystem system) {
  *this = UnitText(caseText(typed), kind_, system, stored_);
}

// The number on display stays and only its meaning changes. A 5 typed as percent in a metric field
// becomes 5 mm when the kind turns to depth, and is then stored in inches.
void UnitText::reinterpret(std::string_view typed, UnitKind kind) {
  // With the same kind nothing is updated, so an edit in typed is not taken over here.
  if (kind == kind_) return;
  kind_ = kind;
  caseText_ = StoredText(typed, kind, stored_, system_);
  shown_ = std::string(typed);
}

}  // namespace sorvane
