/*
 * Turns JSON text into a tree of JsonValue by recursive descent, and copies such a tree into an
 * AnalysisCase. The Reader's methods share one cursor: a parsing method starts at it and leaves it
 * just after what it has read, so the calls must follow the order of the text. A failure at any
 * depth travels up through the callers as an empty optional, and no partial tree gets out. Lookups
 * on a JsonValue answer a miss with one shared null value, which lets CaseFromJson index into
 * nested data and judge the kind afterwards.
 */
#include "tests/support/json_reader.h"

#include <charconv>
#include <variant>

#include "model/case_fields.h"

namespace sorvane::test_support {
namespace {

// Good for one text only: after a failure the cursor stays where parsing stopped, and nothing sets
// it back.
class Reader {
 public:
  explicit Reader(std::string_view text) : s_(text) {}

  // Blanks may follow the value but nothing else may, so "1 2" gives nothing although its first
  // value is sound.
  std::optional<JsonValue> Document() {
    std::optional<JsonValue> value = Value();
    SkipBlanks();
    if (!value || pos_ != s_.size()) return std::nullopt;
    return value;
  }

 private:
  void SkipBlanks() {
    while (pos_ < s_.size() &&
           (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
      ++pos_;
  }
  // Blanks stay skipped even when the character is not there. They mean nothing between tokens, so
  // Array and Object can try ',' and then the closing bracket.
  bool Take(char c) {
    SkipBlanks();
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  // Skips no blanks and does not look at what follows the word: "nullx" passes here and fails
  // later, when the caller finds an x where a comma, a closing bracket or the end must stand. The
  // cursor moves on a full match only, so several words can be tried in turn.
  bool Word(std::string_view word) {
    if (s_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  // One character is enough to choose the kind of value. Whatever fits no other kind falls through
  // to Number, which refuses it; a stray ']' ends that way.
  std::optional<JsonValue> Value() {
    SkipBlanks();
    if (pos_ >= s_.size()) return std::nullopt;
    JsonValue v;
    const char c = s_[pos_];
    if (c == '{') return Object();
    if (c == '[') return Array();
    if (c == '"') {
      std::optional<std::string> text = String();
      if (!text) return std::nullopt;
      v.kind = JsonValue::Kind::kString;
      v.string = std::move(*text);
      return v;
    }
    if (Word("null")) return v;
    for (const bool truth : {true, false}) {
      if (Word(truth ? "true" : "false")) {
        v.kind = JsonValue::Kind::kBool;
        v.boolean = truth;
        return v;
      }
    }
    return Number();
  }

  // Walks the characters by JSON's own grammar before converting them, because from_chars alone
  // would also take forms such as "1." and "inf".
  std::optional<JsonValue> Number() {
    const size_t start = pos_;
    const auto digits = [&] {
      const size_t from = pos_;
      while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
      return pos_ - from;
    };
    if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
    // A leading zero ends the whole part: of "01" only the 0 is read, and the 1 left over makes
    // the caller fail.
    if (pos_ < s_.size() && s_[pos_] == '0') {
      ++pos_;
    } else if (digits() == 0) {
      return std::nullopt;
    }
    if (pos_ < s_.size() && s_[pos_] == '.') {
      ++pos_;
      if (digits() == 0) return std::nullopt;
    }
    if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
      if (digits() == 0) return std::nullopt;
    }
    JsonValue v;
    v.kind = JsonValue::Kind::kNumber;
    // from_chars ignores the locale, so the decimal point is a dot everywhere. A number beyond a
    // double's range, such as 1e400, sets ec and is refused instead of turning into infinity.
    const auto [end, ec] = std::from_chars(s_.data() + start, s_.data() + pos_, v.number);
    if (ec != std::errc() || end != s_.data() + pos_) return std::nullopt;
    return v;
  }

  // The first byte carries the length mark and the top bits, each further byte six bits under
  // 0x80. For example 0xE9 becomes C3 A9, and 0x1F600 becomes F0 9F 98 80.
  static void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (code >> 18)));
      out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }

  // All four characters must be hex digits. The test of `end` catches an early stop: in "00g1" the
  // conversion ends at the g after two digits. The cursor moves on success only.
  std::optional<unsigned> Hex4() {
    if (pos_ + 4 > s_.size()) return std::nullopt;
    unsigned code = 0;
    const auto [end, ec] = std::from_chars(s_.data() + pos_, s_.data() + pos_ + 4, code, 16);
    if (ec != std::errc() || end != s_.data() + pos_ + 4) return std::nullopt;
    pos_ += 4;
    return code;
  }

  // Expects the cursor on the opening quote, which Value and Object have checked, and returns the
  // text with its escapes resolved.
  std::optional<std::string> String() {
    ++pos_;  // the opening quote
    std::string out;
    while (pos_ < s_.size()) {
      // Unsigned, so that bytes of 0x80 and above, the parts of UTF-8 characters, are not negative
      // and taken for control characters below. They are copied unchanged.
      const unsigned char c = static_cast<unsigned char>(s_[pos_++]);
      if (c == '"') return out;
      if (c < 0x20) return std::nullopt;
      if (c != '\\') {
        out.push_back(static_cast<char>(c));
        continue;
      }
      if (pos_ >= s_.size()) return std::nullopt;
      const char e = s_[pos_++];
      switch (e) {
        case '"':
          out.push_back('"');
          break;
        case '\\':
          out.push_back('\\');
          break;
        case '/':
          out.push_back('/');
          break;
        case 'b':
          out.push_back('\b');
          break;
        case 'f':
          out.push_back('\f');
          break;
        case 'n':
          out.push_back('\n');
          break;
        case 'r':
          out.push_back('\r');
          break;
        case 't':
          out.push_back('\t');
          break;
        case 'u': {
          std::optional<unsigned> code = Hex4();
          if (!code) return std::nullopt;
          if (*code >= 0xD800 && *code <= 0xDBFF) {
            if (!Word("\\u")) return std::nullopt;
            std::optional<unsigned> low = Hex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
            *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
          }
          AppendUtf8(out, *code);
          break;
        }
        default:
          return std::nullopt;
      }
    }
    // The text ran out before the closing quote.
    return std::nullopt;
  }

  // A comma commits the loop to another element, so "[1,]" fails: Value meets the ']' and finds no
  // value there.
  std::optional<JsonValue> Array() {
    ++pos_;
    JsonValue v;
    v.kind = JsonValue::Kind::kArray;
    if (Take(']')) return v;
    do {
      std::optional<JsonValue> element = Value();
      if (!element) return std::nullopt;
      v.array.push_back(std::move(*element));
    } while (Take(','));
    if (!Take(']')) return std::nullopt;
    return v;
  }

  // Name and value are pushed together only once both are read, which keeps names[i] paired with
  // values[i]. A repeated key is kept as a further pair, not merged.
  std::optional<JsonValue> Object() {
    ++pos_;
    JsonValue v;
    v.kind = JsonValue::Kind::kObject;
    if (Take('}')) return v;
    do {
      SkipBlanks();
      if (pos_ >= s_.size() || s_[pos_] != '"') return std::nullopt;
      std::optional<std::string> key = String();
      if (!key || !Take(':')) return std::nullopt;
      std::optional<JsonValue> member = Value();
      if (!member) return std::nullopt;
      v.names.push_back(std::move(*key));
      v.values.push_back(std::move(*member));
    } while (Take(','));
    if (!Take('}')) return std::nullopt;
    return v;
  }

  // A view, not a copy: the text must outlive the Reader. The values returned own their strings
  // and do not depend on it.
  std::string_view s_;
  size_t pos_ = 0;
};

// Shared by all failed lookups. It lives as long as the program, so the references handed out stay
// valid, and indexing it gives itself again.
const JsonValue kMissing;

}  // namespace

// The first match wins when a key is repeated. A value that is not an object has no names and so
// always misses.
const JsonValue& JsonValue::operator[](std::string_view key) const {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == key) return values[i];
  return kMissing;
}

const JsonValue& JsonValue::operator[](size_t index) const {
  return index < array.size() ? array[index] : kMissing;
}

bool JsonValue::Has(std::string_view key) const {
  for (const std::string& name : names)
    if (name == key) return true;
  return false;
}

std::optional<JsonValue> ParseJson(std::string_view text) { return Reader(text).Document(); }

std::optional<AnalysisCase> CaseFromJson(const JsonValue& object) {
  // With distinct keys in the table, an equal count here and the presence test for each field
  // below leave no room for an unknown or repeated key: either would push a needed one out.
  if (object.kind != JsonValue::Kind::kObject || object.names.size() != kCaseFields.size())
    return std::nullopt;
  AnalysisCase c;
  const auto isString = [](const JsonValue& v) { return v.kind == JsonValue::Kind::kString; };
  // Judges the value, not the spelling: 3, 3.0 and 3e0 pass, while 3.5 is cut to 3 and no longer
  // matches.
  const auto isWhole = [](const JsonValue& v) {
    return v.kind == JsonValue::Kind::kNumber && v.number == static_cast<long long>(v.number);
  };
  // Each field's member pointer picks the lambda, which checks the JSON kind before it writes.
  // Fields already written do not matter on failure, since `c` is then dropped.
  for (const CaseField& field : kCaseFields) {
    if (!object.Has(field.jsonKey)) return std::nullopt;
    const JsonValue& v = object[field.jsonKey];
    const bool read = std::visit(Overloaded{
                                     [&](CaseTextMember text) {
                                       if (!isString(v)) return false;
                                       c.*text = v.string;
                                       return true;
                                     },
                                     [&](CaseListPositionMember position) {
                                       if (!isWhole(v)) return false;
                                       c.*position = static_cast<int16_t>(v.number);
                                       return true;
                                     },
                                     [&](CaseOptionMember option) {
                                       if (!isWhole(v)) return false;
                                       c.*option = static_cast<int>(v.number);
                                       return true;
                                     },
                                     [&](CaseGridMember grid) {
                                       // The row count is checked before any write because `row`
                                       // also indexes the case's own grid. The test of two columns
                                       // refuses a row that is no array too, as its `array` is
                                       // empty.
                                       if (v.array.size() != kSegmentCount) return false;
                                       for (size_t row = 0; row < v.array.size(); ++row) {
                                         if (v[row].array.size() != 2) return false;
                                         for (size_t column = 0; column < 2; ++column) {
                                           if (!isString(v[row][column])) return false;
                                           (c.*grid)[row][column] = v[row][column].string;
                                         }
                                       }
                                       return true;
                                     },
                                     [&](CaseSegmentTextsMember texts) {
                                       if (v.array.size() != kSegmentCount) return false;
                                       for (size_t row = 0; row < v.array.size(); ++row) {
                                         if (!isString(v[row])) return false;
                                         (c.*texts)[row] = v[row].string;
                                       }
                                       return true;
                                     },
                                     [&](CaseSwitchMember on) {
                                       if (v.kind != JsonValue::Kind::kBool) return false;
                                       c.*on = v.boolean;
                                       return true;
                                     },
                                 },
                                 field.member);
    if (!read) return std::nullopt;
  }
  return c;
}

}  // namespace sorvane::test_support
