#pragma once
// How numbers are read from input texts and written back as display texts.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sorvane {

// The leading-number rule: blanks, tabs and line feeds anywhere are ignored; then the longest
// leading decimal number is taken (sign, digits with at most one ".", exponent E or D), or a
// hexadecimal (&H) or octal (&O) whole number. A text without a leading number counts as 0;
// an exponent beyond the range of a double gives an infinity.
double LeadingNumber(std::string_view text);
// The same number, or nothing when the text has no leading number to read (where
// LeadingNumber counts 0): "abc", "-", "." or nothing but blanks.
std::optional<double> LeadingNumberIfAny(std::string_view text);

// The whole-number rule of the input check: the text is one decimal number and nothing else,
// blanks (spaces, tabs) around it allowed, then optionally one of `units` (ASCII letters
// compared without regard to case, blanks before it allowed: "1300 ft", "1.5in"). The number
// is a sign, digits with at most one point and at least one digit, and an exponent (e or E,
// a sign, digits). Nothing for any other text: "1,5", "1 5", "1.2.3", "nan", "inf", "0x10",
// "&H10", "" (an empty field is the check's own case). An exponent beyond a double's range
// gives an infinity, which the check's ranges then judge.
std::optional<double> WholeNumber(std::string_view text,
                                  std::span<const std::string_view> units = {});

// An empty field: nothing but spaces.
bool IsEmptyField(std::string_view text);

// Fixed decimals, rounded half away from zero, at least one digit before the point:
// decimals 0 is the pattern "0", 1 is "0.0", 2 is "0.00", 4 is "0.0000".
// A value that rounds to zero is written without a minus sign. Not available: "-".
std::string FormatFixed(double value, int decimals);
// The value as its FormatFixed text reads back: rounded to `decimals` as shown.
double FixedValue(double value, int decimals);

// The general number form: shortest decimal with at most 15 significant digits, no grouping.
// Not available: "-".
std::string FormatGeneral(double value);

// The text shown for an entry that was not computed or has no meaning.
inline constexpr std::string_view kNotAvailableText = "-";

}  // namespace sorvane
