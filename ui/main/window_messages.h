#pragma once
// The model's messages shown to the user as plain notice boxes over the window.
#include <QPointer>
#include <QWidget>

#include "model/messages.h"
#include "ui/dialogs/user_dialogs.h"

namespace sorvane::ui {

class WindowMessages : public ModelMessages {
 public:
  WindowMessages(UserDialogs& dialogs, QWidget* parent) : dialogs_(dialogs), parent_(parent) {}
  void Notice(const std::string& text) override {
    dialogs_.notice(parent_, QString::fromStdString(text));
  }

 private:
  UserDialogs& dialogs_;
  QPointer<QWidget> parent_;
};

}  // namespace sorvane::ui
