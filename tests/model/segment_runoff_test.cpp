/*
 * Pins the ponding, runoff and Green-Ampt results of the worked case, first through a whole
 * ComputeRun and then through direct calls of SegmentRunoff for one capacity k, location j and
 * intake column m. The fixture computes the case before each test, and the direct calls write over
 * those results, so the tests can tell which entries a single call touches. Entries with an m
 * index belong to one column, while the Green-Ampt ones are shared by all three.
 */
#include "model/segment_runoff.h"

#include <gtest/gtest.h>

#include "model/run_driver.h"
#include "model/run_inputs.h"
#include "tests/support/model_test_support.h"

namespace sorvane {
namespace {

using test_support::RecordingMessages;
using test_support::WorkedCase;

// GoogleTest builds a fresh fixture for each test, so a test may overwrite the results freely. The
// fatal assertion in SetUp keeps a test body from running on results that were not computed.
class WorkedCaseRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ComputeRun(WorkedCase(), ctx, results), RunOutcome::kComputed);
  }
  // Must stay declared before ctx: members are initialised in this order, and StartUp is handed
  // the address of this object.
  RecordingMessages messages;
  ModelContext ctx = ModelContext::StartUp(&messages);
  AnalysisResults results;
};

// Family "1.0" selected: the columns hold "0.5", "1.0" and "1.5"; capacity 1 is 800 gpm.
TEST_F(WorkedCaseRun, IntakeFamilyResultsAtTheEndOfTheLateral) {
  const int k = 1, j = 9;
  // The application pattern does not depend on the soil, so all three columns share one peak and
  // one time to peak.
  for (int m = 0; m < 3; ++m) {
    EXPECT_NEAR(results.peakRate[k][j][m], 95.78, 0.005);
    EXPECT_NEAR(results.timeToPeak[k][j][m], 0.1688, 0.00005);
  }
  struct Row {
    int m;
    double ts, te, percent;
  };
  // Ponding starts before the peak at 0.1688 h and runoff ends after it; the higher family ponds
  // later, stops sooner and loses less.
  for (const Row& row : {Row{0, 0.088, 0.327, 34.7}, Row{1, 0.144, 0.303, 9.5}}) {
    EXPECT_NEAR(results.timeToPonding[k][j][row.m], row.ts, 0.0005) << row.m;
    EXPECT_NEAR(results.runoffEndTime[k][j][row.m], row.te, 0.0005) << row.m;
    EXPECT_NEAR(results.percentRunoff[k][j][row.m], row.percent, 0.05) << row.m;
  }
  // Zeros mean that the column was computed and never ponds, which differs from an entry that is
  // not available.
  EXPECT_EQ(results.timeToPonding[k][j][2], 0);
  EXPECT_EQ(results.runoffEndTime[k][j][2], 0);
  EXPECT_EQ(results.percentRunoff[k][j][2], 0);
}

TEST_F(WorkedCaseRun, InnerLocationsPondLessOrNotAtAll) {
  const int k = 1;
  EXPECT_NEAR(results.percentRunoff[k][4][0], 10.4, 0.05);
  for (int m : {1, 2}) {
    EXPECT_EQ(results.timeToPonding[k][4][m], 0) << m;
    EXPECT_EQ(results.runoffEndTime[k][4][m], 0) << m;
    EXPECT_EQ(results.percentRunoff[k][4][m], 0) << m;
  }
  // The peak grows in proportion to the distance from the pivot: a tenth of the length gives 95.78
  // / 10 = 9.58.
  EXPECT_NEAR(results.peakRate[k][0][0], 9.58, 0.005);
  for (int m = 0; m < 3; ++m) {
    EXPECT_EQ(results.timeToPonding[k][0][m], 0) << m;
    EXPECT_EQ(results.percentRunoff[k][0][m], 0) << m;
  }
  EXPECT_TRUE(messages.notices.empty());
}

TEST_F(WorkedCaseRun, StorageAboveThePondedExcessLeavesTheTimes) {
  AnalysisCase c = WorkedCase();
  c.surfStoreValue = "0.5";
  c.residueValue = "0.4";                // 22.86 mm, more than any ponded excess of the case
  // The copy has to be taken here, because the next run writes into the same results.
  const AnalysisResults bare = results;  // the same case without storage
  ASSERT_EQ(ComputeRun(c, ctx, results), RunOutcome::kComputed);
  // Storage takes the excess but does not move the moments the excess begins and ends.
  for (int m : {0, 1}) {
    EXPECT_GT(bare.percentRunoff[1][9][m], 0) << m;
    EXPECT_EQ(results.percentRunoff[1][9][m], 0) << m;
    EXPECT_EQ(results.timeToPonding[1][9][m], bare.timeToPonding[1][9][m]) << m;
    EXPECT_EQ(results.runoffEndTime[1][9][m], bare.runoffEndTime[1][9][m]) << m;
  }
  EXPECT_EQ(results.gaPercentRunoff[1][9], 0);
  EXPECT_NEAR(results.gaTimeToPonding[1][9], 0.0685, 0.00005);
}

// The Green-Ampt entries have no column index, so a write by column 1 or 2 would replace what
// column 0 stored. Setting them to -1 first makes such a write show; the call for column 0 must
// then restore the computed values exactly.
TEST_F(WorkedCaseRun, GreenAmptEntriesAreWrittenOnlyByTheFirstColumn) {
  const RunInputs q = ReadRunInputs(WorkedCase());
  const int k = 1, j = 9;
  const AnalysisResults computed = results;
  results.gaPercentRunoff[k][j] = results.gaTimeToPonding[k][j] = -1;
  results.vmPercentRunoff[k][j] = results.vmTimeToPonding[k][j] = -1;
  results.vmInfiltrationAtEnd[k][j] = -1;
  for (int m : {1, 2}) {
    SegmentRunoff(ctx, q, {k, j, m, IntakeColumnFamily(q.F0, m), q.r[j], q.Q[k], q.R, q.L, q.T[k]},
                  results);
    EXPECT_EQ(results.gaPercentRunoff[k][j], -1);
    EXPECT_EQ(results.gaTimeToPonding[k][j], -1);
    EXPECT_EQ(results.vmPercentRunoff[k][j], -1);
    EXPECT_EQ(results.vmTimeToPonding[k][j], -1);
    EXPECT_EQ(results.vmInfiltrationAtEnd[k][j], -1);
    EXPECT_EQ(results.percentRunoff[k][j][m], computed.percentRunoff[k][j][m]);
  }
  SegmentRunoff(ctx, q, {k, j, 0, IntakeColumnFamily(q.F0, 0), q.r[j], q.Q[k], q.R, q.L, q.T[k]},
                results);
  EXPECT_EQ(results.gaPercentRunoff[k][j], computed.gaPercentRunoff[k][j]);
  EXPECT_EQ(results.vmInfiltrationAtEnd[k][j], computed.vmInfiltrationAtEnd[k][j]);
}

TEST_F(WorkedCaseRun, ColumnWithoutAFamilyKeepsItsPatternOnly) {
  const RunInputs q = ReadRunInputs(WorkedCase());
  // Family 0 stands for no family. SetUp left zeros in this column's ponding and runoff entries,
  // so finding them not available shows that the call itself replaced them.
  SegmentRunoff(ctx, q, {1, 9, 2, 0, q.r[9], q.Q[1], q.R, q.L, q.T[1]}, results);
  EXPECT_NEAR(results.peakRate[1][9][2], 95.78, 0.005);
  EXPECT_NEAR(results.timeToPeak[1][9][2], 0.1688, 0.00005);
  EXPECT_FALSE(IsAvailable(results.timeToPonding[1][9][2]));
  EXPECT_FALSE(IsAvailable(results.runoffEndTime[1][9][2]));
  EXPECT_FALSE(IsAvailable(results.percentRunoff[1][9][2]));
}

}  // namespace
}  // namespace sorvane
