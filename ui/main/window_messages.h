#pragma once
// The model's messages shown to the user as plain notice boxes over the window, each text once
// per run (OncePerText), so that a run never turns into a long row of boxes to click away.
// Charts drawn after a run belong to it: they tell nothing the run has told already.
#include <QPointer>
#include <QWidget>

#include "model/messages.h"
#include "ui/dialogs/user_dialogs.h"

namespace sorvane::ui {

class WindowMessages : public ModelMessages {
 public:
  WindowMessages(UserDialogs& dialogs, QWidget* parent) : boxes_(dialogs, parent) {}

  // A new run starts: every message may be shown again.
  void beginRun() { once_.Reset(); }

  void Notice(const std::string& text) override { once_.Notice(text); }

 private:
  class NoticeBoxes : public ModelMessages {
   public:
    NoticeBoxes(UserDialogs& dialogs, QWidget* parent) : dialogs_(dialogs), parent_(parent) {}
    void Notice(const std::string& text) override {
      dialogs_.notice(parent_, QString::fromStdString(text));
    }

   private:
    UserDialogs& dialogs_;
    QPointer<QWidget> parent_;
  };

  NoticeBoxes boxes_;
  OncePerText once_{&boxes_};
};

}  // namespace sorvane::ui
