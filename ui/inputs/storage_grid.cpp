#include "ui/inputs/storage_grid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>

#include "model/case_fields.h"
#include "viewmodel/storage_layout.h"

namespace sorvane::ui {

StorageGrid::StorageGrid(QWidget* parent)
    : QTableWidget(kStorageGridRows, kStorageGridColumns, parent) {
  setObjectName(QString::fromUtf8(CaseFieldOf(&AnalysisCase::storageGrid).objectName));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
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
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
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

bool StorageGrid::isValueCell(int row, int column) {
  return row >= 1 && row < kStorageGridRows && column >= 1 && column < kStorageGridColumns;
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
  if (!isValueCell(current.row(), current.column())) return model()->index(1, 1);
  const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
  return isValueCell(next.row(), next.column()) ? next : current;
}

void StorageGrid::applyWidths(int valueColumnWidthTwips, int gridWidthTwips) {
  const int frames = 2 * frameWidth();
  const int valueWidth =
      std::max({TwipsToPixels(valueColumnWidthTwips), fixedTextWidth(0, 1), fixedTextWidth(0, 2)});
  int labelWidth = TwipsToPixels(gridWidthTwips) - frames - 2 * valueWidth;
  for (int row = 0; row < kStorageGridRows; ++row)
    labelWidth = std::max(labelWidth, fixedTextWidth(row, 0));
  setColumnWidth(0, labelWidth);
  setColumnWidth(1, valueWidth);
  setColumnWidth(2, valueWidth);
  setFixedWidth(frames + labelWidth + 2 * valueWidth);
}

int StorageGrid::fixedTextWidth(int row, int column) const {
  // The item delegate keeps a focus-frame margin plus one pixel on each side and the grid
  // line takes one more; the text layout rounds differently from the font metrics, so
  // allow a character's width besides.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const QFontMetrics metrics = fontMetrics();
  return metrics.horizontalAdvance(cellText(row, column)) + 2 * margin + 1 +
         metrics.averageCharWidth();
}

QRect StorageGrid::cellRect(int row, int column) const {
  return visualRect(model()->index(row, column));
}

void StorageGrid::fitHeight() {
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  setFixedHeight(kStorageGridRows * verticalHeader()->defaultSectionSize() + 2 * frameWidth());
}

void StorageGrid::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2) {
    emit editRequested();
    event->accept();
    return;
  }
  // Ctrl and Alt combinations are commands, not text, even where they carry a character.
  const bool command =
      event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const QString text = event->text();
  if (!command && !text.isEmpty() && text.at(0).isPrint()) {
    emit characterTyped(text);
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

void StorageGrid::inputMethodEvent(QInputMethodEvent* event) {
  // A character composed through an input method (a dead key, say) arrives here rather than
  // as a key press; it starts the cell's text all the same.
  if (!event->commitString().isEmpty()) {
    emit characterTyped(event->commitString());
    event->accept();
    return;
  }
  QTableWidget::inputMethodEvent(event);
}

void StorageGrid::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  const bool byKeyboard =
      event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  if (byKeyboard && !currentIndex().isValid()) setCurrent(1, 1);
  emit focusEntered();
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
