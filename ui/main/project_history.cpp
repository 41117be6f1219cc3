/*
 * Keeps the recent list and last folder in the settings alone, with no copy in memory, so each
 * call reads the stored value and each change is written at once. Remembering a file also moves
 * the last folder; forgetting one leaves it.
 */
#include "ui/main/project_history.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "ui/main/settings_write.h"

namespace sorvane::ui {

namespace {
constexpr char kRecentKey[] = "recentFiles";
constexpr char kFolderKey[] = "lastFolder";

// One spelling per file, so the same project reached by two paths is listed once.
QString Canonical(const QString& path) { return QFileInfo(path).absoluteFilePath(); }
}  // namespace

QStringList ProjectHistory::recentFiles() const {
  QStringList files = settings_.value(kRecentKey).toStringList();
  files.removeAll(QString());
  if (files.size() > kMaxRecent) files.resize(kMaxRecent);
  return files;
}

void ProjectHistory::remember(const QString& path) {
  const QString file = Canonical(path);
  QStringList files = recentFiles();
  // Matches by exact text, which is why both this and forget() convert the path first.
  files.removeAll(file);
  files.prepend(file);
  if (files.size() > kMaxRecent) files.resize(kMaxRecent);
  WriteSetting(settings_, kRecentKey, files);
  setLastFolder(QFileInfo(file).absolutePath());
}

void ProjectHistory::forget(const QString& path) {
  QStringList files = recentFiles();
  files.removeAll(Canonical(path));
  WriteSetting(settings_, kRecentKey, files);
}

QString ProjectHistory::lastFolder() const { return settings_.value(kFolderKey).toString(); }

void ProjectHistory::setLastFolder(const QString& folder) {
  WriteSetting(settings_, kFolderKey, folder);
}

QStringList RecentMenuTexts(const QStringList& files) {
  QStringList names;
  for (const QString& file : files) names << QFileInfo(file).fileName();
  QStringList texts;
  for (qsizetype i = 0; i < files.size(); ++i) {
    QString shown = names[i];
    if (names.count(names[i]) > 1)
      shown += " (" + QDir::toNativeSeparators(QFileInfo(files[i]).absolutePath()) + ")";
    // Done after the folder is appended, so an "&" in the folder name is doubled too.
    shown.replace('&', "&&");
    // The name goes in last: a "%1" or "%2" inside it is then not taken for a placeholder by a
    // later arg().
    texts << QStringLiteral("&%1 %2").arg(i + 1).arg(shown);
  }
  return texts;
}

}  // namespace sorvane::ui
