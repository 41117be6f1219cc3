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

}  // namespace
}  // namespace sorvane
