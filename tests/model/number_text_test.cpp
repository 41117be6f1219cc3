/*
 * Pins how typed text is read as a number and how numbers are written back as text. The lenient
 * readers take the number that leads the text: where none does, LeadingNumber gives 0 and
 * LeadingNumberIfAny gives nothing. The strict WholeNumber refuses the text if anything but blanks
 * and one allowed unit accompanies the number. The larger tables are parameterized: a row struct,
 * a fixture carrying it, one test body and a list of rows. No state is shared, so the tests can
 * run in any order.
 */
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace sorvane {
namespace {

// An expected 0 covers both a text that reads 0 and one without a number; this table cannot tell
// them apart.
struct LeadingCase {
  const char* text;
  double value;
};

class LeadingNumberTest : public ::testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumberTest, ReadsTheLeadingNumber) {
  EXPECT_DOUBLE_EQ(LeadingNumber(GetParam().text), GetParam().value) << GetParam().text;
}

// Blanks, tabs and line breaks are skipped even between digits, while a comma ends the number. &H
// and &O switch to base 16 and 8: &H1F is 16 + 15 = 31, and &O19 stops at the 9, leaving 1. D
// works as an exponent letter like E, and an exponent without digits is dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, LeadingNumberTest,
    ::testing::Values(LeadingCase{"800", 800}, LeadingCase{"800 gpm", 800},
                      LeadingCase{"1 300", 1300}, LeadingCase{" 1\t3\n00 ft", 1300},
                      LeadingCase{"1,200", 1}, LeadingCase{"$12", 0}, LeadingCase{"&H1F", 31},
                      LeadingCase{"&h1f", 31}, LeadingCase{"&O17", 15}, LeadingCase{"&O19", 1},
                      LeadingCase{"&X1", 0}, LeadingCase{"1D2", 100}, LeadingCase{"1e2", 100},
                      LeadingCase{"2.5E-1", 0.25}, LeadingCase{"1E", 1}, LeadingCase{"1E+", 1},
                      LeadingCase{".0002", 0.0002}, LeadingCase{"-.5", -0.5}, LeadingCase{"+7", 7},
                      LeadingCase{"1.2.3", 1.2}, LeadingCase{"-", 0}, LeadingCase{".", 0},
                      LeadingCase{"", 0}, LeadingCase{"   ", 0}, LeadingCase{"abc", 0},
                      LeadingCase{"1e-999", 0}));

// The grid check tells a cell without a number ("abc") from one that reads 0; both count 0
// in the model.
TEST(LeadingNumberIfAny, NothingWhereNoNumberLeads) {
  for (const char* text : {"", "   ", "\t", "abc", "$12", "-", "+", ".", "-.", "e5", "&", "&X1",
                           "&H", "&Hg", "&O9", "\xc2\xbd"})
    EXPECT_FALSE(LeadingNumberIfAny(text).has_value()) << text;
  // An empty optional never equals a number, so this checks both that a value is present and that
  // the two readers agree.
  for (const char* text : {"0", "-0", "0.", ".5 in", " 1\t3 ft", "&H0", "&O7", "1e-999", "1E+"})
    EXPECT_EQ(LeadingNumberIfAny(text), LeadingNumber(text)) << text;
  EXPECT_EQ(LeadingNumberIfAny("-1e999"), -std::numeric_limits<double>::infinity());
}

// The input check's rule: one number, optionally followed by blanks and the field's unit;
// anything else is no number at all (the leading-number rule would read 1,5 as 1).
struct WholeCase {
  const char* text;
  // Empty means the text must be refused, which differs from an expected 0.
  std::optional<double> value;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WholeCase; without it a failing row is printed as raw bytes.
void PrintTo(const WholeCase& row, std::ostream* os) { *os << '"' << row.text << '"'; }

class WholeNumberTest : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumberTest, ReadsOneNumberOrNone) {
  static constexpr std::string_view kUnits[] = {"in", "mm"};
  const std::optional<double> read = WholeNumber(GetParam().text, kUnits);
  // Must be an ASSERT: going on after a mismatch could dereference an empty optional below.
  ASSERT_EQ(read.has_value(), GetParam().value.has_value());
  if (read) {
    EXPECT_DOUBLE_EQ(*read, *GetParam().value);
  }
}

// Several texts the lenient reader accepts are refused here, such as 1D2, &H10 and 1e. Units match
// in either case, with or without a blank before them, but only once. Spelled-out inf is refused,
// yet 1e999 overflows to infinity and still counts as a number, so a value being present does not
// mean it is finite.
INSTANTIATE_TEST_SUITE_P(
    Table, WholeNumberTest,
    ::testing::Values(
        WholeCase{"1,5", std::nullopt}, WholeCase{"1,300", std::nullopt},
        WholeCase{"1.2.3", std::nullopt}, WholeCase{"1 5", std::nullopt}, WholeCase{"+1", 1},
        WholeCase{" 2 ", 2}, WholeCase{"\t2\t", 2}, WholeCase{"1e2", 100},
        WholeCase{"2.5E-1", 0.25}, WholeCase{".5", 0.5}, WholeCase{"5.", 5}, WholeCase{"-0", 0},
        WholeCase{"-.5", -0.5}, WholeCase{"nan", std::nullopt}, WholeCase{"inf", std::nullopt},
        WholeCase{"-inf", std::nullopt}, WholeCase{"0x10", std::nullopt},
        WholeCase{"&H10", std::nullopt}, WholeCase{"12,7 mm", std::nullopt},
        WholeCase{"12.7 mm", 12.7}, WholeCase{"1.5in", 1.5}, WholeCase{"1.07 IN", 1.07},
        WholeCase{"1.07 in ", 1.07}, WholeCase{"1.07 in in", std::nullopt},
        WholeCase{"1.07 ft", std::nullopt}, WholeCase{"in", std::nullopt},
        WholeCase{"1e", std::nullopt}, WholeCase{"1e+", std::nullopt},
        WholeCase{"1D2", std::nullopt}, WholeCase{"-", std::nullopt}, WholeCase{".", std::nullopt},
        WholeCase{"", std::nullopt}, WholeCase{"   ", std::nullopt}, WholeCase{"$12", std::nullopt},
        WholeCase{"12345678901234567890123456789", 12345678901234567890123456789.0},
        WholeCase{"1e999", std::numeric_limits<double>::infinity()}));

TEST(WholeNumber, ALongDigitStringIsOneNumberReadInOnePass) {
  // A 5 with 100000 zeros is far above the largest double, hence infinity.
  const std::string digits = "5" + std::string(100000, '0');
  EXPECT_EQ(WholeNumber(digits), std::numeric_limits<double>::infinity());
  EXPECT_FALSE(WholeNumber(digits + ",5").has_value());
  EXPECT_FALSE(WholeNumber("1300 ft").has_value());  // no unit is allowed unless named
}

TEST(LeadingNumber, HugeExponentIsInfinite) {
  EXPECT_EQ(LeadingNumber("1e999"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(LeadingNumber("-1e999"), -std::numeric_limits<double>::infinity());
}

// A tab is not empty although no number can be read from it, so a non-empty field may still lack a
// number.
TEST(EmptyField, OnlySpacesAreEmpty) {
  EXPECT_TRUE(IsEmptyField(""));
  EXPECT_TRUE(IsEmptyField("   "));
  EXPECT_FALSE(IsEmptyField(" 0 "));
  EXPECT_FALSE(IsEmptyField("\t"));
}

struct FixedCase {
  double value;
  int decimals;
  const char* text;
};

class FormatFixedTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTest, WritesThePattern) {
  EXPECT_EQ(FormatFixed(GetParam().value, GetParam().decimals), GetParam().text);
}

// Ties go away from zero: 0.25 gives 0.3 and -1.25 gives -1.3, where rounding to even would give
// 0.2 and -1.2. The double nearest 0.15 lies just below it and must still give 0.2, so rounding
// the exact binary value would fail. A negative value that rounds to zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatFixedTest,
    ::testing::Values(FixedCase{34.66, 1, "34.7"}, FixedCase{0, 1, "0.0"},
                      FixedCase{0.04, 1, "0.0"}, FixedCase{0.05, 1, "0.1"},
                      FixedCase{0.15, 1, "0.2"}, FixedCase{0.25, 1, "0.3"},
                      FixedCase{9.96, 1, "10.0"}, FixedCase{99.95, 1, "100.0"},
                      FixedCase{700.4, 0, "700"}, FixedCase{805.5 - 100, 0, "706"},
                      FixedCase{0.455, 2, "0.46"}, FixedCase{-1.25, 1, "-1.3"},
                      FixedCase{-0.01, 1, "0.0"}, FixedCase{0.00004, 4, "0.0000"},
                      FixedCase{0.00005, 4, "0.0001"}, FixedCase{1234567.891, 2, "1234567.89"},
                      FixedCase{0.5, 0, "1"}, FixedCase{1e20, 0, "100000000000000000000"},
                      FixedCase{std::nan(""), 1, "-"},
                      FixedCase{std::numeric_limits<double>::infinity(), 1, "-"}));

TEST(FormatGeneral, ShortestFormUpToFifteenDigits) {
  // The stray 1 is the sixteenth significant digit, so rounding to fifteen removes it along with
  // the zeros.
  EXPECT_EQ(FormatGeneral(910.0000000000001), "910");
  EXPECT_EQ(FormatGeneral(130), "130");
  EXPECT_EQ(FormatGeneral(0.92), "0.92");
  EXPECT_EQ(FormatGeneral(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(FormatGeneral(-0.0), "0");
  EXPECT_EQ(FormatGeneral(1234567), "1234567");
  EXPECT_EQ(FormatGeneral(std::nan("")), "-");
}

}  // namespace
}  // namespace sorvane
