#include "cli/batch_csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace sorvane::cli {
namespace {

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
    std::string out;
    AppendCsvField(out, text);
    EXPECT_EQ(out, field) << text;
  }
}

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
    f.results.segmentStorageMm[j] = 2.54 * (j + 1);
    for (int k = 0; k < 3; ++k)
      for (int m = 0; m < 3; ++m)
        f.results.percentRunoff[k][j][m] = 10 * (m + 1) + (k + 1) + (j + 1) / 100.0;
  }
  return f;
}

TEST(BatchCsv, OneBlockOfTenRowsPerIntakeColumn) {
  const std::vector<std::string> lines = Lines(BatchCsvTable("a.sva", Computed(3)));
  ASSERT_EQ(lines.size(), 1u + 30u);
  EXPECT_EQ(lines[0], "file,intake family,location,distance (ft),storage (in),700,800,900");
  EXPECT_EQ(lines[1], "a.sva,0.5 NRCS Intake Family,1,130,0.1,11.0,12.0,13.0");
  EXPECT_EQ(lines[10], "a.sva,0.5 NRCS Intake Family,10,1300,1,11.1,12.1,13.1");
  EXPECT_EQ(lines[30], "a.sva,1.5 NRCS Intake Family,10,1300,1,31.1,32.1,33.1");
}

// The same run in Metric: the same percents, the distances, storages and capacities metric.
TEST(BatchCsv, MetricShowsTheSamePercentsInMetricUnits) {
  const std::vector<std::string> us = Lines(BatchCsvTable("a.sva", Computed(3)));
  const std::vector<std::string> metric =
      Lines(BatchCsvTable("a.sva", Computed(3), UnitSystem::kMetric));
  ASSERT_EQ(metric.size(), us.size());
  EXPECT_EQ(metric[0], "file,intake family,location,distance (m),storage (mm),44.16,50.47,56.78");
  EXPECT_EQ(metric[1], "a.sva,0.5 NRCS Intake Family,1,39.62,2.54,11.0,12.0,13.0");
  EXPECT_EQ(metric[10], "a.sva,0.5 NRCS Intake Family,10,396.24,25.4,11.1,12.1,13.1");
  // The percents: everything after the fifth comma.
  const auto percents = [](const std::string& line) {
    size_t at = 0;
    for (int comma = 0; comma < 5; ++comma) at = line.find(',', at) + 1;
    return line.substr(at);
  };
  for (size_t i = 1; i < us.size(); ++i) EXPECT_EQ(percents(metric[i]), percents(us[i])) << i;
}

TEST(BatchCsv, CustomPairShowsItsOneColumn) {
  const std::vector<std::string> lines =
      Lines(BatchCsvTable("a.sva", Computed(kCustomIntakeFamily)));
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_NE(lines[1].find(",21.0,22.0,23.0"), std::string::npos) << lines[1];
}

}  // namespace
}  // namespace sorvane::cli
