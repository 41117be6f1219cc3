// The design report in both unit systems: on Letter and A4 every text and picture stays within
// the half-inch margins and nothing runs into anything else; in Metric every depth, diameter
// and capacity is metric and the figures are those of the US customary report.
#include "reports/design_report.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "design/case_probe.h"
#include "design/design_report.h"
#include "design/design_texts.h"
#include "drawing/design_map_drawing.h"
#include "reports/report_output.h"
#include "tests/support/model_test_support.h"
#include "tests/support/page_boxes.h"
#include "tests/support/pdf_text.h"
#include "tests/support/recording_surface.h"
#include "tests/support/sample_content.h"

namespace sorvane::reports {
namespace {

using Metrics = RecordingSurface::Metrics;

using test_support::kA4;
using test_support::kLetter;
using test_support::Paper;

constexpr const char* kEllipsis = "\u2026";

// The worked case's design aids for `timerHours` at 100 % timer (empty: none), computed once.
std::shared_ptr<const design::DesignReport> ComputedDesign(const std::string& timerHours) {
  AnalysisCase worked = test_support::WorkedCase();
  worked.fullTimerHoursPerRevolution = timerHours;
  const auto probe = design::CaseProbe::Start(worked);
  design::DesignOptions options;
  options.allowedPercent = 5;
  options.column = design::SelectedFamilyColumn(worked.intakeFamilyIndex);
  auto computed = design::ComputeDesignReport(*probe, options);
  return std::make_shared<const design::DesignReport>(std::move(*computed));
}
std::shared_ptr<const design::DesignReport> WorkedDesign() {
  static const auto report = ComputedDesign("");
  return report;
}
// With 1000 h at 100 % no setting reaches any deepest depth: every cell holds the longest text,
// "at full speed the pivot applies 14.52 in: choose wider sprinklers". The report of that case
// also carries the note on diameters by segment, so both take their room at once.
std::shared_ptr<const design::DesignReport> SlowTimerDesign() {
  static const auto report = ComputedDesign("1000");
  return report;
}

ReportContent DesignContent(UnitSystem units, bool slowTimer = false) {
  ReportContent c = test_support::SampleContent();
  AnalysisCase worked = test_support::WorkedCase();
  if (slowTimer) worked.fullTimerHoursPerRevolution = "1000";
  c.input.systemLengthFt = worked.systemLengthFt;
  c.input.capacityGpm = worked.capacityGpm;
  c.input.applicationDepthIn = worked.applicationDepthIn;
  c.input.wettedDiameterFt = worked.wettedDiameterFt;
  c.input.intakeFamilyIndex = worked.intakeFamilyIndex;
  c.input.fullTimerHoursPerRevolution = worked.fullTimerHoursPerRevolution;
  if (slowTimer) {
    c.input.wettedDiameterBySegment = true;
    c.input.segmentWettedDiameterFt = {"16", "18", "24", "28", "28", "44", "48", "56", "60", "60"};
  }
  c.inputs = ReadRunInputs(c.input);
  c.units = units;
  c.design = slowTimer ? SlowTimerDesign() : WorkedDesign();
  c.designColumn = design::SelectedFamilyColumn(worked.intakeFamilyIndex);
  c.designGreenAmptRow = true;
  return c;
}

struct PageCase {
  Paper paper;
  Metrics metrics;
  UnitSystem units;
  bool slowTimer = false;  // the timer settings, every one the longest text
};

std::string Name(const ::testing::TestParamInfo<PageCase>& info) {
  const PageCase& c = info.param;
  return std::string(c.paper.name) + (c.metrics == Metrics::kFixed ? "Fixed" : "ReportFont") +
         (c.units == UnitSystem::kMetric ? "Metric" : "Us") + (c.slowTimer ? "SlowTimer" : "");
}

std::vector<PageCase> AllPages() {
  std::vector<PageCase> cases;
  for (const Paper& paper : {kLetter, kA4})
    for (Metrics metrics : {Metrics::kFixed, Metrics::kReportFont})
      for (UnitSystem units : {UnitSystem::kUsCustomary, UnitSystem::kMetric})
        for (bool slowTimer : {false, true}) cases.push_back({paper, metrics, units, slowTimer});
  return cases;
}

class DesignReportOnPaper : public ::testing::TestWithParam<PageCase> {};

TEST_P(DesignReportOnPaper, StaysInsideTheMarginsWithNothingCutOrOverlapping) {
  const PageCase& page = GetParam();
  RecordingSurface s(page.paper.width, page.metrics);
  DrawDesignReport(s, DesignContent(page.units, page.slowTimer));
  const auto boxes = test_support::WithPictures(test_support::TextBoxes(s), s, "a picture");
  ASSERT_GT(boxes.size(), 60u);
  test_support::ExpectInsideTheMargins(boxes, page.paper);
  test_support::ExpectNoneRunsIntoAnother(boxes);
  for (const RecordedCall& call : s.prints())
    EXPECT_EQ(call.text.find(kEllipsis), std::string::npos) << "cut: \"" << call.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(Pages, DesignReportOnPaper, ::testing::ValuesIn(AllPages()), Name);

// With wetted diameters by segment the report says which aids follow them, and still fits.
TEST_P(DesignReportOnPaper, SaysWhatTheAidsAreForWithDiametersBySegment) {
  const PageCase& page = GetParam();
  ReportContent c = DesignContent(page.units);
  c.input.wettedDiameterBySegment = true;
  c.input.segmentWettedDiameterFt = {"16", "18", "24", "28", "28", "44", "48", "56", "60", "60"};
  c.inputs = ReadRunInputs(c.input);
  RecordingSurface s(page.paper.width, page.metrics);
  DrawDesignReport(s, c);
  const std::string single = page.units == UnitSystem::kMetric ? "12.19 m" : "40 ft";
  EXPECT_TRUE(
      s.find("Wetted diameters by segment: the deepest depths use each location's own "
             "diameter."));
  EXPECT_TRUE(
      s.find("The map and the packages vary one diameter along the whole lateral; the map "
             "marks the Wetted Diameter, " +
             single + "."));
  const auto boxes = test_support::WithPictures(test_support::TextBoxes(s), s, "a picture");
  test_support::ExpectInsideTheMargins(boxes, page.paper);
  test_support::ExpectNoneRunsIntoAnother(boxes);
}

std::vector<std::string> Texts(const ReportContent& content) {
  RecordingSurface s(kLetter.width);
  DrawDesignReport(s, content);
  std::vector<std::string> texts;
  for (const RecordedCall& call : s.prints()) texts.push_back(call.text);
  return texts;
}

// The design's own lines in Metric, and its figures the same as in US customary units: each
// depth the US report prints in inches the Metric one prints in millimetres, at its place.
TEST(DesignReportUnits, MetricPrintsTheSameFiguresInMetricUnits) {
  RecordingSurface s(kLetter.width);
  DrawDesignReport(s, DesignContent(UnitSystem::kMetric));
  for (const char* expected :
       {"Application Depth = 25.4 mm", "Sprinkler Wetted Diameter = 12.19 m",
        "Deepest Application per Revolution without Runoff (mm), allowing 5 % Runoff", "44.16 L/s",
        "56.78 L/s", "(m)", "(mm)", "24.38 - 33.53", "0.3 - 0.61", "runs off at every depth"})
    EXPECT_TRUE(s.find(expected)) << expected;
  EXPECT_TRUE(s.findStarting("Field Average Runoff at 50.47 L/s, 1.0 Intake Family"));
  for (const RecordedCall& call : s.prints()) {
    for (const char* us : {" gpm", "(in)", "(ft)"})
      EXPECT_EQ(call.text.find(us), std::string::npos) << call.text;
  }

  const std::vector<std::string> us = Texts(DesignContent(UnitSystem::kUsCustomary));
  const std::vector<std::string> metric = Texts(DesignContent(UnitSystem::kMetric));
  ASSERT_EQ(us.size(), metric.size());
  const design::DeepestDepthTable& t = WorkedDesign()->deepestDepths;
  int depthsSeen = 0;
  for (size_t i = 0; i < us.size(); ++i) {
    for (int m = 0; m < 3; ++m)
      for (int k = 0; k < 3; ++k) {
        const design::DeepestDepth& d = t.fieldAverage[m][k];
        if (d.outcome != design::DepthOutcome::kFound || us[i] != design::DeepestDepthText(d))
          continue;
        EXPECT_EQ(metric[i], design::DeepestDepthText(d, UnitSystem::kMetric)) << us[i];
        ++depthsSeen;
      }
  }
  EXPECT_GT(depthsSeen, 0);
  // The percents of the package table are printed alike.
  for (const design::PackageComparison& p : WorkedDesign()->packages)
    for (int k = 0; k < 3; ++k) {
      const std::string small = design::PercentText(p.ends[0].fieldAverage[k]);
      const std::string large = design::PercentText(p.ends[1].fieldAverage[k]);
      const std::string range = small == large ? small : small + " - " + large;
      EXPECT_TRUE(s.find(range)) << p.name << ": " << range;
    }
}

// With the user's own K and N the two columns beside it have no family: their rows say why, as
// the Design tab does, instead of a line of "-".
TEST(DesignReportRows, ColumnsWithoutAFamilySayWhy) {
  ReportContent c = DesignContent(UnitSystem::kUsCustomary);
  c.input.intakeFamilyIndex = kCustomIntakeFamily;
  RecordingSurface s(kLetter.width);
  DrawDesignReport(s, c);
  int rowLabels = 0, cells = 0;
  for (const RecordedCall& call : s.prints()) {
    if (call.text == "No family (custom K, N)") ++rowLabels;
    if (call.text == design::kNoFamilyCellText) ++cells;
    EXPECT_NE(call.text, "-");
  }
  EXPECT_EQ(rowLabels, 2);
  EXPECT_EQ(cells, 12);  // two rows of three capacities, end of lateral and field average
  EXPECT_TRUE(s.find("Customized Values"));
}

// The printed map's percent labels never cover one another and keep half a line apart, where the
// lines run apart
// (the worked case) and where they crowd at the top of the map (the user's own K = 10, N = -0.5,
// whose lines leave the map side by side), on Letter and A4: the map is laid out at its picture
// size in the picture's font.
TEST(DesignReportMap, ContourLabelsStandApart) {
  for (const AnalysisCase& input : {test_support::WorkedCase(), test_support::CustomPairCase()}) {
    const auto probe = design::CaseProbe::Start(input);
    ASSERT_TRUE(probe);
    design::DesignOptions options;
    options.column = design::SelectedFamilyColumn(input.intakeFamilyIndex);
    const auto report = design::ComputeDesignReport(*probe, options);
    ASSERT_TRUE(report);
    for (const Paper& paper : {kLetter, kA4}) {
      const double half = (paper.width - 2 * 36 - 12) / 2;
      const QRectF area(0, 0, 380, 380 * 205 / half);
      QFont font;
      font.setPixelSize(10);
      const QFontMetricsF metrics(font);
      const std::vector<drawing::MapContourLabel> labels =
          drawing::MapContourLabels(area, metrics, report->map);
      EXPECT_GE(labels.size(), 4u);
      const double margin = metrics.height() / 4 - 0.01;  // each side: half a line between
      for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j) {
          const QRectF a = labels[i].box.adjusted(-margin, -margin, margin, margin);
          EXPECT_FALSE(a.intersects(labels[j].box.adjusted(-margin, -margin, margin, margin)))
              << labels[i].text.toStdString() << " and " << labels[j].text.toStdString() << " on "
              << paper.name << ", K " << input.userK;
        }
    }
  }
}

// The pictures are vector text on the PDF page: the map's axes and the chart's legend are in
// the report's units.
TEST(DesignReportUnits, MetricPdfHasMetricAxesAndLegend) {
  if (!test_support::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  QTemporaryDir dir;
  const std::string path = QDir(dir.path()).filePath("metric-design.pdf").toStdString();
  ASSERT_TRUE(WriteReportPdf(path, DesignContent(UnitSystem::kMetric), ReportKind::kDesign).ok());
  const QString text = test_support::PdfText(QString::fromStdString(path));
  for (const char* expected : {"Application Depth (mm)", "Wetted Diameter (m)", "44.16 L/s"})
    EXPECT_TRUE(text.contains(expected)) << expected;
  for (const char* us : {"Application Depth (in)", "Wetted Diameter (ft)", " gpm", " ft"})
    EXPECT_FALSE(text.contains(us)) << us;
}

}  // namespace
}  // namespace sorvane::reports
