/*
 * Builds the requests for the project and chart dialogs, finds a folder for them to start in and
 * completes a project's file name. The functions keep no state; the folder lookups test the disk
 * on each call, so a folder created or removed meanwhile is noticed.
 */
#include "ui/main/project_file_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

FileDialogRequest SprinklerChartRequest(const QString& proposed) {
  FileDialogRequest r;
  r.title = "Import Sprinkler Chart";
  r.filter = kSprinklerChartFilter;
  // Preselects the second of the filter's two pairs, *.csv.
  r.selectedFilter = 2;
  r.proposedName = proposed;
  return r;
}

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The reported location can be empty or name a folder that does not exist, hence both tests.
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString FirstOpenFolder() {
  const QStringList examples = {
      QDir(QCoreApplication::applicationDirPath()).filePath("../share/sorvane/examples"),
      QStringLiteral(SORVANE_SOURCE_EXAMPLES_DIR)};
  for (const QString& folder : examples)
    if (QFileInfo(folder).isDir()) return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  return DocumentsFolder();
}

QString WithProjectExtension(const QString& path) {
  if (!QFileInfo(path).suffix().isEmpty()) return path;
  // "north" and "north." both become "north.sva"; "north.v2" already has a suffix and stays.
  return path.endsWith('.') ? path + kProjectExtension : path + '.' + kProjectExtension;
}

}  // namespace sorvane::ui
