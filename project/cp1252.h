#pragma once
// The project file's code page, Windows-1252, against the UTF-8 texts held in memory. Every
// byte decodes to some character (the five bytes the code page leaves undefined become the C1
// controls of the same number), and those characters encode back to the same byte, so any
// file's text survives a read and a write.
#include <optional>
#include <string>
#include <string_view>

namespace sorvane {

std::string Cp1252ToUtf8(std::string_view bytes);

struct Cp1252Encoding {
  std::string bytes;    // the encoded text, when `problem` is empty
  std::string problem;  // else what stops the text from being encoded, e.g. the character
};
Cp1252Encoding Utf8ToCp1252(std::string_view utf8);

// Whether `bytes` are well-formed UTF-8 (no overlong forms, surrogates or code points beyond
// U+10FFFF).
bool IsUtf8(std::string_view bytes);

}  // namespace sorvane
