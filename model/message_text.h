#pragma once
// Typed text repeated in a warning or an error: a message box or a diagnostic line stays
// readable whatever was typed or read.
#include <cstddef>
#include <string>
#include <string_view>

namespace sorvane {

inline constexpr size_t kMessageTextChars = 60;

// `utf8` as it stands when it has at most kMessageTextChars characters, else its first
// kMessageTextChars characters and "...". A character is never cut in the middle.
inline std::string TextForMessage(std::string_view utf8) {
  size_t characters = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const bool startsCharacter = (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80;
    if (startsCharacter && ++characters > kMessageTextChars)
      return std::string(utf8.substr(0, i)) + "...";
  }
  return std::string(utf8);
}

}  // namespace sorvane
