#pragma once
// The surface textures of each NRCS intake family, from the NRCS irrigation guide of one plains
// state as reproduced in an ASABE textbook of 2021 (table 13.5). A field's family comes from its
// soil survey; a texture only narrows the choice, since one texture lies in several families
// that its permeability tells apart.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sorvane::design {

struct IntakeFamilyTextures {
  int16_t familyPosition = 0;  // the family's place in the Intake Family list
  std::string_view family;     // "0.1" ... "3.0"
  std::span<const std::string_view> textures;
  std::string_view permeability;  // as the guide qualifies the row; may be empty
};

// The seven families from 0.1 to 3.0, in the list's order.
std::span<const IntakeFamilyTextures> IntakeFamilyTextureTable();

// Every texture of the table once, from the coarsest to the finest.
std::span<const std::string_view> SurfaceTextures();

// The list positions of the families that hold `texture`, lowest (most restrictive) first;
// empty for a texture the table does not name.
std::vector<int16_t> FamiliesHolding(std::string_view texture);

// The families of a texture as the note beside the list shows them: "Families 0.3, 0.5, 1.0,
// 1.5"; "Family 2.0" for one; empty for a texture the table does not name.
std::string FamiliesHoldingText(std::string_view texture);

// The tooltip and the note of the surface-texture list.
inline constexpr std::string_view kSurfaceTextureNote =
    "The intake family of a field comes from its soil survey; the surface texture only narrows "
    "the choice.";

}  // namespace sorvane::design
