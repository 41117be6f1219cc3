/*
 * Checks the CSV text of a batch run: the quoting of one field, the long table of runoff percents
 * and the summary table. Computed fills in results by hand, without running the model, so that the
 * digits of a percent tell which intake column and capacity it belongs to. The row functions turn
 * such a file into text, which Lines splits for comparison by position, so the order of the rows
 * is tested along with their values. The inputs are read from the typed texts, so a test that
 * changes those texts has to read them again before it asks for rows.
 */
#include "cli/batch_csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "viewmodel/results_view.h"

namespace sorvane::cli {
namespace {

// A comma, a quote, a line break or a leading space brings quotes round the field, and a quote
// inside is doubled. Inner spaces and an empty text bring none.
TEST(CsvField, QuotesOnlyWhatNeedsIt) {
  const std::pair<std::string, std::string> rows[] = {
      {"12.5", "12.5"},
      {"", ""},
      {"a,b.sva", "\"a,b.sva\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {" padded", "\" padded\""},
      {"1.0 NRCS Intake Family", "1.0 NRCS Intake Family"},
  };
  for (const auto& [text, field] : rows) {
    // Starts empty for each row, because the function appends to what is already there.
    std::string out;
    AppendCsvField(out, text);
    EXPECT_EQ(out, field) << text;
  }
}

// A final line break adds no empty entry, so the size is the number of rows. A quoted field with a
// line break inside would count as two lines; the tests here use none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

ComputedFile Computed(int16_t family) {
  ComputedFile f;
  f.ctx = ModelContext::StartUp();
  f.input.systemLengthFt = "1300";
  f.input.capacityGpm = "800";
  f.input.wettedDiameterFt = "40";
  f.input.intakeFamilyIndex = family;
  f.inputs = ReadRunInputs(f.input);
  for (int j = 0; j < 10; ++j) {
    // Steps of a tenth of an inch: 0.1 in at location 1, and 25.4 mm or 1 in at location 10.
    f.results.segmentStorageMm[j] = 2.54 * (j + 1);
    // The tens stand for the intake column, the units for the capacity and the hundredths for the
    // location. With k = 2, j = 9, m = 0 this is 10 + 3 + 0.10, printed as 13.1; at location 1 the
    // same column and capacity give 13.01, printed as 13.0.
    for (int k = 0; k < 3; ++k)
      for (int m = 0; m < 3; ++m)
        f.results.percentRunoff[k][j][m] = 10 * (m + 1) + (k + 1) + (j + 1) / 100.0;
  }
  return f;
}

// One header for all files, then one row per intake column, location and capacity: the long
// form that a data-frame reader or a spreadsheet takes at once.
TEST(BatchCsv, OneRowPerIntakeColumnLocationAndCapacity) {
  EXPECT_EQ(
      BatchCsvHeader(),
      "file,intake family,location,distance (ft),storage (in),capacity (gpm),percent runoff\n");
  const std::vector<std::string> lines = Lines(BatchCsvRows("a.sva", Computed(3)));
  // Capacity changes fastest, then location, then intake column: row 30 * m + 3 * j + k. Row 89 is
  // therefore m = 2, j = 9, k = 2.
  ASSERT_EQ(lines.size(), 3u * 10u * 3u);
  EXPECT_EQ(lines[0], "a.sva,0.5,1,130,0.1,700,11.0");
  EXPECT_EQ(lines[1], "a.sva,0.5,1,130,0.1,800,12.0");
  EXPECT_EQ(lines[2], "a.sva,0.5,1,130,0.1,900,13.0");
  EXPECT_EQ(lines[29], "a.sva,0.5,10,1300,1,900,13.1");
  EXPECT_EQ(lines[89], "a.sva,1.5,10,1300,1,900,33.1");
  for (const std::string& line : lines)
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 6) << line;
}

// The same run in Metric: the same percents, the distances, storages and capacities metric.
TEST(BatchCsv, MetricShowsTheSamePercentsInMetricUnits) {
  EXPECT_EQ(
      BatchCsvHeader(UnitSystem::kMetric),
      "file,intake family,location,distance (m),storage (mm),capacity (L/s),percent runoff\n");
  const std::vector<std::string> us = Lines(BatchCsvRows("a.sva", Computed(3)));
  const std::vector<std::string> metric =
      Lines(BatchCsvRows("a.sva", Computed(3), UnitSystem::kMetric));
  // Stops the test on a mismatch, since the lines below are indexed by the other list's size.
  ASSERT_EQ(metric.size(), us.size());
  EXPECT_EQ(metric[0], "a.sva,0.5,1,39.62,2.54,44.16,11.0");
  EXPECT_EQ(metric[29], "a.sva,0.5,10,396.24,25.4,56.78,13.1");
  // The percents: everything after the last comma.
  const auto percent = [](const std::string& line) { return line.substr(line.rfind(',') + 1); };
  for (size_t i = 0; i < us.size(); ++i) EXPECT_EQ(percent(metric[i]), percent(us[i])) << i;
}

// With an end gun each intake column gains three rows after location 10: "end gun", its
// ring's middle radius (1300 + 80 / 2 ft), the last segment's storage and its percents.
TEST(BatchCsv, TheEndGunRowsFollowTheTenLocations) {
  ComputedFile f = Computed(3);
  f.input.endGunOn = true;
  f.input.endGunWettedDiameterFt = "200";
  f.input.endGunRadiusFt = "80";
  // Computed has read the inputs before the end gun was typed in, so they are read once more.
  f.inputs = ReadRunInputs(f.input);
  EndGunResults gun;
  gun.middleRadius = (1300 + 40) * 0.3048;
  gun.storageMm = f.results.segmentStorageMm[9];
  for (int k = 0; k < 3; ++k)
    for (int m = 0; m < 3; ++m) gun.percentRunoff[k][m] = 50 + 10 * m + k;
  f.results.endGun = gun;
  const std::vector<std::string> lines = Lines(BatchCsvRows("a.sva", f));
  // Each intake column now takes 33 rows, the gun's at 30 to 32 within it. Row 98 is 2 * 33 + 32,
  // the last column at the third capacity: 50 + 20 + 2 = 72.
  ASSERT_EQ(lines.size(), 3u * 11u * 3u);
  EXPECT_EQ(lines[29], "a.sva,0.5,10,1300,1,900,13.1");
  EXPECT_EQ(lines[30], "a.sva,0.5,end gun,1340,1,700,50.0");
  EXPECT_EQ(lines[32], "a.sva,0.5,end gun,1340,1,900,52.0");
  EXPECT_EQ(lines[98], "a.sva,1.5,end gun,1340,1,900,72.0");
  const std::vector<std::string> metric = Lines(BatchCsvRows("a.sva", f, UnitSystem::kMetric));
  EXPECT_EQ(metric[31], "a.sva,0.5,end gun,408.43,25.4,50.47,51.0");
}

TEST(BatchCsv, CustomPairShowsItsOneColumn) {
  const std::vector<std::string> lines =
      Lines(BatchCsvRows("a.sva", Computed(kCustomIntakeFamily)));
  // One column of ten locations and three capacities. The percents start at 21.0, not 11.0, so the
  // values come from the middle intake column, m = 1.
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines[0], "a.sva,Customized Values,1,130,0.1,700,21.0");
  EXPECT_EQ(lines[2], "a.sva,Customized Values,1,130,0.1,900,23.0");
}

// The summary rows of the table, one per intake column and capacity, as their own tidy table.
TEST(BatchCsv, SummaryRowsPerIntakeColumnAndCapacity) {
  EXPECT_EQ(BatchCsvSummaryHeader(),
            "file,intake family,capacity (gpm),weighted average percent runoff,hours per "
            "revolution,peak application rate (in/hr),application time (h)\n");
  EXPECT_EQ(BatchCsvSummaryHeader(UnitSystem::kMetric),
            "file,intake family,capacity (L/s),weighted average percent runoff,hours per "
            "revolution,peak application rate (mm/h),application time (h)\n");
  const ComputedFile computed = Computed(3);
  const std::vector<std::string> lines = Lines(BatchCsvSummaryRows("a.sva", computed));
  ASSERT_EQ(lines.size(), 9u);
  // The view counts intake columns from 1, the rows from 0, hence 3 * (m - 1) + k. The expected
  // texts come from the results view, which ties the CSV to the same formatting.
  for (int m = 1; m <= 3; ++m) {
    const ResultsView view =
        BuildResultsView(computed, computed.ctx, m, DisplayModel::kIntakeFamily);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(lines[3 * (m - 1) + k], "a.sva," +
                                            std::string(m == 1   ? "0.5"
                                                        : m == 2 ? "1.0"
                                                                 : "1.5") +
                                            "," + view.gpmHeading[k] + "," + view.warp[k] + "," +
                                            view.hours[k] + "," + view.hpv[k] + "," + view.tpv[k]);
  }
  // Pins the start of the first row to fixed text, independent of the view used above.
  EXPECT_EQ(lines[0].rfind("a.sva,0.5,700,", 0), 0u) << lines[0];
}

}  // namespace
}  // namespace sorvane::cli
