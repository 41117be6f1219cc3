#include "ui/inputs/storage_grid_editor.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <functional>

#include "ui/inputs/storage_grid.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {
namespace {

// A line edit that keeps every key to itself: keys it does not use must not reach the grid
// underneath and move its current cell while an edit is pending.
class CellEditor : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  std::function<bool(int key)> onKey;
  std::function<void()> onFocusIn;
  std::function<void()> onFocusOut;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!(onKey && onKey(event->key()))) QLineEdit::keyPressEvent(event);
    event->accept();
  }
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    if (onFocusIn) onFocusIn();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    // A message box or a menu coming up is not the user leaving the cell: its guide stays.
    const bool left =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (left && onFocusOut) onFocusOut();
  }
};

}  // namespace

StorageGridEditor::StorageGridEditor(StorageGrid& grid) : QObject(&grid), grid_(grid) {
  auto* editor = new CellEditor(grid.viewport());
  editor->setObjectName(names::storageCellEditor);
  editor->setFrame(false);
  editor->hide();
  editor->onKey = [this](int key) { return handleKey(key); };
  editor->onFocusIn = [this] { emit editorFocusEntered(column_); };
  editor->onFocusOut = [this] { emit editorFocusLeft(); };
  editor_ = editor;

  connect(&grid, &StorageGrid::characterTyped, this, &StorageGridEditor::openReplacing);
  connect(&grid, &StorageGrid::editRequested, this, &StorageGridEditor::open);
  connect(&grid, &StorageGrid::focusEntered, this, &StorageGridEditor::commitPendingEdit);
  connect(&grid, &QTableWidget::currentCellChanged, this, &StorageGridEditor::commitPendingEdit);
  connect(&grid, &QTableWidget::cellClicked, this, [this](int row, int column) {
    if (StorageGrid::isValueCell(row, column) && grid_.currentRow() == row &&
        grid_.currentColumn() == column)
      open();
  });
}

bool StorageGridEditor::isOpen() const { return !editor_->isHidden(); }

void StorageGridEditor::open() {
  openWithText(grid_.cellText(grid_.currentRow(), grid_.currentColumn()));
}

void StorageGridEditor::openReplacing(const QString& typed) { openWithText(typed); }

void StorageGridEditor::openWithText(const QString& text) {
  const int row = grid_.currentRow();
  const int column = grid_.currentColumn();
  if (!StorageGrid::isValueCell(row, column)) return;
  commitPendingEdit();
  row_ = row;
  column_ = column;
  editor_->setText(text);
  editor_->setCursorPosition(editor_->text().size());
  editor_->setGeometry(grid_.cellRect(row, column));
  editor_->show();
  editor_->raise();
  editor_->setFocus(Qt::OtherFocusReason);
}

void StorageGridEditor::commitPendingEdit() {
  if (!isOpen() || dropping_) return;
  // Hiding a focused field would push the focus on to whatever field comes next; the grid
  // is where the user is going, and its focus-in writes back exactly like a click would.
  if (editor_->hasFocus()) grid_.setFocus(Qt::OtherFocusReason);
  if (!isOpen()) return;
  const QString text = editor_->text();
  editor_->hide();
  grid_.setCellText(row_, column_, text);
  emit closed();
}

void StorageGridEditor::drop() {
  if (!isOpen()) return;
  const QScopedValueRollback<bool> guard(dropping_, true);
  if (editor_->hasFocus()) grid_.setFocus(Qt::OtherFocusReason);
  editor_->hide();
  emit closed();
}

bool StorageGridEditor::handleKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
      leaveToGrid();
      moveCurrentRow(+1);
      return true;
    case Qt::Key_Escape:
      drop();
      grid_.setFocus(Qt::OtherFocusReason);
      return true;
    case Qt::Key_Up:
      leaveToGrid();
      moveCurrentRow(-1);
      return true;
    default:
      return false;
  }
}

void StorageGridEditor::moveCurrentRow(int step) {
  const int row = grid_.currentRow() + step;
  if (StorageGrid::isValueCell(row, grid_.currentColumn()))
    grid_.setCurrent(row, grid_.currentColumn());
}

void StorageGridEditor::leaveToGrid() {
  grid_.setFocus(Qt::OtherFocusReason);
  // Without an active window no focus event arrives; the text must go back all the same.
  commitPendingEdit();
}

}  // namespace sorvane::ui
