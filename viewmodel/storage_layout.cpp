#include "viewmodel/storage_layout.h"

#include <cmath>

#include "model/case_fields.h"
#include "model/number_text.h"

namespace sorvane {

int LayoutOptionFor(int storageOption) {
  return storageOption >= kConstantPercent && storageOption <= kUserVariable ? storageOption
                                                                             : kUserVariable;
}

bool UsesStorageGrid(int layoutOption) {
  return layoutOption == kVariablePercent || layoutOption == kUserVariable;
}

StorageFieldCaptions FieldCaptionsFor(int layoutOption) {
  const int option = layoutOption == kConstantPercent ? kConstantPercent : kUserConstant;
  return {std::string(StorageCaption(option, 0)), std::string(StorageCaption(option, 1))};
}

StorageGridLayout GridLayoutFor(int layoutOption) {
  if (layoutOption == kVariablePercent) return {{"Segment", "% Slope", "% Residue"}, 64, 199};
  return {{"Segment", "Surface Storage", "Residue Storage"}, 87, 245};
}

double ShownSystemLength(std::string_view lengthText) { return LeadingNumber(lengthText); }

// Metres to a decimetre.
constexpr int kSegmentEndDecimals = 1;

std::array<std::string, kSegmentCount> SegmentLabels(double systemLength, UnitSystem units) {
  const double step = systemLength / kSegmentCount;
  const auto end = [units](double at) {
    return units == UnitSystem::kMetric && std::isfinite(at)
               ? MetricNumberText(at, kSegmentEndDecimals)
               : FormatGeneral(at);
  };
  std::array<std::string, kSegmentCount> labels;
  labels[0] = "0 - " + end(step);
  // Each end is its own product, not a running sum, so no rounding error piles up.
  for (int i = 1; i < kSegmentCount; ++i) labels[i] = end(i * step) + " - " + end((i + 1) * step);
  return labels;
}

}  // namespace sorvane
