#pragma once
// Every message box, file dialog and printer dialog of the program goes through this one
// interface, so that tests can answer them without a window ever blocking.
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;
class QPrinter;

namespace sorvane::ui {

struct FileDialogRequest {
  QString title;
  QString filter;          // "Label (*.x)|*.x|..." as the window knows it
  int selectedFilter = 1;  // 1-based index of the preselected label/pattern pair
  QString proposedName;    // file name or folder the dialog starts with
  QString defaultSuffix;   // added by a save dialog to a name typed without an extension
};

class UserDialogs {
 public:
  enum class Answer { Ok, Cancel };
  enum class SaveChoice { Save, Discard, Cancel };
  virtual ~UserDialogs() = default;

  // Error box: title "Error", exclamation icon, OK.
  // `informative`, when not empty, stands under the text in the box's smaller print (the
  // allowed range of the value the box is about, say).
  virtual void error(QWidget* parent, const QString& text, const QString& informative) = 0;
  void error(QWidget* parent, const QString& text) { error(parent, text, QString()); }
  // Warning box: title "Warning", information icon, OK and Cancel; closing it is Cancel.
  virtual Answer warning(QWidget* parent, const QString& text, const QString& informative) = 0;
  Answer warning(QWidget* parent, const QString& text) { return warning(parent, text, QString()); }
  // Plain notice: OK, no icon, the program's name as title.
  virtual void notice(QWidget* parent, const QString& text) = 0;
  // Information box with a title of the caller's: information icon, OK.
  virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
  // Question box over unsaved changes: question icon, the program's name as title, Save
  // (the default), Discard and Cancel; closing it is Cancel.
  virtual SaveChoice askToSave(QWidget* parent, const QString& question) = 0;
  // File dialogs: the chosen full path, or nothing when cancelled.
  virtual std::optional<QString> openFileName(QWidget* parent,
                                              const FileDialogRequest& request) = 0;
  virtual std::optional<QString> saveFileName(QWidget* parent,
                                              const FileDialogRequest& request) = 0;
  // Printer dialog: sets up `printer` and returns true, or false when cancelled.
  virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
};

// The real dialogs of Qt.
class QtUserDialogs : public UserDialogs {
 public:
  using UserDialogs::error;
  using UserDialogs::warning;
  void error(QWidget* parent, const QString& text, const QString& informative) override;
  Answer warning(QWidget* parent, const QString& text, const QString& informative) override;
  void notice(QWidget* parent, const QString& text) override;
  void information(QWidget* parent, const QString& title, const QString& text) override;
  SaveChoice askToSave(QWidget* parent, const QString& question) override;
  std::optional<QString> openFileName(QWidget* parent, const FileDialogRequest& request) override;
  std::optional<QString> saveFileName(QWidget* parent, const FileDialogRequest& request) override;
  bool choosePrinter(QWidget* parent, QPrinter& printer) override;
};

// Qt's filter form ("Label (*.x);;...") of the window's "Label (*.x)|*.x|..." text, and the
// label of the 1-based pair `index`.
QString QtFilterFromPairs(const QString& pairs);
QString FilterLabelAt(const QString& pairs, int index);

}  // namespace sorvane::ui
