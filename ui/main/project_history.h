#pragma once
// What the window remembers between runs, in the settings it is given: the projects opened or
// saved last (most recent first, at most six) and the folder the file dialogs start in.
#include <QString>
#include <QStringList>

class QSettings;

namespace sorvane::ui {

class ProjectHistory {
 public:
  static constexpr int kMaxRecent = 6;

  // `settings` must outlive the history; tests hand in their own file.
  explicit ProjectHistory(QSettings& settings) : settings_(settings) {}

  QStringList recentFiles() const;
  // `path` goes to the front of the recent files (an earlier entry of it is dropped, the
  // seventh falls off) and its folder becomes the folder last used.
  void remember(const QString& path);
  void forget(const QString& path);

  // Empty until a file has been opened or saved.
  QString lastFolder() const;
  void setLastFolder(const QString& folder);

 private:
  QSettings& settings_;
};

// The File menu's texts of the recent files, in order: "&1 north.sva", ... An "&" in a name is
// shown as itself, not taken as the entry's shortcut; a name listed twice (the same name in two
// folders) carries its folder, so the entries can be told apart.
QStringList RecentMenuTexts(const QStringList& files);

}  // namespace sorvane::ui
