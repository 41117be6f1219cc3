// The user guide's limit of very short passes: neighbouring intake families' curves cross early,
// so a lower (tighter) family can show less runoff than the next higher one, but only where the
// time to peak is about a minute or less. The guide quotes these figures; a model change that
// moves them must change the guide too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "model/run_driver.h"

namespace sorvane {
namespace {

struct Reversals {
  int count = 0;
  double longestTimeToPeakMin = 0;
};

// 1,000 cases over the usual ranges of the inputs, the wetted diameter spread evenly on a log
// scale from LEPA bubbles to big guns, a family with both neighbours, storage in inches.
Reversals ReversalsOverVariedCases() {
  std::mt19937 rng(1);
  auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(rng);
  };
  ModelContext ctx = ModelContext::StartUp();
  AnalysisResults results;
  Reversals seen;
  for (int n = 0; n < 1000; ++n) {
    AnalysisCase input;
    input.systemLengthFt = std::to_string(uniform(150, 3000));
    input.capacityGpm = std::to_string(uniform(300, 3000));
    input.applicationDepthIn = std::to_string(uniform(0.25, 3));
    input.wettedDiameterFt = std::to_string(std::exp(uniform(0, std::log(150.0))));
    input.intakeFamilyIndex = static_cast<int16_t>(std::uniform_int_distribution<int>(1, 5)(rng));
    input.storageOption = kUserConstant;
    input.surfStoreValue = std::to_string(uniform(0, 0.5));
    input.residueValue = std::to_string(uniform(0, 0.4));
    if (ComputeRun(input, ctx, results) != RunOutcome::kComputed) continue;
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 10; ++j)
        for (int m = 0; m < 2; ++m) {
          const double lower = results.percentRunoff[k][j][m];
          const double higher = results.percentRunoff[k][j][m + 1];
          if (!(lower < higher)) continue;  // in order, or not computed
          ++seen.count;
          seen.longestTimeToPeakMin =
              std::max(seen.longestTimeToPeakMin, results.timeToPeak[k][j][m] * 60);
        }
  }
  return seen;
}

TEST(FamilyOrder, ALowerFamilyShowsLessRunoffOnlyWhereThePeakComesWithinAboutAMinute) {
  const Reversals seen = ReversalsOverVariedCases();
  EXPECT_GT(seen.count, 0);  // the limit is real, as the guide says
  EXPECT_LE(seen.longestTimeToPeakMin, 1.05);
}

}  // namespace
}  // namespace sorvane
