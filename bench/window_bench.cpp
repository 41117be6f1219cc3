// The window's interactions until painted, each against a plain repaint of the same window in
// the same run: View > Units on the Results tab, Input Data to Results (check, run and show),
// the Design tab's recompute until its report is on show, and opening a project and showing its
// Results tab. The window is 1366 x 768 on the offscreen platform unless a platform is named;
// its settings live in a scratch file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

#include "tests/support/scripted_dialogs.h"
#include "ui/design/design_panel.h"
#include "ui/main/main_window.h"

namespace {

using sorvane::UnitSystem;
using sorvane::ui::MainWindow;

constexpr int kInputTab = 0, kResultsTab = 1, kDesignTab = 2;

const QString& ExampleProject() {
  static const QString path = QStringLiteral(SORVANE_EXAMPLES_DIR "/pivot-1300ft.sva");
  return path;
}

class Window {
 public:
  Window() : window_(std::make_unique<MainWindow>(dialogs_, settings_)) {
    window_->resize(1366, 768);
    window_->show();
    QApplication::processEvents();
  }
  MainWindow& operator*() { return *window_; }
  MainWindow* operator->() { return window_.get(); }
  // Paints the whole window now, as the screen would show it.
  void paint() { window_->repaint(); }
  // Another depth on the Input Data tab, so the next look at the results runs the case anew.
  void editDepth() {
    depthIs1_ = !depthIs1_;
    window_->findChild<QLineEdit*>("applicationDepthEdit")->setText(depthIs1_ ? "1" : "1.0");
  }

 private:
  sorvane::ui::ScriptedDialogs dialogs_;
  QTemporaryDir folder_;
  QSettings settings_{folder_.filePath("settings.ini"), QSettings::IniFormat};
  std::unique_ptr<MainWindow> window_;
  bool depthIs1_ = true;
};

// The example's results on show on `tab`.
void OpenOn(Window& window, int tab) {
  window->openProjectFile(ExampleProject());
  window->tabs()->setCurrentIndex(tab);
  QApplication::processEvents();
}

// The reference: the same window painted again, on the tab each interaction ends on.
void BM_PlainRepaint(benchmark::State& state) {
  Window window;
  OpenOn(window, static_cast<int>(state.range(0)));
  for (auto _ : state) window.paint();
}
BENCHMARK(BM_PlainRepaint)
    ->ArgName("tab")
    ->Arg(kResultsTab)
    ->Arg(kDesignTab)
    ->Unit(benchmark::kMillisecond);

void BM_UnitsSwitch(benchmark::State& state) {
  Window window;
  OpenOn(window, static_cast<int>(state.range(0)));
  bool metric = false;
  for (auto _ : state) {
    metric = !metric;
    window->setUnitSystem(metric ? UnitSystem::kMetric : UnitSystem::kUsCustomary);
    window.paint();
  }
}
BENCHMARK(BM_UnitsSwitch)
    ->ArgName("tab")
    ->Arg(kResultsTab)
    ->Arg(kDesignTab)
    ->Unit(benchmark::kMillisecond);

// From the Input Data tab with an edited depth to the Results tab painted with the new run.
void BM_RecomputeAndShowResults(benchmark::State& state) {
  Window window;
  OpenOn(window, kResultsTab);
  for (auto _ : state) {
    state.PauseTiming();
    window->tabs()->setCurrentIndex(kInputTab);
    window.editDepth();
    QApplication::processEvents();
    state.ResumeTiming();
    window->tabs()->setCurrentIndex(kResultsTab);
    window.paint();
  }
}
BENCHMARK(BM_RecomputeAndShowResults)->Unit(benchmark::kMillisecond);

// The same to the Design tab, until its new report is on show and painted.
void BM_RecomputeDesign(benchmark::State& state) {
  Window window;
  OpenOn(window, kDesignTab);
  for (auto _ : state) {
    state.PauseTiming();
    window->tabs()->setCurrentIndex(kInputTab);
    window.editDepth();
    QApplication::processEvents();
    QSignalSpy shown(window->designPanel(), &sorvane::ui::DesignPanel::reportShown);
    state.ResumeTiming();
    window->tabs()->setCurrentIndex(kDesignTab);
    while (shown.isEmpty()) shown.wait(1);
    window.paint();
  }
}
BENCHMARK(BM_RecomputeDesign)->UseRealTime()->Unit(benchmark::kMillisecond);

// A shown window opens the example and shows its Results tab, painted.
void BM_OpenAndShowResults(benchmark::State& state) {
  Window window;
  for (auto _ : state) {
    state.PauseTiming();
    window->tabs()->setCurrentIndex(kInputTab);
    window->newProject();
    QApplication::processEvents();
    state.ResumeTiming();
    OpenOn(window, kResultsTab);
    window.paint();
  }
}
BENCHMARK(BM_OpenAndShowResults)->Unit(benchmark::kMillisecond);

}  // namespace
