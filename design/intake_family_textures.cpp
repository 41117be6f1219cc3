/*
 * Holds a fixed table that links intake families to surface textures and answers lookups from it.
 * The texture lists are stored as rows of equal size, trimmed to their filled part, and joined
 * with the family names in kTable. FamiliesHolding scans that table for a texture, and
 * FamiliesHoldingText turns the positions it finds into a note. The spans handed out point into
 * static arrays, so callers may keep them.
 */
#include "design/intake_family_textures.h"

#include <algorithm>
#include <array>

namespace sorvane::design {
namespace {

using Textures = std::array<std::string_view, 5>;

// Each row's textures in the guide's order; the rows with fewer than five leave the rest empty.
constexpr std::array<Textures, 7> kRowTextures{{
    {"clay", "silty clay", "clay loam", "silty clay loam"},
    {"silt loam", "loam", "silty clay loam"},
    {"silt loam", "loam"},
    {"fine sandy loam", "sandy loam", "silt loam", "loam", "very fine sandy loam"},
    {"fine sandy loam", "loam", "very fine sandy loam", "sandy loam", "silt loam"},
    {"loamy fine sand", "loamy sand"},
    {"loamy fine sand", "loamy sand", "fine sand", "fine sandy loam"},
}};

// Counts the filled entries, which gives the right length only while the empty ones stand at the
// end of the row.
constexpr size_t CountOf(const Textures& row) {
  return static_cast<size_t>(std::ranges::count_if(row, [](auto t) { return !t.empty(); }));
}

// Row 1 has three textures, so its span covers the first three of five entries and a search never
// meets the empty ones.
constexpr std::span<const std::string_view> RowTextures(size_t row) {
  return std::span(kRowTextures[row]).first(CountOf(kRowTextures[row]));
}

// Each row must stand at the index equal to its familyPosition, since FamiliesHoldingText uses the
// position as an index into this array.
const std::array kTable{
    IntakeFamilyTextures{0, "0.1", RowTextures(0), "slow and very slow permeability"},
    IntakeFamilyTextures{1, "0.3", RowTextures(1), "slow, moderately slow"},
    IntakeFamilyTextures{2, "0.5", RowTextures(2), "moderately slow, moderate"},
    IntakeFamilyTextures{3, "1.0", RowTextures(3), ""},
    IntakeFamilyTextures{4, "1.5", RowTextures(4), "moderate, moderately rapid"},
    IntakeFamilyTextures{5, "2.0", RowTextures(5), "moderately rapid"},
    IntakeFamilyTextures{6, "3.0", RowTextures(6), "rapid"},
};

// Written out by hand, not derived from kRowTextures: a texture added to a row must be added here
// too, and the array size raised.
constexpr std::array<std::string_view, 12> kCoarseToFine{"fine sand",
                                                         "loamy sand",
                                                         "loamy fine sand",
                                                         "sandy loam",
                                                         "fine sandy loam",
                                                         "very fine sandy loam",
                                                         "loam",
                                                         "silt loam",
                                                         "clay loam",
                                                         "silty clay loam",
                                                         "silty clay",
                                                         "clay"};

}  // namespace

std::span<const IntakeFamilyTextures> IntakeFamilyTextureTable() { return kTable; }

std::span<const std::string_view> SurfaceTextures() { return kCoarseToFine; }

// The match is exact, including case. Scanning in table order yields ascending positions, which
// need not be adjacent: "fine sandy loam" gives 3, 4 and 6.
std::vector<int16_t> FamiliesHolding(std::string_view texture) {
  std::vector<int16_t> positions;
  for (const IntakeFamilyTextures& row : kTable)
    if (std::ranges::find(row.textures, texture) != row.textures.end())
      positions.push_back(row.familyPosition);
  return positions;
}

std::string FamiliesHoldingText(std::string_view texture) {
  const std::vector<int16_t> positions = FamiliesHolding(texture);
  if (positions.empty()) return {};
  // Positions 3, 4 and 6 read "Families 1.0, 1.5, 3.0".
  std::string text = positions.size() == 1 ? "Family " : "Families ";
  for (size_t i = 0; i < positions.size(); ++i) {
    if (i > 0) text += ", ";
    text += kTable[static_cast<size_t>(positions[i])].family;
  }
  return text;
}

}  // namespace sorvane::design
