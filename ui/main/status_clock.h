#pragma once
// The status bar: the text panel ("Ready" until the window has done something), then
// the current date and time, which keep themselves current.
#include <QStatusBar>
#include <QString>

class QLabel;
class QTime;
class QTimer;

namespace sorvane::ui {

// The status text after a run: when the results on show were computed ("Results computed at
// 14:05:09").
QString ComputedAtText(const QTime& time);
// The status text once the inputs differ from those of the results computed at `time`: the
// claim above would no longer describe the fields.
QString OutOfDateText(const QTime& time);

class StatusClockBar : public QStatusBar {
  Q_OBJECT
 public:
  explicit StatusClockBar(QWidget* parent = nullptr);

  // What the window last did, in the text panel ("Saved pivot.sva").
  void showStatus(const QString& text);

 private:
  void refresh();

  QLabel* status_ = nullptr;
  QLabel* date_ = nullptr;
  QLabel* time_ = nullptr;
  QTimer* clock_ = nullptr;
};

}  // namespace sorvane::ui
