/*
 * Converts text between Windows-1252 bytes and UTF-8 by way of single code points. One table
 * serves both directions: CodePointOf indexes it by byte and ByteOf searches it for the code
 * point. Decoding from Windows-1252 has a result for each byte, while Utf8ToCp1252 stops at the
 * first sequence it cannot convert and returns a description of it.
 */
#include "project/cp1252.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace sorvane {
namespace {

// Code points of bytes 0x80 to 0x9F; the undefined ones keep their own number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CodePointOf(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

// Inverse of CodePointOf. Code points 0x80 to 0x9F must go through the table: U+0081 is found
// there and gives byte 0x81, but U+0080 has no entry and gives nullopt.
std::optional<unsigned char> ByteOf(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

// Handles code points below 0x10000 only, which covers what CodePointOf returns. U+20AC becomes
// 0xE2 0x82 0xAC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at `pos`, advancing it; nullopt for a malformed, overlong or
// surrogate sequence.
std::optional<char32_t> NextCodePoint(std::string_view s, size_t& pos) {
  // The caller must make sure that pos is inside the text. On failure pos is left where it was, so
  // a loop has to stop on nullopt or it would never end.
  const auto lead = static_cast<unsigned char>(s[pos]);
  int length = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (pos + length > s.size()) return std::nullopt;
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(s[pos + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (next & 0x3F);
  }
  // Smallest code point that needs each length, indexed by length. The bytes 0xC0 0xAF decode to
  // 0x2F, which is below 0x80 and so refused as overlong.
  constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return std::nullopt;
  pos += length;
  return cp;
}

std::string Describe(char32_t cp, std::string_view utf8) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
  // Control characters have nothing visible to quote, so the message gives their code alone.
  if (cp < 0xA0) return std::string("the control character ") + code;
  return "the character \"" + std::string(utf8) + "\" (" + code + ")";
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
  return out;
}

bool IsUtf8(std::string_view bytes) {
  for (size_t pos = 0; pos < bytes.size();)
    if (!NextCodePoint(bytes, pos)) return false;
  return true;
}

Cp1252Encoding Utf8ToCp1252(std::string_view utf8) {
  Cp1252Encoding result;
  result.bytes.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) {
    const size_t start = pos;
    const std::optional<char32_t> cp = NextCodePoint(utf8, pos);
    // The bytes converted so far are dropped, so a caller gets the whole text or none of it.
    if (!cp) return {{}, "text that is not valid UTF-8"};
    const std::optional<unsigned char> byte = ByteOf(*cp);
    if (!byte) return {{}, Describe(*cp, utf8.substr(start, pos - start))};
    result.bytes.push_back(static_cast<char>(*byte));
  }
  return result;
}

}  // namespace sorvane
