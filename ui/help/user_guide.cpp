#include "ui/help/user_guide.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "ui/help/guide_topics.h"
#include "ui/help/help_window.h"

namespace sorvane::ui {

UserGuide::UserGuide(QWidget* owner) : QObject(owner), owner_(owner) {
  // Key events go to the focused widget, which may be created long after this (a tab built
  // when first shown, the grid's in-place editor): watching the application sees them all,
  // and the filter keeps to the owner's window.
  qApp->installEventFilter(this);
}

UserGuide::~UserGuide() { qApp->removeEventFilter(this); }

HelpWindow* UserGuide::window() const { return window_; }

HelpWindow& UserGuide::ensureWindow() {
  if (!window_) window_ = new HelpWindow(owner_);
  return *window_;
}

void UserGuide::showContents() { ensureWindow().showContents(); }
void UserGuide::showSearch() { ensureWindow().showSearch(); }
void UserGuide::showTopic(const QString& topic, const QString& fieldNote) {
  ensureWindow().showTopic(topic, fieldNote);
}

namespace {
// The field's tooltip, which the panels keep in the units the window shows, or that of the
// nearest enclosing widget with one (the grid's in-place editor tells the grid's).
QString ShownUnitTip(const QWidget* widget) {
  for (; widget && !widget->isWindow(); widget = widget->parentWidget())
    if (!widget->toolTip().isEmpty()) return widget->toolTip();
  return {};
}
}  // namespace

const QWidget* UserGuide::fieldForF1(QObject* watched, QEvent* event) const {
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return nullptr;
  const auto* widget = qobject_cast<const QWidget*>(watched);
  if (!widget || widget->window() != owner_ || GuideTopicFor(widget).isEmpty()) return nullptr;
  return widget;
}

bool UserGuide::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
  const QWidget* field = fieldForF1(watched, event);
  if (!field) return false;
  if (type == QEvent::ShortcutOverride) {
    // Claimed here, F1 reaches the field as a key press instead of starting Help > Contents.
    event->accept();
    return true;
  }
  showTopic(GuideTopicFor(field), ShownUnitTip(field));
  return true;
}

}  // namespace sorvane::ui
