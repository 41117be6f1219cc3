// Arbitrary bytes as a sprinkler chart: reading must never crash; a chart it reads holds
// outlets at 0 or more with diameters above 0, and every segment it fills gets a text the
// input check reads as one number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/number_text.h"
#include "project/sprinkler_chart.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const sorvane::SprinklerChartRead chart = sorvane::ParseSprinklerChart(bytes);
  if (chart.error.empty() == chart.outlets.empty()) std::abort();
  for (const sorvane::SprinklerOutlet& outlet : chart.outlets)
    if (!(outlet.distanceFt >= 0) || !(outlet.wettedDiameterFt > 0)) std::abort();
  if (chart.outlets.empty()) return 0;
  // Laterals of 150 to about 3000 ft, from the first byte.
  const double lengthFt = 150 + 11.2 * static_cast<unsigned char>(bytes.front());
  const sorvane::SegmentDiametersFromChart segments =
      sorvane::AssignChartToSegments(chart, lengthFt);
  if (!segments.error.empty()) return 0;
  for (const std::string& text : segments.caseTexts) {
    const auto value = sorvane::WholeNumber(text);
    if (!value || !std::isfinite(*value) || !(*value > 0)) std::abort();
  }
  return 0;
}
