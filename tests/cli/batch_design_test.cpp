#include "cli/batch_design.h"

#include <gtest/gtest.h>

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
  Calc_Results(computed.input, computed.ctx, computed.results);
  return computed;
}

// A value the tool writes: the same double, or null where the figure is not available.
void ExpectWritten(const JsonValue& written, double value) {
  if (IsAvailable(value)) {
    EXPECT_EQ(written.kind, JsonValue::Kind::kNumber);
    EXPECT_EQ(written.number, value);
  } else {
    EXPECT_TRUE(written.IsNull()) << written.number;
  }
}

JsonValue ParsedDesign(const design::DesignReport& report) {
  const std::string text = DesignJsonObject(report);
  const std::optional<JsonValue> parsed = ParseJson(text);
  EXPECT_TRUE(parsed.has_value()) << text.substr(0, 200);
  return parsed.value_or(JsonValue{});
}

TEST(BatchDesign, WritesEveryFigureOfTheReportWhereItBelongs) {
  const auto report = BatchDesign(Computed(test_support::WorkedCase()), 5);
  ASSERT_TRUE(report);
  const JsonValue d = ParsedDesign(*report);
  EXPECT_EQ(d.names,
            (std::vector<std::string>{"allowedPercent", "deepestDepthIn", "map", "packages"}));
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

TEST(BatchDesign, ColumnsTheCasesDoNotComputeAreNull) {
  const auto report = BatchDesign(Computed(test_support::CustomPairCase()), 0);
  ASSERT_TRUE(report);
  const JsonValue d = ParsedDesign(*report);
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(d["deepestDepthIn"]["endOfLateral"][0][k].IsNull());
    EXPECT_TRUE(d["deepestDepthIn"]["fieldAverage"][2][k].IsNull());
    EXPECT_FALSE(d["deepestDepthIn"]["fieldAverage"][1][k].IsNull());
  }
}

TEST(BatchDesign, TheBoundsOfTheSearchReadZeroAndTen) {
  design::DesignReport report;
  report.deepestDepths.endOfLateral[0][0] = {design::DepthOutcome::kRunsOffAtEveryDepth, 0};
  report.deepestDepths.endOfLateral[0][1] = {design::DepthOutcome::kDeeperThanRange, 10};
  const JsonValue d = ParsedDesign(report);
  EXPECT_EQ(d["deepestDepthIn"]["endOfLateral"][0][0].number, 0);
  EXPECT_EQ(d["deepestDepthIn"]["endOfLateral"][0][1].number, 10);
  EXPECT_TRUE(d["deepestDepthIn"]["endOfLateral"][0][2].IsNull());
  EXPECT_TRUE(d["map"]["percent"].array.empty());
}

TEST(BatchDesign, BecomesTheLastMemberOfTheLine) {
  const ComputedFile computed = Computed(test_support::WorkedCase());
  std::string line = BatchJsonLine("a.sva", computed.input, computed.results);
  AppendDesignMember(line, BatchDesign(computed, 0).get());
  const std::optional<JsonValue> parsed = ParseJson(line);
  ASSERT_TRUE(parsed.has_value());
  ASSERT_FALSE(parsed->names.empty());
  EXPECT_EQ(parsed->names.back(), "design");
  EXPECT_EQ((*parsed)["design"]["allowedPercent"].number, 0);

  std::string without = BatchJsonLine("a.sva", computed.input, computed.results);
  AppendDesignMember(without, nullptr);
  ASSERT_TRUE(ParseJson(without).has_value());
  EXPECT_TRUE((*ParseJson(without))["design"].IsNull());
}

}  // namespace
}  // namespace sorvane::cli
