#pragma once
// The unit system the window shows, kept between runs in the program's settings. The first
// start, with nothing kept yet, takes Metric where the system's locale measures in metric.
#include "model/unit_system.h"

class QLocale;
class QSettings;

namespace sorvane::ui {

UnitSystem StoredUnitSystem(const QSettings& settings, const QLocale& locale);
void StoreUnitSystem(QSettings& settings, UnitSystem system);

}  // namespace sorvane::ui
