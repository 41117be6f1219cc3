// Where the reports put their texts and rules, checked on the recording surface, whose text
// widths are fixed per character and point and whose lines are 1.15 points per point of size high.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "reports/plot_report.h"
#include "reports/results_report.h"
#include "tests/support/recording_surface.h"
#include "tests/support/sample_content.h"

namespace sorvane::reports {
namespace {

using test_support::SampleContent;

// The expected positions derive from this width: the centre line is 306 and a 36-point right
// margin ends at 576. Draw uses it unless a test passes another width.
constexpr double kW = 612;  // a letter page

// Gives the width the recording surface assigns to a text, so a test can turn a recorded left edge
// into a centre (x plus half of this) or a right edge (x plus all of this). It counts bytes, which
// equals characters for the plain ASCII texts used here.
double Tw(const std::string& text, double points) {
  return text.size() * RecordingSurface::characterWidth(points);
}

// Runs one report on a fresh surface and hands that surface back by value. Calls found in it point
// into it, so a test that keeps such a pointer or reference must first store the surface in a
// named variable.
RecordingSurface Draw(ReportKind kind, const ReportContent& content, double width = kW) {
  RecordingSurface s(width);
  if (kind == ReportKind::kResults)
    DrawResultsReport(s, content);
  else
    DrawPlotReport(s, content);
  return s;
}

// Looks up a printed text and fails the test without ending it when the text is missing. The
// remaining expectations still run, against an empty call, so one missing line does not hide the
// other results. The returned reference is valid as long as the surface is.
const RecordedCall& Must(const RecordingSurface& s, const std::string& text) {
  const RecordedCall* call = s.find(text);
  if (!call) {
    // Static because a reference to it is returned; an ordinary local would be gone by the time
    // the caller reads it.
    static RecordedCall none;
    ADD_FAILURE() << "not printed: \"" << text << "\"";
    return none;
  }
  return *call;
}
// The call lives in the surface: a surface that ends with the statement would leave it dangling.
const RecordedCall& Must(const RecordingSurface&& s, const std::string& text) = delete;

// --- What both reports share -------------------------------------------------------------

struct KindCase {
  ReportKind kind;
  // How many horizontal rules the report draws: one on the results report, two on the plot report,
  // whose second rule stands above the picture and figures.
  size_t rules;
};

// Of the date, the rules and the chart, on both reports.
constexpr double kRightMargin = 36;

// Each test of this suite runs once per report kind, so a layout change made in one report but not
// in the other shows up as a failure of that kind alone.
class BothReports : public ::testing::TestWithParam<KindCase> {};

TEST_P(BothReports, HeaderStandsAtItsPlaces) {
  const auto [kind, rules] = GetParam();
  const RecordingSurface s = Draw(kind, SampleContent());

  const RecordedCall& version = Must(s, "Version 1.2.3");
  EXPECT_DOUBLE_EQ(version.x, 36);
  EXPECT_DOUBLE_EQ(version.y, 36);
  EXPECT_EQ(version.font.size, 8);
  EXPECT_EQ(version.font.name, "Times New Roman");
  EXPECT_FALSE(version.font.bold || version.font.italic || version.font.underline);

  const RecordedCall& title = Must(s, "Sorvane");
  EXPECT_EQ(title.font.size, 20);
  // Centred text: the left edge is the page centre, 306, less half the text width.
  EXPECT_DOUBLE_EQ(title.x, kW / 2 - Tw("Sorvane", 20) / 2);
  EXPECT_DOUBLE_EQ(title.y, 36);

  const RecordedCall& date = Must(s, "12/18/2025");
  EXPECT_EQ(date.font.size, 8);
  // Right-aligned: the left edge is chosen so that the text ends at 612 - 36 = 576, whatever the
  // length of the date.
  EXPECT_DOUBLE_EQ(date.x, kW - Tw("12/18/2025", 8) - kRightMargin);
  EXPECT_DOUBLE_EQ(date.y, 36);

  const RecordedCall& general = Must(s, "General Information");
  EXPECT_DOUBLE_EQ(general.x, 36);
  EXPECT_DOUBLE_EQ(general.y, 72);
  EXPECT_EQ(general.font.size, 14);
  EXPECT_TRUE(general.font.bold && general.font.underline);

  // The project lines follow one 14-point line below.
  const RecordedCall& producer = Must(s, "Producer: North Field Farms");
  // A 14-point line is 14 * 1.15 = 16.1 high, so the first project line starts at 88.1.
  EXPECT_DOUBLE_EQ(producer.y, 72 + 14 * 1.15);
  EXPECT_DOUBLE_EQ(Must(s, "Designed by:  J. Smith").x, kW / 2);
  EXPECT_DOUBLE_EQ(Must(s, "Date:  5/1/2024").x, kW * 0.81);
  const RecordedCall& county = Must(s, "County: Box Butte");
  const RecordedCall& state = Must(s, "      State: NE");
  // County and state are two separate prints on one line. The second starts where the first one's
  // 12-point text ends, and the gap seen between them comes from the leading blanks in the state's
  // own text.
  EXPECT_DOUBLE_EQ(state.x, 36 + Tw("County: Box Butte", 12)) << "straight after the county";
  EXPECT_DOUBLE_EQ(state.y, county.y);
  EXPECT_DOUBLE_EQ(Must(s, "Soils Information").x, kW / 2);
  EXPECT_DOUBLE_EQ(Must(s, "Soils Information").y, Must(s, "System Information").y);
}

TEST_P(BothReports, RulesRunFromTheLeftMarginToTheirRightMargin) {
  const auto [kind, rules] = GetParam();
  const RecordingSurface s = Draw(kind, SampleContent());
  const auto lines = s.lines();
  // Asserted, not just expected, because lines[0] is read below and would not exist if no rule had
  // been drawn.
  ASSERT_EQ(lines.size(), rules);
  for (const auto& line : lines) {
    EXPECT_DOUBLE_EQ(line.x, 36);
    EXPECT_DOUBLE_EQ(line.x2, kW - kRightMargin);
    EXPECT_DOUBLE_EQ(line.y, line.y2);
    // Multiplying by 20 must give a whole number: a height of 300.05 passes as 6001, while 300.07
    // would give 6001.4 and fail.
    EXPECT_DOUBLE_EQ(line.y * 20, std::nearbyint(line.y * 20)) << "on the twentieth of a point";
  }
  // The first rule stands 25 points below the wetted-diameter line's end; the average line
  // 25 below the rule.
  const RecordedCall& diameter = Must(s, "Sprinkler Wetted Diameter = 40 ft");
  // The recorded y is the top of a text, so its line height is added first: 12 * 1.15 + 25 puts
  // the rule 38.8 points below the top of the diameter line.
  EXPECT_DOUBLE_EQ(lines[0].y, diameter.y + 12 * 1.15 + 25);
  EXPECT_DOUBLE_EQ(s.findStarting("Weighted Average Percent Runoff")->y, lines[0].y + 25);
}

TEST_P(BothReports, EmptyFieldsPrintTheirCaptionsAlone) {
  // Clears one field on each side of the page and the state, which shares its line with the
  // county. The captions must keep their places and trailing blanks, so an empty field leaves a
  // gap to fill in and does not shift its neighbours.
  ReportContent c = SampleContent();
  c.input.producer.clear();
  c.input.designer.clear();
  c.input.state.clear();
  const RecordingSurface s = Draw(GetParam().kind, c);
  EXPECT_DOUBLE_EQ(Must(s, "Producer: ").x, 36);
  EXPECT_DOUBLE_EQ(Must(s, "Designed by:  ").x, kW / 2);
  EXPECT_TRUE(s.find("      State: "));
}

TEST_P(BothReports, CapacityFollowsTheChartedColumnAndDefaultsToTheMiddle) {
  // Columns 3, 4 and 5 carry the three capacities. Any other number, here 0 and 2 from the columns
  // before them and a negative one, must fall back to column 4, so the capacity and the average
  // are both taken from the middle and never from an index outside the capacities.
  const struct {
    int column;
    const char* capacity;
    const char* average;
  } rows[] = {{3, "700", "11.1"}, {4, "800", "22.2"}, {5, "900", "33.3"},
              {0, "800", "22.2"}, {2, "800", "22.2"}, {-7, "800", "22.2"}};
  for (const auto& row : rows) {
    ReportContent c = SampleContent();
    c.chartedColumn = row.column;
    const RecordingSurface s = Draw(GetParam().kind, c);
    EXPECT_TRUE(s.find(std::string("System Capacity = ") + row.capacity + " gpm")) << row.column;
    const std::string average =
        std::string("Weighted Average Percent Runoff  =  ") + row.average + "%";
    // The capacity line and the average are checked for the same charted column, so the two cannot
    // come from different columns unnoticed.
    const RecordedCall& line = Must(s, average);
    EXPECT_DOUBLE_EQ(line.x, kW / 2 - Tw(average, 14) / 2) << "centred";
    EXPECT_TRUE(line.font.bold && line.font.italic);
  }
}

TEST_P(BothReports, SoilsSideNamesTheDisplayedModel) {
  ReportContent c = SampleContent();
  const RecordingSurface intake = Draw(GetParam().kind, c);
  EXPECT_DOUBLE_EQ(Must(intake, "Modified Intake Infiltration - 0.5 NRCS Intake Family").x, kW / 2);
  c.view.displayModel = DisplayModel::kGreenAmpt;
  // The label set here differs from the text expected below. The Green-Ampt line is therefore
  // chosen by the displayed model and does not repeat the label, unlike the intake-family line,
  // which ends with it.
  c.view.familyLabel = "Green and Ampt Infiltration";
  const RecordingSurface greenAmpt = Draw(GetParam().kind, c);
  EXPECT_DOUBLE_EQ(Must(greenAmpt, "Green-Ampt Infiltration").x, kW / 2);
}

// The Green-Ampt display lists the parameters its results come from, two to a line, in the
// report's units, and the texture when the values are one texture's; the intake-family display
// does not.
TEST_P(BothReports, GreenAmptDisplayListsItsParameters) {
  ReportContent c = SampleContent();
  // These inputs are held in metric units whatever the report's units are. The US report divides
  // lengths and rates by 25.4 (166.8 mm gives 6.5669 in) and multiplies the per-millimetre
  // variation by it (.0002 gives 0.00508 per in). The water contents have no unit and print
  // unchanged.
  c.input.ks = "6.5";
  c.input.suctionHead = "166.8";
  c.input.thetaS = "0.501";
  c.input.thetaI = "0.25";
  c.input.rootZoneDepth = "122";
  c.input.omega = ".0002";
  // Drawn before the model is switched: the parameters are already filled in, yet the
  // intake-family display must not mention the texture.
  EXPECT_EQ(Draw(GetParam().kind, c).find("Soil Texture = silt loam"), nullptr);
  c.view.displayModel = DisplayModel::kGreenAmpt;
  const RecordingSurface us = Draw(GetParam().kind, c);
  // The x of each pair shows the two-column order: odd entries start at the left margin, even ones
  // at the page centre. The texture comes seventh and so falls on the left again.
  for (const auto& [text, x] : std::vector<std::pair<std::string, double>>{
           {"Saturated Hydraulic Conductivity = 0.25591 in/hr", 36},
           {"Wetting Front Suction Head = 6.5669 in", kW / 2},
           {"Saturated Water Content = 0.501", 36},
           {"Initial Water Content = 0.25", kW / 2},
           {"Depth of the Root Zone = 4.8031 in", 36},
           {"Linear Variation of Water Content = 0.00508 per in", kW / 2},
           {"Soil Texture = silt loam", 36}})
    EXPECT_DOUBLE_EQ(Must(us, text).x, x) << text;
  // Switching the units is enough here, since the parameters are already metric; they then print
  // as typed, such as .0002 without a leading zero.
  c.units = UnitSystem::kMetric;
  const RecordingSurface metric = Draw(GetParam().kind, c);
  for (const char* text :
       {"Saturated Hydraulic Conductivity = 6.5 mm/h", "Wetting Front Suction Head = 166.8 mm",
        "Depth of the Root Zone = 122 mm", "Linear Variation of Water Content = .0002 per mm",
        "Soil Texture = silt loam"})
    Must(metric, text);
  // The model is still Green-Ampt, so the texture line disappears because of the changed value
  // alone: 170 no longer matches the 166.8 that belonged to silt loam.
  c.input.suctionHead = "170";  // no texture's values any more
  EXPECT_EQ(Draw(GetParam().kind, c).find("Soil Texture = silt loam"), nullptr);
}

TEST_P(BothReports, LongFamilyLabelEndsAtTheRightMarginInsteadOfOffThePage) {
  ReportContent c = SampleContent();
  c.view.familyLabel = "Customized Values (K = 10.2500000, N = -0.51250000, own test)";
  const std::string soils = "Modified Intake Infiltration - " + c.view.familyLabel;
  // From the centre at 306 there are 270 points up to the right margin. If the label were
  // shortened below that, the line would simply start at the centre and this test would prove
  // nothing, so the assertion stops it.
  ASSERT_GT(kW / 2 + Tw(soils, 12), kW - 36) << "the label must be long for this case";
  const RecordingSurface page = Draw(GetParam().kind, c);
  const RecordedCall& line = Must(page, soils);
  // The line gives up its usual start at the centre and moves left until its end lies on 576; the
  // text is neither cut nor wrapped.
  EXPECT_DOUBLE_EQ(line.x + Tw(soils, 12), kW - 36);
}

INSTANTIATE_TEST_SUITE_P(Reports, BothReports,
                         ::testing::Values(KindCase{ReportKind::kResults, 1},
                                           KindCase{ReportKind::kPlot, 2}),
                         [](const auto& info) {
                           // The names become part of the test names, so they must be unique
                           // within the suite and hold only letters, digits and underscores.
                           return info.param.kind == ReportKind::kResults ? "Results" : "Plot";
                         });

// --- Results report table ----------------------------------------------------------------

using TableRow = std::vector<std::pair<std::string, double>>;

// One storage option in one unit system, with the table layout it must produce. Headings are
// compared by their centres and values by their right edges, so the numbers in heading and
// firstRow are different kinds of position and cannot be swapped.
struct TableCase {
  // Also forms the test name together with the unit system, so a pair of option and units may
  // appear only once in kTables.
  int option;
  std::string slopeSide, residueSide;
  // Per heading line: the texts and their centres, left to right.
  TableRow heading[3];
  // A pattern for all ten value rows: the texts are those of the first row, and the row number in
  // them is replaced for the others. The last three entries must be the capacity columns, because
  // the summary test finds its edges by counting back from the end.
  TableRow firstRow;  // texts and right edges
  UnitSystem units = UnitSystem::kUsCustomary;
};

// The first row's right edges under a constant storage option and under a varying one, where
// the slope and residue columns stand between the diameter and the storage.
const TableRow kConstantFirstRow = {{"c00", 188.5}, {"c01", 238.5}, {"c02", 288.5},
                                    {"c03", 338.5}, {"c04", 388.5}, {"c05", 438.5}};
// The two extra columns of 50 points widen the table by 100, and it stays centred by starting 50
// points further left: 138.5 instead of 188.5. The capacity columns end up 50 further right, the
// first at 388.5 instead of 338.5. A right edge lies 7.5 points right of its heading's centre, as
// in 131 and 138.5.
const TableRow kVariableFirstRow = {{"c00", 138.5}, {"c01", 188.5}, {"s1", 238.5},  {"q1", 288.5},
                                    {"c02", 338.5}, {"c03", 388.5}, {"c04", 438.5}, {"c05", 488.5}};

// x0 = W/2 - 125 = 181.
const TableCase kTables[] = {
    {kConstantPercent,
     "Slope = 2 %",
     "Residue = 30 %",
     {{{"System", 181}, {"Wetted", 231}, {"Total", 281}},
      {{"Length", 181},
       {"Diameter", 231},
       {"Storage", 281},
       {"700", 331},
       {"800", 381},
       {"900", 431}},
      {{"(feet)", 181},
       {"(feet)", 231},
       {"(in)", 281},
       {"(gpm)", 331},
       {"(gpm)", 381},
       {"(gpm)", 431}}},
     kConstantFirstRow},
    {kUserConstant,
     "Surface storage = 2 in",
     "Residue storage = 30 in",
     {{{"System", 181}, {"Wetted", 231}, {"Total", 281}},
      {{"Length", 181},
       {"Diameter", 231},
       {"Storage", 281},
       {"700", 331},
       {"800", 381},
       {"900", 431}},
      {{"(feet)", 181},
       {"(feet)", 231},
       {"(in)", 281},
       {"(gpm)", 331},
       {"(gpm)", 381},
       {"(gpm)", 431}}},
     kConstantFirstRow},
    {kVariablePercent,
     "Slope (%) varies ",
     "Percent residue varies ",
     {{{"System", 131}, {"Wetted", 181}, {"Total", 331}},
      {{"Length", 131},
       {"Diameter", 181},
       {"Slope", 231},
       {"Residue", 281},
       {"Storage", 331},
       {"700", 381},
       {"800", 431},
       {"900", 481}},
      {{"(feet)", 131},
       {"(feet)", 181},
       {"(%)", 231},
       {"(%)", 281},
       {"(in)", 331},
       {"(gpm)", 381},
       {"(gpm)", 431},
       {"(gpm)", 481}}},
     kVariableFirstRow},
    {kUserVariable,
     "Surface storage varies",
     "Residue storage varies",
     {{{"System", 131}, {"Wetted", 181}, {"Surface", 231}, {"Residue", 281}, {"Total", 331}},
      {{"Length", 131},
       {"Diameter", 181},
       {"Storage", 231},
       {"Storage", 281},
       {"Storage", 331},
       {"700", 381},
       {"800", 431},
       {"900", 481}},
      {{"(feet)", 131},
       {"(feet)", 181},
       {"(in)", 231},
       {"(in)", 281},
       {"(in)", 331},
       {"(gpm)", 381},
       {"(gpm)", 431},
       {"(gpm)", 481}}},
     kVariableFirstRow},
    // In Metric the same columns carry metric units; percents stay percents.
    {kConstantPercent,
     "Slope = 2 %",
     "Residue = 30 %",
     {{{"System", 181}, {"Wetted", 231}, {"Total", 281}},
      {{"Length", 181},
       {"Diameter", 231},
       {"Storage", 281},
       {"44.16", 331},
       {"50.47", 381},
       {"56.78", 431}},
      {{"(m)", 181}, {"(m)", 231}, {"(mm)", 281}, {"(L/s)", 331}, {"(L/s)", 381}, {"(L/s)", 431}}},
     kConstantFirstRow,
     UnitSystem::kMetric},
    {kUserConstant,
     "Surface storage = 50.8 mm",
     "Residue storage = 762 mm",
     {{{"System", 181}, {"Wetted", 231}, {"Total", 281}},
      {{"Length", 181},
       {"Diameter", 231},
       {"Storage", 281},
       {"44.16", 331},
       {"50.47", 381},
       {"56.78", 431}},
      {{"(m)", 181}, {"(m)", 231}, {"(mm)", 281}, {"(L/s)", 331}, {"(L/s)", 381}, {"(L/s)", 431}}},
     kConstantFirstRow,
     UnitSystem::kMetric},
    {kVariablePercent,
     "Slope (%) varies ",
     "Percent residue varies ",
     {{{"System", 131}, {"Wetted", 181}, {"Total", 331}},
      {{"Length", 131},
       {"Diameter", 181},
       {"Slope", 231},
       {"Residue", 281},
       {"Storage", 331},
       {"44.16", 381},
       {"50.47", 431},
       {"56.78", 481}},
      {{"(m)", 131},
       {"(m)", 181},
       {"(%)", 231},
       {"(%)", 281},
       {"(mm)", 331},
       {"(L/s)", 381},
       {"(L/s)", 431},
       {"(L/s)", 481}}},
     kVariableFirstRow,
     UnitSystem::kMetric},
    {kUserVariable,
     "Surface storage varies",
     "Residue storage varies",
     {{{"System", 131}, {"Wetted", 181}, {"Surface", 231}, {"Residue", 281}, {"Total", 331}},
      {{"Length", 131},
       {"Diameter", 181},
       {"Storage", 231},
       {"Storage", 281},
       {"Storage", 331},
       {"44.16", 381},
       {"50.47", 431},
       {"56.78", 481}},
      {{"(m)", 131},
       {"(m)", 181},
       {"(mm)", 231},
       {"(mm)", 281},
       {"(mm)", 331},
       {"(L/s)", 381},
       {"(L/s)", 431},
       {"(L/s)", 481}}},
     kVariableFirstRow,
     UnitSystem::kMetric},
};

// The metric sample is a separate builder, not the US sample with its units switched, because the
// view holds texts that are already formatted in one unit system.
ReportContent TableContent(const TableCase& t) {
  return t.units == UnitSystem::kMetric ? test_support::MetricSampleContent(t.option)
                                        : SampleContent(t.option);
}

class ResultsTable : public ::testing::TestWithParam<TableCase> {};

// The texts printed on each height below the average line, top to bottom.
std::vector<std::vector<RecordedCall>> TableLines(const RecordingSurface& s) {
  // Taken as the upper limit, so the surface must hold a results report with its average line; a
  // surface without it cannot be passed here.
  const double top = s.findStarting("Weighted Average Percent Runoff")->y;
  // Keyed by the exact height: texts form one line only if they were printed at an identical y.
  // The map's order gives the lines from top to bottom.
  std::map<double, std::vector<RecordedCall>> byY;
  // Strictly below, which leaves the average line itself out. Within a line the calls keep the
  // order in which they were printed, and the tests index them on the assumption that this runs
  // from left to right.
  for (const auto& call : s.prints())
    if (call.y > top) byY[call.y].push_back(call);
  std::vector<std::vector<RecordedCall>> lines;
  for (auto& [y, calls] : byY) lines.push_back(calls);
  return lines;
}

TEST_P(ResultsTable, HeadingsAndValuesStandInTheirColumns) {
  const TableCase& t = GetParam();
  const RecordingSurface s = Draw(ReportKind::kResults, TableContent(t));
  const auto lines = TableLines(s);
  // Three heading lines, ten segments and four summary rows. Blank lines print nothing and so have
  // no entry, which is why the gaps are checked through y and not through the index. Asserted
  // because fixed indexes up to 16 follow.
  ASSERT_EQ(lines.size(), 3u + 10u + 4u);

  for (int h = 0; h < 3; ++h) {
    // Stops on a different count, since the loop below uses one index for both the printed and the
    // expected headings.
    ASSERT_EQ(lines[h].size(), t.heading[h].size()) << "heading line " << h + 1;
    for (size_t i = 0; i < lines[h].size(); ++i) {
      EXPECT_EQ(lines[h][i].text, t.heading[h][i].first);
      // Half the text width is added to the left edge, which gives the centre: headings are
      // centred on their column.
      EXPECT_DOUBLE_EQ(lines[h][i].x + Tw(lines[h][i].text, 12) / 2, t.heading[h][i].second)
          << lines[h][i].text;
      EXPECT_EQ(lines[h][i].font.size, 12);
      EXPECT_FALSE(lines[h][i].font.bold);
    }
  }
  // An empty line between the headings and the values.
  EXPECT_DOUBLE_EQ(lines[3][0].y, lines[2][0].y + 2 * 12 * 1.15);

  for (int r = 0; r < 10; ++r) {
    const auto& row = lines[3 + r];
    ASSERT_EQ(row.size(), t.firstRow.size()) << "row " << r;
    for (size_t i = 0; i < row.size(); ++i) {
      // The whole width is added here, since values are aligned by their right edge, so numbers of
      // different lengths line up.
      EXPECT_DOUBLE_EQ(row[i].x + Tw(row[i].text, 12), t.firstRow[i].second) << row[i].text;
      std::string expected = t.firstRow[i].first;
      // View cells are named by a row from 0 and a column, grid cells by a number from 1. For r =
      // 7, "c03" becomes "c73"; for r = 9, "s1" becomes "s10". The names show that each value
      // comes from its own row and column and not merely that something was printed there.
      if (expected[0] == 'c')
        expected = "c" + std::to_string(r) + expected.substr(2);
      else
        expected = expected.substr(0, 1) + std::to_string(r + 1);
      EXPECT_EQ(row[i].text, expected) << "row " << r << " column " << i;
    }
  }
}

TEST_P(ResultsTable, SummaryRowsStandUnderTheCapacityColumns) {
  const TableCase& t = GetParam();
  const RecordingSurface s = Draw(ReportKind::kResults, TableContent(t));
  const auto lines = TableLines(s);
  // The third entry from the end is the first capacity column: 338.5 with a constant storage
  // option, 388.5 with a varying one. The summary must follow that shift.
  const double capacityEdge = t.firstRow[t.firstRow.size() - 3].second;
  // Taken from the function itself, so this test settles the captions' order and place but not
  // their wording.
  const std::array<std::string, 4> labels = SummaryCaptions(TableContent(t).units);
  // Expected alike in US and Metric cases.
  const char* firstValues[] = {"11.1", "20.0", "3.1", "0.92"};
  // Two empty lines after the table, one between the summary rows.
  EXPECT_DOUBLE_EQ(lines[13][0].y, lines[12][0].y + 3 * 12 * 1.15);
  for (int i = 0; i < 4; ++i) {
    const auto& row = lines[13 + i];
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0].text, labels[i]);
    // The caption is placed from the first capacity edge, 175 points to its left: 163.5 for the
    // narrow table and 213.5 for the wide one.
    EXPECT_DOUBLE_EQ(row[0].x, capacityEdge - 150 - 25);
    EXPECT_EQ(row[1].text, firstValues[i]);
    for (int k = 0; k < 3; ++k)
      EXPECT_DOUBLE_EQ(row[1 + k].x + Tw(row[1 + k].text, 12), capacityEdge + 50 * k);
    // The gap above the first summary row is larger and was checked before the loop. For the
    // others, lines[12 + i] is the summary row before, 2 * 13.8 = 27.6 points higher.
    if (i > 0) {
      EXPECT_DOUBLE_EQ(row[0].y, lines[12 + i][0].y + 2 * 12 * 1.15);
    }
  }
}

TEST_P(ResultsTable, StorageSideFollowsTheOption) {
  const TableCase& t = GetParam();
  const RecordingSurface s = Draw(ReportKind::kResults, TableContent(t));
  const RecordedCall& slope = Must(s, t.slopeSide);
  const RecordedCall& residue = Must(s, t.residueSide);
  EXPECT_DOUBLE_EQ(slope.x, kW / 2);
  const bool metric = t.units == UnitSystem::kMetric;
  // The two storage texts must stand level with particular input lines on the left, so those lines
  // are looked up in the report's own units: 800 gpm reads 50.47 L/s in Metric.
  EXPECT_DOUBLE_EQ(slope.y,
                   Must(s, metric ? "System Capacity = 50.47 L/s" : "System Capacity = 800 gpm").y);
  EXPECT_DOUBLE_EQ(
      residue.y, Must(s, metric ? "Application Depth = 25.4 mm" : "Application Depth = 1.0 in").y);
}

INSTANTIATE_TEST_SUITE_P(Options, ResultsTable, ::testing::ValuesIn(kTables), [](const auto& info) {
  return "Option" + std::to_string(info.param.option) +
         (info.param.units == UnitSystem::kMetric ? "Metric" : "");
});

// The case keeps its US texts; a Metric report prints the numbers the Metric fields show.
TEST(MetricReports, InputFieldsPrintAsTheMetricFieldsShowThem) {
  for (const ReportKind kind : {ReportKind::kResults, ReportKind::kPlot}) {
    const RecordingSurface s = Draw(kind, test_support::MetricSampleContent(kUserConstant));
    for (const char* text : {"System Length = 396.24 m", "System Capacity = 50.47 L/s",
                             "Application Depth = 25.4 mm", "Sprinkler Wetted Diameter = 12.19 m"})
      EXPECT_DOUBLE_EQ(Must(s, text).x, 36) << text;
    // Looks for a US unit at the end of a text or followed by a blank. Requiring one of the two
    // keeps " in" from matching the start of a longer word.
    for (const RecordedCall& call : s.prints())
      for (const char* us : {" ft", " gpm", " in", "(feet)", "(gpm)", "(in)", "in/hr", " hr"})
        EXPECT_FALSE(call.text.ends_with(us) ||
                     call.text.find(std::string(us) + " ") != std::string::npos)
            << "a US unit in \"" << call.text << "\"";
  }
}

// With wetted diameters by segment the inputs list the ten from the pivot out, over the line the
// single diameter takes, in the report's units.
TEST(SegmentDiameterReports, ListTheTenDiametersInTheInputs) {
  for (const ReportKind kind : {ReportKind::kResults, ReportKind::kPlot}) {
    for (const UnitSystem units : {UnitSystem::kUsCustomary, UnitSystem::kMetric}) {
      // The diameters set below are in feet in both cases; the metric report must convert them
      // while printing.
      ReportContent c = units == UnitSystem::kMetric
                            ? test_support::MetricSampleContent(kUserConstant)
                            : SampleContent();
      c.input.wettedDiameterBySegment = true;
      c.input.segmentWettedDiameterFt = {"10", "10", "20", "20", "30",
                                         "40", "50", "60", "70", "80"};
      const RecordingSurface s = Draw(kind, c);
      // Each diameter is converted by itself, rounded to two decimals and stripped of trailing
      // zeros: 10 ft is 3.048 m and reads 3.05, 20 ft is 6.096 m and reads 6.1. The unit stands
      // once, after the last.
      const std::string expected =
          units == UnitSystem::kMetric
              ? "Sprinkler Wetted Diameter by Segment = 3.05, 3.05, 6.1, 6.1, 9.14, 12.19, 15.24, "
                "18.29, 21.34, 24.38 m"
              : "Sprinkler Wetted Diameter by Segment = 10, 10, 20, 20, 30, 40, 50, 60, 70, 80 ft";
      EXPECT_DOUBLE_EQ(Must(s, expected).x, 36) << expected;
      // The list takes the place of the single diameter. The text searched for includes " = "
      // right after "Diameter", so it does not match the list's own caption.
      EXPECT_FALSE(s.findStarting("Sprinkler Wetted Diameter = "));
    }
  }
}

// Under the user-defined variable option the grid holds depths, shown in millimetres; under
// the percent option its percents print as typed. A cell the grid cannot read stays as typed.
TEST(MetricReports, GridDepthsPrintInMillimetresAndPercentsAsTyped) {
  const struct {
    int option;
    std::string slope, residue;
  } rows[] = {{kUserVariable, "38.1", "6.35"}, {kVariablePercent, "1.5", "0.25"}};
  // Both options get the same typed pair, 1.5 and 0.25. As depths in inches they become 38.1 and
  // 6.35 mm; as percents they stay as they are.
  for (const auto& row : rows) {
    ReportContent c = test_support::MetricSampleContent(row.option);
    for (auto& cells : c.input.storageGrid) cells = {"1.5", "0.25"};
    // Replaces the last segment's pair after the loop has filled all ten, so this line must come
    // second.
    c.input.storageGrid[9] = {"", "abc"};
    const RecordingSurface s = Draw(ReportKind::kResults, c);
    const auto lines = TableLines(s);
    ASSERT_EQ(lines.size(), 3u + 10u + 4u);
    // Entries 0 and 1 of a row are length and diameter, so the slope and residue columns are 2 and
    // 3.
    EXPECT_EQ(lines[3][2].text, row.slope) << row.option;
    EXPECT_EQ(lines[3][3].text, row.residue) << row.option;
    EXPECT_EQ(lines[12][2].text, "abc") << "an empty cell prints nothing";
  }
}

TEST(ResultsReport, NoCheckedOptionReadsAsVariableUserStorageInTheText) {
  // With no option chosen, the side texts and the table go different ways: the texts are those of
  // the user-defined variable option, while the table keeps the narrow form without the grid.
  const RecordingSurface s = Draw(ReportKind::kResults, SampleContent(kNoStorageOption));
  EXPECT_TRUE(s.find("Surface storage varies"));
  EXPECT_TRUE(s.find("Residue storage varies"));
  EXPECT_FALSE(s.find("s1")) << "without a variable option the grid is not printed";
}

TEST(ResultsReport, LaysOutAgainstTheSurfaceWidth) {
  // A preview window is narrower than paper; the table stays centred on it.
  const double width = 612 - 50;
  const RecordingSurface s = Draw(ReportKind::kResults, SampleContent(), width);
  const RecordedCall& length = Must(s, "Length");
  // The first heading is centred 125 points left of the middle, rounded to a twentieth of a point:
  // 562 / 2 - 125 = 156, which the rounding leaves alone.
  EXPECT_DOUBLE_EQ(length.x + Tw("Length", 12) / 2, std::nearbyint((width / 2 - 125) * 20) / 20);
  EXPECT_DOUBLE_EQ(s.lines()[0].x2, width - 36);
}

// --- Plot report -------------------------------------------------------------------------

TEST(PlotReport, FiguresOfTheSelectedLocation) {
  ReportContent c = SampleContent();
  // Row 3 is the fourth of ten equal segments, so its distance is 1300 * 4 / 10 = 520 ft. The
  // storage set for the same index, 7.62 mm, is 0.3 in, and the cell is "c35" from row 3 and
  // column 5.
  c.currentRow = 3;
  c.chartedColumn = 5;
  c.segmentStorageMm[3] = 7.62;
  const RecordingSurface s = Draw(ReportKind::kPlot, c);
  EXPECT_TRUE(s.find("Distance from Pivot = 520 ft"));
  EXPECT_DOUBLE_EQ(Must(s, "Total Storage = 0.3 in").x, kW / 2);
  EXPECT_DOUBLE_EQ(Must(s, "  at 900 gpm").x, 72);
  EXPECT_TRUE(s.find("Percent Runoff = c35%"));
  EXPECT_TRUE(s.find("Peak Application Rate = 3.8 in/hr"));
  EXPECT_TRUE(s.find("Time to Saturation = 0.21 hr"));
  EXPECT_TRUE(s.find("Time to Peak Application = 0.46 hr"));
}

TEST(PlotReport, UndeterminedCellUsesTheEndOfTheLateralAtTheMiddleCapacity) {
  ReportContent c = SampleContent();
  // Neither index names a usable cell: row 12 is no result row and column 1 no capacity. They fall
  // back separately, to row 9 and column 4, and distance, capacity, percent and storage must all
  // follow to that same cell, "c94".
  c.currentRow = 12;
  c.chartedColumn = 1;
  const RecordingSurface s = Draw(ReportKind::kPlot, c);
  EXPECT_TRUE(s.find("Distance from Pivot = 1300 ft"));
  EXPECT_TRUE(s.find("  at 800 gpm"));
  EXPECT_TRUE(s.find("Percent Runoff = c94%"));
  EXPECT_TRUE(s.find("Total Storage = 1 in"));
}

// A location that never ponds has no time to saturation: the word stands without the unit.
TEST(PlotReport, TimeToSaturationOfALocationThatNeverPondsReadsNone) {
  ReportContent c = SampleContent();
  c.timeToSaturationText = "none";
  const RecordingSurface s = Draw(ReportKind::kPlot, c);
  EXPECT_TRUE(s.find("Time to Saturation = none"));
  EXPECT_TRUE(s.find("Peak Application Rate = 3.8 in/hr")) << "numbers keep their units";
  EXPECT_TRUE(s.find("Time to Peak Application = 0.46 hr"));
}

TEST(PlotReport, MissingStorageShowsAsDash) {
  ReportContent c = SampleContent();
  // Index 9 is the segment the sample's report shows, the end of the lateral; marking another one
  // would leave the printed storage unchanged. The dash keeps its unit, unlike the "none" of the
  // time to saturation.
  c.segmentStorageMm[9] = kNotAvailable;
  EXPECT_TRUE(Draw(ReportKind::kPlot, c).find("Total Storage = - in"));
}

TEST(PlotReport, PictureAndFiguresStartTogetherBelowTheSecondRule) {
  const RecordingSurface s = Draw(ReportKind::kPlot, SampleContent());
  const auto lines = s.lines();
  ASSERT_EQ(lines.size(), 2u);
  const RecordedCall& average = *s.findStarting("Weighted Average Percent Runoff");
  EXPECT_DOUBLE_EQ(lines[1].y, average.y + 2 * 14 * 1.15) << "after the average and an empty line";
  // The start of the picture and of the figures, both measured from the rule and not from each
  // other.
  const double y3 = lines[1].y + 25;

  const auto pictures = s.pictures();
  ASSERT_EQ(pictures.size(), 1u);
  // 612 - 340 - 36 puts the picture's left edge at 236.
  EXPECT_DOUBLE_EQ(pictures[0].x, kW - 340 - kRightMargin);
  EXPECT_DOUBLE_EQ(pictures[0].y, y3);
  // For a picture, x2 is compared with the chart width itself, whereas for a rule it is the right
  // end.
  EXPECT_DOUBLE_EQ(pictures[0].x2, kDefaultChartWidth);

  const RecordedCall& distance = Must(s, "Distance from Pivot = 1300 ft");
  EXPECT_DOUBLE_EQ(distance.x, 36);
  EXPECT_DOUBLE_EQ(distance.y, y3);
  EXPECT_EQ(distance.font.size, 12);
  EXPECT_FALSE(distance.font.bold || distance.font.italic);
  // Distance, capacity and a blank line, then the percent runoff: the picture moved nothing.
  EXPECT_DOUBLE_EQ(Must(s, "Percent Runoff = c94%").y, y3 + 3 * 12 * 1.15);
  // Three 12-point lines below the percent runoff, or 82.8 points below the start of the figures.
  EXPECT_DOUBLE_EQ(Must(s, "Time to Peak Application = 0.46 hr").y, y3 + 6 * 12 * 1.15);
}

TEST(PlotReport, MetricFiguresOfTheSelectedLocation) {
  ReportContent c = test_support::MetricSampleContent();
  c.currentRow = 3;
  c.chartedColumn = 5;
  c.segmentStorageMm[3] = 7.62;
  const RecordingSurface s = Draw(ReportKind::kPlot, c);
  // 520 ft is 158.496 m and reads 158.5. The storage is held in millimetres, so 7.62 prints
  // without conversion.
  EXPECT_TRUE(s.find("Distance from Pivot = 158.5 m"));
  EXPECT_DOUBLE_EQ(Must(s, "Total Storage = 7.62 mm").x, kW / 2);
  EXPECT_DOUBLE_EQ(Must(s, "  at 56.78 L/s").x, 72);
  EXPECT_TRUE(s.find("Percent Runoff = c35%")) << "the percent as the Results tab shows it";
  EXPECT_TRUE(s.find("Peak Application Rate = 96.5 mm/h"));
  EXPECT_TRUE(s.find("Time to Saturation = 0.21 h"));
  EXPECT_TRUE(s.find("Time to Peak Application = 0.46 h"));

  // The surface s is already drawn, so the same content can be changed and drawn again without
  // touching the checks above.
  c.timeToSaturationText = "none";
  c.segmentStorageMm[3] = kNotAvailable;
  const RecordingSurface never = Draw(ReportKind::kPlot, c);
  EXPECT_TRUE(never.find("Time to Saturation = none"));
  EXPECT_TRUE(never.find("Total Storage = - mm"));
}

TEST(PlotReport, StorageLineReplacesTheOptionTexts) {
  const RecordingSurface s = Draw(ReportKind::kPlot, SampleContent(kVariablePercent));
  EXPECT_FALSE(s.find("Slope (%) varies "));
  EXPECT_FALSE(s.find("s1"));
  // The total storage stands where the results report prints the slope text, level with the system
  // capacity, so the two must not both be printed.
  EXPECT_DOUBLE_EQ(Must(s, "Total Storage = 1 in").y, Must(s, "System Capacity = 800 gpm").y);
}

}  // namespace
}  // namespace sorvane::reports
