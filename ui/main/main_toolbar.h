#pragma once
// The toolbar tbToolBar: eleven positions, separators included, because the Input and Results
// states switch buttons by position. Each button carries its key; a click reports the key.
#include <QString>
#include <QVector>

class QAction;
class QToolBar;
class QWidget;

namespace sorvane::ui {

struct ToolbarPosition {
  const char* key;  // empty for a separator
  const char* tooltip;
  const char* picture;  // key of the image list
};

inline constexpr int kToolbarPositionCount = 11;
// The buttons that only make sense while results are shown.
inline constexpr int kToolbarResultsPositions[] = {5, 6, 8, 9};

// The key a button action carries (empty for a separator).
QString ToolbarKey(const QAction* action);

struct MainToolbar {
  QToolBar* tbToolBar = nullptr;
  QVector<QAction*> positions;  // [0] unused; 1 to 11 as laid out

  QAction* at(int position) const { return positions.value(position); }
};

MainToolbar BuildMainToolbar(QWidget* parent);

}  // namespace sorvane::ui
