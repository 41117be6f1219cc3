#include "model/run_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/application_pattern.h"
#include "model/intake_family.h"
#include "model/number_text.h"
#include "model/run_inputs.h"
#include "model/weighted_average.h"
#include "tests/support/model_test_support.h"

namespace sorvane {
namespace {

using test_support::CustomPairCase;
using test_support::PivotCase;
using test_support::RecordingMessages;
using test_support::WorkedCase;

// Every entry of the results in one list: for comparing two runs entry by
// entry and for checking what a run may never leave behind.
std::vector<double> Entries(const AnalysisResults& r) {
  std::vector<double> all;
  auto add = [&](const auto& self, const auto& slots) -> void {
    if constexpr (std::is_same_v<std::decay_t<decltype(slots)>, double>) {
      all.push_back(slots);
    } else {
      for (const auto& s : slots) self(self, s);
    }
  };
  for (const auto* field :
       {&r.peakRate, &r.timeToPeak, &r.timeToPonding, &r.runoffEndTime, &r.percentRunoff})
    add(add, *field);
  for (const auto* field : {&r.gaPercentRunoff, &r.gaTimeToPonding, &r.vmPercentRunoff,
                            &r.vmTimeToPonding, &r.vmInfiltrationAtEnd})
    add(add, *field);
  add(add, r.hoursPerRevolution);
  add(add, r.segmentStorageMm);
  return all;
}

// Same value, or both not available.
bool SameEntries(const AnalysisResults& a, const AnalysisResults& b) {
  const std::vector<double> x = Entries(a), y = Entries(b);
  for (size_t i = 0; i < x.size(); ++i)
    if (!(x[i] == y[i] || (std::isnan(x[i]) && std::isnan(y[i])))) return false;
  return true;
}

class RunDriver : public ::testing::Test {
 protected:
  RunOutcome Run(const AnalysisCase& input) { return ComputeRun(input, ctx, results); }
  RecordingMessages messages;
  ModelContext ctx = ModelContext::StartUp(&messages);
  AnalysisResults results;
};

TEST_F(RunDriver, HoursPerRevolutionOfTheThreeCapacities) {
  ASSERT_EQ(Run(WorkedCase()), RunOutcome::kComputed);
  EXPECT_NEAR(results.hoursPerRevolution[0], 78.80, 0.005);
  EXPECT_NEAR(results.hoursPerRevolution[1], 68.95, 0.005);
  EXPECT_NEAR(results.hoursPerRevolution[2], 61.29, 0.005);
  EXPECT_TRUE(messages.notices.empty());
}

TEST_F(RunDriver, TheRunsInputsHoldTheSoilAndCustomPairOfTheCase) {
  AnalysisCase c = CustomPairCase();
  ASSERT_EQ(Run(c), RunOutcome::kComputed);
  const RunInputs run = ReadRunInputs(c);
  EXPECT_EQ(run.soil.Ks, 5.3);
  EXPECT_EQ(run.soil.Hw, 200);
  EXPECT_EQ(run.soil.dT, 0.5 - 0.25);
  EXPECT_EQ(run.soil.Omega, 0.0002);
  EXPECT_EQ(run.customPair.K, 10);
  EXPECT_EQ(run.customPair.N, -0.5);
  // Any other position clears the pair.
  ASSERT_EQ(Run(WorkedCase()), RunOutcome::kComputed);
  EXPECT_EQ(ReadRunInputs(WorkedCase()).customPair.K, 0);
  EXPECT_EQ(ReadRunInputs(WorkedCase()).customPair.N, 0);
}

TEST_F(RunDriver, NoFamilySelectedUpdatesOnlyTheStorage) {
  ASSERT_EQ(Run(WorkedCase()), RunOutcome::kComputed);
  const AnalysisResults before = results;
  for (int16_t position : {kNoIntakeFamily, int16_t{8}, int16_t{-2}}) {
    messages.notices.clear();
    AnalysisCase c = WorkedCase();
    c.intakeFamilyIndex = position;
    c.surfStoreValue = "0.2";
    c.ks = "9";
    EXPECT_EQ(Run(c), RunOutcome::kNoIntakeFamily) << position;
    EXPECT_EQ(messages.notices, std::vector<std::string>{"Please select an Intake Family"});
    for (int j = 0; j < 10; ++j) EXPECT_NEAR(results.segmentStorageMm[j], 5.08, 1e-12);
    // The soil of the case is read even so.
    EXPECT_EQ(ReadRunInputs(c).soil.Ks, 9);
    AnalysisResults expected = before;
    expected.segmentStorageMm = results.segmentStorageMm;
    EXPECT_TRUE(SameEntries(results, expected)) << position;
  }
}

// Whatever ran before, a run leaves the same results as on a fresh start: nothing leaks.
TEST_F(RunDriver, ARunReplacesEveryEntry) {
  AnalysisCase custom = CustomPairCase();
  AnalysisCase omegaZero = WorkedCase();
  omegaZero.omega = "0";
  AnalysisCase stored = PivotCase("2640", "1000", "0.5", "30", test_support::kFamily01);
  stored.storageOption = kConstantPercent;
  stored.surfStoreValue = "2";
  stored.residueValue = "35";
  const std::vector<AnalysisCase> cases = {
      WorkedCase(),
      PivotCase("1300", "100", "1", "40"),
      custom,
      omegaZero,
      stored,
      PivotCase("150", "400000", "1", "1", test_support::kFamily20),
      PivotCase("2840", "1256", "0.66", "1.06")};
  std::vector<AnalysisResults> fresh(cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    ModelContext clean = ModelContext::StartUp();
    ASSERT_EQ(ComputeRun(cases[i], clean, fresh[i]), RunOutcome::kComputed);
  }
  for (size_t before = 0; before < cases.size(); ++before) {
    for (size_t after = 0; after < cases.size(); ++after) {
      ASSERT_EQ(Run(cases[before]), RunOutcome::kComputed);
      ASSERT_EQ(Run(cases[after]), RunOutcome::kComputed);
      EXPECT_TRUE(SameEntries(results, fresh[after])) << before << " then " << after;
    }
  }
}

// The end gun is a record of its own: switched on, none of the ten locations' entries moves
// by a bit, and a run without it leaves none of the last run's end gun behind.
TEST_F(RunDriver, TheEndGunLeavesTheTenLocationsAsTheyAre) {
  for (const AnalysisCase& lateral :
       {WorkedCase(), PivotCase("2840", "1256", "0.66", "1.06"), CustomPairCase()}) {
    ASSERT_EQ(Run(lateral), RunOutcome::kComputed);
    const AnalysisResults without = results;
    EXPECT_FALSE(without.endGun.has_value());
    const AnalysisCase withGun = test_support::WithEndGun(lateral, "150", "90", "220", "25");
    ASSERT_EQ(Run(withGun), RunOutcome::kComputed);
    EXPECT_TRUE(SameEntries(results, without));
    EXPECT_TRUE(results.endGun.has_value());
    ASSERT_EQ(Run(lateral), RunOutcome::kComputed);
    EXPECT_FALSE(results.endGun.has_value());
  }
}

// A column at or below 0 gpm has no flow: nothing of it may show a number. At exactly 100 gpm
// the first column's flow is a rounding residue, not 0.
TEST_F(RunDriver, ColumnsWithoutFlowAreNotComputed) {
  struct Row {
    const char* gpm;
    int dryColumns;
  };
  for (const Row& row :
       {Row{"100", 1}, Row{"60", 1}, Row{"0", 2}, Row{"-150", 3}, Row{"100.5", 0}}) {
    ASSERT_EQ(Run(PivotCase("1300", row.gpm, "1", "40")), RunOutcome::kComputed);
    for (int k = 0; k < 3; ++k) {
      const bool dry = k < row.dryColumns;
      EXPECT_EQ(IsAvailable(results.hoursPerRevolution[k]), !dry) << row.gpm << " k" << k;
      for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(IsAvailable(results.gaPercentRunoff[k][j]), !dry) << row.gpm << " k" << k;
        EXPECT_EQ(IsAvailable(results.gaTimeToPonding[k][j]), !dry);
        EXPECT_EQ(IsAvailable(results.vmPercentRunoff[k][j]), !dry);
        EXPECT_EQ(IsAvailable(results.vmTimeToPonding[k][j]), !dry);
        for (int m = 0; m < 3; ++m) {
          EXPECT_EQ(IsAvailable(results.peakRate[k][j][m]), !dry) << row.gpm << " k" << k;
          EXPECT_EQ(IsAvailable(results.timeToPeak[k][j][m]), !dry);
          EXPECT_EQ(IsAvailable(results.timeToPonding[k][j][m]), !dry);
          EXPECT_EQ(IsAvailable(results.runoffEndTime[k][j][m]), !dry);
          EXPECT_EQ(IsAvailable(results.percentRunoff[k][j][m]), !dry);
        }
        if (dry) {
          EXPECT_FALSE(IsAvailable(results.vmInfiltrationAtEnd[k][j]));
        }
      }
    }
  }
  EXPECT_TRUE(messages.notices.empty());
}

TEST_F(RunDriver, CustomValuesFillColumnTwoOnly) {
  AnalysisCase c = CustomPairCase();
  ASSERT_EQ(Run(c), RunOutcome::kComputed);
  AnalysisResults reference;
  ModelContext clean = ModelContext::StartUp();
  ASSERT_EQ(ComputeRun(WorkedCase(), clean, reference), RunOutcome::kComputed);
  const RunInputs q = ReadRunInputs(c);
  for (int k = 0; k < 3; ++k) {
    for (int j = 0; j < 10; ++j) {
      EXPECT_TRUE(IsAvailable(results.timeToPonding[k][j][1])) << k << " " << j;
      EXPECT_TRUE(IsAvailable(results.percentRunoff[k][j][1]));
      for (int m : {0, 2}) {
        EXPECT_FALSE(IsAvailable(results.timeToPonding[k][j][m])) << k << " " << j << " " << m;
        EXPECT_FALSE(IsAvailable(results.runoffEndTime[k][j][m]));
        EXPECT_FALSE(IsAvailable(results.percentRunoff[k][j][m]));
      }
      // The pattern and the Green-Ampt results do not depend on the family.
      for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(results.peakRate[k][j][m], reference.peakRate[k][j][m]);
        EXPECT_EQ(results.timeToPeak[k][j][m], reference.timeToPeak[k][j][m]);
      }
      EXPECT_EQ(results.gaPercentRunoff[k][j], reference.gaPercentRunoff[k][j]);
      EXPECT_EQ(results.vmPercentRunoff[k][j], reference.vmPercentRunoff[k][j]);
    }
  }
  // The user's K and N are only read for "Customized Values".
  ASSERT_EQ(q.F0, 8);
  AnalysisCase family = WorkedCase();
  family.userK = "10";
  family.userN = "-0.5";
  ASSERT_EQ(Run(family), RunOutcome::kComputed);
  EXPECT_TRUE(SameEntries(results, reference));
}

// The user's pair takes the place of the family's curve and nothing else: the pair of family
// "1.0", typed as text, gives column 2 exactly as the family does.
TEST_F(RunDriver, CustomPairOfAFamilyGivesThatFamilysColumn) {
  AnalysisResults family;
  ASSERT_EQ(ComputeRun(WorkedCase(), ctx, family), RunOutcome::kComputed);
  const int f = IntakeColumnFamily(ReadRunInputs(WorkedCase()).F0, 1);
  char k[32], n[32];
  std::snprintf(k, sizeof k, "%.17g", ctx.intakeFamilyK[f]);
  std::snprintf(n, sizeof n, "%.17g", ctx.intakeFamilyN[f]);
  ASSERT_EQ(Run(CustomPairCase(k, n)), RunOutcome::kComputed);
  for (int c = 0; c < 3; ++c) {
    for (int j = 0; j < 10; ++j) {
      EXPECT_EQ(results.timeToPonding[c][j][1], family.timeToPonding[c][j][1]) << c << " " << j;
      EXPECT_EQ(results.runoffEndTime[c][j][1], family.runoffEndTime[c][j][1]) << c << " " << j;
      EXPECT_EQ(results.percentRunoff[c][j][1], family.percentRunoff[c][j][1]) << c << " " << j;
    }
  }
}

// A pair that describes no curve: the window refuses it, the model marks the column.
TEST_F(RunDriver, CustomPairWithoutACurveIsNotComputed) {
  struct Row {
    const char* K;
    const char* N;
  };
  for (const Row& row : {Row{"0", "-0.5"}, Row{"-2", "-0.5"}, Row{"10", "0"}, Row{"10", "-1"},
                         Row{"10", "-3"}, Row{"", ""}, Row{"1e999", "-0.5"}}) {
    AnalysisCase c = CustomPairCase(row.K, row.N);
    ASSERT_EQ(Run(c), RunOutcome::kComputed);
    for (int k = 0; k < 3; ++k) {
      for (int j = 0; j < 10; ++j) {
        EXPECT_FALSE(IsAvailable(results.percentRunoff[k][j][1])) << row.K << " " << row.N;
        EXPECT_FALSE(IsAvailable(results.timeToPonding[k][j][1]));
        EXPECT_TRUE(IsAvailable(results.peakRate[k][j][1]));
        EXPECT_TRUE(IsAvailable(results.gaPercentRunoff[k][j]));
      }
    }
  }
  EXPECT_TRUE(messages.notices.empty());
}

// At 400000 gpm on 150 ft the ponding search of family "3.0" at the end of the lateral never
// converges: the run must end, and say nothing it does not know.
TEST_F(RunDriver, SearchThatCannotConvergeIsMarked) {
  ASSERT_EQ(Run(PivotCase("150", "400000", "1", "1", test_support::kFamily20)),
            RunOutcome::kComputed);
  EXPECT_FALSE(IsAvailable(results.timeToPonding[2][9][2]));
  EXPECT_FALSE(IsAvailable(results.runoffEndTime[2][9][2]));
  EXPECT_FALSE(IsAvailable(results.percentRunoff[2][9][2]));
  // The pattern is known, and so are the searches that did converge.
  EXPECT_TRUE(IsAvailable(results.peakRate[2][9][2]));
  EXPECT_TRUE(IsAvailable(results.percentRunoff[2][9][1]));
  EXPECT_TRUE(IsAvailable(results.percentRunoff[1][9][2]));
  EXPECT_TRUE(messages.notices.empty());
}

// No input, however extreme, may crash or hang a run, flood the user with messages, or leave a
// number that is not one: every entry is a finite value or not available.
TEST_F(RunDriver, ExtremeInputsGiveNumbersOrNothing) {
  const char* extremes[] = {"1e999", "-1e999", "0",    "-1",         "1e-300", "1e-320",
                            "1e300", "1e-12",  "7e15", "&HFFFFFFFF", "abc"};
  using Field = std::string AnalysisCase::*;
  const Field fields[] = {&AnalysisCase::systemLengthFt,
                          &AnalysisCase::capacityGpm,
                          &AnalysisCase::applicationDepthIn,
                          &AnalysisCase::wettedDiameterFt,
                          &AnalysisCase::surfStoreValue,
                          &AnalysisCase::residueValue,
                          &AnalysisCase::ks,
                          &AnalysisCase::suctionHead,
                          &AnalysisCase::thetaS,
                          &AnalysisCase::thetaI,
                          &AnalysisCase::omega,
                          &AnalysisCase::userK,
                          &AnalysisCase::userN};
  for (int16_t family : {test_support::kFamily01, test_support::kFamily30, kCustomIntakeFamily}) {
    for (const Field field : fields) {
      for (const char* text : extremes) {
        AnalysisCase c = WorkedCase();
        c.intakeFamilyIndex = family;
        c.*field = text;
        messages.notices.clear();
        ASSERT_EQ(Run(c), RunOutcome::kComputed);
        for (double v : Entries(results)) ASSERT_FALSE(std::isinf(v)) << text;
        for (int k = 0; k < 3; ++k) {
          for (int j = 0; j < 10; ++j) {
            for (double p : {results.gaPercentRunoff[k][j], results.vmPercentRunoff[k][j],
                             results.percentRunoff[k][j][0], results.percentRunoff[k][j][1],
                             results.percentRunoff[k][j][2]}) {
              if (IsAvailable(p)) {
                EXPECT_GE(p, 0) << text;
                EXPECT_LE(p, 100) << text;  // rounding must not show more runoff than water
              }
            }
          }
          for (int m = 0; m < 3; ++m) {
            PerSegment byLocation;
            for (int j = 0; j < 10; ++j) byLocation[j] = results.percentRunoff[k][j][m];
            const double average =
                WeightedAveragePercentRunoff(LeadingNumber(c.systemLengthFt), byLocation);
            if (IsAvailable(average)) {
              EXPECT_LE(average, 100) << text;
            }
          }
        }
        EXPECT_TRUE(messages.notices.empty()) << text;
      }
    }
  }
}

}  // namespace
}  // namespace sorvane
