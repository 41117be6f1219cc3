#pragma once
// An icon drawn in code at whatever size it is asked for, and only when it is asked for: the
// toolbar's pictures and the program's icon cost nothing until they are shown.
#include <QIcon>
#include <QList>
#include <QPainter>
#include <functional>

namespace sorvane::ui {

// Draws the picture on a square of `units` by `units`; the icon scales it to the pixels asked
// for. `sizes` are the sizes the icon offers (a window icon is handed over in each of them).
using IconDrawing = std::function<void(QPainter&)>;
QIcon DrawnIcon(IconDrawing draw, double units, const QList<int>& sizes);

}  // namespace sorvane::ui
