#pragma once
// Small helpers the panels and the window share about how a widget takes its place.
#include <QSizePolicy>
#include <QWidget>

namespace sorvane::ui {

// The widget keeps its room in the layout while hidden, so nothing around it moves when it
// shows or hides.
inline void KeepPlaceWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

}  // namespace sorvane::ui
