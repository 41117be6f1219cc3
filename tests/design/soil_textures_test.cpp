/*
 * Checks that choosing a soil texture fills the Green-Ampt fields of a case, and that the texture
 * can be recognised again from those fields. The first direction compares whole cases, so a stray
 * change to another field fails too. The second feeds the texts a texture produces back into the
 * lookup and expects the same index. Further tests pin the class list and its porosities.
 */
#include "design/soil_textures.h"

#include <gtest/gtest.h>

#include "tests/support/model_test_support.h"

namespace sorvane::design {
namespace {

// The values as field texts in the units of the case, so the way a number is written is tested
// along with its size.
struct TextureRow {
  const char* name;
  const char* ksMmPerHour;
  const char* suctionHeadMm;
  const char* thetaS;
};
void PrintTo(const TextureRow& r, std::ostream* os) { *os << r.name; }

// Gives null for a name not in the list; the parameterised test checks for that before using the
// result.
const SoilTexture* FindTexture(std::string_view name) {
  for (const SoilTexture& t : SoilTextures())
    if (t.name == name) return &t;
  return nullptr;
}

class TextureFillsTheGreenAmptFields : public ::testing::TestWithParam<TextureRow> {};

// cm/h x 10 and cm x 10 as short texts; the total porosity as the saturated water content.
// Everything else, the initial water content included, stays as the user typed it.
TEST_P(TextureFillsTheGreenAmptFields, OnlyTheThreeNamedFieldsChange) {
  const TextureRow& row = GetParam();
  const SoilTexture* texture = FindTexture(row.name);
  ASSERT_NE(texture, nullptr);
  AnalysisCase input = sorvane::test_support::WorkedCase();
  // Two fields a texture must leave alone get values of their own, before the expected case is
  // copied, so overwriting either one shows in the comparison.
  input.thetaI = "0.2";
  input.omega = "0.0031";
  AnalysisCase expected = input;
  expected.ks = row.ksMmPerHour;
  expected.suctionHead = row.suctionHeadMm;
  expected.thetaS = row.thetaS;
  ApplySoilTexture(*texture, input);
  EXPECT_EQ(input, expected);
}

// Texts carry no trailing zeros: 1 and not 1.0, 0.43 and not 0.430.
INSTANTIATE_TEST_SUITE_P(Rows, TextureFillsTheGreenAmptFields,
                         ::testing::Values(TextureRow{"sand", "117.8", "49.5", "0.437"},
                                           TextureRow{"loamy sand", "29.9", "61.3", "0.437"},
                                           TextureRow{"sandy loam", "10.9", "110.1", "0.453"},
                                           TextureRow{"loam", "3.4", "88.9", "0.463"},
                                           TextureRow{"silt loam", "6.5", "166.8", "0.501"},
                                           TextureRow{"sandy clay loam", "1.5", "218.5", "0.398"},
                                           TextureRow{"clay loam", "1", "208.8", "0.464"},
                                           TextureRow{"silty clay loam", "1", "273", "0.471"},
                                           TextureRow{"sandy clay", "0.6", "239", "0.43"},
                                           TextureRow{"silty clay", "0.5", "292.2", "0.479"},
                                           TextureRow{"clay", "0.3", "316.3", "0.475"}),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so "silty clay loam" becomes "silty_clay_loam".
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

TEST(SoilTextures, ElevenClassesFromSandToClayWithTheirPorosities) {
  const auto textures = SoilTextures();
  ASSERT_EQ(textures.size(), 11u);
  EXPECT_EQ(textures.front().name, "sand");
  EXPECT_EQ(textures.back().name, "clay");
  for (const SoilTexture& t : textures) {
    // The effective porosity is the smaller of the two, so this catches a row with its porosities
    // swapped.
    EXPECT_LT(t.effectivePorosity, t.totalPorosity) << t.name;
    EXPECT_GT(t.conductivityCmPerHour, 0) << t.name;
  }
  EXPECT_EQ(FindTexture("sandy clay loam")->effectivePorosity, 0.330);
}

// The list names the texture the fields hold, whatever way the numbers are written, and
// none for any other soil.
TEST(SoilTextures, TheTextureHeldIsFoundByItsNumbers) {
  // All three numbers are needed to tell textures apart: clay loam and silty clay loam share a
  // conductivity of 1, and sand and loamy sand a porosity of 0.437.
  for (size_t i = 0; i < SoilTextures().size(); ++i) {
    const TextureFieldTexts texts = FieldTextsOf(SoilTextures()[i]);
    EXPECT_EQ(TextureHeld(texts.ks, texts.suctionHead, texts.thetaS), i) << i;
  }
  // Read as numbers, so a trailing zero or space makes no difference.
  EXPECT_EQ(TextureHeld("6.50", "166.8 ", "0.501"), 4u);  // silt loam
  // There is no rounding to the nearest texture: 0.5 is not the 0.501 of silt loam.
  EXPECT_EQ(TextureHeld("6.5", "166.8", "0.5"), std::nullopt);
  EXPECT_EQ(TextureHeld("5.3", "200", "0.5"), std::nullopt);  // the fields at start-up
  EXPECT_EQ(TextureHeld("", "", ""), std::nullopt);
  // A decimal comma is not taken as a point, so this does not count as 6.5.
  EXPECT_EQ(TextureHeld("6,5", "166.8", "0.501"), std::nullopt);
}

}  // namespace
}  // namespace sorvane::design
