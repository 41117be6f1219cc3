#include "ui/inputs/storage_grid_delegate.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>

namespace sorvane::ui {
namespace {

// A field that keeps every key to itself: a key it does not use must not reach the grid
// underneath and move its current cell while an edit is pending.
class CellEditor : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  std::function<void()> onFocusIn;
  std::function<void()> onFocusOut;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    QLineEdit::keyPressEvent(event);
    event->accept();
  }
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    if (onFocusIn) onFocusIn();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    // A message box or a menu coming up is not the user leaving the cell.
    const bool left =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (left && onFocusOut) onFocusOut();
  }
};

}  // namespace

void StorageGridDelegate::initStyleOption(QStyleOptionViewItem* option,
                                          const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  // The headings break at their blanks ("Surface" over "Storage"), so a heading needs no more
  // width than its longest word and the grid fits beside the soil inputs on a laptop screen.
  // The values and labels never wrap: a long value is cut with an ellipsis where it shows.
  if (index.row() == 0) option->features |= QStyleOptionViewItem::WrapText;
}

QWidget* StorageGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex& index) const {
  auto* editor = new CellEditor(parent);
  editor->setObjectName(editorName_);
  editor->setFrame(false);
  auto* self = const_cast<StorageGridDelegate*>(this);
  const int column = index.column();
  editor->onFocusIn = [self, column] { emit self->editorFocusEntered(column); };
  editor->onFocusOut = [self] { emit self->editorFocusLeft(); };
  editor_ = editor;
  column_ = column;
  return editor;
}

void StorageGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex&) const {
  // The whole cell, grid lines aside, as the cell shows its text.
  editor->setGeometry(option.rect);
}

void StorageGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  // The view deletes the field later; until then no one may find it by its name.
  editor->setObjectName(QString());
  if (editor == editor_) {
    editor_ = nullptr;
    column_ = -1;
  }
  QStyledItemDelegate::destroyEditor(editor, index);
  emit const_cast<StorageGridDelegate*>(this)->editorClosed();
}

bool StorageGridDelegate::eventFilter(QObject* watched, QEvent* event) {
  auto* editor = qobject_cast<QWidget*>(watched);
  if (!editor || event->type() != QEvent::KeyPress) return false;
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
      leaveEditor(editor, +1);
      return true;
    case Qt::Key_Up:
      leaveEditor(editor, -1);
      return true;
    case Qt::Key_Escape:
      emit closeEditor(editor, RevertModelCache);
      return true;
    default:
      // Tab and Backtab move the focus on as from any field, the edit still pending.
      return false;
  }
}

void StorageGridDelegate::leaveEditor(QWidget* editor, int step) {
  emit commitData(editor);
  emit closeEditor(editor, NoHint);
  emit rowStepRequested(step);
}

}  // namespace sorvane::ui
