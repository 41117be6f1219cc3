/*
 * Writes a finite double as its shortest decimal that reads back unchanged.
 */
#include "design/exact_number_text.h"

#include <charconv>
#include <cmath>

#include "model/number_text.h"

namespace sorvane::design {

std::string ExactNumberText(double value) {
  if (!std::isfinite(value)) return std::string(kNotAvailableText);
  // Ample: the shortest form needs at most 24 characters.
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return std::string(kNotAvailableText);
  // to_chars writes no terminating null, so its end pointer sets the length.
  return std::string(buf, end);
}

}  // namespace sorvane::design
