#pragma once
// A drawing that pulls in a widget: the layer check must name it.
#include <QWidget>
