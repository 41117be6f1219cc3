#pragma once
// A UserDialogs for tests: records every dialog shown and answers from scripted queues.
// An unscripted warning is answered OK, an unscripted save question Discard (the window then
// goes on as it did before it asked), an unscripted file dialog or printer dialog is cancelled.
#include <QList>
#include <QQueue>

#include "ui/dialogs/user_dialogs.h"

namespace sorvane::ui {

class ScriptedDialogs : public UserDialogs {
 public:
  struct Shown {
    // "error", "warning", "notice", "information", "question", "open", "save", "printer"
    QString kind;
    QString text;  // the message, or the dialog's proposed name
    FileDialogRequest request;
    QString informative = {};  // the smaller print under an error's or a warning's text
  };

  QQueue<Answer> warningAnswers;
  QQueue<SaveChoice> saveChoices;
  QQueue<std::optional<QString>> fileAnswers;  // for open and save, in order
  QQueue<bool> printerAnswers;
  QList<Shown> shown;

  using UserDialogs::error;
  using UserDialogs::warning;
  void error(QWidget*, const QString& text, const QString& informative) override {
    shown.append({"error", text, {}, informative});
  }
  Answer warning(QWidget*, const QString& text, const QString& informative) override {
    shown.append({"warning", text, {}, informative});
    return warningAnswers.isEmpty() ? Answer::Ok : warningAnswers.dequeue();
  }
  void notice(QWidget*, const QString& text) override { shown.append({"notice", text, {}}); }
  void information(QWidget*, const QString& title, const QString& text) override {
    FileDialogRequest titled;
    titled.title = title;
    shown.append({"information", text, titled});
  }
  SaveChoice askToSave(QWidget*, const QString& question) override {
    shown.append({"question", question, {}});
    return saveChoices.isEmpty() ? SaveChoice::Discard : saveChoices.dequeue();
  }
  std::optional<QString> openFileName(QWidget*, const FileDialogRequest& r) override {
    shown.append({"open", r.proposedName, r});
    return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.dequeue();
  }
  std::optional<QString> saveFileName(QWidget*, const FileDialogRequest& r) override {
    shown.append({"save", r.proposedName, r});
    return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.dequeue();
  }
  bool choosePrinter(QWidget*, QPrinter&) override {
    shown.append({"printer", {}, {}});
    return printerAnswers.isEmpty() ? false : printerAnswers.dequeue();
  }

  QStringList texts(const QString& kind) const {
    QStringList out;
    for (const auto& s : shown)
      if (s.kind == kind) out << s.text;
    return out;
  }
};

}  // namespace sorvane::ui
