/*
 * Builds the status bar's text and date-time panels and words its messages about computed results.
 * The constructor creates three labels, fills the clock once and starts a timer whose ticks
 * rewrite date and time, while the status text changes through showStatus.
 */
#include "ui/main/status_clock.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include "viewmodel/object_names.h"

namespace sorvane::ui {

namespace {
QLabel* Panel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setContentsMargins(6, 0, 6, 0);
  return label;
}
}  // namespace

QString ComputedAtText(const QTime& time) {
  return "Results computed at " + time.toString("HH:mm:ss");
}

QString OutOfDateText(const QTime& time) {
  return "Inputs changed: the results computed at " + time.toString("HH:mm:ss") +
         " are out of date";
}

StatusClockBar::StatusClockBar(QWidget* parent) : QStatusBar(parent) {
  setObjectName(names::statusBar);
  setSizeGripEnabled(true);
  status_ = Panel(this, names::statusMessageLabel, "Ready");
  date_ = Panel(this, names::statusDateLabel, {});
  time_ = Panel(this, names::statusTimeLabel, {});
  addWidget(status_, 1);
  // Permanent widgets sit at the right end, and the stretch of 1 gives the status text the spare
  // width.
  addPermanentWidget(date_);
  addPermanentWidget(time_);
  // Fills the date and time at once, as the timer's first tick comes a second later.
  refresh();
  // Once a second keeps the minute shown right without drifting behind the wall clock.
  clock_ = new QTimer(this);
  clock_->setInterval(1000);
  connect(clock_, &QTimer::timeout, this, &StatusClockBar::refresh);
  clock_->start();
}

// The text goes into the label, not through showMessage, so it stays until the next call replaces
// it.
void StatusClockBar::showStatus(const QString& text) { status_->setText(text); }

void StatusClockBar::refresh() {
  const QDateTime now = QDateTime::currentDateTime();
  const QLocale locale;
  date_->setText(locale.toString(now.date(), QLocale::ShortFormat));
  time_->setText(locale.toString(now.time(), QLocale::ShortFormat));
}

}  // namespace sorvane::ui
