// Arbitrary bytes as a project file through the batch path with --design, --allowed and
// --units metric: read, check, run, the design aids, the JSON line in both units and the
// metric CSV table. Nothing may crash or hang, and the aids must not depend on how they are
// computed or shown: on one thread they are those on all threads, byte for byte, and the
// metric line is the US line converted (the same case, results and percents, each depth and
// diameter the US one in millimetres and metres to the rounding of its last place, a number
// where the US line has one and null where it has null).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/batch_csv.h"
#include "cli/batch_design.h"
#include "cli/batch_json.h"
#include "cli/batch_run.h"
#include "design/parallel_indices.h"
#include "tests/support/json_reader.h"

namespace {

using sorvane::UnitSystem;
using sorvane::test_support::JsonValue;

void Require(bool holds) {
  if (!holds) std::abort();
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// What a metric number under `metricKey` is: the US one times `factor`, rounded to `places`.
struct Conversion {
  double factor = 1;
  int places = -1;  // -1: the same number
};

// How the numbers under the US key `usKey` and the metric key `metricKey` convert: a key that
// names its unit names the other unit in metric; one that does not is the same in both and
// keeps the conversion of the member it is in.
Conversion ConversionOf(const std::string& usKey, const std::string& metricKey,
                        Conversion inherited) {
  const std::string stem = usKey.substr(0, usKey.size() >= 2 ? usKey.size() - 2 : 0);
  if (EndsWith(usKey, "In") && metricKey == stem + "Mm") return {25.4, 5};
  if (EndsWith(usKey, "Ft") && metricKey == stem + "M") return {0.3048, 8};
  Require(usKey == metricKey);
  return inherited;
}

void RequireConverted(const JsonValue& us, const JsonValue& metric, Conversion conversion) {
  Require(us.kind == metric.kind);
  switch (us.kind) {
    case JsonValue::Kind::kNumber: {
      Require(std::isfinite(us.number) && std::isfinite(metric.number));
      if (conversion.places < 0) {
        Require(metric.number == us.number);
        return;
      }
      const double exact = us.number * conversion.factor;
      const double step = std::pow(10.0, -conversion.places);
      Require(std::abs(metric.number - exact) <= step / 2 + std::abs(exact) * 1e-15);
      return;
    }
    case JsonValue::Kind::kArray:
      Require(us.array.size() == metric.array.size());
      for (size_t i = 0; i < us.array.size(); ++i)
        RequireConverted(us.array[i], metric.array[i], conversion);
      return;
    case JsonValue::Kind::kObject:
      Require(us.names.size() == metric.names.size());
      for (size_t i = 0; i < us.names.size(); ++i)
        RequireConverted(us.values[i], metric.values[i],
                         ConversionOf(us.names[i], metric.names[i], conversion));
      return;
    case JsonValue::Kind::kString:
      Require(us.string == metric.string);
      return;
    case JsonValue::Kind::kBool:
      Require(us.boolean == metric.boolean);
      return;
    case JsonValue::Kind::kNull:
      return;
  }
}

std::string Line(const std::string& name, const sorvane::cli::ComputedFile& computed,
                 UnitSystem units) {
  std::string line = sorvane::cli::BatchJsonLine(name, computed, units);
  sorvane::cli::AppendDesignMember(line, computed.design.get(), units);
  Require(line.find('\n') == std::string::npos);
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // --allowed from 0 to 50 in half percents, drawn from the bytes so that a seed stays a
  // project file.
  const double allowed =
      static_cast<double>(std::accumulate(bytes.begin(), bytes.end(), size_t{0},
                                          [](size_t sum, char c) {
                                            return sum * 31 + static_cast<unsigned char>(c);
                                          }) %
                          101) /
      2;
  const std::string name = "fuzz.sva";
  std::ostringstream diagnostics;
  const auto computed = sorvane::cli::RunProjectBytes(bytes, name, diagnostics);
  if (!computed) return 0;

  computed->design = sorvane::cli::BatchDesign(*computed, allowed, 1);
  const auto onAllThreads =
      sorvane::cli::BatchDesign(*computed, allowed, sorvane::design::AvailableThreads());
  Require((computed->design == nullptr) == (onAllThreads == nullptr));
  if (computed->design)
    Require(sorvane::cli::DesignJsonObject(*computed->design) ==
            sorvane::cli::DesignJsonObject(*onAllThreads));

  const auto us = sorvane::test_support::ParseJson(Line(name, *computed, UnitSystem::kUsCustomary));
  const auto metric = sorvane::test_support::ParseJson(Line(name, *computed, UnitSystem::kMetric));
  Require(us.has_value() && metric.has_value());
  Require((*us)["units"].string == "us" && (*metric)["units"].string == "metric");
  for (const char* member : {"file", "case", "results", "design"})
    RequireConverted((*us)[member], (*metric)[member], {});

  const std::string table = sorvane::cli::BatchCsvRows(name, *computed, UnitSystem::kMetric);
  Require(!table.empty() && table.back() == '\n');
  return 0;
}
