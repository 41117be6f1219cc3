#include "cli/batch_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cli/batch_json.h"
#include "model/run_driver.h"
#include "tests/support/json_reader.h"
#include "tests/support/model_test_support.h"

namespace sorvane::cli {
namespace {

using test_support::JsonValue;
using test_support::ParseJson;

ComputedFile Computed(const AnalysisCase& input) {
  ComputedFile computed;
  computed.input = input;
  computed.ctx = ModelContext::StartUp();
  computed.inputs = ReadRunInputs(computed.input);
  ComputeRun(computed.inputs, computed.ctx, computed.results);
  return computed;
}

// A value the tool writes: the same double, or null where the figure is not available.
void ExpectWritten(const JsonValue& written, double value) {
  // The comparison is exact, so the writer has to print enough digits for the parsed number to be
  // the same double again.
  if (IsAvailable(value)) {
    EXPECT_EQ(written.kind, JsonValue::Kind::kNumber);
    EXPECT_EQ(written.number, value);
  } else {
    EXPECT_TRUE(written.IsNull()) << written.number;
  }
}

void ExpectSameNumber(const JsonValue& a, const JsonValue& b) {
  // Both sides must agree on being null before the numbers count; two nulls pass without comparing
  // the number fields.
  EXPECT_EQ(a.IsNull(), b.IsNull());
  if (!a.IsNull()) {
    EXPECT_EQ(a.number, b.number);
  }
}

JsonValue ParsedDesign(const design::DesignReport& report) {
  const std::string text = DesignJsonObject(report);
  const std::optional<JsonValue> parsed = ParseJson(text);
  // A parse failure is recorded with the start of the text, and an empty value is returned so that
  // the calling test can still run on.
  EXPECT_TRUE(parsed.has_value()) << text.substr(0, 200);
  return parsed.value_or(JsonValue{});
}

TEST(BatchDesign, WritesEveryFigureOfTheReportWhereItBelongs) {
  const auto report = BatchDesign(Computed(test_support::WorkedCase()), 5);
  ASSERT_TRUE(report);
  const JsonValue d = ParsedDesign(*report);
  EXPECT_EQ(d.names,
            (std::vector<std::string>{"allowedPercent", "deepestDepthIn", "map", "packages",
                                      "lowestTimerPercent", "fullTimerDepthIn"}));
  EXPECT_EQ(d["allowedPercent"].number, 5);

  const JsonValue& depths = d["deepestDepthIn"];
  const design::DeepestDepthTable& t = report->deepestDepths;
  for (int m = 0; m < 3; ++m) {
    for (int k = 0; k < 3; ++k) {
      ExpectWritten(depths["endOfLateral"][m][k], t.endOfLateral[m][k].depthIn);
      ExpectWritten(depths["fieldAverage"][m][k], t.fieldAverage[m][k].depthIn);
    }
  }
  for (int k = 0; k < 3; ++k) {
    ExpectWritten(depths["greenAmptEndOfLateral"][k], t.greenAmptEndOfLateral[k].depthIn);
    ExpectWritten(depths["greenAmptFieldAverage"][k], t.greenAmptFieldAverage[k].depthIn);
  }

  const JsonValue& map = d["map"];
  ASSERT_EQ(map["depthIn"].array.size(), report->map.grid.depthIn.size());
  ASSERT_EQ(map["wettedDiameterFt"].array.size(), report->map.grid.wettedDiameterFt.size());
  ASSERT_EQ(map["percent"].array.size(), report->map.grid.wettedDiameterFt.size());
  EXPECT_EQ(map["depthIn"][1].number, report->map.grid.depthIn[1]);
  EXPECT_EQ(map["wettedDiameterFt"][40].number, 150);
  for (size_t diameter : {0, 13, 40})
    for (size_t depth : {0, 21, 40})
      ExpectWritten(map["percent"][diameter][depth], report->map.percent[diameter][depth]);

  const JsonValue& packages = d["packages"];
  ASSERT_EQ(packages.array.size(), 9u);
  for (size_t i = 0; i < 9; ++i) {
    const design::PackageComparison& p = report->packages[i];
    EXPECT_EQ(packages[i]["name"].string, p.name);
    for (size_t end = 0; end < 2; ++end) {
      EXPECT_EQ(packages[i]["wettedDiameterFt"][end].number, p.ends[end].wettedDiameterFt);
      ExpectWritten(packages[i]["deepestDepthIn"][end], p.ends[end].deepestDepth.depthIn);
      for (size_t k = 0; k < 3; ++k) {
        ExpectWritten(packages[i]["fieldAverage"][end][k], p.ends[end].fieldAverage[k]);
        ExpectWritten(packages[i]["endOfLateral"][end][k], p.ends[end].endOfLateral[k]);
      }
    }
  }
  EXPECT_EQ(packages[8]["name"].string, "Ultra Low Pressure (LEPA Bubble Mode)");
}

// Without the hours per revolution at 100 % timer there are no settings.
TEST(BatchDesign, NoTimerSettingsWithoutTheHoursAtFullSpeed) {
  const auto report = BatchDesign(Computed(test_support::WorkedCase()), 0);
  ASSERT_TRUE(report);
  EXPECT_FALSE(report->lowestTimer);
  const JsonValue d = ParsedDesign(*report);
  EXPECT_TRUE(d["lowestTimerPercent"].IsNull());
  EXPECT_TRUE(d["fullTimerDepthIn"].IsNull());
}

// The worked case (1300 ft, 800 gpm, family 1.0) with 23 h at 100 %, allowing 0 %: 100 % applies
// 0.3336 in at 800 gpm (see the model's timer test) and 0.3753 in at 900 gpm. The deepest
// depths 0.575 in (end of the lateral) and 0.703 in (field average) at 800 gpm take
// 100 * 0.3336 / 0.575 = 58.01 %, run at 59 % or faster, and 47.45 %, 48 %; at 900 gpm family
// 0.5's 0.217 in at the end of the lateral would take 172.9 %: no setting, null.
TEST(BatchDesign, LowestTimerSettingsAgainstHandArithmetic) {
  AnalysisCase input = test_support::WorkedCase();
  input.fullTimerHoursPerRevolution = "23";
  const auto report = BatchDesign(Computed(input), 0);
  ASSERT_TRUE(report);
  const design::DeepestDepthTable& t = report->deepestDepths;
  ASSERT_DOUBLE_EQ(t.endOfLateral[1][1].depthIn, 0.575);
  ASSERT_DOUBLE_EQ(t.fieldAverage[1][1].depthIn, 0.703);
  ASSERT_DOUBLE_EQ(t.endOfLateral[0][2].depthIn, 0.217);
  const JsonValue d = ParsedDesign(*report);
  const JsonValue& p = d["lowestTimerPercent"];
  EXPECT_EQ(p.names, (std::vector<std::string>{"endOfLateral", "fieldAverage",
                                               "greenAmptEndOfLateral", "greenAmptFieldAverage"}));
  EXPECT_EQ(p["endOfLateral"][1][1].number, 59);
  EXPECT_EQ(p["fieldAverage"][1][1].number, 48);
  EXPECT_TRUE(p["endOfLateral"][0][2].IsNull());
  EXPECT_NEAR(d["fullTimerDepthIn"][1].number, 0.3336, 5e-5);
  EXPECT_NEAR(d["fullTimerDepthIn"][2].number, 0.3753, 5e-5);
  // Every setting is the exact one rounded up, and none where 100 % applies more.
  for (int m = 0; m < 3; ++m)
    for (int k = 0; k < 3; ++k) {
      const double depth = t.endOfLateral[m][k].depthIn;
      const JsonValue& written = p["endOfLateral"][m][k];
      const double exact = 100 * d["fullTimerDepthIn"][k].number / depth;
      if (!IsAvailable(depth) || exact > 100) {
        EXPECT_TRUE(written.IsNull()) << m << k;
      } else {
        EXPECT_EQ(written.number, std::ceil(exact)) << m << k;
      }
    }
  const std::optional<JsonValue> metric = ParseJson(DesignJsonObject(*report, UnitSystem::kMetric));
  ASSERT_TRUE(metric.has_value());
  EXPECT_EQ((*metric)["lowestTimerPercent"]["fieldAverage"][1][1].number, 48);
  EXPECT_NEAR((*metric)["fullTimerDepthMm"][1].number, 8.4728, 5e-5);
}

TEST(BatchDesign, ColumnsTheCasesDoNotComputeAreNull) {
  const auto report = BatchDesign(Computed(test_support::CustomPairCase()), 0);
  ASSERT_TRUE(report);
  const JsonValue d = ParsedDesign(*report);
  // A custom intake pair is computed in the middle column, index 1, so the outer columns at 0 and
  // 2 have no figures to write.
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(d["deepestDepthIn"]["endOfLateral"][0][k].IsNull());
    EXPECT_TRUE(d["deepestDepthIn"]["fieldAverage"][2][k].IsNull());
    EXPECT_FALSE(d["deepestDepthIn"]["fieldAverage"][1][k].IsNull());
  }
}

TEST(BatchDesign, TheBoundsOfTheSearchReadZeroAndTen) {
  design::DesignReport report;
  // A depth of 0 or 10 in is a real answer of the search and has to come out as a number, whereas
  // the untouched third entry must be null.
  report.deepestDepths.endOfLateral[0][0] = {design::DepthOutcome::kRunsOffAtEveryDepth, 0};
  report.deepestDepths.endOfLateral[0][1] = {design::DepthOutcome::kDeeperThanRange, 10};
  const JsonValue d = ParsedDesign(report);
  EXPECT_EQ(d["deepestDepthIn"]["endOfLateral"][0][0].number, 0);
  EXPECT_EQ(d["deepestDepthIn"]["endOfLateral"][0][1].number, 10);
  EXPECT_TRUE(d["deepestDepthIn"]["endOfLateral"][0][2].IsNull());
  // No map was computed for this report, so its percent table is written without rows.
  EXPECT_TRUE(d["map"]["percent"].array.empty());
}

// In Metric the same figures, in millimetres and metres with their keys saying so, exact to
// the decimals the conversion gives (no binary noise of the product); the percents unchanged.
TEST(BatchDesign, MetricWritesTheSameFiguresInMillimetresAndMetres) {
  const auto report = BatchDesign(Computed(test_support::WorkedCase()), 5);
  ASSERT_TRUE(report);
  const JsonValue us = ParsedDesign(*report);
  const std::optional<JsonValue> parsed = ParseJson(DesignJsonObject(*report, UnitSystem::kMetric));
  ASSERT_TRUE(parsed.has_value());
  const JsonValue& d = *parsed;
  EXPECT_EQ(d.names,
            (std::vector<std::string>{"allowedPercent", "deepestDepthMm", "map", "packages",
                                      "lowestTimerPercent", "fullTimerDepthMm"}));
  EXPECT_EQ(d["allowedPercent"].number, 5);
  EXPECT_EQ(d["map"].names, (std::vector<std::string>{"depthMm", "wettedDiameterM", "percent"}));
  EXPECT_EQ(d["packages"][0].names,
            (std::vector<std::string>{"name", "wettedDiameterM", "fieldAverage", "endOfLateral",
                                      "deepestDepthMm"}));

  const design::DeepestDepthTable& t = report->deepestDepths;
  for (int m = 0; m < 3; ++m)
    for (int k = 0; k < 3; ++k) {
      const double in = t.fieldAverage[m][k].depthIn;
      if (!IsAvailable(in)) continue;
      // A thousandth of an inch is 0.0254 mm: four decimals hold every depth exactly.
      EXPECT_EQ(d["deepestDepthMm"]["fieldAverage"][m][k].number,
                std::round(in * 25.4 * 1e4) / 1e4);
    }
  EXPECT_EQ(d["map"]["depthMm"][0].number, 2.54);
  EXPECT_EQ(d["map"]["depthMm"][1].number, 4.3815);                  // 0.1725 in
  EXPECT_EQ(d["map"]["wettedDiameterM"][1].number, 1.44018);         // 4.725 ft
  EXPECT_EQ(d["map"]["wettedDiameterM"][40].number, 45.72);          // 150 ft
  EXPECT_EQ(d["packages"][0]["wettedDiameterM"][0].number, 24.384);  // 80 ft
  EXPECT_EQ(d["packages"][0]["wettedDiameterM"][1].number, 33.528);  // 110 ft

  // The percents are the very numbers of the US customary object.
  for (size_t diameter : {0, 13, 40})
    for (size_t depth : {0, 21, 40}) {
      ExpectSameNumber(d["map"]["percent"][diameter][depth], us["map"]["percent"][diameter][depth]);
    }
  for (size_t i = 0; i < 9; ++i)
    for (size_t end = 0; end < 2; ++end)
      for (size_t k = 0; k < 3; ++k) {
        ExpectSameNumber(d["packages"][i]["fieldAverage"][end][k],
                         us["packages"][i]["fieldAverage"][end][k]);
      }
}

// Every number of `us` (arrays nested to any depth) and its metric twin: the same shape, null
// in the same places, and the metric one the US one times `factor`.
void ExpectConverted(const JsonValue& us, const JsonValue& metric, double factor,
                     const std::string& where, int& numbers) {
  ASSERT_EQ(us.kind, metric.kind) << where;
  if (us.kind == JsonValue::Kind::kArray) {
    ASSERT_EQ(us.array.size(), metric.array.size()) << where;
    for (size_t i = 0; i < us.array.size(); ++i)
      ExpectConverted(us.array[i], metric.array[i], factor, where + "[" + std::to_string(i) + "]",
                      numbers);
  } else if (us.kind == JsonValue::Kind::kNumber) {
    ++numbers;
    EXPECT_TRUE(std::isfinite(metric.number)) << where;
    EXPECT_NEAR(metric.number, us.number * factor, std::abs(us.number * factor) * 1e-12) << where;
  }
}

// Absurd but accepted diameters give the same design figures in both unit systems: a metric
// figure too large to round to its decimals is written as it is, never as null.
TEST(BatchDesign, MetricKeepsEveryFigureOfAHugeWettedDiameter) {
  // At 1e308 ft most of the map's own diameters overflow in US customary too (null in both).
  const struct {
    const char* diameter;
    int mapDiameters;
  } rows[] = {{"1e302", 41}, {"1e308", 2}};
  for (const auto& [diameter, mapDiameters] : rows) {
    AnalysisCase input = test_support::WorkedCase();
    input.wettedDiameterFt = diameter;
    const auto report = BatchDesign(Computed(input), 0);
    ASSERT_TRUE(report) << diameter;
    const JsonValue us = ParsedDesign(*report);
    const std::optional<JsonValue> metric =
        ParseJson(DesignJsonObject(*report, UnitSystem::kMetric));
    ASSERT_TRUE(metric.has_value()) << diameter;
    int numbers = 0;
    ExpectConverted(us["map"]["wettedDiameterFt"], (*metric)["map"]["wettedDiameterM"], 0.3048,
                    std::string(diameter) + " map diameters", numbers);
    EXPECT_EQ(numbers, mapDiameters) << diameter;
    ExpectConverted(us["map"]["depthIn"], (*metric)["map"]["depthMm"], 25.4,
                    std::string(diameter) + " map depths", numbers);
    for (const char* end : {"endOfLateral", "fieldAverage"})
      ExpectConverted(us["deepestDepthIn"][end], (*metric)["deepestDepthMm"][end], 25.4,
                      std::string(diameter) + " " + end, numbers);
    for (size_t i = 0; i < us["packages"].array.size(); ++i) {
      ExpectConverted(us["packages"][i]["wettedDiameterFt"],
                      (*metric)["packages"][i]["wettedDiameterM"], 0.3048,
                      std::string(diameter) + " package " + std::to_string(i), numbers);
    }
  }
}

// The bounds of the search in Metric: 0 and 254 mm; null stays null.
TEST(BatchDesign, MetricBoundsReadZeroAndTwoHundredFiftyFour) {
  design::DesignReport report;
  report.deepestDepths.endOfLateral[0][0] = {design::DepthOutcome::kRunsOffAtEveryDepth, 0};
  report.deepestDepths.endOfLateral[0][1] = {design::DepthOutcome::kDeeperThanRange, 10};
  const std::optional<JsonValue> d = ParseJson(DesignJsonObject(report, UnitSystem::kMetric));
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ((*d)["deepestDepthMm"]["endOfLateral"][0][0].number, 0);
  // The upper bound is converted like other depths: 10 in times 25.4 is 254 mm.
  EXPECT_EQ((*d)["deepestDepthMm"]["endOfLateral"][0][1].number, 254);
  EXPECT_TRUE((*d)["deepestDepthMm"]["endOfLateral"][0][2].IsNull());
}

TEST(BatchDesign, BecomesTheLastMemberOfTheLine) {
  const ComputedFile computed = Computed(test_support::WorkedCase());
  std::string line = BatchJsonLine("a.sva", computed);
  AppendDesignMember(line, BatchDesign(computed, 0).get());
  const std::optional<JsonValue> parsed = ParseJson(line);
  ASSERT_TRUE(parsed.has_value());
  ASSERT_FALSE(parsed->names.empty());
  EXPECT_EQ(parsed->names.back(), "design");
  EXPECT_EQ((*parsed)["design"]["allowedPercent"].number, 0);

  std::string without = BatchJsonLine("a.sva", computed);
  AppendDesignMember(without, nullptr);
  ASSERT_TRUE(ParseJson(without).has_value());
  EXPECT_TRUE((*ParseJson(without))["design"].IsNull());
}

}  // namespace
}  // namespace sorvane::cli
