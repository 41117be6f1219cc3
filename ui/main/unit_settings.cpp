/*
 * Reads and writes the window's unit system as a short word under one settings key, falling back
 * on the locale when no known word is stored.
 */
#include "ui/main/unit_settings.h"

#include <QLocale>
#include <QSettings>
#include <QString>

#include "ui/main/settings_write.h"

namespace sorvane::ui {
namespace {

const char* const kUnitsKey = "view/units";
const char* const kUs = "us";
const char* const kMetric = "metric";

}  // namespace

UnitSystem StoredUnitSystem(const QSettings& settings, const QLocale& locale) {
  const QString stored = settings.value(kUnitsKey).toString();
  if (stored == kUs) return UnitSystem::kUsCustomary;
  if (stored == kMetric) return UnitSystem::kMetric;
  // Nothing kept, or a value this program never writes: as the locale measures.
  return locale.measurementSystem() == QLocale::MetricSystem ? UnitSystem::kMetric
                                                             : UnitSystem::kUsCustomary;
}

void StoreUnitSystem(QSettings& settings, UnitSystem system) {
  // The QString makes WriteSetting compare the stored text by its characters, not by pointer.
  WriteSetting(settings, kUnitsKey, QString(system == UnitSystem::kMetric ? kMetric : kUs));
}

}  // namespace sorvane::ui
