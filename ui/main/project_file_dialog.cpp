/*
 * Fills both dialog requests through one helper, so that they differ only in title and proposed
 * name, and completes a path that has no suffix.
 */
#include "ui/main/project_file_dialog.h"

#include <QFileInfo>

namespace sorvane::ui {

namespace {
FileDialogRequest Request(const QString& title, const QString& proposed) {
  FileDialogRequest r;
  r.title = title;
  r.filter = kProjectFileFilter;
  r.selectedFilter = kProjectFilterIndex;
  r.proposedName = proposed;
  r.defaultSuffix = kProjectExtension;
  return r;
}
}  // namespace

FileDialogRequest OpenProjectRequest(const QString& proposed) { return Request("Open", proposed); }

FileDialogRequest SaveProjectRequest(const QString& proposed) {
  return Request("Save As", proposed);
}

QString WithProjectExtension(const QString& path) {
  // Another suffix is kept: "farm.txt" stays, while "farm" and "farm." both become "farm.sva".
  if (!QFileInfo(path).suffix().isEmpty()) return path;
  return path.endsWith('.') ? path + kProjectExtension : path + '.' + kProjectExtension;
}

}  // namespace sorvane::ui
