#include "ui/inputs/storage_grid.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>

#include "model/case_fields.h"
#include "ui/inputs/storage_grid_delegate.h"
#include "viewmodel/object_names.h"
#include "viewmodel/storage_layout.h"

namespace sorvane::ui {

StorageGrid::StorageGrid(QWidget* parent) : StorageGrid(1, names::storageCellEditor, parent) {
  setObjectName(QString::fromUtf8(CaseFieldOf(&AnalysisCase::storageGrid).objectName));
}

StorageGrid::StorageGrid(int firstValueColumn, const char* editorName, QWidget* parent)
    : QTableWidget(kStorageGridRows, kStorageGridColumns, parent),
      firstValueColumn_(firstValueColumn) {
  delegate_ = new StorageGridDelegate(editorName, this);
  setItemDelegate(delegate_);
  connect(delegate_, &StorageGridDelegate::rowStepRequested, this, &StorageGrid::moveCurrentRow);
  connect(delegate_, &StorageGridDelegate::editorFocusEntered, this,
          &StorageGrid::editorFocusEntered);
  connect(delegate_, &StorageGridDelegate::editorFocusLeft, this, &StorageGrid::editorFocusLeft);
  connect(delegate_, &StorageGridDelegate::editorClosed, this, &StorageGrid::editorClosed);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A click only selects: typing replaces the text, a double-click or F2 edits it (Enter too,
  // see keyPressEvent).
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setAutoScroll(false);

  // Heading row and label column look like fixed cells; with no item flags Qt never makes
  // them current.
  for (int row = 0; row < kStorageGridRows; ++row) {
    for (int column = 0; column < kStorageGridColumns; ++column) {
      auto* item = new QTableWidgetItem;
      if (isValueCell(row, column)) {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
      } else {
        item->setFlags(Qt::NoItemFlags);
        item->setBackground(palette().brush(QPalette::Button));
        item->setForeground(palette().brush(QPalette::ButtonText));
        item->setTextAlignment(row == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
      }
      setItem(row, column, item);
    }
  }

  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);
  fitHeight();
}

bool StorageGrid::isValueCell(int row, int column) const {
  return row >= 1 && row < kStorageGridRows && column >= firstValueColumn_ &&
         column < kStorageGridColumns;
}

QString StorageGrid::cellText(int row, int column) const {
  const QTableWidgetItem* cell = item(row, column);
  return cell ? cell->text() : QString();
}

void StorageGrid::setCellText(int row, int column, const QString& text) {
  if (QTableWidgetItem* cell = item(row, column)) cell->setText(text);
}

void StorageGrid::setColumnToolTip(int column, const QString& tip) {
  for (int row = 0; row < rowCount(); ++row)
    if (QTableWidgetItem* cell = item(row, column)) cell->setToolTip(tip);
}

void StorageGrid::setCurrent(int row, int column) {
  if (isValueCell(row, column)) setCurrentCell(row, column);
}

void StorageGrid::clearCurrent() { setCurrentIndex(QModelIndex()); }

QModelIndex StorageGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex current = currentIndex();
  if (!isValueCell(current.row(), current.column())) return model()->index(1, firstValueColumn_);
  const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
  return isValueCell(next.row(), next.column()) ? next : current;
}

StorageGrid::ColumnWidths StorageGrid::columnWidths(int valueColumnWidth, int gridWidth,
                                                    const QStringList& headings,
                                                    const QStringList& labels) const {
  int valueWidth = valueColumnWidth;
  for (int column = 1; column < headings.size(); ++column)
    valueWidth = std::max(valueWidth, headingWidth(headings[column]));
  int labelWidth = gridWidth - 2 * frameWidth() - 2 * valueWidth;
  if (!headings.isEmpty()) labelWidth = std::max(labelWidth, headingWidth(headings[0]));
  for (const QString& label : labels) labelWidth = std::max(labelWidth, textWidth(label));
  return {labelWidth, valueWidth};
}

void StorageGrid::applyWidths(int valueColumnWidth, int gridWidth) {
  QStringList headings, labels;
  for (int column = 0; column < kStorageGridColumns; ++column) headings << cellText(0, column);
  for (int row = 1; row < kStorageGridRows; ++row) labels << cellText(row, 0);
  const ColumnWidths widths = columnWidths(valueColumnWidth, gridWidth, headings, labels);
  setColumnWidth(0, widths.label);
  setColumnWidth(1, widths.value);
  setColumnWidth(2, widths.value);
  setFixedWidth(2 * frameWidth() + widths.label + 2 * widths.value);
}

int StorageGrid::widthFor(int valueColumnWidth, int gridWidth, const QStringList& headings,
                          const QStringList& labels) const {
  const ColumnWidths widths = columnWidths(valueColumnWidth, gridWidth, headings, labels);
  return 2 * frameWidth() + widths.label + 2 * widths.value;
}

int StorageGrid::fixedTextWidth(int row, int column) const {
  return textWidth(cellText(row, column));
}

int StorageGrid::headingWidth(const QString& heading) const {
  int width = 0;
  for (const QString& word : heading.split(' ', Qt::SkipEmptyParts))
    width = std::max(width, textWidth(word));
  return width;
}

int StorageGrid::textWidth(const QString& text) const {
  // The item delegate keeps a focus-frame margin plus one pixel on each side and the grid
  // line takes one more; the text layout rounds differently from the font metrics, so
  // allow a character's width besides.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const QFontMetrics metrics = fontMetrics();
  return metrics.horizontalAdvance(text) + 2 * margin + 1 + metrics.averageCharWidth();
}

QRect StorageGrid::cellRect(int row, int column) const {
  return visualRect(model()->index(row, column));
}

void StorageGrid::fitHeight() {
  const int row = fontMetrics().height() + 4;
  // Three lines of heading: a user-defined storage's two words and its unit, "(mm)".
  const int headingRow = row + 2 * fontMetrics().lineSpacing();
  verticalHeader()->setDefaultSectionSize(row);
  setRowHeight(0, headingRow);
  setFixedHeight(headingRow + (kStorageGridRows - 1) * row + 2 * frameWidth());
}

QLineEdit* StorageGrid::openEditor() const {
  return state() == EditingState ? delegate_->openEditor() : nullptr;
}

int StorageGrid::editedColumn() const { return openEditor() ? delegate_->editedColumn() : -1; }

void StorageGrid::editCurrentCell() { edit(currentIndex(), EditKeyPressed, nullptr); }

void StorageGrid::commitPendingEdit() {
  if (QLineEdit* editor = openEditor()) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

void StorageGrid::dropPendingEdit() {
  if (QLineEdit* editor = openEditor())
    closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

bool StorageGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (!QTableWidget::edit(index, trigger, event)) return false;
  // Qt opens the field with its whole text selected, which a typed character replaces; to
  // edit the text as it stands the caret goes to its end.
  if (trigger != AnyKeyPressed)
    if (QLineEdit* editor = openEditor()) editor->end(false);
  return true;
}

void StorageGrid::moveCurrentRow(int step) {
  const int row = currentRow() + step;
  if (isValueCell(row, currentColumn())) setCurrent(row, currentColumn());
}

void StorageGrid::keyPressEvent(QKeyEvent* event) {
  // Qt's item views open no field on Enter; a spreadsheet does, as on F2.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    edit(currentIndex(), EditKeyPressed, event);
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

void StorageGrid::inputMethodEvent(QInputMethodEvent* event) {
  // A character composed through an input method (a dead key, say) opens the field as a typed
  // one does, but Qt's view does not hand it on to the field: it would be lost.
  const bool composed = !event->commitString().isEmpty() && event->preeditString().isEmpty();
  if (composed && !openEditor() && edit(currentIndex(), AnyKeyPressed, event)) {
    if (QLineEdit* editor = openEditor()) QCoreApplication::sendEvent(editor, event);
    event->accept();
    return;
  }
  QTableWidget::inputMethodEvent(event);
}

void StorageGrid::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  const bool byKeyboard =
      event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  if (byKeyboard && !currentIndex().isValid()) setCurrent(1, firstValueColumn_);
  // Back in the grid (a click on it, say) the pending edit goes into its cell.
  commitPendingEdit();
}

void StorageGrid::changeEvent(QEvent* event) {
  QTableWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitHeight();
}

void StorageGrid::focusOutEvent(QFocusEvent* event) {
  QTableWidget::focusOutEvent(event);
  emit focusLeft();
}

}  // namespace sorvane::ui
