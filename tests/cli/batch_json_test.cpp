#include "cli/batch_json.h"

#include <gtest/gtest.h>

#include <string>

#include "model/case_fields.h"
#include "model/run_driver.h"
#include "project/project_file.h"
#include "tests/support/case_printer.h"
#include "tests/support/json_reader.h"
#include "tests/support/model_test_support.h"
#include "viewmodel/results_view.h"

namespace sorvane::cli {
namespace {

using test_support::JsonValue;
using test_support::ParseJson;

// Results with a distinct value in every entry, so a slot that lands in the wrong place shows.
AnalysisResults NumberedResults() {
  AnalysisResults r;
  for (int k = 0; k < 3; ++k) {
    r.hoursPerRevolution[k] = 60 + (k + 1);
    for (int j = 0; j < 10; ++j) {
      r.vmPercentRunoff[k][j] = 10 * (k + 1);
      r.gaPercentRunoff[k][j] = 1000 * (k + 1) + (j + 1);
      for (int m = 0; m < 3; ++m) {
        r.peakRate[k][j][m] = 100 * (k + 1) + 10 * (j + 1) + (m + 1);
        r.percentRunoff[k][j][m] = m == 2 ? 5 : 10.0 * (k + 1) + (j + 1);
      }
    }
  }
  for (int j = 0; j < 10; ++j) r.segmentStorageMm[j] = (j + 1) / 4.0;
  return r;
}

AnalysisCase SomeCase() {
  AnalysisCase c;
  // The quotes inside the name test escaping, and the unit left in the length below tests that
  // texts are not reduced to numbers.
  c.producer = "Smith \"North\" Farms";
  c.systemLengthFt = "1300 ft";
  c.capacityGpm = "800";
  c.intakeFamilyIndex = 3;
  c.storageOption = kUserVariable;
  c.storageGrid[9] = {"0.1", ""};
  c.omega = "0.0002";
  return c;
}

JsonValue Line(const AnalysisCase& c, const AnalysisResults& r) {
  const std::string line = BatchJsonLine("fields/a,b.sva", test_support::RunOf(c, r));
  EXPECT_EQ(line.find('\n'), std::string::npos);
  std::optional<JsonValue> parsed = ParseJson(line);
  EXPECT_TRUE(parsed.has_value()) << line;
  return parsed.value_or(JsonValue{});
}

TEST(BatchJson, CarriesTheCaseAsTyped) {
  const JsonValue v = Line(SomeCase(), NumberedResults());
  EXPECT_EQ(v["file"].string, "fields/a,b.sva");
  EXPECT_EQ(v["units"].string, "us");
  EXPECT_EQ(v.names, (std::vector<std::string>{"file", "units", "case", "results", "unitsShown",
                                               "resultsUnits"}));
  const JsonValue& c = v["case"];
  EXPECT_EQ(c["producer"].string, "Smith \"North\" Farms");
  EXPECT_EQ(c["systemLengthFt"].string, "1300 ft");
  EXPECT_EQ(c["intakeFamilyIndex"].number, 3);
  EXPECT_EQ(c["storageOption"].number, 3);
  EXPECT_EQ(c["userK"].string, "6.3246");
  EXPECT_EQ(c["omega"].string, "0.0002");
  ASSERT_EQ(c["storageGrid"].array.size(), 10u);
  EXPECT_EQ(c["storageGrid"][9][0].string, "0.1");
  EXPECT_EQ(c["storageGrid"][9][1].string, "");
  const char* const fields[] = {"producer",
                                "location",
                                "county",
                                "state",
                                "designer",
                                "date",
                                "systemLengthFt",
                                "capacityGpm",
                                "applicationDepthIn",
                                "wettedDiameterFt",
                                "intakeFamilyIndex",
                                "userK",
                                "userN",
                                "storageOption",
                                "surfStoreValue",
                                "residueValue",
                                "storageGrid",
                                "ks",
                                "suctionHead",
                                "thetaS",
                                "thetaI",
                                "rootZoneDepth",
                                "omega",
                                "wettedDiameterBySegment",
                                "segmentWettedDiameterFt",
                                "endGunOn",
                                "endGunFlowGpm",
                                "endGunRadiusFt",
                                "endGunWettedDiameterFt",
                                "endGunCirclePercent",
                                "fullTimerHoursPerRevolution"};
  ASSERT_EQ(c.names.size(), std::size(fields));
  for (size_t i = 0; i < std::size(fields); ++i) EXPECT_EQ(c.names[i], fields[i]);
}

// Every field with a value of its own, read back through the table: a field the writer skips or
// writes under another field's key shows as a difference.
TEST(BatchJson, CaseReadsBackFieldByField) {
  AnalysisCase c = SomeCase();
  int n = 0;
  for (const CaseField& field : kCaseFields)
    if (const CaseTextMember text = TextMemberOf(field)) c.*text = "t" + std::to_string(++n);
  for (int row = 0; row < kSegmentCount; ++row)
    c.storageGrid[row] = {"s" + std::to_string(row), "r" + std::to_string(row)};
  for (int row = 0; row < kSegmentCount; ++row)
    c.segmentWettedDiameterFt[row] = "d" + std::to_string(row);
  c.wettedDiameterBySegment = true;
  c.endGunOn = true;
  c.intakeFamilyIndex = kCustomIntakeFamily;
  c.storageOption = kNoStorageOption;
  const std::optional<AnalysisCase> back = test_support::CaseFromJson(Line(c, {})["case"]);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, c);
}

TEST(BatchJson, ArraysCountFromZero) {
  // Held by value, so it outlives the temporary returned by Line.
  const JsonValue r = Line(SomeCase(), NumberedResults())["results"];
  EXPECT_EQ(r["hoursPerRevolution"].array.size(), 3u);
  EXPECT_EQ(r["hoursPerRevolution"][0].number, 61);
  EXPECT_EQ(r["segmentStorageMm"].array.size(), 10u);
  EXPECT_EQ(r["segmentStorageMm"][9].number, 2.5);
  // peakRate[1][9][2] (the second capacity, the end of the lateral, the third column) holds
  // 200 + 100 + 3.
  EXPECT_EQ(r["peakRate"][1][9][2].number, 303);
  EXPECT_EQ(r["gaPercentRunoff"][2][0].number, 3001);
  // Entries the run left alone are not available.
  EXPECT_TRUE(r["timeToPonding"][0][0][0].IsNull());
  EXPECT_TRUE(r["gaTimeToPonding"][2][9].IsNull());
  EXPECT_EQ(r["timeToPonding"][2].array.size(), 10u);
  EXPECT_EQ(r["timeToPonding"][2][9].array.size(), 3u);
}

// 1300 ft, 23 h at 100 %: at 800 gpm the pivot applies 8.4728 mm at full speed (50.472 L/s *
// 23 h / (49.3249 ha * 2.7777)), so 1 in takes 100 * 8.4728 / 25.4 = 33.36 % and 0.25 in
// would take 133.43 %, written as it is; without the hours the three are null.
TEST(BatchJson, TimerPercentOfTheTypedDepth) {
  AnalysisCase c = SomeCase();
  c.applicationDepthIn = "1";
  EXPECT_EQ(Line(c, NumberedResults())["results"]["timerPercent"].array.size(), 3u);
  for (int k = 0; k < 3; ++k)
    EXPECT_TRUE(Line(c, NumberedResults())["results"]["timerPercent"][k].IsNull()) << k;
  c.fullTimerHoursPerRevolution = "23";
  const JsonValue timer = Line(c, NumberedResults())["results"]["timerPercent"];
  const double byHand[] = {29.19, 33.36, 37.53};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(timer[k].number, byHand[k], 0.005) << k;
  c.applicationDepthIn = "0.25";
  EXPECT_NEAR(Line(c, NumberedResults())["results"]["timerPercent"][1].number, 133.43, 0.005);
}

TEST(BatchJson, FamiliesAndWeightedAverages) {
  AnalysisCase c = SomeCase();
  const JsonValue r = Line(c, NumberedResults())["results"];
  // "1.0" selected: the columns hold families 3, 4 and 5.
  EXPECT_EQ(r["family"][0].number, 3);
  EXPECT_EQ(r["family"][2].number, 5);
  // Column 3 has 5 % everywhere; the average of column 1 at k = 1 weighs locations 1..9 odd.
  EXPECT_NEAR(r["weightedAverage"][2][0].number, 5, 1e-12);
  EXPECT_NEAR(r["weightedAverage"][0][0].number,
              10 + 0.04 * 1 + 0.12 * 3 + 0.20 * 5 + 0.28 * 7 + 0.36 * 9, 1e-9);
  EXPECT_NEAR(r["gaWeightedAverage"][1].number, 20, 1e-12);

  c.intakeFamilyIndex = kCustomIntakeFamily;
  const JsonValue custom = Line(c, NumberedResults())["results"];
  // The user's pair is slot 8, in column 2; a column without a family is null.
  EXPECT_EQ(custom["family"][1].number, 8);
  for (int m = 1; m <= 3; ++m) {
    const int f = FamilyOfColumn(kCustomIntakeFamily, m);
    if (f == 0) {
      EXPECT_TRUE(custom["family"][m - 1].IsNull()) << m;
    } else {
      EXPECT_EQ(custom["family"][m - 1].number, f) << m;
    }
  }

  AnalysisResults missing = NumberedResults();
  missing.percentRunoff[1][4][0] = kNotAvailable;
  const JsonValue gap = Line(SomeCase(), missing)["results"];
  EXPECT_TRUE(gap["weightedAverage"][0][1].IsNull());
  EXPECT_FALSE(gap["weightedAverage"][0][0].IsNull());
}

// What the older keys leave to be guessed, said by keys of their own after them: the outputs
// "units" governs and the units of the results, each column's family name, and where a
// location never ponds (a ponding time of 0 for the family, one beyond the pass for Green-Ampt).
// results.endGun: null without an end gun; with one its depth, area share and pass per
// capacity and its percents per capacity and intake column, and the weighted averages count
// its ring by that share.
TEST(BatchJson, TheEndGunIsNullOrItsRing) {
  EXPECT_TRUE(Line(SomeCase(), NumberedResults())["results"]["endGun"].IsNull());
  AnalysisResults r = NumberedResults();
  EndGunResults gun;
  gun.areaShare = 0.25;
  for (int k = 0; k < 3; ++k) {
    gun.depthMm[k] = 20 + k;
    gun.peakRate[k] = 50;
    gun.timeToPeak[k] = 0.3 + k / 10.0;
    for (int m = 0; m < 3; ++m) gun.percentRunoff[k][m] = 10 * k + m;
    gun.vmPercentRunoff[k] = 90;
  }
  r.endGun = gun;
  const JsonValue results = Line(SomeCase(), r)["results"];
  const JsonValue& e = results["endGun"];
  EXPECT_EQ(e.names, (std::vector<std::string>{"depthMm", "areaShare", "peakRate", "timeToPeak",
                                               "percentRunoff"}));
  EXPECT_EQ(e["depthMm"][2].number, 22);
  EXPECT_EQ(e["areaShare"].number, 0.25);
  EXPECT_EQ(e["peakRate"][1].number, 50);
  EXPECT_EQ(e["timeToPeak"][1].number, 0.4);
  EXPECT_EQ(e["percentRunoff"][2][1].number, 21);
  // Column 2 is 5 % everywhere on the lateral: 0.75 * 5 + 0.25 * (10 k + 2).
  EXPECT_NEAR(results["weightedAverage"][2][1].number, 0.75 * 5 + 0.25 * 12, 1e-12);
  // The Green-Ampt lateral is 10 (k + 1) %, its ring 90 %.
  EXPECT_NEAR(results["gaWeightedAverage"][0].number, 0.75 * 10 + 0.25 * 90, 1e-12);
}

TEST(BatchJson, ExplainsUnitsFamiliesAndWhereNothingPonds) {
  AnalysisResults r = NumberedResults();
  for (int k = 0; k < kCapacities; ++k)
    for (int j = 0; j < kLocations; ++j) {
      for (int m = 0; m < kIntakeColumns; ++m) {
        r.timeToPeak[k][j][m] = 0.2;
        r.timeToPonding[k][j][m] = 0.1;
      }
      r.vmTimeToPonding[k][j] = 0.3;
    }
  r.timeToPonding[1][9][2] = 0;
  r.timeToPonding[0][0][0] = kNotAvailable;
  r.vmTimeToPonding[2][1] = 0.8;  // twice the pass: never ponds
  r.vmTimeToPonding[2][2] = kNotAvailable;
  const JsonValue v = Line(SomeCase(), r);
  EXPECT_EQ(v["resultsUnits"].string, "metric");
  std::vector<std::string> shown;
  for (const JsonValue& output : v["unitsShown"].array) shown.push_back(output.string);
  EXPECT_EQ(shown, (std::vector<std::string>{"design", "csv", "csvSummary", "chart", "pdf"}));

  const JsonValue& results = v["results"];
  EXPECT_EQ(results["familyName"][0].string, "0.5");
  EXPECT_EQ(results["familyName"][1].string, "1.0");
  EXPECT_EQ(results["familyName"][2].string, "1.5");
  const JsonValue& never = results["neverPonds"];
  EXPECT_EQ(never[1][9][2].kind, JsonValue::Kind::kBool);
  EXPECT_TRUE(never[1][9][2].boolean);
  EXPECT_FALSE(never[1][9][1].boolean);
  EXPECT_EQ(never[1][9][1].kind, JsonValue::Kind::kBool);
  EXPECT_TRUE(never[0][0][0].IsNull());
  EXPECT_TRUE(results["vmNeverPonds"][2][1].boolean);
  EXPECT_FALSE(results["vmNeverPonds"][2][0].boolean);
  EXPECT_TRUE(results["vmNeverPonds"][2][2].IsNull());

  AnalysisCase custom = SomeCase();
  custom.intakeFamilyIndex = kCustomIntakeFamily;
  const JsonValue names = Line(custom, r)["results"]["familyName"];
  EXPECT_TRUE(names[0].IsNull());
  EXPECT_EQ(names[1].string, "Customized Values");
  EXPECT_TRUE(names[2].IsNull());
}

// The diameter each location was computed with, in mm: the single one everywhere, or each
// segment's, a typed diameter under 1.1 ft computed as 1.1 ft.
TEST(BatchJson, WettedDiameterOfEachLocation) {
  AnalysisCase c = SomeCase();
  c.wettedDiameterFt = "40";
  const JsonValue single = Line(c, NumberedResults())["results"]["wettedDiameterMm"];
  ASSERT_EQ(single.array.size(), 10u);
  for (const JsonValue& d : single.array) EXPECT_DOUBLE_EQ(d.number, 12192);

  c.wettedDiameterBySegment = true;
  c.segmentWettedDiameterFt = {"0.5", "1.1", "10", "20", "30", "40", "50", "60", "70", "80"};
  const JsonValue bySegment = Line(c, NumberedResults())["results"]["wettedDiameterMm"];
  ASSERT_EQ(bySegment.array.size(), 10u);
  const double expectedFt[] = {1.1, 1.1, 10, 20, 30, 40, 50, 60, 70, 80};
  for (int j = 0; j < 10; ++j) EXPECT_DOUBLE_EQ(bySegment[j].number, expectedFt[j] * 304.8) << j;
}

// Every example with its ten diameters typed as its single one: the same results, to the last
// digit the line writes.
TEST(BatchJson, ExamplesWithTenEqualDiametersGiveTheSameResults) {
  const ModelContext ctx = ModelContext::StartUp();
  for (const char* name : {"pivot-1300ft.sva", "custom-kn.sva", "variable-storage.sva"}) {
    const ProjectReadResult read =
        ReadProjectFile(std::string(SORVANE_EXAMPLES_DIR) + "/" + name, AnalysisCase{});
    ASSERT_TRUE(read.document) << read.error;
    const auto resultsText = [&](const AnalysisCase& input) {
      CaseRun run{input, ReadRunInputs(input), {}};
      EXPECT_EQ(ComputeRun(run.inputs, ctx, run.results), RunOutcome::kComputed);
      const std::string line = BatchJsonLine(name, run);
      return line.substr(line.find("\"results\":"));
    };
    AnalysisCase bySegment = *read.document;
    bySegment.wettedDiameterBySegment = true;
    bySegment.segmentWettedDiameterFt.fill(bySegment.wettedDiameterFt);
    EXPECT_EQ(resultsText(bySegment), resultsText(*read.document)) << name;
  }
}

}  // namespace
}  // namespace sorvane::cli
