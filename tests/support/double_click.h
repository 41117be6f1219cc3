#pragma once
// A double-click on a cell of an item view as the window system sends it: a click, then a press
// that is also a double-click, then its release (QTest::mouseDClick alone sends only the
// double-click, which an item view takes for a press).
#include <QAbstractItemView>
#include <QTest>

namespace sorvane::ui {

inline void DoubleClickCell(QAbstractItemView& view, int row, int column) {
  const QPoint at = view.visualRect(view.model()->index(row, column)).center();
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
  QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at);
}

}  // namespace sorvane::ui
