#pragma once
// The small computations behind the soil inputs: the entries of the intake-family list, the
// check of the initial against the saturated water content, and the linear variation of
// water content derived from the two contents and the root-zone depth.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sorvane {

// The intake-family list, positions 0 to 7; position 7 is the user's own K and N.
inline constexpr std::array<std::string_view, 8> kIntakeFamilyEntries = {
    "0.1 Intake Family", "0.3 Intake Family", "0.5 Intake Family", "1.0 Intake Family",
    "1.5 Intake Family", "2.0 Intake Family", "3.0 Intake Family", "Customized Values"};
inline constexpr std::string_view kIntakeFamilyPrompt = "NRCS Intake Family";

inline constexpr std::string_view kWaterContentMessage =
    "The initital water content must be less than the saturated water content.";

// True when the initial water content exceeds the saturated one (equal values pass). Both
// texts are read with the leading-number rule.
bool InitialWaterContentExceedsSaturated(std::string_view thetaS, std::string_view thetaI);

// (thetaS - thetaI) / rootZoneDepth with four decimals ("0.0000"). Nothing when the depth
// reads as 0 (an empty field included) or the quotient is not a finite number:
// waterContentVariationEdit then keeps what the user or a project put there.
std::optional<std::string> DerivedOmegaText(std::string_view thetaS, std::string_view thetaI,
                                            std::string_view rootZoneDepth);

}  // namespace sorvane
