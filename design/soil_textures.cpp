/*
 * Turns a row of a fixed soil table into the texts of three input fields, and finds the row again
 * from such texts. Filling and finding both go through FieldTextsOf, so they agree on units and
 * rounding.
 */
#include "design/soil_textures.h"

#include <array>

#include "model/number_text.h"

namespace sorvane::design {
namespace {

// TextureHeld returns positions in this order, so moving a row changes what an index means.
constexpr std::array kTextures{
    SoilTexture{"sand", 0.437, 0.417, 4.95, 11.78},
    SoilTexture{"loamy sand", 0.437, 0.401, 6.13, 2.99},
    SoilTexture{"sandy loam", 0.453, 0.412, 11.01, 1.09},
    SoilTexture{"loam", 0.463, 0.434, 8.89, 0.34},
    SoilTexture{"silt loam", 0.501, 0.486, 16.68, 0.65},
    SoilTexture{"sandy clay loam", 0.398, 0.330, 21.85, 0.15},
    SoilTexture{"clay loam", 0.464, 0.309, 20.88, 0.10},
    SoilTexture{"silty clay loam", 0.471, 0.432, 27.30, 0.10},
    SoilTexture{"sandy clay", 0.430, 0.321, 23.90, 0.06},
    SoilTexture{"silty clay", 0.479, 0.423, 29.22, 0.05},
    SoilTexture{"clay", 0.475, 0.385, 31.63, 0.03},
};

constexpr double kMillimetresPerCentimetre = 10;

}  // namespace

std::span<const SoilTexture> SoilTextures() { return kTextures; }

TextureFieldTexts FieldTextsOf(const SoilTexture& texture) {
  // The general number form drops the binary noise of the factor 10 (0.34 x 10 is 3.4).
  return {FormatGeneral(texture.conductivityCmPerHour * kMillimetresPerCentimetre),
          FormatGeneral(texture.suctionHeadCm * kMillimetresPerCentimetre),
          FormatGeneral(texture.totalPorosity)};
}

std::optional<size_t> TextureHeld(std::string_view ks, std::string_view suctionHead,
                                  std::string_view thetaS) {
  // Both sides are parsed from text, so a field is compared with the formatted figure, not the raw
  // product; a field that yields no number matches no texture.
  const auto same = [](std::string_view field, const std::string& texture) {
    const std::optional<double> value = WholeNumber(field);
    return value && *value == WholeNumber(texture);
  };
  for (size_t i = 0; i < kTextures.size(); ++i) {
    const TextureFieldTexts texts = FieldTextsOf(kTextures[i]);
    // One field is not enough: sand and loamy sand share the porosity 0.437 and differ in
    // conductivity (117.8 against 29.9 mm/h) and suction head (49.5 against 61.3 mm).
    if (same(ks, texts.ks) && same(suctionHead, texts.suctionHead) && same(thetaS, texts.thetaS))
      return i;
  }
  return std::nullopt;
}

void ApplySoilTexture(const SoilTexture& texture, AnalysisCase& input) {
  TextureFieldTexts texts = FieldTextsOf(texture);
  input.ks = std::move(texts.ks);
  input.suctionHead = std::move(texts.suctionHead);
  input.thetaS = std::move(texts.thetaS);
}

}  // namespace sorvane::design
