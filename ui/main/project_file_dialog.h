#pragma once
// What the shared Open/Save dialog is asked for: its filter, the preselected pair and the
// proposed name, which follows the file last chosen for as long as the program runs.
#include <QString>

#include "ui/dialogs/user_dialogs.h"

namespace sorvane::ui {

inline const QString kProjectFileFilter =
    QStringLiteral("All Files (*.*)|*.*|Sorvane Files (*.sva)|*.sva");
inline constexpr int kProjectFilterIndex = 2;

class ProjectFileDialog {
 public:
  // `programFolder` is proposed by the first Open after start-up, even when a Save came first.
  explicit ProjectFileDialog(QString programFolder) : programFolder_(std::move(programFolder)) {}

  FileDialogRequest openRequest();
  FileDialogRequest saveRequest() const;
  // A path the user chose (opened or saved): the next dialogs propose it.
  void chosen(const QString& path) { fileName_ = path; }

  const QString& programFolderMemory() const { return programFolderMemory_; }

 private:
  FileDialogRequest request(const QString& title) const;

  QString programFolder_;
  QString programFolderMemory_;  // empty until the first Open
  QString fileName_;             // what the dialog proposes next
};

}  // namespace sorvane::ui
