#pragma once
// Two widgets that take turns in one place of a layout: while the first is shown, the second
// is hidden. Both keep their room while hidden, so the place is as large as the larger one and
// nothing around it moves when they change turns.
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "ui/widgets/keep_place_when_hidden.h"

namespace sorvane::ui {

class ShownInPlaceOf : public QObject {
 public:
  ShownInPlaceOf(QWidget* front, QWidget* back) : QObject(front), front_(front), back_(back) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only the front's own showing and hiding count, not its window's.
    if (watched == front_ && back_) {
      if (event->type() == QEvent::Show && !front_->isHidden()) back_->hide();
      if (event->type() == QEvent::Hide && front_->isHidden()) back_->show();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* front_;
  QPointer<QWidget> back_;
};

// `front` (a guide shown while a field has the focus, say) stands in `back`'s place while shown.
inline void ShowInPlaceOf(QWidget* front, QWidget* back) {
  KeepPlaceWhenHidden(front);
  KeepPlaceWhenHidden(back);
  front->installEventFilter(new ShownInPlaceOf(front, back));
}

}  // namespace sorvane::ui
