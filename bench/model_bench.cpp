// How long one run of the runoff model takes: later features sweep a parameter and call
// ComputeRun thousands of times in a row.
#include <benchmark/benchmark.h>

#include "model/analysis_case.h"
#include "model/analysis_results.h"
#include "model/model_context.h"
#include "model/run_driver.h"
#include "tests/support/model_test_support.h"

namespace sorvane {
namespace {

using test_support::PivotCase;

void RunCase(benchmark::State& state, const AnalysisCase& input) {
  ModelContext ctx = ModelContext::StartUp();
  AnalysisResults results;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeRun(input, ctx, results));
    benchmark::ClobberMemory();
  }
}

// The worked case: 1300 ft, 800 gpm, 1 in, 40 ft; the inner locations do not pond.
void BM_CalcResultsWorkedCase(benchmark::State& state) {
  RunCase(state, PivotCase("1300", "800", "1", "40"));
}
BENCHMARK(BM_CalcResultsWorkedCase);

// A short pass of small wetted diameters: every location ponds in every column and form.
void BM_CalcResultsEveryLocationPonds(benchmark::State& state) {
  RunCase(state, PivotCase("2840", "1256", "0.66", "1.06"));
}
BENCHMARK(BM_CalcResultsEveryLocationPonds);

// The pivot as built against the worked case above, in the same run: wetted diameters by
// segment (spray pads near the pivot, wider rotators out along the lateral, 30 to 48 ft) and
// an end gun of 120 gpm adding 80 ft, 90 ft across, over half the circle. Each location is
// computed with its own diameter and the ring as an eleventh place; the target is within
// 1.2 times BM_CalcResultsWorkedCase.
AnalysisCase AsBuilt(AnalysisCase c) {
  c = test_support::WithEndGun(c);
  c.wettedDiameterBySegment = true;
  c.segmentWettedDiameterFt = {"30", "30", "32", "34", "36", "38", "40", "44", "46", "48"};
  return c;
}

void BM_CalcResultsWorkedCaseAsBuilt(benchmark::State& state) {
  RunCase(state, AsBuilt(PivotCase("1300", "800", "1", "40")));
}
BENCHMARK(BM_CalcResultsWorkedCaseAsBuilt);

// The end gun alone on the worked case: the ring's share of the run's time.
void BM_CalcResultsWorkedCaseWithEndGun(benchmark::State& state) {
  RunCase(state, test_support::WithEndGun(PivotCase("1300", "800", "1", "40")));
}
BENCHMARK(BM_CalcResultsWorkedCaseWithEndGun);

}  // namespace
}  // namespace sorvane
