// The unit systems: a field shown in Metric converts what is typed, never the meaning of a
// number, and a field nobody changed goes back to the file exactly as it was read.
#include "model/unit_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/case_fields.h"
#include "model/number_text.h"
#include "tests/support/case_printer.h"
#include "tests/support/model_test_support.h"

namespace sorvane {
namespace {

struct TextRow {
  const char* text;
  UnitKind kind;
  const char* converted;
};

void PrintTo(const TextRow& row, std::ostream* os) { *os << '"' << row.text << '"'; }

class MetricTextOfUs : public ::testing::TestWithParam<TextRow> {};

TEST_P(MetricTextOfUs, ConvertsTheNumberOnly) {
  EXPECT_EQ(MetricText(GetParam().text, GetParam().kind), GetParam().converted);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MetricTextOfUs,
    ::testing::Values(
        TextRow{"1300", UnitKind::kLength, "396.24"},
        TextRow{"40", UnitKind::kLength, "12.19"},  // 12.192 to centimetres
        TextRow{"800", UnitKind::kFlow, "50.47"}, TextRow{"1", UnitKind::kDepth, "25.4"},
        TextRow{".3", UnitKind::kDepth, "7.62"}, TextRow{"0.01", UnitKind::kDepth, "0.25"},
        TextRow{"-10", UnitKind::kLength, "-3.05"},
        TextRow{"1300 ft", UnitKind::kLength, "396.24"},  // the unit goes
        TextRow{"1300 feet", UnitKind::kLength, "396.24"},
        // Only one whole number is converted; anything else stays for the check
        // to name, rather than showing its leading digits converted.
        TextRow{" 1 300", UnitKind::kLength, " 1 300"}, TextRow{"&H10", UnitKind::kLength, "&H10"},
        TextRow{"1,5", UnitKind::kDepth, "1,5"}, TextRow{"400 m", UnitKind::kLength, "400 m"},
        TextRow{"1e400", UnitKind::kLength, "1e400"},  // no finite number
        TextRow{"", UnitKind::kLength, ""}, TextRow{"   ", UnitKind::kFlow, "   "},
        TextRow{"abc", UnitKind::kFlow, "abc"}, TextRow{"-", UnitKind::kFlow, "-"},
        TextRow{".", UnitKind::kFlow, "."},
        TextRow{"0.30", UnitKind::kNone, "0.30"},  // a percent stays as typed
        TextRow{"0.30", UnitKind::kStorage, "0.30"}));

class UsTextOfMetric : public ::testing::TestWithParam<TextRow> {};

TEST_P(UsTextOfMetric, IsTheShortestThatShowsTheTypedValueAgain) {
  const TextRow row = GetParam();
  const std::string us = UsText(row.text, row.kind);
  EXPECT_EQ(us, row.converted);
  // A converted text shows again as typed (a text kept as typed is the check's to refuse).
  if (us != row.text && LeadingNumber(row.text) != 0) {
    EXPECT_EQ(MetricText(us, row.kind), MetricNumberText(LeadingNumber(row.text)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UsTextOfMetric,
    ::testing::Values(
        TextRow{"396.24", UnitKind::kLength, "1300"}, TextRow{"12.19", UnitKind::kLength, "40"},
        TextRow{"400", UnitKind::kLength, "1312.34"},  // 1312.3 shows 399.98
        TextRow{"400 m", UnitKind::kLength, "1312.34"}, TextRow{"50.47", UnitKind::kFlow, "800"},
        TextRow{"6.31", UnitKind::kFlow, "100"},  // the capacity's lowest limit
        TextRow{"6.3", UnitKind::kFlow, "99.9"}, TextRow{"25.4", UnitKind::kDepth, "1"},
        TextRow{"7.62", UnitKind::kDepth, "0.3"}, TextRow{"0", UnitKind::kDepth, "0"},
        TextRow{"-3.05", UnitKind::kLength, "-10"}, TextRow{"", UnitKind::kLength, ""},
        TextRow{"abc", UnitKind::kLength, "abc"}, TextRow{"2.5", UnitKind::kNone, "2.5"},
        // Typed in Metric: a decimal comma is not read as its leading digits, and a number in
        // feet is not taken for metres (it stays, in the case's own unit).
        TextRow{"12,7 mm", UnitKind::kDepth, "12,7 mm"},
        TextRow{"12.7 mm", UnitKind::kDepth, "0.5"},
        TextRow{"1300 ft", UnitKind::kLength, "1300 ft"}));

// Every metric text a user may type to centimetres, over the whole range the check allows and
// beyond, comes back from the file as typed.
TEST(UnitRoundTrip, EveryTypedMetricValueShowsAgainAfterSaving) {
  for (UnitKind kind : {UnitKind::kLength, UnitKind::kFlow, UnitKind::kDepth}) {
    // Every hundredth up to 100, then every seventh one (all last digits) up to 1200.
    for (int hundredths = 0; hundredths <= 120000; hundredths += hundredths < 10000 ? 1 : 7) {
      const std::string typed = MetricNumberText(hundredths / 100.0);
      const std::string saved = UsText(typed, kind);
      ASSERT_EQ(MetricText(saved, kind), typed) << typed << " saved as " << saved;
      // A hundredth of a millimetre is four decimals of an inch; nothing needs more.
      const size_t point = saved.find('.');
      ASSERT_LE(point == std::string::npos ? 0 : saved.size() - point - 1, 4u) << saved;
    }
  }
}

// The texts of the description and system lines as users type them: switching back and forth
// any number of times leaves each exactly as it was.
TEST(UnitRoundTrip, AFieldNotChangedStaysAsRead) {
  const std::vector<std::string> texts = {"1300", "1300.0", "1300 ft", " 800", ".3", "0.30",
                                          "",     "abc",    "3e3",     "-5",   "0",  "1e400"};
  for (UnitKind kind : {UnitKind::kLength, UnitKind::kFlow, UnitKind::kDepth}) {
    for (const std::string& text : texts) {
      UnitText field(text, kind, UnitSystem::kUsCustomary);
      for (int i = 0; i < 5; ++i) {
        field.switchTo(field.shown(), UnitSystem::kMetric);
        EXPECT_EQ(field.caseText(field.shown()), text);
        field.switchTo(field.shown(), UnitSystem::kUsCustomary);
        EXPECT_EQ(field.shown(), text);
      }
    }
  }
}

TEST(UnitRoundTrip, OpenedInMetricAndSavedUnchangedKeepsTheText) {
  const UnitText field("1300.0", UnitKind::kLength, UnitSystem::kMetric);
  EXPECT_EQ(field.shown(), "396.24");
  EXPECT_EQ(field.caseText("396.24"), "1300.0");
  // The user typed: the new value is converted.
  EXPECT_EQ(field.caseText("400"), "1312.34");
}

TEST(UnitRoundTrip, ATypedValueSurvivesSwitchingAndReopening) {
  UnitText field("1300", UnitKind::kLength, UnitSystem::kMetric);
  field.switchTo("400", UnitSystem::kUsCustomary);
  EXPECT_EQ(field.shown(), "1312.34");
  field.switchTo(field.shown(), UnitSystem::kMetric);
  EXPECT_EQ(field.shown(), "400");
  const UnitText reopened(field.caseText(field.shown()), UnitKind::kLength, UnitSystem::kMetric);
  EXPECT_EQ(reopened.shown(), "400");
}

// The storage option changes what the storage fields' numbers mean; the text on screen stays,
// as it does in US customary units.
TEST(UnitRoundTrip, ANewStorageOptionKeepsTheShownText) {
  UnitText metric(".3", UnitKind::kDepth, UnitSystem::kMetric);
  metric.reinterpret(metric.shown(), UnitKind::kNone);
  EXPECT_EQ(metric.shown(), "7.62");
  EXPECT_EQ(metric.caseText(metric.shown()), "7.62");  // now 7.62 %
  metric.reinterpret("12.7", UnitKind::kDepth);
  EXPECT_EQ(metric.caseText("12.7"), "0.5");

  UnitText us("2", UnitKind::kNone, UnitSystem::kUsCustomary);
  us.reinterpret("2", UnitKind::kDepth);
  EXPECT_EQ(us.caseText("2"), "2");
}

TEST(UnitKinds, StorageIsADepthUnderTheUserDefinedOptions) {
  EXPECT_EQ(KindUnderOption(UnitKind::kStorage, kConstantPercent), UnitKind::kNone);
  EXPECT_EQ(KindUnderOption(UnitKind::kStorage, kVariablePercent), UnitKind::kNone);
  EXPECT_EQ(KindUnderOption(UnitKind::kStorage, kUserConstant), UnitKind::kDepth);
  EXPECT_EQ(KindUnderOption(UnitKind::kStorage, kUserVariable), UnitKind::kDepth);
  EXPECT_EQ(KindUnderOption(UnitKind::kLength, kConstantPercent), UnitKind::kLength);
}

// The worked case typed anew in either unit system, as the Input tab shows it, is the same case,
// so the model runs on the same input in both. Its Green-Ampt fields and K are held in metric
// units and shown converted in US customary ones.
class WorkedCaseTypedIn : public ::testing::TestWithParam<UnitSystem> {};

TEST_P(WorkedCaseTypedIn, IsTheSameCase) {
  const AnalysisCase stored = test_support::WorkedCase();
  AnalysisCase typed = stored;
  for (const CaseField& field : kCaseFields) {
    const CaseTextMember text = TextMemberOf(field);
    if (!text) continue;
    const UnitKind kind = KindUnderOption(field.unit, stored.storageOption);
    const UnitText shown(stored.*text, kind, GetParam(), field.storedIn);
    const UnitText retyped("", kind, GetParam(), field.storedIn);
    typed.*text = retyped.caseText(shown.shown());
  }
  AnalysisCase expected = stored;
  // The one text not in its shortest form comes back as the same number written plainly.
  if (GetParam() == UnitSystem::kUsCustomary) expected.omega = "0.0002";
  EXPECT_EQ(typed, expected);
}

INSTANTIATE_TEST_SUITE_P(Units, WorkedCaseTypedIn,
                         ::testing::Values(UnitSystem::kMetric, UnitSystem::kUsCustomary));

TEST(UnitRoundTrip, TheWorkedCaseTypedInMetricIsTheSameCase) {
  const AnalysisCase us = test_support::WorkedCase();
  AnalysisCase typedInMetric = us;
  for (const CaseField& field : kCaseFields) {
    const CaseTextMember text = TextMemberOf(field);
    if (!text) continue;
    const UnitKind kind = KindUnderOption(field.unit, us.storageOption);
    const UnitText shown(us.*text, kind, UnitSystem::kMetric, field.storedIn);
    const UnitText retyped("", kind, UnitSystem::kMetric, field.storedIn);
    typedInMetric.*text = retyped.caseText(shown.shown());
  }
  EXPECT_EQ(typedInMetric, us);
}

// A field stored in metric units (the Green-Ampt fields, K) shown in US customary ones: to five
// significant digits, whatever the power of ten.
class UsTextOfStoredMetric : public ::testing::TestWithParam<TextRow> {};

TEST_P(UsTextOfStoredMetric, ConvertsTheNumberOnly) {
  const TextRow row = GetParam();
  EXPECT_EQ(ShownText(row.text, row.kind, UnitSystem::kMetric, UnitSystem::kUsCustomary),
            row.converted);
  // Shown in Metric it is the case's own text.
  EXPECT_EQ(ShownText(row.text, row.kind, UnitSystem::kMetric, UnitSystem::kMetric), row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UsTextOfStoredMetric,
    ::testing::Values(
        TextRow{"5.3", UnitKind::kRate, "0.20866"},
        TextRow{"6.3246", UnitKind::kRate, "0.249"},  // the 0.1 family's K
        TextRow{"83.82", UnitKind::kRate, "3.3"},
        TextRow{"117.8", UnitKind::kRate, "4.6378"},  // sand
        TextRow{"0.3", UnitKind::kRate, "0.011811"},  // clay
        TextRow{"200", UnitKind::kDepth, "7.874"}, TextRow{"122", UnitKind::kDepth, "4.8031"},
        TextRow{".0002", UnitKind::kPerDepth, "0.00508"},
        TextRow{"0.0020", UnitKind::kPerDepth, "0.0508"}, TextRow{"0", UnitKind::kPerDepth, "0"},
        TextRow{"5.3 mm/h", UnitKind::kRate, "0.20866"},
        TextRow{"0.0002 per mm", UnitKind::kPerDepth, "0.00508"},
        // Anything but one number in the case's unit stays for the check.
        TextRow{"1,5", UnitKind::kRate, "1,5"}, TextRow{"0.2 in/hr", UnitKind::kRate, "0.2 in/hr"},
        TextRow{"", UnitKind::kDepth, ""}, TextRow{"abc", UnitKind::kDepth, "abc"}));

class MetricTextOfTypedUs : public ::testing::TestWithParam<TextRow> {};

TEST_P(MetricTextOfTypedUs, IsTheShortestThatShowsTheTypedValueAgain) {
  const TextRow row = GetParam();
  EXPECT_EQ(StoredText(row.text, row.kind, UnitSystem::kMetric, UnitSystem::kUsCustomary),
            row.converted);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MetricTextOfTypedUs,
    ::testing::Values(
        TextRow{"0.20866", UnitKind::kRate, "5.3"}, TextRow{"0.25", UnitKind::kRate, "6.35"},
        TextRow{"0.249 in/hr", UnitKind::kRate, "6.3246"}, TextRow{"8", UnitKind::kDepth, "203.2"},
        TextRow{"0.00508", UnitKind::kPerDepth, "0.0002"},
        TextRow{"0.05", UnitKind::kPerDepth, "0.0019685"},  // 0.002 would show 0.0508
        // Typed in US customary units: a number in mm/h is kept as the case's own.
        TextRow{"5.3 mm/h", UnitKind::kRate, "5.3 mm/h"}, TextRow{"1,5", UnitKind::kDepth, "1,5"}));

// Every metric text of up to four significant digits a field stored in metric may hold (the
// texture presets, the families' K, what a user typed in Metric), shown in US customary units
// and typed back as shown, is the same text; and every US text of up to five significant
// digits typed there shows again as typed.
TEST(UnitRoundTrip, AFieldStoredInMetricKeepsItsTextThroughUsCustomaryUnits) {
  const auto stored = [](const std::string& text, UnitKind kind) {
    return StoredText(text, kind, UnitSystem::kMetric, UnitSystem::kUsCustomary);
  };
  const auto shown = [](const std::string& text, UnitKind kind) {
    return ShownText(text, kind, UnitSystem::kMetric, UnitSystem::kUsCustomary);
  };
  struct Scale {
    UnitKind kind;
    int decimals;  // of the sweep's texts: i / 10^decimals
  };
  for (const Scale scale :
       {Scale{UnitKind::kRate, 2}, Scale{UnitKind::kRate, 0}, Scale{UnitKind::kDepth, 1},
        Scale{UnitKind::kPerDepth, 6}, Scale{UnitKind::kPerDepth, 7}}) {
    for (int i = 1; i <= 9999; i += i < 1000 ? 1 : 3) {
      const std::string metric = MetricNumberText(i / std::pow(10.0, scale.decimals), 8);
      ASSERT_EQ(stored(shown(metric, scale.kind), scale.kind), metric)
          << metric << " shown as " << shown(metric, scale.kind);
      const std::string us = UsNumberText(i / std::pow(10.0, scale.decimals + 1));
      ASSERT_EQ(shown(stored(us, scale.kind), scale.kind), us) << us;
    }
  }
}

}  // namespace
}  // namespace sorvane
