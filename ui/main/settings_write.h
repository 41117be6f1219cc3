#pragma once
// Every setting the window keeps is written through here: a value the settings already hold is
// not written again, so a start that changes nothing (the unit system restored, a project
// opened from the folder last used) leaves the settings file alone instead of replacing and
// syncing it to disk while the window first shows.
#include <QSettings>
#include <QVariant>

namespace sorvane::ui {

template <typename Value>
void WriteSetting(QSettings& settings, const char* key, const Value& value) {
  if (settings.contains(key) && settings.value(key).value<Value>() == value) return;
  settings.setValue(key, value);
}

}  // namespace sorvane::ui
