#include "viewmodel/report_figures.h"

#include <gtest/gtest.h>

#include "model/analysis_results.h"

namespace sorvane {
namespace {

TEST(ReportFigures, CapacityColumnsGiveTheirCapacityAndOthersTheMiddleOne) {
  const struct {
    int column;
    int k;
  } rows[] = {{3, 1}, {4, 2}, {5, 3}, {0, 2}, {2, 2}, {6, 2}, {-1, 2}};
  for (const auto& row : rows) EXPECT_EQ(ReportCapacityIndex(row.column), row.k) << row.column;
}

TEST(ReportFigures, CapacityIsTheTypedOneAndItsNeighboursWithoutRoundingNoise) {
  const struct {
    const char* typed;
    int k;
    const char* text;
  } rows[] = {{"800", 1, "700"},     {"800", 2, "800"},         {"800", 3, "900"},
              {"805.5", 2, "805.5"}, {"805.5 gpm", 3, "905.5"}, {"100", 1, "0"},
              {"", 2, "0"},          {"abc", 1, "-100"},        {"1E999", 2, "-"}};
  for (const auto& row : rows)
    EXPECT_EQ(ReportCapacityText(row.typed, row.k), row.text) << row.typed << " k=" << row.k;
}

TEST(ReportFigures, DistanceIsTheShareOfTheLengthWithoutRoundingNoise) {
  const struct {
    const char* length;
    int row;
    const char* text;
  } rows[] = {{"1300", 3, "520"}, {"1300", 6, "910"}, {"1300", 9, "1300"},
              {"1300", 0, "130"}, {"0", 4, "0"},      {"-", 4, "0"}};
  for (const auto& row : rows)
    EXPECT_EQ(ReportDistanceText(row.length, row.row), row.text) << row.length << " " << row.row;
}

TEST(ReportFigures, StorageShowsInchesUnformattedAndMissingAsDash) {
  EXPECT_EQ(ReportStorageInchesText(7.62), "0.3");
  EXPECT_EQ(ReportStorageInchesText(0), "0");
  EXPECT_EQ(ReportStorageInchesText(10), "0.393700787401575");
  EXPECT_EQ(ReportStorageInchesText(kNotAvailable), "-");
}

}  // namespace
}  // namespace sorvane
