/*
 * Runs the design report on a pool thread and brings the result back to the thread of the
 * DesignComputation object. start() cancels what is running, takes a new generation number and
 * hands copies of the input to Compute(); the watcher's handler emits finished() only if that
 * number is still the latest.
 */
#include "ui/design/design_computation.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include "design/case_probe.h"

namespace sorvane::ui {
namespace {

struct Outcome {
  bool stopped = false;
  std::shared_ptr<const design::DesignReport> report;
};

// Runs on a pool thread with copies of everything it reads.
Outcome Compute(const AnalysisCase& input, const design::DesignOptions& options,
                std::stop_token stop) {
  const auto probe = design::CaseProbe::Start(input);
  if (!probe) return {};
  auto report = design::ComputeDesignReport(*probe, options, stop);
  if (!report) return {true, nullptr};
  return {false, std::make_shared<const design::DesignReport>(std::move(*report))};
}

}  // namespace

DesignComputation::DesignComputation(QObject* parent) : QObject(parent) {
  busyTimer_.setSingleShot(true);
  connect(&busyTimer_, &QTimer::timeout, this, [this] { setBusy(running_); });
}

DesignComputation::~DesignComputation() { stop_.request_stop(); }

void DesignComputation::start(const AnalysisCase& input, const design::DesignOptions& options) {
  cancel();
  // A stop source stays stopped once asked, so each start needs a fresh one.
  stop_ = std::stop_source();
  const quint64 generation = ++generation_;
  running_ = true;
  busyTimer_.start(busyDelayMs_);

  auto* watcher = new QFutureWatcher<Outcome>(this);
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
    watcher->deleteLater();
    if (generation != generation_) return;  // an older start: outdated
    const Outcome outcome = watcher->result();
    running_ = false;
    busyTimer_.stop();
    setBusy(false);
    if (!outcome.stopped) emit finished(outcome.report);
  });
  // Set only after the connection above, so that a computation that ends at once is not missed.
  watcher->setFuture(QtConcurrent::run(Compute, input, options, stop_.get_token()));
}

void DesignComputation::cancel() {
  if (!running_) return;
  stop_.request_stop();
  // An outcome already on its way then fails the generation check and is dropped.
  ++generation_;
  running_ = false;
  busyTimer_.stop();
  setBusy(false);
}

void DesignComputation::setBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  emit busyChanged(busy);
}

}  // namespace sorvane::ui
