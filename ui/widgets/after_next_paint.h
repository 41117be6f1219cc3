#pragma once
// Runs a function once a window has been painted for the first time, queued, so that the paint
// under way reaches the screen first. What the first sight of the window does not need waits
// for it (the program's icon, drawn at six sizes for the window manager), and the start-up
// measurement (scripts/startup-time.sh) ends the program there, the program and the bare
// window alike.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace sorvane::ui {

class AfterFirstPaint : public QObject {
 public:
  // Owned by `window`; `then` never runs once the window is gone. Of several, the one made last
  // runs first.
  AfterFirstPaint(QWidget* window, std::function<void()> then)
      : QObject(window), window_(window), then_(std::move(then)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched == window_) {
      window_->removeEventFilter(this);
      QTimer::singleShot(0, window_, std::move(then_));
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
  std::function<void()> then_;
};

// The environment variable that asks the program to end after its first paint.
inline constexpr char kQuitWhenShownVariable[] = "SORVANE_QUIT_WHEN_SHOWN";

}  // namespace sorvane::ui
