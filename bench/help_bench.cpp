// What the user guide costs when it is first asked for: the window built over the bundled guide
// and shown at a field's place, as F1 does; and one step of the find bar through the guide. The
// main window builds none of it at start-up. Runs headless unless a platform is named.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <memory>

#include "ui/help/help_window.h"

namespace {

void BM_OpenGuideAtAField(benchmark::State& state) {
  for (auto _ : state) {
    auto window = std::make_unique<sorvane::ui::HelpWindow>();
    window->showTopic("waterContentVariationEdit");
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.get());
  }
}
BENCHMARK(BM_OpenGuideAtAField)->Unit(benchmark::kMillisecond);

void BM_FindNextThroughTheGuide(benchmark::State& state) {
  sorvane::ui::HelpWindow window;
  window.showSearch();
  window.findField()->setText("storage");
  for (auto _ : state) benchmark::DoNotOptimize(window.findNext());
}
BENCHMARK(BM_FindNextThroughTheGuide)->Unit(benchmark::kMicrosecond);

}  // namespace
