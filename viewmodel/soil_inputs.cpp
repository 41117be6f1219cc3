/*
 * Compares the two water contents and derives their change per unit of root-zone depth, reading
 * every input from text.
 */
#include "viewmodel/soil_inputs.h"

#include <cmath>

#include "model/number_text.h"

namespace sorvane {

bool InitialWaterContentExceedsSaturated(std::string_view thetaS, std::string_view thetaI) {
  return LeadingNumber(thetaS) < LeadingNumber(thetaI);
}

std::optional<std::string> DerivedOmegaText(std::string_view thetaS, std::string_view thetaI,
                                            std::string_view rootZoneDepth) {
  const double depth = LeadingNumber(rootZoneDepth);
  if (depth == 0) return std::nullopt;
  // Contents of 0.45 and 0.20 over a depth of 5 give 0.0500.
  const double omega = (LeadingNumber(thetaS) - LeadingNumber(thetaI)) / depth;
  if (!std::isfinite(omega)) return std::nullopt;
  return FormatFixed(omega, 4);
}

}  // namespace sorvane
