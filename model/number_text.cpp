/*
 * Reads numbers from text under a lenient and a strict rule, and writes them back as display text.
 * The lenient reader drops blanks, copies the leading number into a normalized string and ignores
 * what follows; the strict one measures the number and rejects any remainder that is not a listed
 * unit. Decimal numbers from both go through strtod in a fixed locale, so the process locale
 * cannot change the decimal point. Fixed formatting works on decimal digits, and FixedValue sends
 * its text back through the lenient reader.
 */
#include "model/number_text.h"

#include <locale.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sorvane {
namespace {

bool IsIgnoredBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Larger than any base used here, so a "less than base" test also rejects characters that are
  // not digits.
  return 99;
}

// Stops at the first character that is no digit of the base: "&H1FG" read from position 2 gives 1
// * 16 + 15 = 31. Summing in a double lets a long number lose low digits instead of wrapping
// round.
double WholeNumber(const std::string& s, size_t pos, int base) {
  double value = 0;
  for (; pos < s.size() && DigitValue(s[pos]) < base; ++pos)
    value = value * base + DigitValue(s[pos]);
  return value;
}

// strtod in the "C" locale, whatever locale the window has set for the process.
double ParseCDouble(const std::string& text) {
  // Created on first use and kept for the life of the process, so later calls share it.
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return strtod_l(text.c_str(), nullptr, c_locale);
}

bool IsFieldBlank(char c) { return c == ' ' || c == '\t'; }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

std::string_view WithoutBlanks(std::string_view text) {
  while (!text.empty() && IsFieldBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsFieldBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The length of the decimal number at the start of `s`, or 0 when none starts there.
size_t DecimalNumberLength(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false;
  for (; i < s.size() && IsDigit(s[i]); ++i) digits = true;
  if (i < s.size() && s[i] == '.')
    for (++i; i < s.size() && IsDigit(s[i]); ++i) digits = true;
  if (!digits) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    // The exponent is counted only when digits follow. In "5e" the length stays 1, and the "e" is
    // left for the caller to judge as a unit.
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const size_t exponentStart = j;
    for (; j < s.size() && IsDigit(s[j]); ++j) {
    }
    if (j > exponentStart) i = j;
  }
  return i;
}

}  // namespace

std::optional<double> WholeNumber(std::string_view text, std::span<const std::string_view> units) {
  const std::string_view s = WithoutBlanks(text);
  const size_t length = DecimalNumberLength(s);
  if (length == 0) return std::nullopt;
  const std::string_view rest = WithoutBlanks(s.substr(length));
  if (!rest.empty()) {
    bool isUnit = false;
    for (std::string_view unit : units) isUnit = isUnit || SameWord(rest, unit);
    // This is where "1.2.3" fails, with ".3" left over, and "0x10", with "x10" left over.
    if (!isUnit) return std::nullopt;
  }
  return ParseCDouble(std::string(s.substr(0, length)));
}

double LeadingNumber(std::string_view text) { return LeadingNumberIfAny(text).value_or(0); }

// A value that is not finite formats as "-", which has no digits and so reads back as 0.
double FixedValue(double value, int decimals) {
  return LeadingNumber(FormatFixed(value, decimals));
}

std::optional<double> LeadingNumberIfAny(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  // Blanks inside the number go too, so "1 300" reads as 1300.
  for (char c : text)
    if (!IsIgnoredBlank(c)) s.push_back(c);

  if (!s.empty() && s[0] == '&') {
    const char kind = s.size() > 1 ? s[1] : '\0';
    const int base = (kind == 'H' || kind == 'h') ? 16 : (kind == 'O' || kind == 'o') ? 8 : 0;
    // At least one valid digit must follow the prefix: "&O8" gives nothing, because 8 is no octal
    // digit.
    if (base == 0 || s.size() < 3 || DigitValue(s[2]) >= base) return std::nullopt;
    return WholeNumber(s, 2, base);
  }

  std::string number;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) number.push_back(s[i++]);
  bool digits = false, point = false;
  for (; i < s.size(); ++i) {
    if (IsDigit(s[i])) {
      digits = true;
      number.push_back(s[i]);
    } else if (s[i] == '.' && !point) {
      point = true;
      number.push_back('.');
    } else {
      break;
    }
  }
  if (!digits) return std::nullopt;
  // strtod does not know the D exponent, so it is rewritten with an e: "1.5D3" becomes "1.5e3",
  // 1500. Without exponent digits the mark is dropped and "2e+" reads as 2.
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
    bool exponentDigits = false;
    for (; j < s.size() && IsDigit(s[j]); ++j) {
      exponentDigits = true;
      exponent.push_back(s[j]);
    }
    if (exponentDigits) number += exponent;
  }
  return ParseCDouble(number);
}

bool IsEmptyField(std::string_view text) {
  for (char c : text)
    if (c != ' ') return false;
  return true;
}

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return std::string(kNotAvailableText);
  if (decimals < 0) decimals = 0;
  // Round the value's 15-significant-digit decimal form, as a person reads it, not its
  // binary expansion: 0.15 with one decimal is 0.2.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  std::string digits;
  const char* p = buf;
  // Collecting digits alone skips the decimal mark, whichever one the process locale makes
  // snprintf write.
  for (; *p && *p != 'e'; ++p)
    if (IsDigit(*p)) digits.push_back(*p);
  int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  int point = exponent + 1;  // digits before the decimal point
  // The count of leading digits that survive; the digit at this index decides the rounding.
  int keep = point + decimals;
  // The value is below a tenth of the last shown place and cannot round up: 0.004 with one decimal
  // has point -2 and keep -1.
  if (keep < 0) {
    digits = "0";
    point = 1;
  } else if (keep < static_cast<int>(digits.size())) {
    bool up = digits[keep] >= '5';
    digits.resize(keep);
    for (int d = keep - 1; up && d >= 0; --d) {
      if (digits[d] == '9') {
        digits[d] = '0';
      } else {
        ++digits[d];
        up = false;
      }
    }
    // The carry ran past the first digit. For 9.96 with one decimal, "99" turns into "00", then
    // "100" with point 2, giving 10.0. With keep 0 there are no digits left and the 1 stands
    // alone: 0.06 becomes 0.1.
    if (up) {
      digits.insert(digits.begin(), '1');
      ++point;
    }
  }
  // Supplies the zeros on both sides of the stored digits: 0.05 with three decimals has point -1,
  // so indexes -1, 0 and 1 give 0, 5 and 0.
  auto digitAt = [&](int index) {
    return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
  };
  std::string out;
  if (point <= 0) {
    out = "0";
  } else {
    for (int d = 0; d < point; ++d) out.push_back(digitAt(d));
  }
  if (decimals > 0) {
    out.push_back('.');
    for (int d = 0; d < decimals; ++d) out.push_back(digitAt(point + d));
  }
  // Tested on the finished text, since rounding may have removed every non-zero digit: -0.04 with
  // one decimal.
  bool zero = out.find_first_not_of("0.") == std::string::npos;
  if (value < 0 && !zero) out.insert(out.begin(), '-');
  return out;
}

std::string FormatGeneral(double value) {
  if (!std::isfinite(value)) return std::string(kNotAvailableText);
  // Catches negative zero as well, which %g would write as "-0".
  if (value == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  return buf;
}

}  // namespace sorvane
