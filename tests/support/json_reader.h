#pragma once
// A strict JSON reader for the tests: it accepts only what RFC 8259 allows, so a line it reads
// is a line any other program can read too.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/analysis_case.h"

namespace sorvane::test_support {

struct JsonValue {
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };
  Kind kind = Kind::kNull;
  bool boolean = false;
  double number = 0;
  std::string string;
  std::vector<JsonValue> array;
  // An object's members in their order in the text: names[i] names values[i].
  std::vector<std::string> names;
  std::vector<JsonValue> values;

  bool IsNull() const { return kind == Kind::kNull; }
  // The member or element; a null value when there is none, so chains fail in the assertion.
  const JsonValue& operator[](std::string_view key) const;
  const JsonValue& operator[](size_t index) const;
  bool Has(std::string_view key) const;
};

// The value of the whole text, or nothing when it is not exactly one JSON value.
std::optional<JsonValue> ParseJson(std::string_view text);

// The case of the batch tool's "case" object, read through the case's field table; nothing
// when a field is missing or of the wrong kind, or when the object holds a key the table does
// not know.
std::optional<AnalysisCase> CaseFromJson(const JsonValue& object);

}  // namespace sorvane::test_support
