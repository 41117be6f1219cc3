#pragma once
// The font every widget and report test measures with, set as the application's font by
// tests/support/qt_test_main.cpp: the usual sans font of a Debian desktop at Qt's default size.
#include <QString>

namespace sorvane::test_support {

inline const QString kLayoutFontFamily = QStringLiteral("DejaVu Sans");
inline constexpr int kLayoutFontPoints = 9;

}  // namespace sorvane::test_support
