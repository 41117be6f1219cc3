#pragma once
// The storage grid msgSurfStore: 11 rows by 3 columns of text cells with a current cell, a
// fixed heading row 0 and a fixed label column 0, and no editing of its own (the in-place
// editor lies over it). Only rows 1 to 10 of columns 1 and 2 are input; the fixed cells can
// be neither clicked nor keyed into.
#include <QString>
#include <QTableWidget>

namespace sorvane::ui {

class StorageGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit StorageGrid(QWidget* parent = nullptr);

  static bool IsValueCell(int row, int column);

  QString cellText(int row, int column) const;
  // Sets one cell without moving the current cell.
  void setCellText(int row, int column, const QString& text);
  // Moves the current cell; the cell the editor was opened on is written back first
  // (currentCellChanged reaches the editor).
  void setCurrent(int row, int column);

  // Column 1 and 2 widths and the grid's outer width, in twips; column 0 takes the rest.
  // The height always fits the 11 rows exactly, so the grid never scrolls.
  void applyWidths(int valueColumnWidthTwips, int gridWidthTwips);

  // Where a cell lies in the grid's viewport (the editor's parent).
  QRect cellRect(int row, int column) const;

 signals:
  void characterKeyPressed();  // a character (or Enter) typed while the grid has the focus
  void focusEntered();
  void focusLeft();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void fitHeight();
};

}  // namespace sorvane::ui
