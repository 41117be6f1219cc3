#pragma once
// What the Open and Save As dialogs are asked for, and the name a chosen path is saved under.
#include <QString>

#include "ui/dialogs/user_dialogs.h"

namespace sorvane::ui {

inline const QString kProjectFileFilter =
    QStringLiteral("All Files (*.*)|*.*|Sorvane Files (*.sva)|*.sva");
inline constexpr int kProjectFilterIndex = 2;
inline const QString kProjectExtension = QStringLiteral("sva");

// `proposed` is the file or folder the dialog starts with.
FileDialogRequest OpenProjectRequest(const QString& proposed);
FileDialogRequest SaveProjectRequest(const QString& proposed);
// File > Import Sprinkler Chart...: a dealer's chart as CSV (project/sprinkler_chart.h).
inline const QString kSprinklerChartFilter =
    QStringLiteral("All Files (*.*)|*.*|Sprinkler Charts (*.csv)|*.csv");
FileDialogRequest SprinklerChartRequest(const QString& proposed);

// Where a dialog starts when no folder was used yet. Open starts among the example projects
// that come with the program, the first of: the installed ones (../share/sorvane/examples
// beside the program), the source tree's when run from a build; else, like Save As and Export
// PDF, in the user's documents folder, or the home folder when there is none.
QString FirstOpenFolder();
QString DocumentsFolder();

// A name without an extension gets ".sva", so the Open dialog's filter lists the file.
QString WithProjectExtension(const QString& path);

}  // namespace sorvane::ui
