/*
 * Checks that CaseProbe turns away unusable cases and that, for a changed depth or diameter, its
 * two views agree: the rewritten case texts from Changed and the numbers from InputsOf. The tests
 * start a probe from a typed case, apply a CaseChange and compare with ReadRunInputs or with a
 * full run. Start returns an optional, so each test that goes on to use the probe asserts it
 * first. The last tests cover the number text behind those rewritten fields and the report
 * computed from a probe.
 */
#include "design/case_probe.h"

#include <gtest/gtest.h>

#include <limits>

#include "design/design_report.h"
#include "design/exact_number_text.h"
#include "full_run.h"
#include "tests/support/model_test_support.h"

namespace sorvane::design {
namespace {

using sorvane::test_support::PivotCase;
using sorvane::test_support::WorkedCase;
using test_support::FullRun;
using test_support::SameFigure;
using test_support::ShownPercent;

// The name becomes the end of the test's name, so it has to be unique in the list and made of
// letters and digits.
struct BadInput {
  const char* name;
  AnalysisCase input;
};
// GoogleTest finds this by argument-dependent lookup and prints the short name in place of the
// bytes of the whole case.
void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

// Starts from the worked case, which the probe accepts elsewhere in these tests, so the missing
// family is the only reason left to refuse it.
AnalysisCase WithoutFamily() {
  AnalysisCase c = WorkedCase();
  c.intakeFamilyIndex = kNoIntakeFamily;
  return c;
}

// The storage option has to change along with the text, because it decides how surfStoreValue is
// read. The residue is set to "0" so that the slope is the value under test.
AnalysisCase WithSlope(const char* slope) {
  AnalysisCase c = WorkedCase();
  c.storageOption = kConstantPercent;
  c.surfStoreValue = slope;
  c.residueValue = "0";
  return c;
}

class BadInputGivesNoDesign : public ::testing::TestWithParam<BadInput> {};

// The Results tab's own check guards the design aids: what it stops, they do not compute.
TEST_P(BadInputGivesNoDesign, ProbeDoesNotStart) {
  EXPECT_FALSE(CaseProbe::Start(GetParam().input));
}

// Apart from the last two, each entry spoils one argument of a PivotCase. "abc" stands for a text
// that holds no number at all, "" for a field left empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputGivesNoDesign,
    ::testing::Values(BadInput{"ShortLateral", PivotCase("149", "800", "1", "40")},
                      BadInput{"EmptyCapacity", PivotCase("1300", "", "1", "40")},
                      BadInput{"ZeroDepth", PivotCase("1300", "800", "0", "40")},
                      BadInput{"NoDiameter", PivotCase("1300", "800", "1", "abc")},
                      BadInput{"FlatSlope", WithSlope("0")}, BadInput{"NoFamily", WithoutFamily()}),
    [](const auto& info) { return std::string(info.param.name); });

// A refusal here would take the design aids away from cases that can still be run, so unusual
// lengths, depths and diameters must get through.
TEST(CaseProbe, AcceptsWhatTheCheckOnlyWarnsAbout) {
  EXPECT_TRUE(CaseProbe::Start(PivotCase("5000", "800", "1", "40")));
  EXPECT_TRUE(CaseProbe::Start(PivotCase("1300", "800", "4", "200")));
}

// Whole cases are compared, so a change to any other compared field would show. The expected case
// is built up in steps: first only the depth text changes and the diameter stays as typed, then
// the diameter text is replaced as well.
TEST(CaseProbe, KeepsEveryOtherInputAsTyped) {
  const auto probe = CaseProbe::Start(WorkedCase());
  ASSERT_TRUE(probe);
  AnalysisCase expected = WorkedCase();
  expected.applicationDepthIn = "0.25";
  EXPECT_EQ(probe->Changed({0.25, std::nullopt}), expected);
  expected.wettedDiameterFt = "12.5";
  EXPECT_EQ(probe->Changed({0.25, 12.5}), expected);
}

// The probe derives a changed case's numbers from the typed ones; reading the changed case's
// texts gives the same numbers to the last bit.
TEST(CaseProbe, NumbersOfAChangeAreThoseOfTheChangedCase) {
  const auto probe = CaseProbe::Start(WorkedCase());
  ASSERT_TRUE(probe);
  const double inf = std::numeric_limits<double>::infinity();
  // The list has no change, a depth alone, a diameter alone and both, with very large and infinite
  // values among them. A third and a seventh have no finite decimal form, so they match only if
  // the text carries enough digits to read back as the same double.
  const std::vector<CaseChange> changes{
      {},         {0.25, std::nullopt}, {1.0 / 3, 1.0 / 7}, {std::nullopt, 0.9}, {4.725, 1e308},
      {inf, inf}, {0.001, 173.5}};
  for (const CaseChange& change : changes) {
    const RunInputs probed = probe->InputsOf(change);
    const RunInputs read = ReadRunInputs(probe->Changed(change));
    // EXPECT_EQ allows no tolerance on doubles, so a difference in the last bit fails, and so does
    // a NaN on either side.
    EXPECT_EQ(probed.depthIn, read.depthIn);
    EXPECT_EQ(probed.wettedDiameterFt, read.wettedDiameterFt);
    EXPECT_EQ(probed.D, read.D);
    EXPECT_EQ(probed.R, read.R);
    EXPECT_EQ(probed.T, read.T);
    EXPECT_EQ(probed.Q, read.Q);
    EXPECT_EQ(probed.r, read.r);
    EXPECT_EQ(probed.area, read.area);
  }
}

// With wetted diameters by segment a depth keeps them; a diameter is the whole lateral's, in the
// changed case as in its numbers.
TEST(CaseProbe, AChangedDiameterReplacesTheDiametersBySegment) {
  AnalysisCase bySegment = WorkedCase();
  bySegment.wettedDiameterBySegment = true;
  bySegment.segmentWettedDiameterFt = {"16", "18", "24", "28", "28", "44", "48", "56", "60", "60"};
  const auto probe = CaseProbe::Start(bySegment);
  ASSERT_TRUE(probe);
  for (const CaseChange& change : {CaseChange{0.8, std::nullopt}, CaseChange{0.8, 25.0}}) {
    const RunInputs probed = probe->InputsOf(change);
    const AnalysisCase changed = probe->Changed(change);
    // The flag stays on for the depth-only change and goes off once a diameter is given, otherwise
    // the list by segment would still count in the changed case.
    EXPECT_EQ(changed.wettedDiameterBySegment, !change.wettedDiameterFt);
    const RunInputs read = ReadRunInputs(changed);
    EXPECT_EQ(probed.segmentR, read.segmentR);
    EXPECT_EQ(probed.segmentDiameterFt, read.segmentDiameterFt);
    EXPECT_EQ(probed.T, read.T);
  }
  // The first segment keeps its typed 16 when only the depth changes.
  EXPECT_EQ(probe->InputsOf({0.8, std::nullopt}).segmentDiameterFt[0], 16);
}

// The probe's figures are the run's own: at the typed design they equal the run of the case.
TEST(CaseProbe, FiguresAtTheTypedDesignEqualTheRun) {
  const AnalysisCase input = PivotCase("1300", "800", "1", "40", 0);
  const auto probe = CaseProbe::Start(input);
  ASSERT_TRUE(probe);
  const AnalysisResults r = FullRun(input);
  const RunInputs q = probe->InputsOf({});
  // Three values of k, ten of j and four columns give 120 comparisons.
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 10; ++j)
      for (const DesignColumn column : {DesignColumn{false, 1}, DesignColumn{false, 2},
                                        DesignColumn{false, 3}, kGreenAmptColumn})
        EXPECT_PRED2(SameFigure, probe->PercentAt(q, k, j, column), ShownPercent(r, k, j, column));
}

// The values range from 1e-7 to 2.5e17, so very small and very large numbers must survive the text
// as well. A short decimal such as 0.373 must come out without trailing digits, and NaN becomes a
// dash.
TEST(ExactNumberText, ReadsBackAsTheSameNumber) {
  for (const double v : {0.1, 0.1725, 1.0 / 3, 4.725, 150.0, 1e-7, 2.5e17}) {
    const std::string text = ExactNumberText(v);
    EXPECT_EQ(LeadingNumber(text), v) << text;
  }
  EXPECT_EQ(ExactNumberText(0.373), "0.373");
  EXPECT_EQ(ExactNumberText(std::numeric_limits<double>::quiet_NaN()), "-");
}

// The request asks for 80 percent, and both the report and its table of depths must carry 50, so
// the limit is applied before the parts are computed and they agree on it.
TEST(DesignReport, HoldsTheTableTheMapAndThePackagesOfTheCase) {
  const auto probe = CaseProbe::Start(WorkedCase());
  ASSERT_TRUE(probe);
  const auto report = ComputeDesignReport(*probe, {80, {false, 2}, 4});
  ASSERT_TRUE(report);
  EXPECT_EQ(report->allowedPercent, 50);
  EXPECT_EQ(report->deepestDepths.allowedPercent, 50);
  EXPECT_EQ(report->map.percent.size(), static_cast<size_t>(kMapPoints));
  EXPECT_EQ(report->packages.size(), 9u);
}

}  // namespace
}  // namespace sorvane::design
