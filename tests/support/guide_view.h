#pragma once
// Where the user guide's window stands: whether an anchor of the guide is in sight.
#include <QScrollBar>
#include <QString>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <optional>

namespace sorvane::test_support {

// The document position of the anchor named `name`, or nothing when the guide lacks it.
inline std::optional<int> AnchorPosition(const QTextDocument& document, const QString& name) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().anchorNames().contains(name)) return it.fragment().position();
  return std::nullopt;
}

// True when the anchor's line lies within the browser's visible area.
inline bool AnchorInView(const QTextBrowser& browser, const QString& name) {
  const std::optional<int> position = AnchorPosition(*browser.document(), name);
  if (!position) return false;
  QTextCursor cursor(browser.document());
  cursor.setPosition(*position);
  const QRect line = browser.cursorRect(cursor);
  return line.top() >= 0 && line.bottom() <= browser.viewport()->height();
}

}  // namespace sorvane::test_support
