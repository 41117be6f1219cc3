// From a run's results to the "Results" tab on screen: the texts and the chart table alone,
// the panel filled and its chart drawn, one intake-column step (a new run and a refill), and
// the field map: its widget repainted with the map against the same widget repainted without
// one, and the map built and repainted as a click on another cell does.
// Runs headless unless a platform is named.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QPixmap>

#include "tests/support/example_run.h"
#include "ui/results/field_map_view.h"
#include "ui/results/results_panel.h"
#include "viewmodel/chart_table.h"
#include "viewmodel/field_map.h"
#include "viewmodel/results_view.h"

namespace {

using sorvane::DisplayModel;
using sorvane::test_support::ExampleCase;
using sorvane::test_support::ExampleRun;

DisplayModel ModelOf(const benchmark::State& state) {
  return state.range(0) ? DisplayModel::kGreenAmpt : DisplayModel::kIntakeFamily;
}

// The example with storage, so the chart carries a runoff-start marker and five lines.
void BM_ViewAndChartTexts(benchmark::State& state) {
  const ExampleRun run(ExampleCase("0.1"));
  const DisplayModel model = ModelOf(state);
  for (auto _ : state) {
    auto view = sorvane::BuildResultsView(run, run.ctx, 2, model);
    auto chart = sorvane::BuildChartTable(run, run.ctx, view.intakeColumn, model,
                                          sorvane::kRefillRow, sorvane::kRefillColumn);
    benchmark::DoNotOptimize(view);
    benchmark::DoNotOptimize(chart);
  }
}
BENCHMARK(BM_ViewAndChartTexts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ShowRunAndDrawChart(benchmark::State& state) {
  const ExampleRun run(ExampleCase("0.1"));
  const DisplayModel model = ModelOf(state);
  sorvane::ui::ResultsPanel panel;
  panel.resize(1400, 640);
  panel.show();
  auto* chart = panel.findChild<QChartView*>("resultsChart");
  for (auto _ : state) {
    panel.showRun(sorvane::test_support::Shared(run), run.ctx, 2, model);
    QApplication::processEvents();
    QPixmap picture = chart->grab();
    benchmark::DoNotOptimize(picture);
  }
}
BENCHMARK(BM_ShowRunAndDrawChart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_NextStep(benchmark::State& state) {
  ExampleRun run(ExampleCase("0.1"));
  const DisplayModel model = ModelOf(state);
  sorvane::ui::ResultsPanel panel;
  panel.resize(1400, 640);
  panel.show();
  panel.showRun(sorvane::test_support::Shared(run), run.ctx, 2, model);
  QApplication::processEvents();
  int column = 2;
  for (auto _ : state) {
    column = column == 2 ? 3 : 2;
    run.Rerun();
    panel.showRun(sorvane::test_support::Shared(run), run.ctx, column, model);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_NextStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The worked case with storage and an end gun on half the circle: eleven rings, one of them
// a part of the circle.
sorvane::AnalysisCase EndGunCase() { return sorvane::test_support::WithEndGun(ExampleCase("0.1")); }

// The end-gun case's run and results view, and the map widget as large as on the tab at
// 1366x768, shown and empty.
struct ShownFieldMap {
  ShownFieldMap() {
    map.resize(444, 200);
    map.show();
  }
  const ExampleRun run{EndGunCase()};
  const sorvane::ResultsView view =
      sorvane::BuildResultsView(run, run.ctx, 2, DisplayModel::kIntakeFamily);
  sorvane::ui::FieldMapView map;
};

// The map widget repainted at once: with the map (range 1) or without one, only its white
// ground (range 0), the plain repaint it is measured against.
void BM_FieldMapRepaint(benchmark::State& state) {
  ShownFieldMap shown;
  shown.map.setMap(
      state.range(0) ? sorvane::BuildFieldMap(shown.run, shown.view, 1) : sorvane::FieldMap{},
      sorvane::kRefillRow);
  QApplication::processEvents();
  for (auto _ : state) shown.map.repaint();
}
BENCHMARK(BM_FieldMapRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What a click on a cell of another capacity costs the map: built from the run and repainted.
void BM_FieldMapBuildAndRepaint(benchmark::State& state) {
  ShownFieldMap shown;
  QApplication::processEvents();
  int k = 0;
  for (auto _ : state) {
    k = (k + 1) % 3;
    shown.map.setMap(sorvane::BuildFieldMap(shown.run, shown.view, k), sorvane::kRefillRow);
    shown.map.repaint();
  }
}
BENCHMARK(BM_FieldMapBuildAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
