/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions. Decoding takes
 * any byte, and encoding its result gives the same bytes back. Encoding can be refused; the result
 * then carries a problem text and no bytes, while an empty problem means success. Two tables drive
 * the single-character mappings and the refusals.
 */
#include "project/cp1252.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

TEST(Cp1252, EveryByteSurvivesDecodeAndEncode) {
  std::string all;
  // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
  // loop.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const Cp1252Encoding back = Utf8ToCp1252(Cp1252ToUtf8(all));
  EXPECT_EQ(back.problem, "");
  EXPECT_EQ(back.bytes, all);
}

struct Mapping {
  unsigned char byte;
  const char* utf8;
};

class Cp1252Mapping : public ::testing::TestWithParam<Mapping> {};

TEST_P(Cp1252Mapping, DecodesToTheCodePageCharacter) {
  const Mapping m = GetParam();
  // The count-and-character constructor makes a text of exactly one byte.
  EXPECT_EQ(Cp1252ToUtf8(std::string(1, static_cast<char>(m.byte))), m.utf8);
}

INSTANTIATE_TEST_SUITE_P(HighBytes, Cp1252Mapping,
                         ::testing::Values(Mapping{0x41, "A"}, Mapping{0x80, "\u20AC"},
                                           Mapping{0x85, "\u2026"}, Mapping{0x93, "\u201C"},
                                           Mapping{0x9F, "\u0178"}, Mapping{0xA0, "\u00A0"},
                                           Mapping{0xB0, "\u00B0"}, Mapping{0xE9, "\u00E9"},
                                           Mapping{0xFF, "\u00FF"},
                                           // The undefined five keep their number.
                                           Mapping{0x81, "\xC2\x81"}, Mapping{0x8D, "\xC2\x8D"},
                                           Mapping{0x8F, "\xC2\x8F"}, Mapping{0x90, "\xC2\x90"},
                                           Mapping{0x9D, "\xC2\x9D"}));

struct Refusal {
  const char* utf8;
  const char* problemPart;
};

class Cp1252Refusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(Cp1252Refusal, NamesWhatCannotBeEncoded) {
  const Cp1252Encoding result = Utf8ToCp1252(GetParam().utf8);
  // The row holds a part of the message, so the wording around it may change without breaking the
  // test.
  EXPECT_NE(result.problem.find(GetParam().problemPart), std::string::npos) << result.problem;
  // A refusal leaves no partial output: the "ok " before the check mark could be encoded, yet it
  // is dropped too.
  EXPECT_EQ(result.bytes, "");
}

INSTANTIATE_TEST_SUITE_P(
    OutsideTheCodePage, Cp1252Refusal,
    ::testing::Values(Refusal{"ok \u2713", "\"\u2713\" (U+2713)"},
                      Refusal{"\xF0\x9F\x8C\xBD corn", "(U+1F33D)"},
                      // Byte 0x80 is the euro sign, so the C1 control U+0080 has no byte.
                      Refusal{"\xC2\x80", "control character U+0080"},
                      Refusal{"\xFF", "not valid UTF-8"}, Refusal{"\xC3", "not valid UTF-8"},
                      Refusal{"\xC0\xAF", "not valid UTF-8"},        // overlong "/"
                      Refusal{"\xED\xA0\x80", "not valid UTF-8"}));  // a lone surrogate

}  // namespace
}  // namespace sorvane
