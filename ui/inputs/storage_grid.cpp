#include "ui/inputs/storage_grid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "model/case_fields.h"
#include "viewmodel/storage_layout.h"

namespace sorvane::ui {
namespace {

// The headings break at their blanks ("Surface" over "Storage"), so a heading needs no more
// width than its longest word and the grid fits beside the soil inputs on a laptop screen.
// The values and labels never wrap: a long value is cut with an ellipsis where it shows.
class HeadingWrapDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.row() == 0) option->features |= QStyleOptionViewItem::WrapText;
  }
};

}  // namespace

StorageGrid::StorageGrid(QWidget* parent)
    : QTableWidget(kStorageGridRows, kStorageGridColumns, parent) {
  setObjectName(QString::fromUtf8(CaseFieldOf(&AnalysisCase::storageGrid).objectName));
  setItemDelegate(new HeadingWrapDelegate(this));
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

StorageGrid::ColumnWidths StorageGrid::columnWidths(int valueColumnWidthTwips, int gridWidthTwips,
                                                    const QStringList& headings,
                                                    const QStringList& labels) const {
  int valueWidth = TwipsToPixels(valueColumnWidthTwips);
  for (int column = 1; column < headings.size(); ++column)
    valueWidth = std::max(valueWidth, headingWidth(headings[column]));
  int labelWidth = TwipsToPixels(gridWidthTwips) - 2 * frameWidth() - 2 * valueWidth;
  if (!headings.isEmpty()) labelWidth = std::max(labelWidth, headingWidth(headings[0]));
  for (const QString& label : labels) labelWidth = std::max(labelWidth, textWidth(label));
  return {labelWidth, valueWidth};
}

void StorageGrid::applyWidths(int valueColumnWidthTwips, int gridWidthTwips) {
  QStringList headings, labels;
  for (int column = 0; column < kStorageGridColumns; ++column) headings << cellText(0, column);
  for (int row = 1; row < kStorageGridRows; ++row) labels << cellText(row, 0);
  const ColumnWidths widths = columnWidths(valueColumnWidthTwips, gridWidthTwips, headings, labels);
  setColumnWidth(0, widths.label);
  setColumnWidth(1, widths.value);
  setColumnWidth(2, widths.value);
  setFixedWidth(2 * frameWidth() + widths.label + 2 * widths.value);
}

int StorageGrid::widthFor(int valueColumnWidthTwips, int gridWidthTwips,
                          const QStringList& headings, const QStringList& labels) const {
  const ColumnWidths widths = columnWidths(valueColumnWidthTwips, gridWidthTwips, headings, labels);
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
  const int headingRow = row + fontMetrics().lineSpacing();  // two lines of heading
  verticalHeader()->setDefaultSectionSize(row);
  setRowHeight(0, headingRow);
  setFixedHeight(headingRow + (kStorageGridRows - 1) * row + 2 * frameWidth());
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
