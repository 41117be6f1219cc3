#pragma once
// The design aids of a case, computed off the UI thread so the window never freezes. A newer
// start drops the older computation: it is asked to stop between two points and whatever it
// still delivers is ignored. While a computation runs longer than 100 ms, busyChanged(true)
// lets the tab say that it is computing.
#include <QObject>
#include <QTimer>
#include <memory>
#include <stop_token>

#include "design/design_report.h"
#include "model/analysis_case.h"

namespace sorvane::ui {

class DesignComputation : public QObject {
  Q_OBJECT
 public:
  static constexpr int kBusyAfterMs = 100;

  explicit DesignComputation(QObject* parent = nullptr);
  // Asks a running computation to stop; it ends on its own thread, delivering nothing.
  ~DesignComputation() override;

  void start(const AnalysisCase& input, const design::DesignOptions& options);
  // Drops the running computation, if any.
  void cancel();
  bool isRunning() const { return running_; }
  // How long a computation runs before it counts as busy; tests shorten it.
  void setBusyDelay(int ms) { busyDelayMs_ = ms; }

 signals:
  void busyChanged(bool busy);
  // The report of the latest start; null when the case gives no design (the input check of
  // the Results tab stops it).
  void finished(std::shared_ptr<const design::DesignReport> report);

 private:
  void setBusy(bool busy);

  std::stop_source stop_;
  quint64 generation_ = 0;
  bool running_ = false;
  bool busy_ = false;
  int busyDelayMs_ = kBusyAfterMs;
  QTimer busyTimer_;
};

}  // namespace sorvane::ui
