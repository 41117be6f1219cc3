#pragma once
// How the storage grid (storageGrid) draws and edits its cells: the headings break at their
// blanks, and a value cell is edited in storageCellEditor, a frameless single-line field over the
// cell. In that field Enter and Down write the text back and ask the grid to move one segment down,
// Up one segment up, and Esc drops the text; every other key edits the text. Leaving the field
// for another one keeps the edit pending (the grid writes it back before anyone reads it), so a
// message box or a look at another field loses nothing.
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>

namespace sorvane::ui {

class StorageGridDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  // The cell editor is named `editorName` (storageCellEditor for the storage grid).
  StorageGridDelegate(const char* editorName, QObject* parent)
      : QStyledItemDelegate(parent), editorName_(editorName) {}

  // The field of the cell being edited; null while no cell is.
  QLineEdit* openEditor() const { return editor_; }
  // The grid column of that cell.
  int editedColumn() const { return column_; }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

 signals:
  // Enter, Down or Up wrote the text back and closed the field: the grid moves its current
  // row by `step`.
  void rowStepRequested(int step);
  void editorFocusEntered(int column);
  // The user left the field (a message box or a menu coming up is no leave).
  void editorFocusLeft();
  // The field went away, written back or dropped, whether or not a focus change said so.
  void editorClosed();

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Written back and closed, then `step` rows on.
  void leaveEditor(QWidget* editor, int step);

  // The view creates and destroys the field through the const overrides above.
  const char* editorName_;
  mutable QPointer<QLineEdit> editor_;
  mutable int column_ = -1;
};

}  // namespace sorvane::ui
