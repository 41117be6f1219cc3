/*
 * Compares the JSON text produced for strings, numbers and nested structures with the exact
 * characters expected. Strings and a set of difficult numbers are also read back with the test
 * reader, which shows that the output is valid JSON and not just the text someone wrote down. The
 * writer is tested apart from these, for where it puts its commas.
 */
#include "cli/json_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "tests/support/json_reader.h"

namespace sorvane::cli {
namespace {

struct EscapeRow {
  const char* name;
  std::string text;
  std::string json;
};

std::ostream& operator<<(std::ostream& os, const EscapeRow& row) { return os << row.name; }

class JsonStringTest : public ::testing::TestWithParam<EscapeRow> {};

TEST_P(JsonStringTest, EscapesWhatJsonForbidsAndReadsBack) {
  std::string out;
  AppendJsonString(out, GetParam().text);
  EXPECT_EQ(out, GetParam().json);
  const auto parsed = test_support::ParseJson(out);
  ASSERT_TRUE(parsed.has_value()) << out;
  // Just the kind is compared, because the rows with broken UTF-8 cannot give their input back:
  // the replaced bytes are gone.
  EXPECT_EQ(parsed->kind, test_support::JsonValue::Kind::kString);
}

INSTANTIATE_TEST_SUITE_P(
    Table, JsonStringTest,
    ::testing::Values(EscapeRow{"Plain", "Smith Farms", R"("Smith Farms")"},
                      EscapeRow{"Empty", "", R"("")"},
                      EscapeRow{"Quote", R"(12" pipe)", R"("12\" pipe")"},
                      EscapeRow{"Backslash", R"(C:\fields)", R"("C:\\fields")"},
                      EscapeRow{"LineBreaks", "a\r\nb\tc", R"("a\r\nb\tc")"},
                      EscapeRow{"OtherControls", std::string("\x01\x1f\x7f\b\f", 5),
                                R"("\u0001\u001f\u007f\b\f")"},
                      EscapeRow{"NulInside", std::string("a\0b", 3), R"("a\u0000b")"},
                      EscapeRow{"Utf8PassesThrough", "Gr\xc3\xbc\x6e \xe2\x82\xac \xf0\x9f\x8c\xbd",
                                "\"Gr\xc3\xbcn \xe2\x82\xac \xf0\x9f\x8c\xbd\""},
                      EscapeRow{"StrayByte", "a\xe9z", R"("a\ufffdz")"},
                      EscapeRow{"CutSequence", "a\xe2\x82", R"("a\ufffd\ufffd")"},
                      EscapeRow{"Overlong", "\xc0\xaf", R"("\ufffd\ufffd")"},
                      EscapeRow{"Surrogate", "\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
                      EscapeRow{"BeyondUnicode", "\xf4\x90\x80\x80",
                                R"("\ufffd\ufffd\ufffd\ufffd")"}),
    [](const ::testing::TestParamInfo<EscapeRow>& info) { return std::string(info.param.name); });

std::string NumberText(double v) {
  std::string out;
  AppendJsonNumber(out, v);
  return out;
}

TEST(JsonNumber, ShortestTextThatReadsBackExactly) {
  EXPECT_EQ(NumberText(0), "0");
  EXPECT_EQ(NumberText(34.7), "34.7");
  // The sum is not the double nearest to 0.3, so it takes 17 digits to read back as the same
  // number.
  EXPECT_EQ(NumberText(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(NumberText(68.95), "68.95");
  EXPECT_EQ(NumberText(-0.615), "-0.615");
  EXPECT_EQ(NumberText(1e21), "1e+21");
  // The ends of the double range, a negative number and quotients without a short decimal form are
  // where a fixed number of digits would lose something. The comparison after reading back is
  // exact.
  for (double v : {1.0 / 3, 2.0 / 3 * 1e-300, std::numeric_limits<double>::max(),
                   std::numeric_limits<double>::denorm_min(), -123456.789e10, 396.24 / 0.3048}) {
    const std::string text = NumberText(v);
    const auto parsed = test_support::ParseJson(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(parsed->number, v) << text;
  }
}

// JSON has no spelling for these three, and the sign of the negative infinity is dropped along
// with it.
TEST(JsonNumber, NotAvailableIsNull) {
  for (double v :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()})
    EXPECT_EQ(NumberText(v), "null");
}

// A comma belongs before a member or element that is not the first, but not between a key and its
// value. The empty array and object inside "b" count as elements, hence the comma between them.
TEST(JsonWriter, PlacesCommasBetweenMembersAndElements) {
  JsonWriter w;
  w.BeginObject();
  w.Key("a");
  w.Integer(-1);
  w.Key("b");
  w.BeginArray();
  w.Number(1.5);
  w.Null();
  w.BeginArray();
  w.EndArray();
  w.BeginObject();
  w.EndObject();
  w.EndArray();
  w.Key("c");
  w.String("x");
  w.EndObject();
  EXPECT_EQ(w.text(), R"({"a":-1,"b":[1.5,null,[],{}],"c":"x"})");
}

}  // namespace
}  // namespace sorvane::cli
