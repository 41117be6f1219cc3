/*
 * Supplies the captions, headings, column widths and segment labels of the storage and
 * wetted-diameter inputs. LayoutOptionFor first reduces a recorded option to one that has a
 * layout, and the result selects between grid and fields and between the sets of captions. Segment
 * texts depend only on the system length and the units, and share one formatter so that labels and
 * distances agree.
 */
#include "viewmodel/storage_layout.h"

#include <cmath>

#include "model/case_fields.h"
#include "model/number_text.h"

namespace sorvane {

int LayoutOptionFor(int storageOption) {
  // The range test relies on the options being consecutive values from kConstantPercent to
  // kUserVariable; a value such as -1 or 7 falls back to kUserVariable.
  return storageOption >= kConstantPercent && storageOption <= kUserVariable ? storageOption
                                                                             : kUserVariable;
}

bool UsesStorageGrid(int layoutOption) {
  return layoutOption == kVariablePercent || layoutOption == kUserVariable;
}

namespace {

// A user-defined storage's caption with the depth unit shown: "Surface Storage (mm)".
std::string WithDepthUnit(std::string_view caption, UnitSystem units) {
  return std::string(caption) + " (" + std::string(UnitSymbol(UnitKind::kDepth, units)) + ")";
}

// Metres to a decimetre.
constexpr int kSegmentEndDecimals = 1;

// A distance along the lateral: feet in the general number form, metres to a decimetre.
std::string SegmentEndText(double at, UnitSystem units) {
  // A length that is not finite skips the decimetre rounding and is left to FormatGeneral in both
  // unit systems.
  return units == UnitSystem::kMetric && std::isfinite(at)
             ? MetricNumberText(at, kSegmentEndDecimals)
             : FormatGeneral(at);
}

}  // namespace

StorageFieldCaptions FieldCaptionsFor(int layoutOption, UnitSystem units) {
  if (layoutOption == kConstantPercent)
    return {std::string(StorageCaption(kConstantPercent, 0)),
            std::string(StorageCaption(kConstantPercent, 1))};
  return {WithDepthUnit(StorageCaption(kUserConstant, 0), units),
          WithDepthUnit(StorageCaption(kUserConstant, 1), units)};
}

StorageGridLayout GridLayoutFor(int layoutOption, UnitSystem units) {
  // Percent headings carry no depth unit, so this layout is the same in both unit systems.
  if (layoutOption == kVariablePercent) return {{"Segment", "% Slope", "% Residue"}, 64, 199};
  return {{"Segment", WithDepthUnit(StorageCaption(kUserVariable, 0), units),
           WithDepthUnit(StorageCaption(kUserVariable, 1), units)},
          87,
          245};
}

double ShownSystemLength(std::string_view lengthText) { return LeadingNumber(lengthText); }

std::array<std::string, kSegmentCount> SegmentLabels(double systemLength, UnitSystem units) {
  const double step = systemLength / kSegmentCount;
  std::array<std::string, kSegmentCount> labels;
  // The first label is written apart so that its start is a plain 0. A length of 1300 gives a step
  // of 130, "0 - 130" here, then "130 - 260" and so on up to "1170 - 1300".
  labels[0] = "0 - " + SegmentEndText(step, units);
  // Each end is its own product, not a running sum, so no rounding error piles up.
  for (int i = 1; i < kSegmentCount; ++i)
    labels[i] = SegmentEndText(i * step, units) + " - " + SegmentEndText((i + 1) * step, units);
  return labels;
}

StorageGridLayout SegmentDiameterLayout(UnitSystem units) {
  const std::string unit = " (" + std::string(UnitSymbol(UnitKind::kLength, units)) + ")";
  return {{"Segment", "Distance from Pivot" + unit, "Wetted Diameter" + unit}, 72, 200};
}

std::array<std::string, kSegmentCount> LocationDistanceTexts(double systemLength,
                                                             UnitSystem units) {
  const double step = systemLength / kSegmentCount;
  std::array<std::string, kSegmentCount> texts;
  // Uses the same product as the right-hand end in SegmentLabels, so each distance reads exactly
  // like the end of its segment's label: 130, 260 and on to 1300 for a length of 1300.
  for (int i = 0; i < kSegmentCount; ++i) texts[i] = SegmentEndText((i + 1) * step, units);
  return texts;
}

}  // namespace sorvane
