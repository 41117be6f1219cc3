#include "viewmodel/chart_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model/application_pattern.h"
#include "model/number_text.h"
#include "model/run_driver.h"
#include "tests/support/example_run.h"

namespace sorvane {
namespace {

constexpr double kMmPerInch = 25.4;

using test_support::ExampleCase;

struct ChartRun : test_support::ExampleRun {
  using ExampleRun::ExampleRun;
  ChartTable Chart(int m, DisplayModel model, int row, int column) const {
    return BuildChartTable(test_support::RunOf(input, results), ctx, m, model, row, column);
  }
};

// Linear interpolation of a curve series at time t.
double CurveAt(const ChartSeries& curve, double t) {
  const auto& p = curve.points;
  for (size_t n = 1; n < p.size(); ++n)
    if (t <= p[n].x) {
      const double w = (t - p[n - 1].x) / (p[n].x - p[n - 1].x);
      return p[n - 1].y + w * (p[n].y - p[n - 1].y);
    }
  return p.back().y;
}

// The lowest value of a curve series at time t: where it steps down (the Green-Ampt intake
// at the used-up deficit), the foot of the step.
double LowestCurveAt(const ChartSeries& curve, double t) {
  const auto& p = curve.points;
  double lowest = std::numeric_limits<double>::infinity();
  for (size_t n = 1; n < p.size(); ++n) {
    if (t < p[n - 1].x || t > p[n].x) continue;
    const double w = p[n].x > p[n - 1].x ? (t - p[n - 1].x) / (p[n].x - p[n - 1].x) : 1;
    lowest = std::min(lowest, p[n - 1].y + w * (p[n].y - p[n - 1].y));
  }
  return lowest;
}

// Whether the application curve passes the rate `level` (in/hr) within the rounding of a
// chart time x to four decimals.
bool AppliedRateCrosses(double ip, double tp, double x, double level, bool rising) {
  const double before = ApplicationRate(ip, tp, x - 1e-4) / kMmPerInch;
  const double after = ApplicationRate(ip, tp, x + 1e-4) / kMmPerInch;
  const double slack = 1e-4;
  return rising ? before - slack <= level && level <= after + slack
                : after - slack <= level && level <= before + slack;
}

std::vector<const ChartSeries*> SeriesWithRole(const ChartTable& t, ChartSeriesRole role) {
  std::vector<const ChartSeries*> out;
  for (const auto& s : t.series)
    if (s.role == role) out.push_back(&s);
  return out;
}

void ExpectAllFinite(const ChartTable& t) {
  for (const auto& s : t.series)
    for (const auto& p : s.points) {
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "cell " << t.row << "," << t.column;
    }
}

struct ChartCase {
  const char* name;
  const char* storageIn;
  DisplayModel model;
  int row, column, m;
  bool runoff;  // five hatch lines
  bool marker;
};

class ChartTableCases : public ::testing::TestWithParam<ChartCase> {};

TEST_P(ChartTableCases, CurvesMarkerAndHatchLinesFitTheLocation) {
  const ChartCase& c = GetParam();
  const ChartRun run(ExampleCase(c.storageIn));
  const ChartTable t = run.Chart(c.m, c.model, c.row, c.column);
  ASSERT_TRUE(t.charted);
  ExpectAllFinite(t);
  const int k = c.column - kFirstCapacityColumn, j = c.row, m = IntakeColumnIndex(c.m);
  const double ip = run.results.peakRate[k][j][m];
  const double tp = run.results.timeToPeak[k][j][m];

  // The two curves: 101 points over the pass, in 100 equal steps.
  const ChartSeries& intake = t.series[0];
  const ChartSeries& application = t.series[1];
  ASSERT_EQ(intake.role, ChartSeriesRole::kIntake);
  ASSERT_EQ(application.role, ChartSeriesRole::kApplication);
  ASSERT_EQ(intake.points.size(), 101u);
  ASSERT_EQ(application.points.size(), 101u);
  for (int n = 0; n <= 100; ++n) EXPECT_NEAR(application.points[n].x, 2 * tp * n / 100, 5e-5);
  EXPECT_DOUBLE_EQ(intake.points[0].y, 39.3701);  // 1000 mm/h
  EXPECT_DOUBLE_EQ(application.points[0].y, 0);
  EXPECT_NEAR(application.points[50].y, ip / kMmPerInch, 5e-5);
  EXPECT_DOUBLE_EQ(application.points[100].y, 0);

  const auto hatches = SeriesWithRole(t, ChartSeriesRole::kHatch);
  const auto markers = SeriesWithRole(t, ChartSeriesRole::kRunoffStart);
  EXPECT_EQ(hatches.size(), c.runoff ? 5u : 0u);
  EXPECT_EQ(markers.size(), c.marker ? 1u : 0u);
  EXPECT_EQ(t.hasRunoffStart, c.marker);
  // The layout of the column pairs: the marker first, then the lines, nothing after them.
  if (c.marker) {
    EXPECT_EQ(t.series[2].role, ChartSeriesRole::kRunoffStart);
  }
  if (c.runoff) {
    EXPECT_EQ(t.series[c.marker ? 7 : 6].role, ChartSeriesRole::kHatch);
  }
  if (c.runoff && !c.marker) {
    EXPECT_EQ(t.series[7].role, ChartSeriesRole::kUnused);
  }

  double tr = 0;
  if (c.marker) {
    const auto& p = markers[0]->points;
    ASSERT_EQ(p.size(), 2u);
    tr = p[0].x;
    EXPECT_EQ(p[0].x, p[1].x);
    EXPECT_LT(p[0].y, p[1].y);
    EXPECT_NEAR(p[1].y, ApplicationRate(ip, tp, tr) / kMmPerInch, 1e-3);
    EXPECT_NEAR(p[0].y, CurveAt(intake, tr), 0.05);
  }

  double previous = 0;
  for (const ChartSeries* line : hatches) {
    const auto& p = line->points;
    ASSERT_EQ(p.size(), 2u);
    const double level = p[0].y;
    EXPECT_EQ(p[1].y, level);
    EXPECT_LT(p[0].x, p[1].x);
    EXPECT_GT(level, previous);
    previous = level;
    // Right end on the falling side of the application curve.
    EXPECT_GT(p[1].x, tp);
    EXPECT_TRUE(AppliedRateCrosses(ip, tp, p[1].x, level, /*rising=*/false)) << p[1].x;
    // Left end on the edge of the runoff region: the intake curve, the rising application
    // curve, or the runoff start.
    const double onIntake = std::abs(CurveAt(intake, p[0].x) - level);
    const bool onRising = AppliedRateCrosses(ip, tp, p[0].x, level, /*rising=*/true);
    const bool atStart = c.marker && p[0].x == tr;
    // Below the marker's foot the line starts on the intake curve, not under it.
    if (c.marker && level < markers[0]->points[0].y) {
      EXPECT_GT(p[0].x, tr) << c.name << " level " << level;
      EXPECT_LT(onIntake, 0.06) << c.name << " level " << level;
    }
    EXPECT_TRUE(atStart || onIntake < 0.06 || (p[0].x <= tp && onRising))
        << c.name << " level " << level << " left " << p[0].x;
  }
  if (c.runoff) {
    // Five even steps: the lowest half a step above the floor.
    const double step = hatches[1]->points[0].y - hatches[0]->points[0].y;
    for (size_t q = 1; q < hatches.size(); ++q)
      EXPECT_NEAR(hatches[q]->points[0].y - hatches[q - 1]->points[0].y, step, 2e-4);
    EXPECT_GT(hatches[0]->points[0].y, step / 2 - 2e-4);
    EXPECT_LE(hatches.back()->points[0].y, ip / kMmPerInch);
  }
  EXPECT_TRUE(run.messages.notices.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Locations, ChartTableCases,
    ::testing::Values(
        ChartCase{"FamilyPondsBeforePeak", "0", DisplayModel::kIntakeFamily, 9, 4, 1, true, false},
        ChartCase{"FamilyPondsAfterPeak", "0", DisplayModel::kIntakeFamily, 3, 4, 1, true, false},
        ChartCase{"FamilyWithStorage", "0.1", DisplayModel::kIntakeFamily, 9, 4, 1, true, true},
        ChartCase{"FamilyNoRunoff", "0", DisplayModel::kIntakeFamily, 9, 4, 3, false, false},
        ChartCase{"FamilyStorageTakesAll", "0.1", DisplayModel::kIntakeFamily, 9, 4, 2, false,
                  false},
        ChartCase{"GreenAmptNoStorage", "0", DisplayModel::kGreenAmpt, 9, 4, 1, true, false},
        ChartCase{"GreenAmptWithStorage", "0.1", DisplayModel::kGreenAmpt, 9, 4, 2, true, true},
        ChartCase{"GreenAmptLowRunoff", "0", DisplayModel::kGreenAmpt, 2, 3, 2, true, false},
        ChartCase{"GreenAmptNoRunoff", "0", DisplayModel::kGreenAmpt, 0, 4, 2, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChartTable, StartOfRunoffIsWhereTheExcessFillsTheStorage) {
  const ChartRun run(ExampleCase("0.1"));
  const ChartTable t = run.Chart(1, DisplayModel::kIntakeFamily, 9, 4);
  ASSERT_TRUE(t.hasRunoffStart);
  const double tr = t.series[2].points[0].x;
  const double ts = run.results.timeToPonding[1][9][0];
  const double te = run.results.runoffEndTime[1][9][0];
  EXPECT_GT(tr, ts);
  EXPECT_LT(tr, te);
}

// The Green-Ampt results do not depend on the intake column, and neither does their chart:
// column 3 ("1.5") ponds nowhere in the family model, yet the marker stands where it stands
// for the other two.
TEST(ChartTable, GreenAmptChartIsTheSameForEveryIntakeColumn) {
  const ChartRun run(ExampleCase("0.1"));
  ASSERT_EQ(run.results.runoffEndTime[1][9][2], 0);
  const ChartTable first = run.Chart(1, DisplayModel::kGreenAmpt, 9, 4);
  ASSERT_TRUE(first.hasRunoffStart);
  for (int m : {2, 3}) {
    const ChartTable t = run.Chart(m, DisplayModel::kGreenAmpt, 9, 4);
    EXPECT_EQ(t.hasRunoffStart, first.hasRunoffStart) << m;
    for (int s = 0; s < kChartSeriesCount; ++s) {
      EXPECT_EQ(t.series[s].role, first.series[s].role) << m << " series " << s;
      EXPECT_EQ(t.series[s].points, first.series[s].points) << m << " series " << s;
    }
  }
}

// The example's 1.5 family at the end of the lateral, 800 gpm: 0.0 % and no ponding. The model
// found none by comparing the application with its test rate f F / D, so that is the curve
// drawn, over the whole pass; the plain K t^N curve lay under the application from about
// 0.12 h to 0.29 h.
TEST(ChartTable, WithoutPondingTheIntakeCurveIsTheTestRateTheModelCompared) {
  const ChartRun run(ExampleCase("0"));
  ASSERT_EQ(run.results.timeToPonding[1][9][2], 0);
  const ChartTable t = run.Chart(3, DisplayModel::kIntakeFamily, 9, 4);
  ASSERT_EQ(t.timeToPonding, "none");
  const double K = run.ctx.intakeFamilyK[5], N = run.ctx.intakeFamilyN[5];  // "1.5"
  const double ip = run.results.peakRate[1][9][2], tp = run.results.timeToPeak[1][9][2];
  int underThePlainCurve = 0;
  for (int n = 1; n <= 100; ++n) {
    const double tn = 2 * tp * n / 100;
    const double testRate =
        K * std::pow(tn, N) * K * std::pow(tn, N + 1) / (N + 1) / CumulativeApplication(ip, tp, tn);
    EXPECT_NEAR(t.series[0].points[n].y, testRate / kMmPerInch, 1e-4) << n;
    EXPECT_GE(t.series[0].points[n].y, t.series[1].points[n].y) << n;
    if (K * std::pow(tn, N) < ApplicationRate(ip, tp, tn)) ++underThePlainCurve;
  }
  EXPECT_GT(underThePlainCurve, 40);  // 0.12 h to 0.29 h of the 0.34 h pass
}

// Cases around the example: every family and two custom pairs, low and high capacities,
// shallow and deep applications, narrow and wide patterns, with and without storage.
std::vector<AnalysisCase> NoPondingSweepCases() {
  std::vector<AnalysisCase> cases;
  for (int16_t family = 0; family <= 7; ++family)
    for (const char* gpm : {"300", "800", "1500"})
      for (const char* depthIn : {"0.3", "1", "2.5"})
        for (const char* diameterFt : {"20", "60"})
          for (const char* storageIn : {"0", "0.3"}) {
            AnalysisCase c = ExampleCase(storageIn);
            c.capacityGpm = gpm;
            c.applicationDepthIn = depthIn;
            c.wettedDiameterFt = diameterFt;
            if (family == 7) {
              c.intakeFamilyIndex = kCustomIntakeFamily;
              c.userK = "20";
              c.userN = "-0.2";
            } else {
              c.intakeFamilyIndex = family;
            }
            cases.push_back(c);
          }
  return cases;
}

// Where the model finds no ponding, the application nowhere rises above the intake curve as
// drawn, but for one thing the model decides: its ponding scan compares the rates at ten times
// over the pass (every tenth point of the chart), and a dip of the test rate shorter than a step
// lies between two of them. There the chart shows the dip and a ten times finer scan finds the
// ponding (162 of 143,753 such cells in a wider random sweep, at most 0.92 mm/h deep, 0.09 %
// runoff). Both curves share their 101 times and run straight between them, so comparing them
// at those times compares them everywhere.
TEST(ChartTable, WhereNoPondingIsFoundTheApplicationStaysUnderTheIntakeCurve) {
  int cellsWithoutPonding = 0, cellsSteppedOver = 0;
  bool metric = false;  // every other case in Metric: the same chart in other units
  for (const AnalysisCase& c : NoPondingSweepCases()) {
    metric = !metric;
    const UnitSystem units = metric ? UnitSystem::kMetric : UnitSystem::kUsCustomary;
    const ChartRun run(c);
    // The same run with the finer scan, computed where needed.
    std::optional<AnalysisResults> finerResults;
    const auto finer = [&]() -> const AnalysisResults& {
      if (!finerResults) {
        ModelContext ctx = run.ctx;
        ctx.subdivisionCount = static_cast<int16_t>(10 * run.ctx.subdivisionCount);
        ComputeRun(run.inputs, ctx, finerResults.emplace());
      }
      return *finerResults;
    };
    for (int m = 1; m <= 3; ++m)
      for (int r = 0; r < kResultRows; ++r)
        for (int col = kFirstCapacityColumn; col < kResultColumns; ++col) {
          const int k = col - kFirstCapacityColumn, j = r, i = IntakeColumnIndex(m);
          const int shown = ShownIntakeColumn(c.intakeFamilyIndex, m);
          if (shown != m || run.results.timeToPonding[k][j][i] != 0) continue;
          const ChartTable t =
              BuildChartTable(run, run.ctx, m, DisplayModel::kIntakeFamily, r, col, units);
          if (!t.charted) continue;
          ++cellsWithoutPonding;
          ASSERT_EQ(t.timeToPonding, "none");
          const auto& intake = t.series[0].points;
          const auto& application = t.series[1].points;
          ASSERT_EQ(intake.size(), 101u);
          ASSERT_EQ(application.size(), 101u);
          bool steppedOver = false;
          for (size_t n = 0; n < intake.size(); ++n) {
            ASSERT_EQ(intake[n].x, application[n].x);
            if (intake[n].y >= application[n].y) continue;
            steppedOver = true;
            EXPECT_NE(n % 10, 0u) << "at a time the model compared";
          }
          if (!steppedOver) continue;
          ++cellsSteppedOver;
          EXPECT_GT(finer().timeToPonding[k][j][i], 0)
              << "family " << c.intakeFamilyIndex << " " << c.capacityGpm << " gpm "
              << c.applicationDepthIn << " in " << c.wettedDiameterFt << " ft storage "
              << c.surfStoreValue << " cell " << r << "," << col << " column " << m;
        }
  }
  EXPECT_GT(cellsWithoutPonding, 5000);
  EXPECT_LT(cellsSteppedOver, cellsWithoutPonding / 100);
}

TEST(ChartTable, CustomPairDrawsTheUsersCurve) {
  AnalysisCase c = ExampleCase("0");
  c.intakeFamilyIndex = kCustomIntakeFamily;
  c.userK = "10";
  c.userN = "-0.5";
  const ChartRun run(c);
  for (int asked : {1, 2, 3}) {
    const ChartTable t = run.Chart(asked, DisplayModel::kIntakeFamily, 0, 4);
    ASSERT_TRUE(t.charted);
    // Location 1 does not pond: the test rate of K = 10, N = -0.5, f F / D = 200 / D.
    ASSERT_EQ(run.results.timeToPonding[1][0][1], 0);
    const double tp = run.results.timeToPeak[1][0][1], ip = run.results.peakRate[1][0][1];
    const double tn = 2 * tp / 100;
    const double testRate =
        (10 / std::sqrt(tn)) * (20 * std::sqrt(tn)) / CumulativeApplication(ip, tp, tn);
    EXPECT_NEAR(t.series[0].points[1].y, testRate / kMmPerInch, 1e-3);
  }
}

TEST(ChartTable, LocationFieldsShowTheChartedPoint) {
  const ChartRun run(ExampleCase("0"));
  const ChartTable t = run.Chart(1, DisplayModel::kIntakeFamily, 9, 4);
  EXPECT_EQ(t.peakRate, "3.8");  // 95.78 mm/h
  EXPECT_EQ(t.timeToPonding, "0.09");
  EXPECT_EQ(t.timeToPeak, "0.17");
  EXPECT_EQ(t.xTitle, "Time (hr)");
  EXPECT_EQ(t.yTitle, "Application & Intake Rate (in/hr)");
  EXPECT_EQ(t.yMax, 4);
  EXPECT_EQ(t.yDivisions, 8);
}

// The location fields belong to the model whose table and chart are on show: in the Green-Ampt
// display the time to saturation is the varying-deficit form's ponding time, where its curves
// cross; a location that does not pond says "none", in either display.
TEST(ChartTable, TimeToSaturationIsThatOfTheModelOnShow) {
  const ChartRun run(ExampleCase("0"));
  struct Row {
    const char* name;
    DisplayModel model;
    int m, row;
    const char* time;
  };
  for (const Row& row : {
           Row{"family ponds", DisplayModel::kIntakeFamily, 1, 9, "0.09"},
           Row{"Green-Ampt ponds", DisplayModel::kGreenAmpt, 1, 9, "0.07"},
           Row{"Green-Ampt for every column", DisplayModel::kGreenAmpt, 3, 9, "0.07"},
           Row{"family 1.5 does not pond", DisplayModel::kIntakeFamily, 3, 9, "none"},
           Row{"Green-Ampt does not pond", DisplayModel::kGreenAmpt, 1, 0, "none"},
       }) {
    const ChartTable t = run.Chart(row.m, row.model, row.row, 4);
    ASSERT_TRUE(t.charted) << row.name;
    EXPECT_EQ(t.timeToPonding, row.time) << row.name;
  }
  ASSERT_EQ(run.results.timeToPonding[1][9][2], 0);
  EXPECT_NEAR(run.results.vmTimeToPonding[1][9], 0.068, 0.001);
  EXPECT_EQ(run.results.vmTimeToPonding[1][0], 4 * run.results.timeToPeak[1][0][0]);
  // The rates and the time to peak are the pattern's, the same for both models.
  const ChartTable family = run.Chart(1, DisplayModel::kIntakeFamily, 9, 4);
  const ChartTable greenAmpt = run.Chart(1, DisplayModel::kGreenAmpt, 9, 4);
  EXPECT_EQ(greenAmpt.peakRate, family.peakRate);
  EXPECT_EQ(greenAmpt.timeToPeak, family.timeToPeak);
}

TEST(ChartTable, CellsWithoutAComputedValueAreNotCharted) {
  const ChartRun run(ExampleCase("0"));
  for (int column : {0, 1, 2}) {
    const ChartTable t = run.Chart(2, DisplayModel::kIntakeFamily, 9, column);
    EXPECT_FALSE(t.charted);
    for (const auto& s : t.series) EXPECT_TRUE(s.points.empty());
  }
  // No run yet: every entry is missing, no cell is charted.
  const AnalysisResults none;
  EXPECT_FALSE(BuildChartTable(test_support::RunOf(run.input, none), run.ctx, 2,
                               DisplayModel::kIntakeFamily, 9, 4)
                   .charted);

  // Omega 0: the varying-deficit form has no result, the intake family still has.
  AnalysisCase flat = ExampleCase("0");
  flat.omega = "0";
  const ChartRun noVarying(flat);
  EXPECT_FALSE(noVarying.Chart(2, DisplayModel::kGreenAmpt, 9, 4).charted);
  EXPECT_TRUE(noVarying.Chart(2, DisplayModel::kIntakeFamily, 9, 4).charted);
}

// The storage is larger than anything the pass ponds, yet the location is flagged with runoff:
// the search for the runoff start must stop at the end of the pass.
TEST(ChartTable, RunoffStartSearchEndsWithThePass) {
  ChartRun run(ExampleCase("0"));
  run.results.segmentStorageMm[9] = 500;
  for (auto model : {DisplayModel::kGreenAmpt, DisplayModel::kIntakeFamily}) {
    const ChartTable t = run.Chart(1, model, 9, 4);
    ASSERT_TRUE(t.charted);
    EXPECT_FALSE(t.hasRunoffStart);
    EXPECT_EQ(SeriesWithRole(t, ChartSeriesRole::kHatch).size(), 5u);
    ExpectAllFinite(t);
  }
}

TEST(ChartTable, ExtremeCasesChartOnlyFiniteNumbersAndTellOnlyRootFinderTrouble) {
  std::vector<AnalysisCase> cases;
  cases.push_back(ExampleCase("0"));
  cases.back().capacityGpm = "100";  // the lowest capacity column has no flow
  cases.push_back(ExampleCase("0.2"));
  cases.back().wettedDiameterFt = "1";
  cases.back().capacityGpm = "5000";
  cases.push_back(ExampleCase("0"));
  cases.back().omega = "1e-9";  // the deficit is almost never used up
  cases.push_back(ExampleCase("0.05"));
  cases.back().intakeFamilyIndex = 0;
  cases.back().storageOption = kUserVariable;
  cases.back().storageGrid[9] = {"-0.3", "0"};  // a negative storage is typed, not refused
  cases.push_back(ExampleCase("0"));
  cases.back().thetaI = "0.5";  // no deficit
  cases.push_back(ExampleCase("0"));
  cases.back().intakeFamilyIndex = kCustomIntakeFamily;
  cases.back().userK = "0.5";
  cases.back().userN = "-0.9";
  for (const auto& c : cases) {
    ChartRun run(c);
    for (auto model : {DisplayModel::kIntakeFamily, DisplayModel::kGreenAmpt})
      for (int m = 1; m <= 3; ++m)
        for (int r = 0; r < kResultRows; ++r)
          for (int col = kFirstCapacityColumn; col < kResultColumns; ++col) {
            run.messages.notices.clear();
            const ChartTable t = run.Chart(m, model, r, col);
            EXPECT_EQ(t.charted,
                      IsChartableCell(run.results, ShownIntakeColumn(c.intakeFamilyIndex, m), model,
                                      r, col));
            ExpectAllFinite(t);
            for (const std::string& notice : run.messages.notices)
              EXPECT_EQ(notice, "Exceeded the max iterations of 40");
          }
  }
}

// An almost constant deficit puts the depth limit so far out that no bisection of it reaches
// the chart's tolerance: each of the 101 points fails, and a sink that folds repeats, as the
// window's does, tells the user once.
TEST(ChartTable, RootFinderTroubleOfEveryPointFoldsToOneNotice) {
  AnalysisCase c = ExampleCase("0");
  c.omega = "1e-9";
  ChartRun run(c);
  OncePerText once(&run.messages);
  run.ctx.messages = &once;
  const ChartTable t = run.Chart(2, DisplayModel::kGreenAmpt, 9, 4);
  ASSERT_TRUE(t.charted);
  EXPECT_EQ(t.series[0].points.size(), 101u);
  EXPECT_EQ(run.messages.notices, std::vector<std::string>{"Exceeded the max iterations of 40"});
}

// Soils whose deficit is used up within the pass (Omega 0.005 per mm: 6.25 mm against the
// pass's 25.4 mm, at every location; 0.002: 15.6 mm, at locations 1 to 5), and the examples'
// soil, whose deficit outlasts every pass; each without and with surface storage.
std::vector<AnalysisCase> HatchCases() {
  std::vector<AnalysisCase> cases;
  for (const char* omega : {".0002", ".002", ".005"})
    for (const char* storage : {"0", "0.1"}) {
      cases.push_back(ExampleCase(storage));
      cases.back().omega = omega;
    }
  return cases;
}

// How far a hatch line may dip under the drawn intake curve or rise over the application
// curve: the curves are drawn through 101 points, and the ends are rounded to four decimals.
constexpr double kHatchSlack = 0.01;  // in/hr

// Every point of every hatch line lies in the runoff region as drawn: on or above the intake
// curve, on or below the application curve, in either display.
TEST(ChartTable, HatchLinesStayBetweenTheCurves) {
  int fillCells = 0, hatchedLines = 0;
  for (const AnalysisCase& c : HatchCases()) {
    const ChartRun run(c);
    for (auto model : {DisplayModel::kGreenAmpt, DisplayModel::kIntakeFamily})
      for (int r = 0; r < kResultRows; ++r)
        for (int col = kFirstCapacityColumn; col < kResultColumns; ++col) {
          const ChartTable t = run.Chart(1, model, r, col);
          if (!t.charted) continue;
          const int k = col - kFirstCapacityColumn, j = r;
          const double ip = run.results.peakRate[k][j][0], tp = run.results.timeToPeak[k][j][0];
          if (model == DisplayModel::kGreenAmpt && t.series[0].points.size() > 101) ++fillCells;
          for (const ChartSeries* line : SeriesWithRole(t, ChartSeriesRole::kHatch)) {
            ++hatchedLines;
            const ChartPoint from = line->points[0], to = line->points[1];
            ASSERT_LT(from.x, to.x);
            for (int n = 0; n <= 20; ++n) {
              const double x = from.x + (to.x - from.x) * n / 20;
              const std::string at = "omega " + c.omega + " storage " + c.surfStoreValue +
                                     " cell " + std::to_string(r) + "," + std::to_string(col) +
                                     " level " + std::to_string(from.y) + " x " + std::to_string(x);
              EXPECT_GE(from.y, LowestCurveAt(t.series[0], x) - kHatchSlack) << at;
              // The ends are rounded to four decimals where the application curve is steep.
              const double x0 = std::clamp(x, from.x + 1e-4, to.x - 1e-4);
              EXPECT_LE(from.y, ApplicationRate(ip, tp, x0) / kMmPerInch + kHatchSlack) << at;
            }
            // Not before the application rate has risen to the level, within the rounding of
            // the end to four decimals.
            EXPECT_GE(ApplicationRate(ip, tp, from.x + 1e-4) / kMmPerInch, from.y - 1e-4)
                << "left end " << from.x << " level " << from.y;
            if (t.hasRunoffStart) {
              EXPECT_GE(from.x, t.series[2].points[0].x);
            }
          }
        }
  }
  EXPECT_GT(fillCells, 10);  // the cases reach the used-up deficit
  EXPECT_GT(hatchedLines, 500);
}

// Where the pass uses up the deficit the model takes nothing more, so neither does the chart:
// the intake rate is 0 from that moment to the end of the pass, and runoff lasts to the end.
TEST(ChartTable, GreenAmptIntakeIsZeroOnceTheDeficitIsUsedUp) {
  AnalysisCase c = ExampleCase("0");
  c.omega = ".005";
  const ChartRun run(c);
  const double limit = 0.25 * 0.25 / (2 * 0.005);  // 6.25 mm
  ASSERT_DOUBLE_EQ(run.results.vmInfiltrationAtEnd[1][9], limit);
  const ChartTable t = run.Chart(1, DisplayModel::kGreenAmpt, 9, 4);
  const auto& intake = t.series[0].points;
  ASSERT_EQ(intake.size(), 103u);  // the 101 points and the step down to 0
  size_t drop = 0;
  while (drop + 1 < intake.size() && intake[drop + 1].y > 0) ++drop;
  ASSERT_LT(drop + 1, intake.size());
  // A vertical step from the capacity just before the deficit runs out (Ks (1 + Omega Hw /
  // dT) = 26.5 mm/h) down to 0, then 0 to the end of the pass.
  EXPECT_EQ(intake[drop + 1].x, intake[drop].x);
  EXPECT_NEAR(intake[drop].y, 5.3 * (1 + 0.005 * 200 / 0.25) / kMmPerInch, 1e-4);
  EXPECT_GT(intake[drop].x, run.results.vmTimeToPonding[1][9]);
  EXPECT_LT(intake[drop].x, 2 * run.results.timeToPeak[1][9][0]);
  for (size_t n = drop + 1; n < intake.size(); ++n) EXPECT_EQ(intake[n].y, 0) << n;
  // The hatching rests on the zero intake: the lowest line half a step above 0, and the lines
  // below the capacity before the drop start at the drop.
  const auto hatches = SeriesWithRole(t, ChartSeriesRole::kHatch);
  ASSERT_EQ(hatches.size(), 5u);
  const double step = hatches[1]->points[0].y - hatches[0]->points[0].y;
  EXPECT_NEAR(hatches[0]->points[0].y, step / 2, 2e-4);
  EXPECT_NEAR(hatches[0]->points[0].x, intake[drop].x, 1e-4);
  EXPECT_TRUE(run.messages.notices.empty());
}

// The chart names what it shows: the location, the capacity and the model, and each kind of
// line; the time axis ends with the pass.
TEST(ChartTable, CaptionLegendAndTimeAxisExplainTheChart) {
  const ChartRun run(ExampleCase("0.1"));
  const ChartTable family = run.Chart(2, DisplayModel::kIntakeFamily, 9, 4);
  EXPECT_EQ(family.caption, "1300 ft from the pivot, 800 gpm\n1.0 NRCS Intake Family");
  EXPECT_EQ(run.Chart(2, DisplayModel::kGreenAmpt, 2, 5).caption,
            "390 ft from the pivot, 900 gpm\nGreen and Ampt Infiltration");
  EXPECT_EQ(family.xMax, family.series[1].points.back().x);
  EXPECT_DOUBLE_EQ(family.xTickInterval, 0.05);  // 0.3377 h: ticks 0 to 0.30
  EXPECT_EQ(family.xLabelDecimals, 2);
  EXPECT_EQ(LegendText(ChartSeriesRole::kApplication), "Application");
  EXPECT_EQ(LegendText(ChartSeriesRole::kIntake), "Intake");
  EXPECT_EQ(LegendText(ChartSeriesRole::kHatch), "Runoff");
  EXPECT_EQ(LegendText(ChartSeriesRole::kRunoffStart), "Storage full");
  EXPECT_EQ(LegendText(ChartSeriesRole::kUnused), "");
}

// The end gun's row charts its ring's pass as a location's: its peak rate and time to peak,
// the caption naming it and its middle radius.
TEST(ChartTable, TheEndGunRowChartsItsRing) {
  const ChartRun run(test_support::WithEndGun(ExampleCase("0.1")));
  ASSERT_TRUE(run.results.endGun.has_value());
  for (const DisplayModel model : {DisplayModel::kIntakeFamily, DisplayModel::kGreenAmpt}) {
    const ChartTable gun = run.Chart(1, model, kEndGunRow, 4);
    ASSERT_TRUE(gun.charted);
    EXPECT_EQ(gun.caption.substr(0, gun.caption.find('\n')),
              "End gun, 1340 ft from the pivot, 800 gpm");
    EXPECT_EQ(gun.peakRate, FormatFixed(run.results.endGun->peakRate[1] / kMmPerInch, 1));
    EXPECT_EQ(gun.timeToPeak, FormatFixed(run.results.endGun->timeToPeak[1], 2));
    const double ip = run.results.endGun->peakRate[1] / kMmPerInch;
    const auto& application = gun.series[1].points;
    const auto top = std::max_element(application.begin(), application.end(),
                                      [](auto a, auto b) { return a.y < b.y; });
    EXPECT_NEAR(top->y, ip, 1e-3 * ip);
  }
  // Without an end gun there is no such row to chart.
  const ChartRun lateral(ExampleCase("0.1"));
  EXPECT_FALSE(lateral.Chart(1, DisplayModel::kIntakeFamily, kEndGunRow, 4).charted);
}

TEST(TimeAxisScale, EndsWithThePassAndHasFiveToEightTicks) {
  struct Row {
    double passEnd, interval;
    int decimals;
  };
  for (const Row& row : {Row{0.3377, 0.05, 2}, Row{3.3765, 0.5, 1}, Row{4, 1, 0},
                         Row{0.02, 0.005, 3}, Row{1.2, 0.25, 2}, Row{13.5, 2.5, 1}}) {
    const TimeAxisScale s = TimeAxisScaleFor(row.passEnd);
    EXPECT_EQ(s.xMax, row.passEnd);
    EXPECT_DOUBLE_EQ(s.interval, row.interval) << row.passEnd;
    EXPECT_EQ(s.decimals, row.decimals) << row.passEnd;
  }
  for (double passEnd = 0.001; passEnd < 1000; passEnd *= 1.037) {
    const TimeAxisScale s = TimeAxisScaleFor(passEnd);
    const int ticks = static_cast<int>(std::floor(passEnd / s.interval + 1e-9)) + 1;
    EXPECT_GE(ticks, 5) << passEnd;
    EXPECT_LE(ticks, 8) << passEnd;
  }
}

struct ScaleRow {
  double peakMmPerHour;
  double yMax;
  int divisions;
};

TEST(RateAxisScale, FollowsThePeakInCoarserStepsAsItGrows) {
  const std::vector<ScaleRow> rows = {
      {95.78, 4, 8},   {25.4, 2, 4}, {254, 12, 6},   {1100, 44, 11},
      {2600, 110, 11}, {0.5, 1, 2},  {279.4, 12, 6}, {1e7, 393710, 32767},
  };
  for (const auto& row : rows) {
    const RateAxisScale s = RateAxisScaleFor(row.peakMmPerHour);
    EXPECT_EQ(s.yMax, row.yMax) << row.peakMmPerHour;
    EXPECT_EQ(s.divisions, row.divisions) << row.peakMmPerHour;
  }
}

// Metric shows the same chart: the same times, the rates in mm/h, the same kinds of lines.
TEST(ChartTable, MetricChartIsTheUsChartInMillimetresPerHour) {
  struct Row {
    const char* storageIn;
    DisplayModel model;
    int row, column;
  };
  for (const Row& c :
       {Row{"0.1", DisplayModel::kIntakeFamily, 9, 4}, Row{"0", DisplayModel::kIntakeFamily, 4, 3},
        Row{"0.1", DisplayModel::kGreenAmpt, 9, 5}, Row{"0.3", DisplayModel::kGreenAmpt, 6, 4}}) {
    const ChartRun run(ExampleCase(c.storageIn));
    const ChartTable us = run.Chart(2, c.model, c.row, c.column);
    const ChartTable metric =
        BuildChartTable(run, run.ctx, 2, c.model, c.row, c.column, UnitSystem::kMetric);
    SCOPED_TRACE(std::string(c.storageIn) + " " + std::to_string(c.row) + "," +
                 std::to_string(c.column));
    ASSERT_TRUE(us.charted && metric.charted);
    EXPECT_EQ(metric.hasRunoffStart, us.hasRunoffStart);
    for (int s = 0; s < kChartSeriesCount; ++s) {
      const auto& u = us.series[s];
      const auto& m = metric.series[s];
      EXPECT_EQ(m.role, u.role) << s;
      ASSERT_EQ(m.points.size(), u.points.size()) << s;
      for (size_t n = 0; n < u.points.size(); ++n) {
        EXPECT_EQ(m.points[n].x, u.points[n].x) << s << " " << n;
        // Both are rounded to four decimals: the US one's rounding grows 25.4 times.
        EXPECT_NEAR(m.points[n].y, u.points[n].y * kMmPerInch, 0.0001 * kMmPerInch)
            << s << " " << n;
      }
    }
    EXPECT_EQ(metric.xMax, us.xMax);
    EXPECT_EQ(metric.xTickInterval, us.xTickInterval);
    EXPECT_EQ(metric.xTitle, "Time (h)");
    EXPECT_EQ(metric.timeToPonding, us.timeToPonding);
    EXPECT_EQ(metric.timeToPeak, us.timeToPeak);
    EXPECT_EQ(metric.yTitle, "Application & Intake Rate (mm/h)");
    const auto& application = metric.series[1].points;
    const double peak =
        std::max_element(application.begin(), application.end(), [](auto a, auto b) {
          return a.y < b.y;
        })->y;
    EXPECT_GT(metric.yMax, peak);
  }
}

TEST(ChartTable, MetricLocationFieldsAndCaptionNameMetricUnits) {
  const ChartRun run(ExampleCase("0"));
  const ChartTable t =
      BuildChartTable(run, run.ctx, 1, DisplayModel::kIntakeFamily, 9, 4, UnitSystem::kMetric);
  EXPECT_EQ(t.peakRate, "95.8");  // 3.8 in/hr
  EXPECT_EQ(t.timeToPonding, "0.09");
  EXPECT_EQ(t.timeToPeak, "0.17");
  EXPECT_EQ(t.yMax, 100);
  EXPECT_EQ(t.yDivisions, 10);
  EXPECT_EQ(t.caption, "396.24 m from the pivot, 50.47 L/s\n0.5 NRCS Intake Family");
  EXPECT_EQ(
      BuildChartTable(run, run.ctx, 2, DisplayModel::kGreenAmpt, 2, 5, UnitSystem::kMetric).caption,
      "118.87 m from the pivot, 56.78 L/s\nGreen and Ampt Infiltration");
}

// A designer reads metric rates against 5, 10, 20, 25, 50 mm/h ... steps; the top is the first
// step above the peak, with two to ten divisions whatever the peak.
TEST(RateAxisScale, MetricStepsAreRoundMillimetresPerHour) {
  const double huge = std::numeric_limits<double>::max();
  const std::vector<ScaleRow> rows = {
      {95.78, 100, 10},
      {0, 10, 2},
      {1e-9, 10, 2},
      {4.9, 10, 2},
      {5, 10, 2},
      {10, 15, 3},
      {25.4, 30, 6},
      {49.9, 50, 10},
      {50, 60, 6},
      {150, 160, 8},
      {254, 300, 6},
      {1e7, 1.2e7, 6},
      {-1, 10, 2},
      {huge, 10, 2},
      {std::nan(""), 10, 2},
      {std::numeric_limits<double>::infinity(), 10, 2},
  };
  for (const auto& row : rows) {
    const RateAxisScale s = RateAxisScaleFor(row.peakMmPerHour, UnitSystem::kMetric);
    EXPECT_EQ(s.yMax, row.yMax) << row.peakMmPerHour;
    EXPECT_EQ(s.divisions, row.divisions) << row.peakMmPerHour;
  }
  for (double peak = 0.01; peak < 1e12; peak *= 1.07) {
    const RateAxisScale s = RateAxisScaleFor(peak, UnitSystem::kMetric);
    const double step = s.yMax / s.divisions;
    EXPECT_GT(s.yMax, peak);
    EXPECT_GE(s.divisions, 2) << peak;
    EXPECT_LE(s.divisions, 10) << peak;
    EXPECT_LE(s.yMax - step, std::max(peak, step)) << peak;  // no empty step above the peak
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                std::abs(mantissa - 2.5) < 1e-9 || std::abs(mantissa - 5) < 1e-9)
        << peak << " step " << step;
    EXPECT_GE(step, 5) << peak;
  }
}

}  // namespace
}  // namespace sorvane
