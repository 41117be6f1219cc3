#pragma once
// The two unit systems a user may see and type in, and the one place where the case's numbers
// are converted between them. The case itself (and so the project file and the model's input)
// always holds US customary texts; Metric is a way of showing and typing them.
#include <span>
#include <string>
#include <string_view>

namespace sorvane {

enum class UnitSystem { kUsCustomary, kMetric };

// What a number of the case measures, and so how each unit system shows it.
enum class UnitKind {
  kNone,    // descriptions, percents, list positions, K and N, the Green-Ampt fields
  kLength,  // ft | m
  kFlow,    // gpm | L/s
  kDepth,   // in | mm
  // The storage fields and grid cells: a depth under the user-defined options, a percent under
  // the percent options (see KindUnderOption).
  kStorage,
};

// The kind a number has under a storage option: kStorage is a depth under options 2 and 3 (and
// with no option checked, as the layout then shows option 3), a percent under 0 and 1.
UnitKind KindUnderOption(UnitKind kind, int storageOption);

// "ft", "m", "gpm", "L/s", "in", "mm"; empty for kNone and kStorage.
std::string_view UnitSymbol(UnitKind kind, UnitSystem system);
// The unit words a number of `kind` may be followed by in a text of `system` ("1300 ft",
// "1300 feet", "400 m", "12.7 mm"), compared without regard to case; none for kNone and
// kStorage.
std::span<const std::string_view> UnitWords(UnitKind kind, UnitSystem system);
// Metric units per US unit: 0.3048 m per ft, 0.06309 L/s per gpm, 25.4 mm per in; 1 otherwise.
double MetricPerUs(UnitKind kind);
// A US customary value in `system`.
double FromUs(double usValue, UnitKind kind, UnitSystem system);

// Decimals a metric text of the kind is shown to: centimetres, hundredths of a litre per
// second and of a millimetre.
inline constexpr int kMetricDecimals = 2;

// A metric value as a metric field shows it: rounded to kMetricDecimals (or `decimals`), no
// trailing zeros.
std::string MetricNumberText(double metricValue, int decimals = kMetricDecimals);

// The text a field shows in Metric for a case (US) text: its number converted and written as
// MetricNumberText. Only a text that is one number, alone or with a US unit word, is converted
// (WholeNumber); blank texts, any other text and numbers too large to convert stay as they are.
std::string MetricText(std::string_view usText, UnitKind kind);
// The case (US) text for a text typed in Metric: the shortest decimal text whose MetricText is
// the typed value to kMetricDecimals, so that the file reopened in Metric shows what was typed.
// Only a text that is one number, alone or with a metric unit word, is converted; blank texts,
// any other text ("1,5", "1300 ft") and numbers too large stay as they are.
std::string UsText(std::string_view metricText, UnitKind kind);

// One input field of the case as a unit system shows it. It keeps the case's own text, so a
// field the user did not change is written back exactly as read, whatever the unit system
// was switched to and back in the meantime; only a text the user changed is converted.
class UnitText {
 public:
  UnitText() = default;
  UnitText(std::string caseText, UnitKind kind, UnitSystem system);

  // What the field is to show.
  const std::string& shown() const { return shown_; }
  UnitSystem system() const { return system_; }
  UnitKind kind() const { return kind_; }

  // The case's text while the field shows `typed`.
  std::string caseText(std::string_view typed) const;
  // The field shows `typed` and turns to `system`; shown() is then the text to show there.
  void switchTo(std::string_view typed, UnitSystem system);
  // The field shows `typed` and its number now means `kind` (the storage option changed): the
  // text stays on screen, as it does in US customary units.
  void reinterpret(std::string_view typed, UnitKind kind);

 private:
  std::string caseText_;
  std::string shown_;
  UnitKind kind_ = UnitKind::kNone;
  UnitSystem system_ = UnitSystem::kUsCustomary;
};

}  // namespace sorvane
