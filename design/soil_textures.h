#pragma once
// Green-Ampt soils by texture: the class means of Rawls, Brakensiek and Miller (1983), "Green-
// Ampt infiltration parameters from soils data", J. Hydraulic Engineering 109(1), as reproduced
// in Chow, Maidment and Mays (1988), Applied Hydrology, Table 4.3.1.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/analysis_case.h"

namespace sorvane::design {

struct SoilTexture {
  std::string_view name;
  double totalPorosity = 0;
  double effectivePorosity = 0;
  double suctionHeadCm = 0;
  double conductivityCmPerHour = 0;  // the Green-Ampt conductivity, not a measured one
};

// The eleven textures from sand to clay.
std::span<const SoilTexture> SoilTextures();

// Why the list's conductivities look low: the designer compares them with lab figures.
inline constexpr std::string_view kTextureConductivityNote =
    "These conductivities are the Green-Ampt values, about half of a measured saturated "
    "conductivity.";

// The texts a texture puts into the Green-Ampt fields: conductivity in mm/h (cm/h x 10),
// suction head in mm (cm x 10) and the saturated water content (the total porosity).
struct TextureFieldTexts {
  std::string ks, suctionHead, thetaS;
};
TextureFieldTexts FieldTextsOf(const SoilTexture& texture);

// The texture whose texts (FieldTextsOf) the three Green-Ampt fields hold, read as numbers
// ("6.50" is 6.5), or nothing when they hold another soil.
std::optional<size_t> TextureHeld(std::string_view ks, std::string_view suctionHead,
                                  std::string_view thetaS);

// Fills ks, suctionHead and thetaS of the case from the texture; the initial water content and
// every other field stay the user's.
void ApplySoilTexture(const SoilTexture& texture, AnalysisCase& input);

}  // namespace sorvane::design
