#pragma once
// The toolbar tbToolBar: the window's command actions as buttons, in three groups. Each
// button and separator is named tbToolBar_1 to tbToolBar_11 by its position.
class QToolBar;
class QWidget;

namespace sorvane::ui {

struct MainActions;

inline constexpr int kToolbarPositionCount = 11;

QToolBar* BuildMainToolbar(QWidget* parent, const MainActions& actions);

}  // namespace sorvane::ui
