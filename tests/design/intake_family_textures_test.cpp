/*
 * Holds the table of intake families and their soil textures to a second copy of it typed here.
 * One test compares the two row by row, and two more work out from the copy which textures exist
 * and which families hold each of them. The parameterised test then checks the lookup and its
 * wording against answers written out by hand, so an error in the copy would not go unnoticed
 * there.
 */
#include "design/intake_family_textures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace sorvane::design {
namespace {

// The guide's table, one row per family, word for word.
struct GuideRow {
  std::string family;
  std::vector<std::string> textures;
  std::string permeability;
};

// A row's index here is the family position the tests expect, so the order of the rows matters as
// much as their words. The row of family 1.0 has no permeability text, and the table must hold an
// empty one too.
const std::vector<GuideRow> kGuide = {
    {"0.1",
     {"clay", "silty clay", "clay loam", "silty clay loam"},
     "slow and very slow permeability"},
    {"0.3", {"silt loam", "loam", "silty clay loam"}, "slow, moderately slow"},
    {"0.5", {"silt loam", "loam"}, "moderately slow, moderate"},
    {"1.0", {"fine sandy loam", "sandy loam", "silt loam", "loam", "very fine sandy loam"}, ""},
    {"1.5",
     {"fine sandy loam", "loam", "very fine sandy loam", "sandy loam", "silt loam"},
     "moderate, moderately rapid"},
    {"2.0", {"loamy fine sand", "loamy sand"}, "moderately rapid"},
    {"3.0", {"loamy fine sand", "loamy sand", "fine sand", "fine sandy loam"}, "rapid"},
};

TEST(IntakeFamilyTextures, TheTableIsTheGuidesRowByRow) {
  const auto table = IntakeFamilyTextureTable();
  // Stops the test on a different row count, since the loop below indexes the table by the rows of
  // the copy.
  ASSERT_EQ(table.size(), kGuide.size());
  for (size_t i = 0; i < kGuide.size(); ++i) {
    SCOPED_TRACE(kGuide[i].family);
    EXPECT_EQ(table[i].familyPosition, static_cast<int16_t>(i));
    EXPECT_EQ(table[i].family, kGuide[i].family);
    // Compared as vectors, so the order of the textures within a family counts as well.
    EXPECT_EQ(std::vector<std::string>(table[i].textures.begin(), table[i].textures.end()),
              kGuide[i].textures);
    EXPECT_EQ(table[i].permeability, kGuide[i].permeability);
  }
}

TEST(IntakeFamilyTextures, TheTextureListHoldsEveryTextureOfTheTableOnce) {
  // The set folds repeats: loam stands in four rows but is kept once.
  std::set<std::string> inTable;
  for (const GuideRow& row : kGuide) inTable.insert(row.textures.begin(), row.textures.end());
  const auto list = SurfaceTextures();
  const std::set<std::string> listed(list.begin(), list.end());
  EXPECT_EQ(listed.size(), list.size()) << "a texture is listed twice";
  EXPECT_EQ(listed, inTable);
  // The sets above lose the order, so the two ends of the list are checked on their own.
  EXPECT_EQ(list.front(), "fine sand");
  EXPECT_EQ(list.back(), "clay");
}

// Each texture of the list against the rows of the guide that name it.
TEST(IntakeFamilyTextures, EachTextureGivesTheFamiliesOfTheGuideThatHoldIt) {
  for (std::string_view texture : SurfaceTextures()) {
    SCOPED_TRACE(std::string(texture));
    std::vector<int16_t> expected;
    for (size_t i = 0; i < kGuide.size(); ++i)
      if (std::ranges::find(kGuide[i].textures, std::string(texture)) != kGuide[i].textures.end())
        expected.push_back(static_cast<int16_t>(i));
    // Without this, a texture that no row names would pass, with both sides empty.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(FamiliesHolding(texture), expected);
  }
}

struct TextRow {
  std::string texture;
  // Indices into the table, not family numbers: {3, 4, 6} stands for families 1.0, 1.5 and 3.0.
  std::vector<int16_t> positions;
  std::string text;
};

class FamiliesOfTexture : public ::testing::TestWithParam<TextRow> {};

TEST_P(FamiliesOfTexture, LowestFirstWithTheirNames) {
  const TextRow& row = GetParam();
  EXPECT_EQ(FamiliesHolding(row.texture), row.positions);
  EXPECT_EQ(FamiliesHoldingText(row.texture), row.text);
}

// One family gives the singular word, several the plural. "sand" must find nothing although "loamy
// sand" and "fine sand" contain it: names match whole.
INSTANTIATE_TEST_SUITE_P(
    Guide, FamiliesOfTexture,
    ::testing::Values(TextRow{"clay", {0}, "Family 0.1"},
                      TextRow{"silty clay loam", {0, 1}, "Families 0.1, 0.3"},
                      TextRow{"loam", {1, 2, 3, 4}, "Families 0.3, 0.5, 1.0, 1.5"},
                      TextRow{"silt loam", {1, 2, 3, 4}, "Families 0.3, 0.5, 1.0, 1.5"},
                      TextRow{"fine sandy loam", {3, 4, 6}, "Families 1.0, 1.5, 3.0"},
                      TextRow{"loamy sand", {5, 6}, "Families 2.0, 3.0"},
                      TextRow{"fine sand", {6}, "Family 3.0"}, TextRow{"sand", {}, ""},
                      TextRow{"", {}, ""}));

}  // namespace
}  // namespace sorvane::design
