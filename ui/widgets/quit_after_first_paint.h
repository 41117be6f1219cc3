#pragma once
// Ends the program once `window` has been painted for the first time: how the start-up
// measurement (scripts/startup-time.sh) times the program and the bare window alike.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace sorvane::ui {

class QuitAfterFirstPaint : public QObject {
 public:
  explicit QuitAfterFirstPaint(QWidget* window) : QObject(window) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Queued, so the paint that is under way reaches the screen first.
    if (event->type() == QEvent::Paint && !quitting_) {
      quitting_ = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool quitting_ = false;
};

// The environment variable that asks for it.
inline constexpr char kQuitWhenShownVariable[] = "SORVANE_QUIT_WHEN_SHOWN";

}  // namespace sorvane::ui
