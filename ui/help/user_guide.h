#pragma once
// The main window's way into the user guide. The guide's window is built the first time it is
// asked for, so start-up does not pay for it. F1 in a field of the owner's window opens the
// guide where that field is explained; F1 elsewhere is left to the window's own shortcut
// (Help > Contents).
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace sorvane::ui {

class HelpWindow;

class UserGuide : public QObject {
  Q_OBJECT
 public:
  // `owner` is the window whose fields F1 explains; the guide's window stays above it and
  // closes with it.
  explicit UserGuide(QWidget* owner);
  ~UserGuide() override;

  void showContents();
  void showSearch();
  void showTopic(const QString& topic, const QString& fieldNote = {});

  // Nothing until the guide was first shown.
  HelpWindow* window() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  HelpWindow& ensureWindow();
  const QWidget* fieldForF1(QObject* watched, QEvent* event) const;

  QWidget* owner_;
  QPointer<HelpWindow> window_;
};

}  // namespace sorvane::ui
