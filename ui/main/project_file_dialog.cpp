#include "ui/main/project_file_dialog.h"

namespace sorvane::ui {

FileDialogRequest ProjectFileDialog::request(const QString& title) const {
  FileDialogRequest r;
  r.title = title;
  r.filter = kProjectFileFilter;
  r.selectedFilter = kProjectFilterIndex;
  r.proposedName = fileName_;
  return r;
}

FileDialogRequest ProjectFileDialog::openRequest() {
  if (programFolderMemory_.isEmpty()) {
    programFolderMemory_ = programFolder_;
    fileName_ = programFolderMemory_;
  }
  return request("Open");
}

FileDialogRequest ProjectFileDialog::saveRequest() const { return request("Save As"); }

}  // namespace sorvane::ui
