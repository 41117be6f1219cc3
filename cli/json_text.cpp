/*
 * Builds JSON by appending to one string. The two free functions write strings and numbers, and
 * JsonWriter adds the structure around them: a value method calls BeforeValue for the comma,
 * appends its text and sets needComma_. The writer keeps no stack of open objects and arrays, so
 * the caller must pair each Begin with its End and call Key before each member's value.
 */
#include "cli/json_text.h"

#include <charconv>
#include <cmath>

namespace sorvane::cli {
namespace {

// The length of the valid UTF-8 sequence that starts at `pos`, or 0 when it is not one
// (overlong forms, surrogates and code points beyond U+10FFFF are not valid).
size_t Utf8SequenceLength(std::string_view s, size_t pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(pos);
  size_t length;
  // Four lead bytes narrow the range of the second byte: E0 and F0 to shut out overlong forms, ED
  // surrogates, and F4 code points past U+10FFFF. For example ED A0 80 would be U+D800 and fails
  // because A0 is above 9F.
  unsigned char minSecond = 0x80, maxSecond = 0xBF;
  if (lead < 0x80) return 1;
  // C0 and C1 could only begin overlong forms, so two-byte leads start at C2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) minSecond = 0xA0;
    if (lead == 0xED) maxSecond = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) minSecond = 0x90;
    if (lead == 0xF4) maxSecond = 0x8F;
  } else {
    return 0;
  }
  // Must come before the reads below, which would run past the end of a text cut off inside a
  // sequence.
  if (pos + length > s.size()) return 0;
  if (byte(pos + 1) < minSecond || byte(pos + 1) > maxSecond) return 0;
  for (size_t i = 2; i < length; ++i)
    if (byte(pos + i) < 0x80 || byte(pos + i) > 0xBF) return 0;
  return length;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  for (size_t pos = 0; pos < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[pos]);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += "\\u00";
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 0xF]);
        } else if (const size_t length = Utf8SequenceLength(utf8, pos); length > 0) {
          out.append(utf8.substr(pos, length));
          pos += length;
          continue;
        } else {
          // Only this one byte is passed over, and the next is tried as a new start: E2 82 41
          // gives two replacements and then the letter A.
          out += "\\ufffd";
        }
    }
    ++pos;
  }
  out.push_back('"');
}

void AppendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) {
    out += "null";  // cannot happen with this buffer: 24 characters hold any double
    return;
  }
  // to_chars writes no terminating zero, so end marks where the number stops.
  out.append(buf, end);
}

// After a key no comma is due, because Key has already written the one before the member. In
// {"a":1,"b":2} needComma_ is still true when 2 arrives, and afterKey_ is what prevents a second
// comma.
void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (needComma_) out_.push_back(',');
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_.push_back('{');
  // The first member needs no comma. The outer level's flag need not be saved, since EndObject
  // sets it to true: whatever follows a closed object needs one.
  needComma_ = false;
}

void JsonWriter::EndObject() {
  out_.push_back('}');
  needComma_ = true;
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_.push_back('[');
  needComma_ = false;
}

void JsonWriter::EndArray() {
  out_.push_back(']');
  needComma_ = true;
}

void JsonWriter::Key(std::string_view name) {
  if (needComma_) out_.push_back(',');
  AppendJsonString(out_, name);
  out_.push_back(':');
  afterKey_ = true;
}

void JsonWriter::String(std::string_view utf8) {
  BeforeValue();
  AppendJsonString(out_, utf8);
  needComma_ = true;
}

void JsonWriter::Number(double value) {
  BeforeValue();
  AppendJsonNumber(out_, value);
  needComma_ = true;
}

void JsonWriter::Integer(long long value) {
  BeforeValue();
  out_ += std::to_string(value);
  needComma_ = true;
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
  needComma_ = true;
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
  needComma_ = true;
}

}  // namespace sorvane::cli
