/*
 * Checks the texts a report prints for one capacity and one location: which capacity a table
 * column stands for, the capacity itself, the distance and the storage. Typed strings go through
 * ReadRunInputs first, while storages are passed straight in as millimetres, and the texts are
 * compared exactly. The last test also builds the Metric results table from the same inputs, so
 * the two cannot drift apart in their capacity and distance texts.
 */
#include "viewmodel/report_figures.h"

#include <gtest/gtest.h>

#include "model/analysis_results.h"
#include "model/model_context.h"
#include "model/run_inputs.h"
#include "tests/support/model_test_support.h"
#include "viewmodel/results_view.h"

namespace sorvane {
namespace {

// The numbers of a case with the typed capacity or system length.
RunInputs WithCapacity(const char* gpm) {
  // The other fields keep their defaults, as the capacity texts are checked against the typed
  // capacity alone.
  AnalysisCase c;
  c.capacityGpm = gpm;
  return ReadRunInputs(c);
}
RunInputs WithLength(const char* feet) {
  AnalysisCase c;
  c.systemLengthFt = feet;
  return ReadRunInputs(c);
}

TEST(ReportFigures, CapacityColumnsGiveTheirCapacityAndOthersTheMiddleOne) {
  // Columns 3 to 5 map to k = column - 3. The other columns tried, even -1, fall back to k = 1,
  // the typed capacity.
  const struct {
    int column;
    int k;
  } rows[] = {{3, 0}, {4, 1}, {5, 2}, {0, 1}, {2, 1}, {6, 1}, {-1, 1}};
  for (const auto& row : rows) EXPECT_EQ(ReportCapacityIndex(row.column), row.k) << row.column;
}

TEST(ReportFigures, CapacityIsTheTypedOneAndItsNeighboursWithoutRoundingNoise) {
  // The figure is typed + (k - 1) * 100, so "805.5 gpm" at k = 2 gives 905.5. Text without a
  // leading number counts as 0, which takes "abc" at k = 0 to -100, and the overflowing 1E999
  // becomes a dash.
  const struct {
    const char* typed;
    int k;
    const char* text;
  } rows[] = {{"800", 0, "700"},     {"800", 1, "800"},         {"800", 2, "900"},
              {"805.5", 1, "805.5"}, {"805.5 gpm", 2, "905.5"}, {"100", 0, "0"},
              {"", 1, "0"},          {"abc", 0, "-100"},        {"1E999", 1, "-"}};
  for (const auto& row : rows)
    EXPECT_EQ(ReportCapacityText(WithCapacity(row.typed), row.k), row.text)
        << row.typed << " k=" << row.k;
}

TEST(ReportFigures, DistanceIsTheShareOfTheLengthWithoutRoundingNoise) {
  // Rows count from 0, so the distance is length * (row + 1) / 10: row 3 of 1300 ft is 520.
  const struct {
    const char* length;
    int row;
    const char* text;
  } rows[] = {{"1300", 3, "520"}, {"1300", 6, "910"}, {"1300", 9, "1300"},
              {"1300", 0, "130"}, {"0", 4, "0"},      {"-", 4, "0"}};
  for (const auto& row : rows)
    EXPECT_EQ(ReportDistanceText(WithLength(row.length), row.row), row.text)
        << row.length << " " << row.row;
}

TEST(ReportFigures, StorageShowsInchesUnformattedAndMissingAsDash) {
  const UnitSystem us = UnitSystem::kUsCustomary;
  EXPECT_EQ(ReportStorageText(7.62, us), "0.3");
  EXPECT_EQ(ReportStorageText(0, us), "0");
  EXPECT_EQ(ReportStorageText(10, us), "0.393700787401575");
  EXPECT_EQ(ReportStorageText(kNotAvailable, us), "-");
}

// In Metric each figure is the text the Metric results table shows for it: the capacity
// heading in L/s, the location's distance in m, its storage in mm.
TEST(ReportFigures, MetricFiguresAreTheMetricTablesTexts) {
  const AnalysisCase input = [] {
    AnalysisCase c;
    c.systemLengthFt = "1300";
    c.capacityGpm = "800";
    return c;
  }();
  // Default results are enough, as the headings and the distance column come from the inputs.
  const AnalysisResults results;
  const ModelContext ctx = ModelContext::StartUp();
  const ResultsView view = BuildResultsView(test_support::RunOf(input, results), ctx, 1,
                                            DisplayModel::kIntakeFamily, UnitSystem::kMetric);
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(ReportCapacityText(ReadRunInputs(input), k, UnitSystem::kMetric), view.gpmHeading[k])
        << k;
  for (int r = 0; r < kResultRows; ++r)
    EXPECT_EQ(ReportDistanceText(ReadRunInputs(input), r, UnitSystem::kMetric), view.cells[r][0])
        << r;

  const struct {
    const char* typed;
    int k;
    const char* text;
  } capacities[] = {{"800", 0, "44.16"}, {"800", 1, "50.47"}, {"800", 2, "56.78"}, {"100", 0, "0"},
                    {"", 1, "0"},        {"abc", 0, "-6.31"}, {"1E999", 1, "-"}};
  for (const auto& row : capacities)
    EXPECT_EQ(ReportCapacityText(WithCapacity(row.typed), row.k, UnitSystem::kMetric), row.text)
        << row.typed << " k=" << row.k;
  EXPECT_EQ(ReportDistanceText(WithLength("1300"), 9, UnitSystem::kMetric), "396.24");
  // 520 ft is 158.496 m, which rounds to 158.50 and loses its closing zero.
  EXPECT_EQ(ReportDistanceText(WithLength("1300"), 3, UnitSystem::kMetric), "158.5");
  EXPECT_EQ(ReportStorageText(7.62, UnitSystem::kMetric), "7.62");
  EXPECT_EQ(ReportStorageText(10, UnitSystem::kMetric), "10");
  EXPECT_EQ(ReportStorageText(kNotAvailable, UnitSystem::kMetric), "-");
}

}  // namespace
}  // namespace sorvane
