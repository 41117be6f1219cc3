#include "model/unit_system.h"

#include <cmath>
#include <optional>
#include <utility>

#include "model/number_text.h"
#include "model/units.h"

namespace sorvane {
namespace {

bool Converts(UnitKind kind) {
  return kind == UnitKind::kLength || kind == UnitKind::kFlow || kind == UnitKind::kDepth;
}

// The number of a text that is converted from `system`, or nothing: only a text that is one
// number, alone or with a unit word of `system`, is converted. Any other text ("1,5", "400 m"
// in feet) and numbers that overflow on the way are kept as they stand, so the input check
// sees and names what was typed.
bool ConvertibleNumber(std::string_view text, UnitKind kind, UnitSystem system, double& value) {
  if (!Converts(kind)) return false;
  const std::optional<double> number = WholeNumber(text, UnitWords(kind, system));
  if (!number) return false;
  value = *number;
  return std::isfinite(value) && std::isfinite(value * MetricPerUs(kind)) &&
         std::isfinite(value / MetricPerUs(kind));
}

// A fixed-decimals text without the zeros that say nothing: "396.240" is "396.24", "400.00" is
// "400".
std::string WithoutTrailingZeros(std::string text) {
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
  static constexpr std::string_view kFeet[] = {"ft", "feet", "foot"};
  static constexpr std::string_view kMetres[] = {"m"};
  static constexpr std::string_view kGpm[] = {"gpm"};
  static constexpr std::string_view kLitresPerSecond[] = {"L/s"};
  static constexpr std::string_view kInches[] = {"in", "inch", "inches"};
  static constexpr std::string_view kMillimetres[] = {"mm"};
  const bool metric = system == UnitSystem::kMetric;
  switch (kind) {
    case UnitKind::kLength:
      return metric ? std::span<const std::string_view>(kMetres) : kFeet;
    case UnitKind::kFlow:
      return metric ? std::span<const std::string_view>(kLitresPerSecond) : kGpm;
    case UnitKind::kDepth:
      return metric ? std::span<const std::string_view>(kMillimetres) : kInches;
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
      return kMillimetresPerInch;
    case UnitKind::kNone:
    case UnitKind::kStorage:
      break;
  }
  return 1;
}

double FromUs(double usValue, UnitKind kind, UnitSystem system) {
  return system == UnitSystem::kMetric ? usValue * MetricPerUs(kind) : usValue;
}

std::string MetricNumberText(double metricValue, int decimals) {
  return WithoutTrailingZeros(FormatFixed(metricValue, decimals));
}

std::string MetricText(std::string_view usText, UnitKind kind) {
  double value = 0;
  if (!ConvertibleNumber(usText, kind, UnitSystem::kUsCustomary, value)) return std::string(usText);
  return MetricNumberText(value * MetricPerUs(kind));
}

std::string UsText(std::string_view metricText, UnitKind kind) {
  double value = 0;
  if (!ConvertibleNumber(metricText, kind, UnitSystem::kMetric, value))
    return std::string(metricText);
  const std::string wanted = MetricNumberText(value);
  // The middle of the US values that show as the wanted text; rounded to ever more decimals it
  // comes within their half-width, so the first that shows right is the shortest.
  const double middle = LeadingNumber(wanted) / MetricPerUs(kind);
  for (int decimals = 0; decimals <= 15; ++decimals) {
    std::string candidate = WithoutTrailingZeros(FormatFixed(middle, decimals));
    if (MetricText(candidate, kind) == wanted) return candidate;
  }
  return FormatGeneral(middle);
}

UnitText::UnitText(std::string caseText, UnitKind kind, UnitSystem system)
    : caseText_(std::move(caseText)), kind_(kind), system_(system) {
  shown_ = system_ == UnitSystem::kMetric ? MetricText(caseText_, kind_) : caseText_;
}

std::string UnitText::caseText(std::string_view typed) const {
  if (typed == shown_) return caseText_;
  if (system_ == UnitSystem::kUsCustomary) return std::string(typed);
  return UsText(typed, kind_);
}

void UnitText::switchTo(std::string_view typed, UnitSystem system) {
  *this = UnitText(caseText(typed), kind_, system);
}

void UnitText::reinterpret(std::string_view typed, UnitKind kind) {
  if (kind == kind_) return;
  kind_ = kind;
  caseText_ = system_ == UnitSystem::kMetric ? UsText(typed, kind) : std::string(typed);
  shown_ = std::string(typed);
}

}  // namespace sorvane
