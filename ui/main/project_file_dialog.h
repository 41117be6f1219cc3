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

// A name without an extension gets ".sva", so the Open dialog's filter lists the file.
QString WithProjectExtension(const QString& path);

}  // namespace sorvane::ui
