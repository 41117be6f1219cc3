/*
 * Feeds JSON texts through ParseJson and SchemaViolations and compares the returned messages word
 * for word. Each expected message is a path into the value, a colon and the complaint, so both the
 * wording and the form of the path are fixed here. One test runs a table of values against a
 * shared schema, the other a schema that holds things the validator cannot apply.
 */
#include "tests/support/json_schema.h"

#include <gtest/gtest.h>

#include <string>

namespace sorvane::test_support {
namespace {

// The elements of rows get their type through a $ref, so the row with "2" in it also shows that
// references are followed. The "unit" entry restricts nothing, and the conforming rows need it to
// pass without a message.
const char* const kSchema = R"({
  "type": "object", "additionalProperties": false, "required": ["n", "rows"],
  "properties": {
    "n": {"type": "integer", "minimum": 1, "maximum": 3},
    "kind": {"enum": ["intake", "greenAmpt"]},
    "fixed": {"const": "metric"},
    "rows": {"type": "array", "minItems": 2, "maxItems": 2,
             "items": {"$ref": "#/$defs/numberOrNull"}}
  },
  "$defs": {"numberOrNull": {"type": ["number", "null"], "unit": "mm"}}
})";

// The validator finds what breaks each rule the batch schemas use, and nothing in a value that
// keeps them.
TEST(JsonSchema, FindsEachBrokenRuleAndOnlyThose) {
  const auto schema = ParseJson(kSchema);
  ASSERT_TRUE(schema);
  struct Row {
    const char* value;
    const char* violation;  // empty: conforms
  };
  for (const Row& row : {
           // Each failing value breaks one rule only, since one message is expected. For example
           // 2.5 lies between the minimum 1 and the maximum 3, so only its type is wrong.
           Row{R"({"n": 2, "rows": [1.5, null]})", ""},
           Row{R"({"n": 2, "rows": [1.5, null], "kind": "greenAmpt", "fixed": "metric"})", ""},
           Row{R"({"rows": [1, 2]})", "/: lacks the required \"n\""},
           Row{R"({"n": 2, "rows": [1, 2], "extra": 0})",
               "/: holds \"extra\", which the schema does not describe"},
           Row{R"({"n": 2.5, "rows": [1, 2]})", "/n: not of the type the schema gives"},
           Row{R"({"n": 4, "rows": [1, 2]})", "/n: above the schema's maximum"},
           Row{R"({"n": 0, "rows": [1, 2]})", "/n: below the schema's minimum"},
           Row{R"({"n": 1, "rows": [1]})", "/rows: fewer elements than the schema's minItems"},
           Row{R"({"n": 1, "rows": [1, 2, 3]})", "/rows: more elements than the schema's maxItems"},
           Row{R"({"n": 1, "rows": [1, "2"]})", "/rows/1: not of the type the schema gives"},
           Row{R"({"n": 1, "rows": [1, 2], "kind": "none"})",
               "/kind: not one of the values the schema lists"},
           Row{R"({"n": 1, "rows": [1, 2], "fixed": "us"})",
               "/fixed: not the one value the schema allows"},
           Row{R"([1, 2])", "/: not of the type the schema gives"},
       }) {
    const auto value = ParseJson(row.value);
    ASSERT_TRUE(value) << row.value;
    const auto violations = SchemaViolations(*schema, *value);
    if (std::string(row.violation).empty()) {
      // The streamed front() is evaluated only when the expectation fails, which is when the list
      // has an element.
      EXPECT_TRUE(violations.empty()) << row.value << ": " << violations.front();
    } else {
      ASSERT_EQ(violations.size(), 1u) << row.value;
      EXPECT_EQ(violations[0], row.violation) << row.value;
    }
  }
}

// A keyword the validator does not check is told, not passed over, and so is a reference to
// nothing.
TEST(JsonSchema, TellsKeywordsAndReferencesItCannotCheck) {
  const auto schema = ParseJson(R"({"type": "array", "uniqueItems": true,
                                    "items": {"$ref": "#/$defs/missing"}})");
  const auto value = ParseJson("[1]");
  ASSERT_TRUE(schema && value);
  const auto violations = SchemaViolations(*schema, *value);
  // The size is asserted first because the lines below index the list. The value has one element,
  // so the reference is met once, at /0, after the message for the array itself.
  ASSERT_EQ(violations.size(), 2u);
  EXPECT_EQ(violations[0],
            "/: the schema uses \"uniqueItems\", which this validator does not know");
  EXPECT_EQ(violations[1],
            "/0: the schema refers to \"#/$defs/missing\", which it does not define");
}

}  // namespace
}  // namespace sorvane::test_support
