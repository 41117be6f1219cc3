#pragma once
// Runs a function once a widget has next been painted, queued, so that the paint under way
// reaches the screen first. Made before a window is shown, it waits for the window's first
// paint: what the first sight of the window does not need waits for it (the program's icon,
// drawn at six sizes for the window manager), and the start-up measurement
// (scripts/startup-time.sh) ends the program there, the program and the bare window alike. The
// Design tab's computation waits for the paint of the Results tab that shows the same run.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace sorvane::ui {

class AfterNextPaint : public QObject {
 public:
  // Owned by `widget`; `then` never runs once the widget is gone. Of several on one widget, the
  // one made last runs first.
  AfterNextPaint(QWidget* widget, std::function<void()> then)
      : QObject(widget), widget_(widget), then_(std::move(then)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched == widget_) {
      widget_->removeEventFilter(this);
      QTimer::singleShot(0, widget_, std::move(then_));
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* widget_;
  std::function<void()> then_;
};

// The environment variable that asks the program to end after its first paint.
inline constexpr char kQuitWhenShownVariable[] = "SORVANE_QUIT_WHEN_SHOWN";

}  // namespace sorvane::ui
