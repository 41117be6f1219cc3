/*
 * Collects the anchor names of the bundled guide once, then finds a widget's topic by climbing its
 * parents until an object name matches an anchor.
 */
#include "ui/help/guide_topics.h"

#include <QFile>
#include <QRegularExpression>
#include <QWidget>

namespace sorvane::ui {

namespace {
constexpr const char* kGuideResource = ":/help/user-guide.html";

QSet<QString> ReadAnchors() {
  QSet<QString> anchors;
  QFile guide(kGuideResource);
  // An unreadable guide gives an empty set, so no widget has a topic.
  if (!guide.open(QIODevice::ReadOnly)) return anchors;
  const QString html = QString::fromUtf8(guide.readAll());
  static const QRegularExpression anchor(R"re(<a\s+name="([^"]+)")re");
  for (auto it = anchor.globalMatch(html); it.hasNext();) anchors.insert(it.next().captured(1));
  return anchors;
}
}  // namespace

QUrl UserGuideUrl() { return QUrl(QStringLiteral("qrc:/help/user-guide.html")); }

const QSet<QString>& GuideAnchors() {
  static const QSet<QString> anchors = ReadAnchors();
  return anchors;
}

QString GuideTopicFor(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (GuideAnchors().contains(w->objectName())) return w->objectName();
    // Tested after the name, so the window's own anchor counts but its parent window's does not.
    if (w->isWindow()) break;
  }
  return {};
}

}  // namespace sorvane::ui
