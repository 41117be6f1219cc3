#pragma once
// The two unit systems a user may see and type in, and the one place where the case's numbers
// are converted between them. The case (and so the project file and the model's input) holds
// most fields in US customary units, and the Green-Ampt fields and the custom K in metric ones,
// as the project file always has; each unit system is a way of showing and typing them.
#include <span>
#include <string>
#include <string_view>

namespace sorvane {

enum class UnitSystem { kUsCustomary, kMetric };

// What a number of the case measures, and so how each unit system shows it.
enum class UnitKind {
  kNone,      // descriptions, percents, list positions, N, the water contents
  kLength,    // ft | m
  kFlow,      // gpm | L/s
  kDepth,     // in | mm
  kRate,      // in/hr | mm/h: the conductivity, and K (the intake rate after one hour)
  kPerDepth,  // per in | per mm: the linear variation of water content
  // The storage fields and grid cells: a depth under the user-defined options, a percent under
  // the percent options (see KindUnderOption).
  kStorage,
};

// The kind a number has under a storage option: kStorage is a depth under options 2 and 3 (and
// with no option checked, as the layout then shows option 3), a percent under 0 and 1.
UnitKind KindUnderOption(UnitKind kind, int storageOption);

// "ft", "m", "gpm", "L/s", "in", "mm", "in/hr", "mm/h", "per in", "per mm"; empty for kNone and
// kStorage.
std::string_view UnitSymbol(UnitKind kind, UnitSystem system);
// The unit words a number of `kind` may be followed by in a text of `system` ("1300 ft",
// "1300 feet", "400 m", "12.7 mm"), compared without regard to case; none for kNone and
// kStorage.
std::span<const std::string_view> UnitWords(UnitKind kind, UnitSystem system);
// Metric units per US unit: 0.3048 m per ft, 0.06309 L/s per gpm, 25.4 mm per in and mm/h per
// in/hr, 1 / 25.4 per mm per "per in"; 1 otherwise.
double MetricPerUs(UnitKind kind);
// A US customary value in `system`.
double FromUs(double usValue, UnitKind kind, UnitSystem system);

// Decimals a metric text of the kind is shown to: centimetres, hundredths of a litre per
// second and of a millimetre.
inline constexpr int kMetricDecimals = 2;

// A metric value as a metric field shows it: rounded to kMetricDecimals (or `decimals`), no
// trailing zeros.
std::string MetricNumberText(double metricValue, int decimals = kMetricDecimals);

// Significant digits a US text of a field stored in metric is shown to: the conductivities,
// depths and variations span several powers of ten, so a fixed number of decimals would show
// a clay's 0.3 mm/h as 0 in/hr or a sand's Omega with noise. Five keep every text of up to
// four significant digits (the texture presets, the families' K) the same after a round trip.
inline constexpr int kUsSignificantDigits = 5;
// A US value as a field stored in metric shows it: kUsSignificantDigits, no trailing zeros.
std::string UsNumberText(double usValue);

// The text a field shows in Metric for a case (US) text: its number converted and written as
// MetricNumberText. Only a text that is one number, alone or with a US unit word, is converted
// (WholeNumber); blank texts, any other text and numbers too large to convert stay as they are.
std::string MetricText(std::string_view usText, UnitKind kind);
// The case (US) text for a text typed in Metric: the shortest decimal text whose MetricText is
// the typed value to kMetricDecimals, so that the file reopened in Metric shows what was typed.
// Only a text that is one number, alone or with a metric unit word, is converted; blank texts,
// any other text ("1,5", "1300 ft") and numbers too large stay as they are.
std::string UsText(std::string_view metricText, UnitKind kind);

// The two directions in one: a case text held in `stored` as a field of `shown` shows it, and
// the case text for a text typed there. A field shown in the system it is stored in shows its
// text as it is. Stored in US customary units they are MetricText and UsText; stored in metric
// ones the shown US text is written as UsNumberText and a typed one is stored as the shortest
// metric text that shows as the typed value again, so that a field typed in either system and
// a field opened in either show the same text after a round trip.
std::string ShownText(std::string_view caseText, UnitKind kind, UnitSystem stored,
                      UnitSystem shown);
std::string StoredText(std::string_view typed, UnitKind kind, UnitSystem stored, UnitSystem shown);

// One input field of the case as a unit system shows it. It keeps the case's own text, so a
// field the user did not change is written back exactly as read, whatever the unit system
// was switched to and back in the meantime; only a text the user changed is converted.
class UnitText {
 public:
  UnitText() = default;
  // `stored`: the system the case's text is in (UnitSystemOf its field).
  UnitText(std::string caseText, UnitKind kind, UnitSystem system,
           UnitSystem stored = UnitSystem::kUsCustomary);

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
  UnitSystem stored_ = UnitSystem::kUsCustomary;
};

}  // namespace sorvane
