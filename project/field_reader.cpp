#include "project/field_reader.h"

#include <cstdio>

namespace sorvane {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Control bytes other than tab and the line ends do not occur in a text file the program
// writes; their presence marks a binary or damaged file.
bool IsGarbage(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 && c != '\t' && !IsLineEnd(c);
}

}  // namespace

bool FieldReader::EndsField(size_t pos) const {
  return pos >= bytes_.size() || bytes_[pos] == ',' || IsLineEnd(bytes_[pos]);
}

std::string FieldReader::NotText(size_t pos) const {
  char text[128];
  std::snprintf(text, sizeof text,
                "Line %d holds the byte 0x%02X, which is not text: this is not a project file.",
                line_, static_cast<unsigned>(static_cast<unsigned char>(bytes_[pos])));
  return text;
}

void FieldReader::SkipSeparator() {
  if (pos_ >= bytes_.size()) return;
  const char c = bytes_[pos_++];
  if (c == ',') return;
  if (c == '\r') {
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    ++line_;
  } else {
    ++line_;
  }
}

FieldRead FieldReader::Next() {
  // A file cut short right after a comma has lost its next field: that is the end, not an
  // empty field.
  if (pos_ >= bytes_.size()) return {};
  RawField field;
  field.line = line_;
  while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) ++pos_;

  if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
    const size_t start = ++pos_;
    // A text must close on its own line: the format cannot hold a line break in a text, and a
    // quote left open would otherwise swallow the fields that follow.
    while (pos_ < bytes_.size() && bytes_[pos_] != '"' && !IsLineEnd(bytes_[pos_])) {
      if (IsGarbage(bytes_[pos_])) {
        return {std::nullopt, NotText(pos_)};
      }
      ++pos_;
    }
    if (pos_ >= bytes_.size() || bytes_[pos_] != '"') {
      return {std::nullopt, "Line " + std::to_string(line_) +
                                ": a text opened with a double quote is not closed on its line."};
    }
    field.bytes = bytes_.substr(start, pos_ - start);
    field.quoted = true;
    ++pos_;
  } else {
    const size_t start = pos_;
    size_t end = pos_;
    for (; !EndsField(pos_); ++pos_) {
      if (IsGarbage(bytes_[pos_])) {
        return {std::nullopt, NotText(pos_)};
      }
      if (!IsBlank(bytes_[pos_])) end = pos_ + 1;
    }
    field.bytes = bytes_.substr(start, end - start);
  }

  // Whatever follows a closing quote up to the separator is not part of the field.
  for (; !EndsField(pos_); ++pos_) {
    if (IsGarbage(bytes_[pos_])) {
      return {std::nullopt, NotText(pos_)};
    }
  }
  SkipSeparator();
  return {field, {}};
}

}  // namespace sorvane
