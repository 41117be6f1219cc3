#pragma once
// The program's picture: a square field, the circle a pivot waters and its lateral. Drawn in
// code so that the program needs no image plugin at run time.
#include <QIcon>
#include <QPixmap>

namespace sorvane::ui {

QPixmap ProgramPixmap(int size);
// The picture at the sizes a window manager and the about box ask for.
QIcon ProgramIcon();

}  // namespace sorvane::ui
