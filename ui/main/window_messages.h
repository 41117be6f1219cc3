#pragma once
// The model's messages shown to the user as plain notice boxes over the window. One run may
// meet the same trouble at many locations; the user is told once per run, not once per
// location, so that a run never turns into a long row of boxes to click away.
#include <QPointer>
#include <QSet>
#include <QWidget>

#include "model/messages.h"
#include "ui/dialogs/user_dialogs.h"

namespace sorvane::ui {

class WindowMessages : public ModelMessages {
 public:
  WindowMessages(UserDialogs& dialogs, QWidget* parent) : dialogs_(dialogs), parent_(parent) {}

  // A new run starts: every message may be shown again.
  void beginRun() { shown_.clear(); }

  void Notice(const std::string& text) override {
    const QString message = QString::fromStdString(text);
    if (shown_.contains(message)) return;
    shown_.insert(message);
    dialogs_.notice(parent_, message);
  }

 private:
  UserDialogs& dialogs_;
  QPointer<QWidget> parent_;
  QSet<QString> shown_;
};

}  // namespace sorvane::ui
