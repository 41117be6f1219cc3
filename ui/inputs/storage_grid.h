#pragma once
// The storage grid (storageGrid): 11 rows by 3 columns of text cells with a current cell, a
// fixed heading row 0 and a fixed label column 0. Only rows 1 to 10 of columns 1 and 2 are
// input, edited as in a spreadsheet: a click selects a cell; typing replaces its text; a
// double-click, F2 or Enter edits the text with the caret at its end (StorageGridDelegate says
// what the keys do there). The fixed cells are never current and never edited. The grid of
// wetted diameters by segment is one too, whose column 1 is fixed as well (the distances).
#include <QString>
#include <QStringList>
#include <QTableWidget>

class QLineEdit;

namespace sorvane::ui {

class StorageGridDelegate;

class StorageGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit StorageGrid(QWidget* parent = nullptr);
  // A grid whose input starts at `firstValueColumn` (1 or 2), its cell editor named
  // `editorName`.
  StorageGrid(int firstValueColumn, const char* editorName, QWidget* parent = nullptr);
  using QTableWidget::edit;

  bool isValueCell(int row, int column) const;

  QString cellText(int row, int column) const;
  // Sets one cell without moving the current cell.
  void setCellText(int row, int column, const QString& text);
  // The tooltip of every cell of `column`, its heading included.
  void setColumnToolTip(int column, const QString& tip);
  // Moves the current cell (value cells only); currentCellChanged lets the editor write
  // back to the cell it was opened on.
  void setCurrent(int row, int column);
  // No cell is current, as after a layout; the arrow keys or Tab then start at row 1,
  // column 1.
  void clearCurrent();

  // Column 1 and 2 widths and the grid's outer width, in pixels; column 0 takes the rest.
  // A column is widened only as far as its heading and labels need in the grid's font, so a
  // screen font larger than the one the widths were measured for never cuts a label short.
  // The height always fits the 11 rows exactly, the heading row with two lines, so the grid
  // never scrolls.
  void applyWidths(int valueColumnWidth, int gridWidth);
  // The outer width in pixels applyWidths would give the grid for these headings (row 0) and
  // segment labels (column 0), whatever the cells hold now.
  int widthFor(int valueColumnWidth, int gridWidth, const QStringList& headings,
               const QStringList& labels) const;
  // Pixels the text of a fixed cell needs on one line, margins included; a heading may take
  // two (headingWordWidth).
  int fixedTextWidth(int row, int column) const;
  // Pixels the longest word of a heading needs.
  int headingWordWidth(int column) const { return headingWidth(cellText(0, column)); }

  // Where a cell lies in the grid's viewport (the editor's parent).
  QRect cellRect(int row, int column) const;

  // The field of the cell being edited, or null.
  QLineEdit* openEditor() const;
  // The grid column of that cell.
  int editedColumn() const;
  // Edits the current value cell with its text and the caret at the end, as F2 does; nothing
  // on a heading or label.
  void editCurrentCell();
  // Writes the open field's text into the cell it was opened on and closes it; nothing when no
  // cell is edited. Anyone reading the grid calls it first, so no typed value is lost.
  void commitPendingEdit();
  // Closes the open field without writing back (input replaced wholesale by New or Open).
  void dropPendingEdit();

 signals:
  void editorFocusEntered(int column);
  void editorFocusLeft();
  void editorClosed();
  void focusLeft();

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;
  // A spreadsheet does not jump to a cell whose text starts with what is typed.
  void keyboardSearch(const QString&) override {}
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // After Enter, Down or Up in the field: the current row moves by `step` within the segment
  // rows 1 to 10.
  void moveCurrentRow(int step);

  int firstValueColumn_ = 1;
  StorageGridDelegate* delegate_;
  void fitHeight();
  int textWidth(const QString& text) const;
  // A heading breaks at its blanks: its longest word.
  int headingWidth(const QString& heading) const;
  struct ColumnWidths {
    int label;
    int value;
  };
  ColumnWidths columnWidths(int valueColumnWidth, int gridWidth, const QStringList& headings,
                            const QStringList& labels) const;
};

}  // namespace sorvane::ui
