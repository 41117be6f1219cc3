#pragma once
// Whether a widget of a shown window is out of sight, as a panel on a tab that is not the current
// one is: work that only changes what it shows can wait until it is shown again.
#include <QWidget>

namespace sorvane::ui {

inline bool IsOutOfSightInShownWindow(const QWidget& widget) {
  return widget.window() != &widget && widget.window()->isVisible() && !widget.isVisible();
}

}  // namespace sorvane::ui
