/*
 * Each method builds a Qt dialog on the stack, runs it with exec() and turns the result into the
 * interface's own answer, so nothing is kept between calls. The plain message boxes go through
 * Show; askToSave builds its own because it also sets a default button. Opening and saving share
 * RunFileDialog, which the two helpers for the window's filter text serve.
 */
#include "ui/dialogs/user_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace sorvane::ui {

// Keeps the labels at the even positions and drops the patterns, since Qt reads those from a
// label's parentheses: "Text (*.txt)|*.txt|All (*.*)|*.*" becomes "Text (*.txt);;All (*.*)". A
// last label with no pattern after it is left out, and empty text gives an empty filter.
QString QtFilterFromPairs(const QString& pairs) {
  const QStringList parts = pairs.split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) filters << parts[i];
  return filters.join(";;");
}

// Pair 2 starts at part (2 - 1) * 2 = 2. Index 0 gives -2 and so, like an index past the end, an
// empty label.
QString FilterLabelAt(const QString& pairs, int index) {
  const QStringList parts = pairs.split('|');
  const int at = (index - 1) * 2;
  return at >= 0 && at < parts.size() ? parts[at] : QString();
}

namespace {
QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                 const QString& text, QMessageBox::StandardButtons buttons,
                                 const QString& informative = QString()) {
  QMessageBox box(icon, title, text, buttons, parent);
  box.setInformativeText(informative);
  if (buttons & QMessageBox::Cancel) box.setEscapeButton(QMessageBox::Cancel);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogRequest& r,
                                     QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, r.title);
  dialog.setAcceptMode(mode);
  // Opening needs a file that exists; saving must also take a name that is not on disk yet.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setNameFilter(QtFilterFromPairs(r.filter));
  // Works only after setNameFilter, as the label is looked up among the filters set there.
  dialog.selectNameFilter(FilterLabelAt(r.filter, r.selectedFilter));
  // The suffix is added before the dialog asks about replacing a file, so that question
  // names the file that is really written.
  if (!r.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(r.defaultSuffix);
  if (!r.proposedName.isEmpty()) {
    QFileInfo info(r.proposedName);
    // A folder only sets where the dialog starts. A file name is split, and one without a path is
    // taken relative to the current directory.
    if (info.isDir()) {
      dialog.setDirectory(r.proposedName);
    } else {
      dialog.setDirectory(info.absolutePath());
      dialog.selectFile(info.fileName());
    }
  }
  // The list is tested as well because first() must not be called on an empty one.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}
}  // namespace

void QtUserDialogs::error(QWidget* parent, const QString& text, const QString& informative) {
  Show(parent, QMessageBox::Warning, "Error", text, QMessageBox::Ok, informative);
}

UserDialogs::Answer QtUserDialogs::warning(QWidget* parent, const QString& text,
                                           const QString& informative) {
  return Show(parent, QMessageBox::Information, "Warning", text,
              QMessageBox::Ok | QMessageBox::Cancel, informative) == QMessageBox::Ok
             ? Answer::Ok
             : Answer::Cancel;
}

void QtUserDialogs::notice(QWidget* parent, const QString& text) {
  Show(parent, QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

void QtUserDialogs::information(QWidget* parent, const QString& title, const QString& text) {
  Show(parent, QMessageBox::Information, title, text, QMessageBox::Ok);
}

UserDialogs::SaveChoice QtUserDialogs::askToSave(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), question,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      return SaveChoice::Save;
    case QMessageBox::Discard:
      return SaveChoice::Discard;
    // Cancel and closing the box both end here, so dismissing the question never counts as
    // Discard.
    default:
      return SaveChoice::Cancel;
  }
}

std::optional<QString> QtUserDialogs::openFileName(QWidget* parent, const FileDialogRequest& r) {
  return RunFileDialog(parent, r, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUserDialogs::saveFileName(QWidget* parent, const FileDialogRequest& r) {
  return RunFileDialog(parent, r, QFileDialog::AcceptSave);
}

bool QtUserDialogs::choosePrinter(QWidget* parent, QPrinter& printer) {
  // The dialog works on the caller's printer itself, so the chosen settings are in it on return.
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace sorvane::ui
