#pragma once
// The toolbar: the window's command actions as buttons, in three groups. Each
// button and separator is named toolBarItem1 to toolBarItem11 by its position.
class QToolBar;
class QWidget;

namespace sorvane::ui {

struct MainActions;

inline constexpr int kToolbarPositionCount = 13;

QToolBar* BuildMainToolbar(QWidget* parent, const MainActions& actions);

}  // namespace sorvane::ui
