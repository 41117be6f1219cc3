// Both reports on Letter and A4 paper: every text, rule and picture stays within the half-inch
// margins (inside any common printer's printable area), no two texts of a line run into each
// other, and no caption or label is cut. Checked with the recording surface's fixed metrics
// and with the report font's own, where underscores and capitals are wider than average.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "reports/plot_report.h"
#include "reports/results_report.h"
#include "tests/support/page_boxes.h"
#include "tests/support/recording_surface.h"
#include "tests/support/sample_content.h"

namespace sorvane::reports {
namespace {

using Metrics = RecordingSurface::Metrics;
using test_support::SampleContent;

using test_support::kA4;
using test_support::kLetter;
using test_support::Paper;

// The rule test at the end of the namespace compares against this directly; the other checks take
// the margin through the page-box helpers.
constexpr double kMargin = test_support::kReportMargin;
// The reports' mark for a shortened text. The ordinary case must not show it anywhere, and the
// long case must show it after the captions that have typed text behind them.
constexpr const char* kEllipsis = "\u2026";

// One combination to draw. The units come last and have a default, so the plain tests below can
// leave them out and get US customary.
struct PageCase {
  Paper paper;
  Metrics metrics;
  ReportKind kind;
  int storageOption;
  UnitSystem units = UnitSystem::kUsCustomary;
};

// GoogleTest needs names that are unique and hold only letters, digits and underscores, so each
// field that varies adds its own part. A plot in the report font with option 2 in Metric is
// "Plot", the paper's name, then "ReportFontOption2Metric".
std::string Name(const PageCase& c) {
  return std::string(c.kind == ReportKind::kResults ? "Results" : "Plot") + c.paper.name +
         (c.metrics == Metrics::kFixed ? "Fixed" : "ReportFont") + "Option" +
         std::to_string(c.storageOption) + (c.units == UnitSystem::kMetric ? "Metric" : "");
}
std::string Name(const ::testing::TestParamInfo<PageCase>& info) { return Name(info.param); }
// GoogleTest finds this through the namespace of PageCase and prints the name on a failure instead
// of the raw bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* os) { *os << Name(c); }

// The full product: 2 papers, 2 metrics, 2 reports, 4 storage options and 2 unit systems give 64
// cases for each TEST_P.
std::vector<PageCase> AllPages() {
  std::vector<PageCase> cases;
  for (const Paper& paper : {kLetter, kA4})
    for (Metrics metrics : {Metrics::kFixed, Metrics::kReportFont})
      for (ReportKind kind : {ReportKind::kResults, ReportKind::kPlot})
        for (int option : {kConstantPercent, kVariablePercent, kUserConstant, kUserVariable})
          for (UnitSystem units : {UnitSystem::kUsCustomary, UnitSystem::kMetric})
            cases.push_back({paper, metrics, kind, option, units});
  return cases;
}

// The sample as the examples fill it: typed texts of ordinary length, and results figures
// of the widths a run gives, in the units asked for.
ReportContent OrdinaryContent(int option, UnitSystem units = UnitSystem::kUsCustomary) {
  ReportContent c = SampleContent(option);
  c.input.producer = "Example Farms (rolling quarter)";
  c.input.designer = "A. Designer";
  c.input.date = "12/18/2025";
  c.input.location = "NW 1/4 Sec 12";
  c.input.county = "Lancaster";
  c.view.familyLabel = "Customized Values (K = 10.25, N = -0.512)";
  for (int r = 0; r < kResultRows; ++r) {
    c.view.cells[r] = {"1300", "40", "0.57", "100.0", "12.5", "0.0"};
    c.input.storageGrid[r] = {"1.5", "0.25"};
  }
  c.view.warp = {"100.0", "22.2", "33.3"};
  c.view.hours = {"178.8", "69.0", "61.3"};
  c.view.hpv = {"13.3", "3.8", "4.2"};
  c.view.tpv = {"0.38", "0.34", "0.3"};
  // The percent timer's row too, the summary at its longest.
  c.view.timerShown = true;
  c.view.timer = {"above 100", "33.4", "100.0"};
  if (units == UnitSystem::kMetric) {
    c.units = units;
    // The widest of each column a run of the examples gives in Metric.
    for (int r = 0; r < kResultRows; ++r)
      c.view.cells[r] = {"396.24", "12.19", "14.48", "100.0", "12.5", "0.0"};
    c.view.gpmHeading = {"144.16", "150.47", "156.78"};
    c.view.hpv = {"337.8", "96.5", "106.7"};
    c.peakRateText = "337.8";
  }
  return c;
}

// Every typed text far longer than its room. In Metric a field shows the typed number alone,
// so there the numbers themselves are long.
ReportContent LongTypedContent(int option, UnitSystem units = UnitSystem::kUsCustomary) {
  ReportContent c = OrdinaryContent(option, units);
  std::string tail;
  // One copy is 58 characters, so the tail adds 174 to each text.
  for (int i = 0; i < 3; ++i) tail += " and a great deal more typed here than any line could hold";
  AnalysisCase& in = c.input;
  // The tail is appended, not assigned, so each text still begins with its ordinary value and a
  // shortened line shows a readable start.
  for (std::string* typed : {&in.producer, &in.designer, &in.date, &in.location, &in.county,
                             &in.state, &in.systemLengthFt, &in.applicationDepthIn,
                             &in.wettedDiameterFt, &in.surfStoreValue, &in.residueValue})
    *typed += tail;
  c.view.familyLabel += tail;
  // These replace the ordinary cells with numbers of 13 and 15 characters; the tail is not added
  // to them.
  for (auto& cells : in.storageGrid) cells = {"12.3456789012", "0.2500000000001"};
  if (units == UnitSystem::kMetric) {
    // With the words left out in Metric, the tail would not make these fields long. They are
    // therefore assigned anew with 200 nines in front of the tail, and the grid cells get the
    // digits alone. The names, date and places keep the text from above.
    const std::string huge(200, '9');
    for (std::string* typed : {&in.systemLengthFt, &in.applicationDepthIn, &in.wettedDiameterFt,
                               &in.surfStoreValue, &in.residueValue})
      *typed = huge + tail;
    for (auto& cells : in.storageGrid) cells = {huge, "0." + huge};
  }
  return c;
}

// Reads the paper, metrics and kind of the case only. The storage option and units act through the
// content, so a caller must build the content with the same ones.
RecordingSurface Draw(const PageCase& page, const ReportContent& content) {
  RecordingSurface s(page.paper.width, page.metrics);
  if (page.kind == ReportKind::kResults)
    DrawResultsReport(s, content);
  else
    DrawPlotReport(s, content);
  return s;
}

// Texts, rules and pictures are gathered into one set of boxes, so a single check covers whatever
// the report draws.
void ExpectInsideTheMargins(const RecordingSurface& s, const Paper& paper) {
  test_support::ExpectInsideTheMargins(
      test_support::WithPictures(test_support::WithRules(test_support::TextBoxes(s), s), s,
                                 "the chart"),
      paper);
}

// Rules are left out here on purpose: they run from margin to margin and are no text that another
// could collide with. Pictures stay in, so a label running into the chart fails.
void ExpectNoTextRunsIntoAnother(const RecordingSurface& s) {
  test_support::ExpectNoneRunsIntoAnother(
      test_support::WithPictures(test_support::TextBoxes(s), s, "the chart"));
}

// Needed only for GetParam(). The plain TESTs further down use the same suite name but have no
// parameter; the instantiated ones run under the prefix "Pages/".
class ReportOnPaper : public ::testing::TestWithParam<PageCase> {};

TEST_P(ReportOnPaper, OrdinaryCaseStaysInsideAndNothingIsCut) {
  const RecordingSurface s =
      Draw(GetParam(), OrdinaryContent(GetParam().storageOption, GetParam().units));
  ExpectInsideTheMargins(s, GetParam().paper);
  ExpectNoTextRunsIntoAnother(s);
  for (const RecordedCall& call : s.prints())
    EXPECT_EQ(call.text.find(kEllipsis), std::string::npos) << "cut: \"" << call.text << "\"";
  // The two blanks to be filled in by hand are matched by their start, because the number of
  // underscores depends on the room; the texts after them are looked up whole.
  EXPECT_TRUE(s.findStarting("Checked by: ____"));
  EXPECT_TRUE(s.findStarting("   Date: ____"));
  EXPECT_TRUE(s.find("Producer: Example Farms (rolling quarter)"));
  EXPECT_TRUE(s.find("Date:  12/18/2025"));
  EXPECT_TRUE(s.find("Modified Intake Infiltration - Customized Values (K = 10.25, N = -0.512)"));
}

TEST_P(ReportOnPaper, LongTypedTextsAreShortenedWithinTheirRoomCaptionsKept) {
  const RecordingSurface s =
      Draw(GetParam(), LongTypedContent(GetParam().storageOption, GetParam().units));
  ExpectInsideTheMargins(s, GetParam().paper);
  ExpectNoTextRunsIntoAnother(s);
  for (const char* caption :
       {"Producer: ", "Designed by:  ", "Date:  ", "Location: ", "Checked by: ", "County: ",
        "      State: ", "System Length = ", "Modified Intake Infiltration - ",
        "Application Depth = ", "Sprinkler Wetted Diameter = "}) {
    // The pointer leads into the recording, so the surface must stay a named local for as long as
    // the call is read.
    const RecordedCall* call = s.findStarting(caption);
    ASSERT_TRUE(call) << caption;
    // Nothing typed follows this caption, only the blank to sign on, so there is nothing to
    // shorten.
    if (std::string(caption) != "Checked by: ") {
      EXPECT_NE(call->text.find(kEllipsis), std::string::npos) << call->text;
    }
  }
  for (const char* unit :
       {"System Length = ", "Application Depth = ", "Sprinkler Wetted Diameter = "}) {
    // Can be dereferenced without a check: these three captions are also in the list above, where
    // a missing one has already ended the test.
    const std::string text = s.findStarting(unit)->text;
    const bool metric = GetParam().units == UnitSystem::kMetric;
    EXPECT_TRUE(metric ? text.ends_with(" m") || text.ends_with(" mm")
                       : text.ends_with(" ft") || text.ends_with(" in"))
        << "the unit stays: " << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, ReportOnPaper, ::testing::ValuesIn(AllPages()),
                         [](const auto& info) { return Name(info); });

// A surface that also counts the bytes of text it is asked to measure.
class MeasureCountingSurface : public RecordingSurface {
 public:
  using RecordingSurface::RecordingSurface;
  size_t measuredBytes = 0;

 protected:
  double measureText(const ReportFont& font, std::string_view text) const override {
    const_cast<MeasureCountingSurface*>(this)->measuredBytes += text.size();
    return RecordingSurface::measureText(font, text);
  }
};

// A typed text of a megabyte (the project file's limit) prints exactly as its head does, and
// only about what fits of it is ever measured: drawing a report costs what its lines cost.
TEST(ReportOnPaper, AMegabyteOfTypedTextPrintsAsItsHeadAndIsNeverMeasuredWhole) {
  std::string megabyte;
  while (megabyte.size() < (size_t{1} << 20)) megabyte += " and the north pivot once more";
  for (ReportKind kind : {ReportKind::kResults, ReportKind::kPlot})
    for (Metrics metrics : {Metrics::kFixed, Metrics::kReportFont})
      for (UnitSystem units : {UnitSystem::kUsCustomary, UnitSystem::kMetric}) {
        const ReportContent head = LongTypedContent(kUserVariable, units);
        ReportContent whole = head;
        AnalysisCase& in = whole.input;
        for (std::string* typed : {&in.producer, &in.designer, &in.date, &in.location, &in.county,
                                   &in.state, &in.surfStoreValue, &in.residueValue})
          *typed += megabyte;
        whole.view.familyLabel += megabyte;
        const PageCase page{kLetter, metrics, kind, kUserVariable, units};
        const std::string name = Name(page);
        MeasureCountingSurface drawnHead(kLetter.width, metrics),
            drawnWhole(kLetter.width, metrics);
        const auto draw = [kind](RecordingSurface& surface, const ReportContent& content) {
          if (kind == ReportKind::kResults)
            DrawResultsReport(surface, content);
          else
            DrawPlotReport(surface, content);
        };
        draw(drawnHead, head);
        draw(drawnWhole, whole);
        const std::vector<RecordedCall> a = drawnHead.prints(), b = drawnWhole.prints();
        ASSERT_EQ(a.size(), b.size()) << name;
        for (size_t i = 0; i < a.size(); ++i) {
          EXPECT_EQ(a[i].text, b[i].text) << name;
          EXPECT_EQ(a[i].x, b[i].x) << name << ": " << a[i].text;
          EXPECT_EQ(a[i].y, b[i].y) << name << ": " << a[i].text;
        }
        EXPECT_LT(drawnWhole.measuredBytes, drawnHead.measuredBytes + 64 * 1024) << name;
      }
}

// The summary rows carry the Results tab's labels, whole.
TEST(ReportOnPaper, SummaryLabelsAreTheResultsTabsLabels) {
  for (Metrics metrics : {Metrics::kFixed, Metrics::kReportFont}) {
    const RecordingSurface s =
        Draw({kLetter, metrics, ReportKind::kResults, kConstantPercent}, OrdinaryContent(0));
    for (const char* label : {"Weighted Average Percent Runoff (%)", "Hours per Revolution (hr)",
                              "Peak Water Application Rate (in/hr)", "Water Application Time (hr)",
                              "Percent Timer Setting (%)"})
      EXPECT_TRUE(s.find(label)) << label;
    EXPECT_FALSE(s.find("Weighted Average Percent"));
  }
}

// The timer row stands under the hours per revolution, as on the Results tab, and only with the
// hours per revolution at 100 % timer.
TEST(ReportOnPaper, TimerRowUnderTheHoursOnlyWithTheHoursAtFullSpeed) {
  const auto yOf = [](const RecordingSurface& s, std::string_view text) {
    for (const RecordedCall& call : s.prints())
      if (call.text == text) return call.y;
    return -1.0;
  };
  ReportContent c = OrdinaryContent(kConstantPercent);
  const RecordingSurface with =
      Draw({kLetter, Metrics::kFixed, ReportKind::kResults, kConstantPercent}, c);
  EXPECT_LT(yOf(with, "Hours per Revolution (hr)"), yOf(with, "Percent Timer Setting (%)"));
  EXPECT_LT(yOf(with, "Percent Timer Setting (%)"),
            yOf(with, "Peak Water Application Rate (in/hr)"));
  EXPECT_TRUE(with.find("above 100"));
  c.view.timerShown = false;
  const RecordingSurface without =
      Draw({kLetter, Metrics::kFixed, ReportKind::kResults, kConstantPercent}, c);
  EXPECT_FALSE(without.find("Percent Timer Setting (%)"));
  EXPECT_FALSE(without.find("above 100"));
}

// One margin for both reports: their rules are the same length on the same paper.
TEST(ReportOnPaper, BothReportsRulesMatch) {
  for (const Paper& paper : {kLetter, kA4}) {
    const RecordingSurface results =
        Draw({paper, Metrics::kFixed, ReportKind::kResults, 0}, OrdinaryContent(0));
    const RecordingSurface plot =
        Draw({paper, Metrics::kFixed, ReportKind::kPlot, 0}, OrdinaryContent(0));
    // The rules of both reports go into one list and are held to the same ends, which makes them
    // equal to each other too.
    std::vector<RecordedCall> rules = results.lines();
    for (const RecordedCall& rule : plot.lines()) rules.push_back(rule);
    // Three is the total of both reports. Without this count, a report that drew no rule would
    // pass the loop unnoticed.
    ASSERT_EQ(rules.size(), 3u);
    for (const RecordedCall& rule : rules) {
      EXPECT_DOUBLE_EQ(rule.x, kMargin);
      EXPECT_DOUBLE_EQ(rule.x2, paper.width - kMargin);
    }
  }
}

}  // namespace
}  // namespace sorvane::reports
