#pragma once
// Where the guide explains a widget: every input, result and tab of the main window has an
// anchor in the guide named by its object name, so a new field needs one anchor there and no
// list here.
#include <QSet>
#include <QString>
#include <QUrl>

class QWidget;

namespace sorvane::ui {

// The bundled guide, in the program's resources.
QUrl UserGuideUrl();

// The anchor names of the bundled guide, read once.
const QSet<QString>& GuideAnchors();

// The anchor that explains `widget`: its own object name when the guide has one, else that of
// the nearest enclosing widget of the same window that has one (the grid's in-place editor
// leads to the grid, a summary field to its frame). Empty when nothing up to the window has
// an anchor.
QString GuideTopicFor(const QWidget* widget);

}  // namespace sorvane::ui
