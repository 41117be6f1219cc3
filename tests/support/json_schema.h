#pragma once
// A validator for the part of JSON Schema (2020-12) that the batch tool's schemas in docs/ use:
// type, properties, required, additionalProperties false, items, minItems, maxItems, enum,
// const, minimum, maximum and $ref to "#/$defs/NAME", with description, title, $schema, $id,
// $defs and the annotations "unit" and "indexOrder" taken as words only. Any other keyword
// is reported, so a schema cannot lean on a rule this validator would pass over.
#include <string>
#include <vector>

#include "tests/support/json_reader.h"

namespace sorvane::test_support {

// The places where `value` breaks `schema` (whose "$defs" the references name), one line each
// as "PATH: WHAT"; empty when it conforms.
std::vector<std::string> SchemaViolations(const JsonValue& schema, const JsonValue& value);

}  // namespace sorvane::test_support
