/*
 * Walks a schema and a value side by side and collects a line of text for each rule the value
 * breaks. Check is the centre: it applies the rules that fit any value, then hands numbers, arrays
 * and objects to their own methods, which call it again for elements and members with a longer
 * path. References lead back to the root schema, which the Validator keeps for that purpose.
 * Failures are gathered rather than thrown, so one run can report several.
 */
#include "tests/support/json_schema.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace sorvane::test_support {
namespace {

using Kind = JsonValue::Kind;

// Words without a rule in Check are listed so that they are not reported. The array's size must
// match the list: a larger one would leave empty entries at the end, and an empty keyword would
// then pass.
constexpr std::array<std::string_view, 19> kKnownKeywords = {
    "type",        "properties", "required",  "additionalProperties",
    "items",       "minItems",   "maxItems",  "enum",
    "const",       "minimum",    "maximum",   "$ref",
    "description", "title",      "$schema",   "$id",
    "$defs",       "unit",       "indexOrder"};

// JSON has a single number kind, so "integer" is judged by value: 3.0 is one, 3.5 is not, and both
// are a "number". An unknown type name matches nothing.
bool IsType(const JsonValue& value, std::string_view type) {
  switch (value.kind) {
    case Kind::kNull:
      return type == "null";
    case Kind::kBool:
      return type == "boolean";
    case Kind::kNumber:
      return type == "number" || (type == "integer" && std::floor(value.number) == value.number);
    case Kind::kString:
      return type == "string";
    case Kind::kArray:
      return type == "array";
    case Kind::kObject:
      return type == "object";
  }
  return false;
}

// Serves enum and const. The four-iterator form of std::equal compares lengths too, so [1] and [1,
// 2] differ without reading past the shorter one.
bool Equal(const JsonValue& a, const JsonValue& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case Kind::kNull:
      return true;
    case Kind::kBool:
      return a.boolean == b.boolean;
    case Kind::kNumber:
      return a.number == b.number;
    case Kind::kString:
      return a.string == b.string;
    case Kind::kArray:
      return std::equal(a.array.begin(), a.array.end(), b.array.begin(), b.array.end(), Equal);
    case Kind::kObject:
      return a.names == b.names &&
             std::equal(a.values.begin(), a.values.end(), b.values.begin(), b.values.end(), Equal);
  }
  return false;
}

class Validator {
 public:
  explicit Validator(const JsonValue& root) : root_(root) {}

  void Check(const JsonValue& schema, const JsonValue& value, const std::string& path) {
    for (const std::string& keyword : schema.names)
      if (std::find(kKnownKeywords.begin(), kKnownKeywords.end(), keyword) == kKnownKeywords.end())
        Fail(path, "the schema uses \"" + keyword + "\", which this validator does not know");
    // A reference does not replace its neighbours: the keywords beside it are applied as well.
    if (schema.Has("$ref")) CheckReference(schema["$ref"].string, value, path);
    // Stops at a wrong type, since the remaining rules would only add failures that follow from
    // it.
    if (schema.Has("type") && !TypeMatches(schema["type"], value)) {
      Fail(path, "not of the type the schema gives");
      return;
    }
    if (schema.Has("enum") &&
        std::none_of(schema["enum"].array.begin(), schema["enum"].array.end(),
                     [&](const JsonValue& allowed) { return Equal(allowed, value); }))
      Fail(path, "not one of the values the schema lists");
    if (schema.Has("const") && !Equal(schema["const"], value))
      Fail(path, "not the one value the schema allows");
    // The value's kind decides, not the schema's "type". With the types number and null and a
    // minimum of 0, a null passes and -1 fails.
    if (value.kind == Kind::kNumber) CheckNumber(schema, value, path);
    if (value.kind == Kind::kArray) CheckArray(schema, value, path);
    if (value.kind == Kind::kObject) CheckObject(schema, value, path);
  }

  std::vector<std::string> violations;

 private:
  // The root's path is empty and is shown as "/"; deeper ones read like "/rows/2/name".
  void Fail(const std::string& path, const std::string& what) {
    violations.push_back((path.empty() ? "/" : path) + ": " + what);
  }

  // "type" is either one name or a list of names, of which one match is enough.
  bool TypeMatches(const JsonValue& type, const JsonValue& value) const {
    if (type.kind == Kind::kString) return IsType(value, type.string);
    return std::any_of(type.array.begin(), type.array.end(),
                       [&](const JsonValue& t) { return IsType(value, t.string); });
  }

  void CheckReference(const std::string& ref, const JsonValue& value, const std::string& path) {
    constexpr std::string_view kPrefix = "#/$defs/";
    // The prefix is eight characters long: "#/$defs/case" gives "case". The min keeps substr from
    // throwing on a shorter reference, which the prefix test below then reports.
    const std::string_view name =
        std::string_view(ref).substr(std::min(ref.size(), kPrefix.size()));
    if (ref.rfind(kPrefix, 0) != 0 || !root_["$defs"].Has(name)) {
      Fail(path, "the schema refers to \"" + ref + "\", which it does not define");
      return;
    }
    Check(root_["$defs"][name], value, path);
  }

  void CheckNumber(const JsonValue& schema, const JsonValue& value, const std::string& path) {
    if (schema.Has("minimum") && value.number < schema["minimum"].number)
      Fail(path, "below the schema's minimum");
    if (schema.Has("maximum") && value.number > schema["maximum"].number)
      Fail(path, "above the schema's maximum");
  }

  void CheckArray(const JsonValue& schema, const JsonValue& value, const std::string& path) {
    // A double, because the limits it is compared with are JSON numbers.
    const double size = static_cast<double>(value.array.size());
    if (schema.Has("minItems") && size < schema["minItems"].number)
      Fail(path, "fewer elements than the schema's minItems");
    if (schema.Has("maxItems") && size > schema["maxItems"].number)
      Fail(path, "more elements than the schema's maxItems");
    if (!schema.Has("items")) return;
    for (size_t i = 0; i < value.array.size(); ++i)
      Check(schema["items"], value.array[i], path + "/" + std::to_string(i));
  }

  void CheckObject(const JsonValue& schema, const JsonValue& value, const std::string& path) {
    // Without a "required" list the lookup gives the shared null value, whose array is empty, so
    // the loop does nothing.
    for (const JsonValue& required : schema["required"].array)
      if (!value.Has(required.string)) Fail(path, "lacks the required \"" + required.string + "\"");
    const JsonValue& properties = schema["properties"];
    // Only a literal false closes the object. Otherwise members that "properties" does not name
    // are accepted unchecked.
    const bool closed = schema.Has("additionalProperties") &&
                        schema["additionalProperties"].kind == Kind::kBool &&
                        !schema["additionalProperties"].boolean;
    // Goes by index, not by name, so that each value of a repeated name is checked; a lookup would
    // find the first one every time.
    for (size_t i = 0; i < value.names.size(); ++i) {
      const std::string& name = value.names[i];
      if (properties.Has(name)) {
        Check(properties[name], value.values[i], path + "/" + name);
      } else if (closed) {
        Fail(path, "holds \"" + name + "\", which the schema does not describe");
      }
    }
  }

  // Held by reference, so the schema must outlive the validator.
  const JsonValue& root_;
};

}  // namespace

// The schema is both the root for references and the first schema to check.
std::vector<std::string> SchemaViolations(const JsonValue& schema, const JsonValue& value) {
  Validator validator(schema);
  validator.Check(schema, value, "");
  return validator.violations;
}

}  // namespace sorvane::test_support
