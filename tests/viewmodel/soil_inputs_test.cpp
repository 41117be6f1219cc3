/*
 * Feeds typed texts to the soil-water helpers and fixes what they answer for half-typed, empty,
 * unreadable and oversized input, then pins the order of the intake family list.
 */
#include "viewmodel/soil_inputs.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

TEST(WaterContentCheck, OnlyAnInitialContentAboveTheSaturatedOneFails) {
  EXPECT_TRUE(InitialWaterContentExceedsSaturated("0.5", "0.6"));
  EXPECT_FALSE(InitialWaterContentExceedsSaturated("0.5", "0.5"));
  EXPECT_FALSE(InitialWaterContentExceedsSaturated("0.5", "0.25"));
  // The keystrokes on the way to 0.6 read as 0 and pass.
  EXPECT_FALSE(InitialWaterContentExceedsSaturated("0.5", "0"));
  EXPECT_FALSE(InitialWaterContentExceedsSaturated("0.5", "0."));
  // An empty saturated content reads as 0, so 0.1 exceeds it.
  EXPECT_TRUE(InitialWaterContentExceedsSaturated("", "0.1"));
}

struct OmegaCase {
  const char* thetaS;
  const char* thetaI;
  const char* depth;
  std::optional<std::string> omega;
};

class DerivedOmegaTest : public ::testing::TestWithParam<OmegaCase> {};

// The figure is (thetaS - thetaI) / depth with four decimals: (0.5 - 0.25) / 122 = 0.002049 gives
// "0.0020".
TEST_P(DerivedOmegaTest, FourDecimalsOrNothing) {
  const OmegaCase& c = GetParam();
  EXPECT_EQ(DerivedOmegaText(c.thetaS, c.thetaI, c.depth), c.omega)
      << c.thetaS << " " << c.thetaI << " " << c.depth;
}

// The last two rows overflow: 1e999 does not fit a double, and neither does 2e300 / 1e-300.
INSTANTIATE_TEST_SUITE_P(
    Table, DerivedOmegaTest,
    ::testing::Values(
        OmegaCase{"0.5", "0.25", "122", "0.0020"}, OmegaCase{"0.25", "0.5", "122", "-0.0020"},
        OmegaCase{"0.5", "0.5", "122", "0.0000"}, OmegaCase{"0.5", "0.1", "1", "0.4000"},
        OmegaCase{"0.5", "0.25", "122 mm", "0.0020"},
        // A tiny negative quotient rounds to zero without a minus sign.
        OmegaCase{"0.5", "0.50001", "122", "0.0000"},
        // No depth: the field keeps its text instead of a division by zero.
        OmegaCase{"0.5", "0.25", "0", std::nullopt}, OmegaCase{"0.5", "0.25", "", std::nullopt},
        OmegaCase{"0.5", "0.25", "   ", std::nullopt},
        OmegaCase{"0.5", "0.25", "abc", std::nullopt},
        OmegaCase{"1e999", "0.25", "122", std::nullopt},
        OmegaCase{"1e300", "-1e300", "1e-300", std::nullopt}));

TEST(IntakeFamilyEntries, EightEntriesEndingWithTheUsersOwnValues) {
  // Positions matter, not just texts: intakeFamilyIndex 6 is shown as "3.0" in the results view,
  // so entry 6 has to be that family.
  EXPECT_EQ(kIntakeFamilyEntries.front(), "0.1 Intake Family");
  EXPECT_EQ(kIntakeFamilyEntries[6], "3.0 Intake Family");
  EXPECT_EQ(kIntakeFamilyEntries.back(), "Customized Values");
}

}  // namespace
}  // namespace sorvane
