#pragma once
// The in-place editor of the storage grid (storageCellEditor): a single-line field laid exactly
// over the cell it was opened on. A character typed on the grid opens it with that character as the
// new text, as in any spreadsheet; a click, F2 or Enter opens it with the cell's text. Its text
// goes back into that same cell when the user leaves it with Enter, Up or Down or by clicking into
// the grid, whichever cell is current by then; Enter and Down then move one segment down, Up one
// up. Esc drops it. A pending edit is also written back before anyone reads the grid
// (commitPendingEdit), so no typed value is ever lost to a tab change or a save.
#include <QObject>
#include <QString>

class QLineEdit;

namespace sorvane::ui {

class StorageGrid;

class StorageGridEditor : public QObject {
  Q_OBJECT
 public:
  explicit StorageGridEditor(StorageGrid& grid);

  QLineEdit* editor() const { return editor_; }
  bool isOpen() const;
  // The cell the open editor works on; meaningless when closed.
  int row() const { return row_; }
  int column() const { return column_; }

  // Opens the editor over the grid's current cell with that cell's text and the caret at the
  // end, and gives it the focus. Does nothing on a heading or label cell.
  void open();
  // The same, with `typed` replacing the cell's text: typing on the grid starts a new value.
  void openReplacing(const QString& typed);
  // Writes the text into the cell the editor was opened on and hides it; nothing when closed.
  void commitPendingEdit();
  // Hides the editor without writing back (Esc, or input replaced wholesale by New or Open).
  void drop();

 signals:
  void editorFocusEntered(int column);
  void editorFocusLeft();
  // The editor was hidden, written back or dropped, whether or not a focus change said so.
  void closed();

 private:
  // Enter, Esc, Up and Down; every other key edits the text as in any field.
  bool handleKey(int key);
  void openWithText(const QString& text);
  void leaveToGrid();
  // After a write-back: the current row moves by `step` within the segment rows 1 to 10.
  void moveCurrentRow(int step);

  StorageGrid& grid_;
  QLineEdit* editor_;
  int row_ = -1;
  int column_ = -1;
  bool dropping_ = false;  // hiding without writing back, whatever focus events it causes
};

}  // namespace sorvane::ui
