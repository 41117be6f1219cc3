// How long the design aids take for the worked case. Budgets: the deepest-depth table within
// 5 ms on one core; the 41 x 41 map within 50 ms on one core and within one 60 Hz frame
// (16.7 ms) on all cores. Multi-threaded figures are wall-clock time.
#include <benchmark/benchmark.h>

#include "design/case_probe.h"
#include "design/deepest_depth.h"
#include "design/design_map.h"
#include "design/design_report.h"
#include "design/package_comparison.h"
#include "design/parallel_indices.h"
#include "tests/support/model_test_support.h"

namespace sorvane::design {
namespace {

const CaseProbe& WorkedCaseProbe() {
  static const CaseProbe probe = *CaseProbe::Start(sorvane::test_support::WorkedCase());
  return probe;
}

void BM_DeepestDepthTable(benchmark::State& state) {
  const CaseProbe& probe = WorkedCaseProbe();
  const double allowed = static_cast<double>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ComputeDeepestDepthTable(probe, allowed));
}
BENCHMARK(BM_DeepestDepthTable)
    ->ArgName("allowed")
    ->Arg(0)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

// A soil that takes the water of the Green-Ampt results down to 7.6 in at any allowed percent:
// their search goes deep.
void BM_DeepestDepthTablePermeableSoil(benchmark::State& state) {
  AnalysisCase input = sorvane::test_support::WorkedCase();
  input.ks = "200";
  const auto probe = CaseProbe::Start(input);
  const double allowed = static_cast<double>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ComputeDeepestDepthTable(*probe, allowed));
}
BENCHMARK(BM_DeepestDepthTablePermeableSoil)
    ->ArgName("allowed")
    ->Arg(0)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond);

void BM_DesignMap41(benchmark::State& state) {
  const CaseProbe& probe = WorkedCaseProbe();
  const MapGrid grid = DesignMapGrid(probe.inputs());
  const int threads = static_cast<int>(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(ComputeDesignMap(probe, SelectedFamilyColumn(3), grid, threads));
}
BENCHMARK(BM_DesignMap41)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(AvailableThreads())
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_DesignMap41GreenAmpt(benchmark::State& state) {
  const CaseProbe& probe = WorkedCaseProbe();
  const MapGrid grid = DesignMapGrid(probe.inputs());
  const int threads = static_cast<int>(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(ComputeDesignMap(probe, kGreenAmptColumn, grid, threads));
}
BENCHMARK(BM_DesignMap41GreenAmpt)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(AvailableThreads())
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// On the calling thread only: spread over the pool its 18 points took as long as on one
// thread (1.42 to 1.50 ms against 1.40 to 1.77 ms), and threads started for each call took
// three times as long.
void BM_PackageComparison(benchmark::State& state) {
  const CaseProbe& probe = WorkedCaseProbe();
  for (auto _ : state) benchmark::DoNotOptimize(ComparePackages(probe, SelectedFamilyColumn(3), 0));
}
BENCHMARK(BM_PackageComparison)->UseRealTime()->Unit(benchmark::kMillisecond);

// What the Design tab computes for each new input, the probe's own run included.
void BM_WholeDesignReport(benchmark::State& state) {
  const AnalysisCase input = sorvane::test_support::WorkedCase();
  for (auto _ : state) {
    const auto probe = CaseProbe::Start(input);
    benchmark::DoNotOptimize(ComputeDesignReport(*probe, {0, SelectedFamilyColumn(3)}));
  }
}
BENCHMARK(BM_WholeDesignReport)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same on one thread, for a project whose description is empty or 1 MB long: the report's
// work does not grow with the texts (within 1.1 times).
void BM_WholeDesignReportWithDescription(benchmark::State& state) {
  AnalysisCase input = sorvane::test_support::WorkedCase();
  input.producer.assign(static_cast<size_t>(state.range(0)), 'x');
  for (auto _ : state) {
    const auto probe = CaseProbe::Start(input);
    benchmark::DoNotOptimize(ComputeDesignReport(*probe, {0, SelectedFamilyColumn(3), 1}));
  }
}
BENCHMARK(BM_WholeDesignReportWithDescription)
    ->ArgName("descriptionBytes")
    ->Arg(0)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvane::design
