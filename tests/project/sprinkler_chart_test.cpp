// The sprinkler chart's CSV: what it reads, the errors that name their line, and the diameter
// each segment takes from it.
#include "project/sprinkler_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/number_text.h"
#include "model/unit_system.h"

namespace sorvane {
namespace {

// Checks the two stages that turn a sprinkler CSV into segment diameters. ParseSprinklerChart
// reads text into outlets in feet or gives an error that starts with a line number;
// ReadSprinklerChart does the same from a path. AssignChartToSegments then takes the outlets and
// the wetted length and gives one diameter text per segment, or an error if the chart does not fit
// the lateral. The error table covers the first stage, and the later tests feed the second stage
// with hand-made or parsed charts.
struct ErrorRow {
  const char* name;
  std::string text;
  std::string error;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing row would be shown as a dump of the struct's bytes.
void PrintTo(const ErrorRow& row, std::ostream* os) { *os << row.name; }

class ChartErrors : public ::testing::TestWithParam<ErrorRow> {};

TEST_P(ChartErrors, NameTheLineAndReadNothing) {
  const SprinklerChartRead read = ParseSprinklerChart(GetParam().text);
  // The whole message is compared, so a change of wording in the parser needs the same change in
  // the table.
  EXPECT_EQ(read.error, GetParam().error);
  EXPECT_TRUE(read.outlets.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChartErrors,
    ::testing::Values(
        ErrorRow{"EmptyFile", "",
                 "Line 1: the file is empty; the first line must name the columns, e.g. "
                 "\"Distance (ft),Wetted Diameter (ft)\"."},
        ErrorRow{"OnlyBlankLines", "\r\n  \n,,\n",
                 "Line 1: the file is empty; the first line must name the columns, e.g. "
                 "\"Distance (ft),Wetted Diameter (ft)\"."},
        ErrorRow{"NoDataRows", "Distance (ft),Wetted Diameter (ft)\r\n\r\n",
                 "Line 2: no outlets: the chart has a header and nothing under it."},
        ErrorRow{"MissingDiameterColumn", "Outlet,Distance (ft),Nozzle\n1,14,12\n",
                 "Line 1: no column \"Wetted Diameter (ft)\" (or in m): the first line must name "
                 "the columns."},
        ErrorRow{"MissingDistanceColumn", "Wetted Diameter (ft)\n16\n",
                 "Line 1: no column \"Distance (ft)\" (or in m): the first line must name the "
                 "columns."},
        ErrorRow{"DataWithoutHeader", "14,16\n47,16\n",
                 "Line 1: no column \"Distance (ft)\" (or in m): the first line must name the "
                 "columns."},
        ErrorRow{"UnknownUnit", "Distance (yd),Wetted Diameter (ft)\n5,16\n",
                 "Line 1: the unit \"yd\" of the column \"distance (yd)\" is neither ft nor m."},
        ErrorRow{"NoUnit", "Distance,Wetted Diameter (ft)\n5,16\n",
                 "Line 1: the column \"distance\" names no unit: write \"distance (ft)\" or "
                 "\"distance (m)\"."},
        ErrorRow{"TwoDiameterColumns", "Distance (ft),Diameter (ft),Wetted Diameter (m)\n1,2,3\n",
                 "Line 1: two wetted diameter columns, 2 and 3."},
        ErrorRow{"BadNumber", "Distance (ft),Wetted Diameter (ft)\n14,16\n47,1b\n",
                 "Line 3: the wetted diameter \"1b\" is not a number."},
        ErrorRow{"DecimalComma", "Distance (m),Wetted Diameter (m)\n4,5\n\"14,3\",5\n",
                 "Line 3: the distance \"14,3\" is not a number (use a point for decimals)."},
        ErrorRow{"MissingValue", "Distance (ft),Wetted Diameter (ft),Nozzle\n14,,12\n",
                 "Line 2: no wetted diameter."},
        ErrorRow{"ShortRow", "Outlet,Distance (ft),Wetted Diameter (ft)\n1,14,16\n\n2,47\n",
                 "Line 4: no wetted diameter."},
        ErrorRow{"NegativeDistance", "Distance (ft),Wetted Diameter (ft)\n-3,16\n",
                 "Line 2: a distance below 0."},
        ErrorRow{"ZeroDiameter", "Distance (ft),Wetted Diameter (ft)\n3,0\n",
                 "Line 2: a wetted diameter of 0 or less."},
        ErrorRow{"HugeNumber", "Distance (ft),Wetted Diameter (ft)\n3,1e999\n",
                 "Line 2: the wetted diameter \"1e999\" is not a number."}),
    [](const auto& info) { return std::string(info.param.name); });

// Headers in any case and order, with more words or blanks, quoted fields, other columns, a
// spreadsheet's byte-order mark and CR LF lines; metres turn into feet.
TEST(SprinklerChart, ReadsTheColumnsItNamesAndIgnoresTheRest) {
  // The quoted commas in the first column must not split it, or the diameter and distance would be
  // looked for one column too far right. The byte-order mark stands before the opening quote, so
  // it has to be dropped before that quote can be recognised.
  const SprinklerChartRead read = ParseSprinklerChart(
      "\xEF\xBB\xBF\"Nozzle, size\",  WETTED   diameter (Metres) ,Distance from the Pivot (M)\r\n"
      "\"3/4, taper\",12.2,4.5\r\n"
      "\r\n"
      "x,18.29,396\r\n");
  ASSERT_EQ(read.error, "");
  EXPECT_TRUE(read.metric);
  ASSERT_EQ(read.outlets.size(), 2u);
  // Feet are metres divided by 0.3048, so 4.5 m becomes about 14.76 ft.
  EXPECT_DOUBLE_EQ(read.outlets[0].distanceFt, 4.5 / 0.3048);
  EXPECT_DOUBLE_EQ(read.outlets[0].wettedDiameterFt, 12.2 / 0.3048);
  // The text stays as typed in the file, in metres here, although the number beside it is already
  // in feet.
  EXPECT_EQ(read.outlets[0].diameterText, "12.2");
  EXPECT_DOUBLE_EQ(read.outlets[1].distanceFt, 396 / 0.3048);
  // Each header is another accepted name for the distance column, and the last one has no blank
  // before its unit.
  for (const char* header : {"Radius (feet)", "Position (ft)", "distance from pivot(ft)"}) {
    const SprinklerChartRead other =
        ParseSprinklerChart(std::string(header) + ",Diameter (ft)\n10,16\n");
    EXPECT_EQ(other.error, "") << header;
    EXPECT_FALSE(other.metric) << header;
  }
}

// Builds a chart in feet without the parser, from pairs of distance and diameter. The braces fill
// each outlet by position, so the order must match the outlet's fields: distance, diameter, then
// the diameter's text. The metric flag is not touched.
SprinklerChartRead Chart(const std::vector<std::pair<double, double>>& outlets) {
  SprinklerChartRead chart;
  for (const auto& [distance, diameter] : outlets)
    chart.outlets.push_back({distance, diameter, FormatGeneral(diameter)});
  return chart;
}

// Traced by hand: the location at 200 ft lies 40 ft from the outlet at 160 and 35 ft from the one
// at 235, so it takes 20. The location at 600 ft is 40 ft from 640 and 80 ft from 520, so it takes
// 40. The outlet at 10 ft is nearest to no location, so its 8 does not appear in the result.
TEST(SprinklerChart, EachLocationTakesTheNearestOutlet) {
  // Locations at 100, 200, ... 1000 ft.
  const SegmentDiametersFromChart got = AssignChartToSegments(Chart({{10, 8},
                                                                     {95, 12},
                                                                     {160, 16},
                                                                     {235, 20},
                                                                     {310, 24},
                                                                     {380, 28},
                                                                     {520, 32},
                                                                     {640, 40},
                                                                     {690, 44},
                                                                     {820, 48},
                                                                     {880, 50},
                                                                     {960, 56},
                                                                     {995, 60}}),
                                                              1000);
  ASSERT_EQ(got.error, "");
  EXPECT_EQ(got.caseTexts, (std::array<std::string, kSegmentCount>{"12", "20", "24", "28", "32",
                                                                   "40", "44", "48", "50", "60"}));
}

// Midway between two outlets the smaller diameter counts; beyond the lateral an outlet (an end
// gun) wets no location; beyond the last outlet the location takes it, within one segment.
TEST(SprinklerChart, TiesTakeTheSmallerAndOutletsBeyondTheLateralAreLeftOut) {
  // At 100 ft the outlets at 50 and 150 are both 50 ft away, with diameters 30 and 20, so 20 wins;
  // at 300 ft the smaller one lies on the far side, so a rule that favours the nearer or farther
  // end of the lateral would fail. At 1000 ft the outlet at 1005 is nearest but lies past the
  // wetted length, so the location falls back to the one at 920 and takes 60 instead of 200.
  const SegmentDiametersFromChart got = AssignChartToSegments(Chart({{50, 30},
                                                                     {150, 20},
                                                                     {250, 40},
                                                                     {350, 30},
                                                                     {450, 50},
                                                                     {550, 40},
                                                                     {650, 60},
                                                                     {750, 50},
                                                                     {850, 70},
                                                                     {920, 60},
                                                                     {1005, 200}}),
                                                              1000);
  ASSERT_EQ(got.error, "");
  EXPECT_EQ(got.caseTexts, (std::array<std::string, kSegmentCount>{"20", "20", "30", "30", "40",
                                                                   "40", "50", "50", "60", "60"}));
}

TEST(SprinklerChart, RefusesAChartThatDoesNotCoverTheLateral) {
  // A segment is a tenth of the wetted length, 130 ft of 1300. The last outlet at 600 ft leaves
  // 700 ft uncovered, far more than that one segment.
  EXPECT_EQ(AssignChartToSegments(Chart({{10, 8}, {600, 40}}), 1300).error,
            "The chart's outlets end at 600 ft, more than a segment (130 ft) short of the "
            "lateral's 1300 ft wetted length: check the System Wetted Length or the chart.");
  EXPECT_EQ(AssignChartToSegments(Chart({{1400, 8}}), 1300).error,
            "No outlet of the chart lies within the lateral's 1300 ft wetted length.");
  // With a length of 0 there are no locations to place outlets against, so the user is sent to
  // that field first.
  EXPECT_EQ(AssignChartToSegments(Chart({{10, 8}}), 0).error,
            "Type the System Wetted Length first: the chart's outlets are placed along it.");
  EXPECT_EQ(AssignChartToSegments(Chart({{1170, 8}}), 1300).error, "");  // exactly a segment
}

// A chart in metres gives the case texts in feet that show its metres again.
TEST(SprinklerChart, MetresBecomeFeetThatShowTheSameMetres) {
  // The locations lie every 130 ft, or 39.624 m. The first is 34.6 m from the outlet at 5 m and
  // 60.4 m from the one at 100 m, so it takes 4.9. The fourth, at 158.5 m, is nearer to 200 m than
  // to 100 m and takes 15.24.
  const SprinklerChartRead chart = ParseSprinklerChart(
      "Distance (m),Wetted Diameter (m)\n5,4.9\n100,12.2\n200,15.24\n300,18.3\n396.24,24.38\n");
  ASSERT_EQ(chart.error, "");
  const SegmentDiametersFromChart got = AssignChartToSegments(chart, 1300);
  ASSERT_EQ(got.error, "");
  const std::array<std::string, kSegmentCount> metres = {"4.9",   "12.2", "12.2", "15.24", "15.24",
                                                         "15.24", "18.3", "18.3", "24.38", "24.38"};
  // The case texts hold feet, so they are turned back to metres before comparing. A text rounded
  // too coarsely in feet would show here as a changed last digit.
  for (int j = 0; j < kSegmentCount; ++j)
    EXPECT_EQ(MetricText(got.caseTexts[j], UnitKind::kLength), metres[j]) << j;
}

TEST(SprinklerChart, TheExampleChartFitsTheExamplePivot) {
  // This reads the example chart on disk, so an edit to that file can change both the outlet count
  // and the ten diameters below.
  const SprinklerChartRead chart = ReadSprinklerChart(SORVANE_EXAMPLES_DIR "/sprinkler-chart.csv");
  ASSERT_EQ(chart.error, "");
  EXPECT_EQ(chart.outlets.size(), 40u);
  const SegmentDiametersFromChart got = AssignChartToSegments(chart, 1300);
  ASSERT_EQ(got.error, "");
  EXPECT_EQ(got.caseTexts, (std::array<std::string, kSegmentCount>{"16", "18", "24", "28", "28",
                                                                   "44", "48", "56", "60", "60"}));
}

TEST(SprinklerChart, AFileThatCannotBeReadSaysWhy) {
  // The test depends on this path not existing; the reason after the colon is the system's own
  // text for a missing file.
  const SprinklerChartRead read = ReadSprinklerChart("/nonexistent/chart.csv");
  EXPECT_EQ(read.error, "Cannot open \"/nonexistent/chart.csv\": No such file or directory.");
}

}  // namespace
}  // namespace sorvane
