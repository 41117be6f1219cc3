#include "design/design_texts.h"

#include <gtest/gtest.h>

#include "model/model_context.h"
#include "model/number_text.h"
#include "model/run_driver.h"
#include "tests/support/model_test_support.h"
#include "viewmodel/results_view.h"

namespace sorvane::design {
namespace {

constexpr UnitSystem kUs = UnitSystem::kUsCustomary;
constexpr UnitSystem kMetric = UnitSystem::kMetric;

struct DepthRow {
  DeepestDepth depth;
  const char* us;
  const char* metric;
};

// A found depth is the same depth in both: 25.4 mm to the inch, to the hundredth of a
// millimetre; the bounds of the search are named in the units on show.
TEST(DesignTexts, DeepestDepthInEitherUnits) {
  for (const DepthRow& row : std::initializer_list<DepthRow>{
           {{DepthOutcome::kFound, 0.575}, "0.575", "14.61"},
           {{DepthOutcome::kFound, 0.5}, "0.500", "12.70"},
           {{DepthOutcome::kFound, 0.01}, "0.010", "0.25"},
           {{DepthOutcome::kFound, 9.999}, "9.999", "253.97"},
           {{DepthOutcome::kRunsOffAtEveryDepth, 0},
            "runs off at every depth",
            "runs off at every depth"},
           {{DepthOutcome::kDeeperThanRange, 10}, "more than 10 in", "more than 254 mm"},
           {{DepthOutcome::kNotAvailable, kNotAvailable}, "-", "-"},
       }) {
    EXPECT_EQ(DeepestDepthText(row.depth, kUs), row.us);
    EXPECT_EQ(DeepestDepthText(row.depth, kMetric), row.metric) << row.us;
    EXPECT_EQ(DeepestDepthText(row.depth), row.us) << "US customary unless told";
  }
}

TEST(DesignTexts, DepthsAndDiametersTheAidsTried) {
  EXPECT_EQ(DepthText(0.535, kUs), "0.535");
  EXPECT_EQ(DepthText(0.535, kMetric), "13.59");
  EXPECT_EQ(DiameterText(38.25, kUs), "38.25");
  EXPECT_EQ(DiameterText(38.25, kMetric), "11.66");
  EXPECT_EQ(DiameterText(80, kMetric), "24.38");
  EXPECT_EQ(DiameterText(1, kMetric), "0.3");
}

// In Metric the capacities are named as the Results tab heads its columns, in litres per
// second; in US customary units as the reports' system capacity.
TEST(DesignTexts, CapacitiesAreTheResultsTabsHeadings) {
  for (const char* gpm : {"800", "1000", "650.5", "100"}) {
    const AnalysisCase input = test_support::PivotCase("1300", gpm, "1", "40");
    ModelContext ctx = ModelContext::StartUp();
    AnalysisResults results;
    ComputeRun(input, ctx, results);
    const ResultsView view = BuildResultsView(test_support::RunOf(input, results), ctx, 2,
                                              DisplayModel::kIntakeFamily, kMetric);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(CapacityText(ReadRunInputs(input), k, kMetric), view.gpmHeading[k])
          << gpm << " gpm, k = " << k;
  }
  const AnalysisCase input = test_support::PivotCase("1300", "800", "1", "40");
  EXPECT_EQ(CapacityText(ReadRunInputs(input), 0, kUs), "700");
  EXPECT_EQ(
      CapacityText(ReadRunInputs(test_support::PivotCase("1300", "650.5", "1", "40")), 0, kUs),
      "550.5");
  EXPECT_EQ(CapacityText(ReadRunInputs(input), 0, kMetric), "44.16");
  EXPECT_EQ(CapacityText(ReadRunInputs(input), 2, kMetric), "56.78");
}

// A picked map point goes to the fields at their step: 0.01 in and 1 ft, or 0.1 mm and 0.1 m;
// the case texts stay in inches and feet, and a metric field shows the rounded figure.
struct PickRow {
  double depthIn, diameterFt;
  UnitSystem units;
  const char *depthCase, *diameterCase, *depthShown, *diameterShown;
};

TEST(DesignTexts, APickedPointRoundsToTheStepOfTheFields) {
  const PickRow rows[] = {
      {0.535, 38.25, kUs, "0.54", "38", "0.54", "38"},
      {0.6075, 123.9, kUs, "0.61", "124", "0.61", "124"},
      {2, 40, kUs, "2", "40", "2", "40"},
      {0.535, 38.25, kMetric, "0.5354", "38.4", "13.6", "11.7"},
      // 15.43 mm and 37.77 m as grid points.
      {15.43 / 25.4, 37.77 / 0.3048, kMetric, "0.6063", "124", "15.4", "37.8"},
  };
  for (const PickRow& row : rows) {
    const PickedDesign picked = PickDesign(row.depthIn, row.diameterFt, row.units);
    EXPECT_EQ(picked.depthCaseText, row.depthCase) << row.depthIn;
    EXPECT_EQ(picked.diameterCaseText, row.diameterCase) << row.diameterFt;
    EXPECT_EQ(picked.depthShown, row.depthShown) << row.depthIn;
    EXPECT_EQ(picked.diameterShown, row.diameterShown) << row.diameterFt;
    if (row.units == kMetric) {
      EXPECT_EQ(MetricText(picked.depthCaseText, UnitKind::kDepth), row.depthShown);
      EXPECT_EQ(MetricText(picked.diameterCaseText, UnitKind::kLength), row.diameterShown);
    }
  }
}

}  // namespace
}  // namespace sorvane::design
