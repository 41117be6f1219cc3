#pragma once
// The toolbar's pictures, keyed "New", "Open", "Save", "Print", "Drawing", "Help" and
// "Preview". Drawn in code so that they stay sharp at every size and need no image plugin.
#include <QIcon>
#include <QMap>
#include <QString>

namespace sorvane::ui {

QMap<QString, QIcon> ToolbarImageList();

}  // namespace sorvane::ui
