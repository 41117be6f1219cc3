#include "ui/inputs/storage_grid.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "tests/support/double_click.h"
#include "tests/support/panel_host.h"
#include "ui/inputs/storage_panel.h"

namespace sorvane::ui {
namespace {

// Keys go wherever the focus is at the moment, as the user's keyboard would send them.
void TypeAsAUser(const QString& keys) {
  for (QChar key : keys) QTest::keyClicks(QApplication::focusWidget(), QString(key));
}
void PressAsAUser(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

// The grid under option 3 (user-defined storage per segment), every value cell filled.
class GridEditorTest : public ::testing::Test {
 protected:
  GridEditorTest() {
    panel().setSystemLength(1300);
    // The option first: each option shows its own column set.
    panel().optionActions()[3]->trigger();
    for (int row = 1; row <= 10; ++row)
      for (int column = 1; column <= 2; ++column)
        grid().setCellText(row, column, QString("r%1c%2").arg(row).arg(column));
  }
  StoragePanel& panel() { return *host.panel; }
  StorageGrid& grid() { return *panel().grid(); }
  // The open cell editor; only while editorShown().
  QLineEdit& editor() { return *panel().cellEditor(); }
  bool editorShown() { return panel().cellEditor() && editor().isVisibleTo(&panel()); }
  void click(int row, int column) {
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, grid().cellRect(row, column).center());
  }
  void doubleClick(int row, int column) { DoubleClickCell(grid(), row, column); }
  void openAt(int row, int column) {
    doubleClick(row, column);
    ASSERT_TRUE(editorShown()) << "row " << row << " column " << column;
  }
  void retype(const QString& text) {
    editor().selectAll();
    QTest::keyClicks(&editor(), text);
  }

  PanelHost<StoragePanel> host;
};

TEST_F(GridEditorTest, DoubleClickOpensOverTheCellWithTheCaretAtTheEndAndEnterWritesBack) {
  ASSERT_TRUE(host.active);
  openAt(3, 2);
  EXPECT_EQ(editor().text(), "r3c2");
  EXPECT_EQ(editor().cursorPosition(), 4);
  EXPECT_FALSE(editor().hasSelectedText());
  EXPECT_EQ(editor().geometry(), grid().cellRect(3, 2));
  EXPECT_TRUE(editor().hasFocus());

  QTest::keyClicks(&editor(), "5");
  QTest::keyClick(&editor(), Qt::Key_Return);
  EXPECT_EQ(grid().cellText(3, 2), "r3c25");  // typed at the end, no line break
  EXPECT_FALSE(editorShown());
  EXPECT_TRUE(grid().hasFocus());
  EXPECT_EQ(grid().currentRow(), 4);  // on to the next segment, as in a spreadsheet
  EXPECT_EQ(grid().currentColumn(), 2);
}

TEST_F(GridEditorTest, F2AndEnterOnTheGridOpenWithTheTextToEdit) {
  grid().setFocus();
  for (Qt::Key key : {Qt::Key_F2, Qt::Key_Return}) {
    grid().setCurrent(6, 2);
    QTest::keyClick(&grid(), key);
    ASSERT_TRUE(editorShown()) << key;
    EXPECT_EQ(editor().text(), "r6c2");
    EXPECT_EQ(editor().cursorPosition(), 4);
    QTest::keyClick(&editor(), Qt::Key_Escape);
  }
}

TEST_F(GridEditorTest, EscapeDropsTheEdit) {
  openAt(5, 1);
  retype("9.9");
  QTest::keyClick(&editor(), Qt::Key_Escape);
  EXPECT_EQ(grid().cellText(5, 1), "r5c1");
  EXPECT_FALSE(editorShown());
  EXPECT_TRUE(grid().hasFocus());
}

struct ArrowCase {
  int row;
  Qt::Key key;
  int rowAfter;
};

class GridEditorArrowTest : public GridEditorTest,
                            public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(GridEditorArrowTest, WritesBackAndMovesWithinTheSegmentRows) {
  const ArrowCase& c = GetParam();
  openAt(c.row, 2);
  retype("0.25");
  QTest::keyClick(&editor(), c.key);
  EXPECT_EQ(grid().cellText(c.row, 2), "0.25");
  EXPECT_FALSE(editorShown());
  EXPECT_EQ(grid().currentRow(), c.rowAfter);
  EXPECT_EQ(grid().currentColumn(), 2);
  EXPECT_EQ(grid().cellText(0, 2), "Residue Storage (in)");  // never onto the heading
}

INSTANTIATE_TEST_SUITE_P(Keys, GridEditorArrowTest,
                         ::testing::Values(ArrowCase{1, Qt::Key_Up, 1},
                                           ArrowCase{10, Qt::Key_Down, 10},
                                           ArrowCase{5, Qt::Key_Up, 4},
                                           ArrowCase{5, Qt::Key_Down, 6}));

// A cell holding 1, clicked and typed 3, holds 3: a click selects, typing replaces. (A click
// used to open the editor on the old text, and the 3 made 13.)
TEST_F(GridEditorTest, AClickSelectsTheCellAndTypingReplacesItsText) {
  ASSERT_TRUE(host.active);
  grid().setCellText(4, 1, "1");
  click(4, 1);
  EXPECT_FALSE(editorShown());
  EXPECT_TRUE(grid().hasFocus());
  EXPECT_EQ(grid().currentRow(), 4);
  EXPECT_EQ(grid().currentColumn(), 1);
  EXPECT_TRUE(grid().item(4, 1)->isSelected());
  click(4, 1);  // a second click on the selected cell selects it still
  EXPECT_FALSE(editorShown());
  TypeAsAUser("3");
  ASSERT_TRUE(editorShown());
  PressAsAUser(Qt::Key_Return);
  EXPECT_EQ(grid().cellText(4, 1), "3");
  EXPECT_EQ(grid().currentRow(), 5);
}

TEST_F(GridEditorTest, ACharacterTypedOnTheGridReplacesTheText) {
  grid().setFocus();
  grid().setCurrent(7, 1);
  QTest::keyClick(&grid(), Qt::Key_4);
  ASSERT_TRUE(editorShown());
  EXPECT_EQ(editor().text(), "4");
  EXPECT_EQ(editor().cursorPosition(), 1);
  EXPECT_EQ(editor().geometry(), grid().cellRect(7, 1));
  EXPECT_EQ(grid().cellText(7, 1), "r7c1");  // nothing written until the user leaves
  QTest::keyClick(&editor(), Qt::Key_Escape);
  EXPECT_EQ(grid().cellText(7, 1), "r7c1");
}

// A character composed through an input method (a dead key, say) arrives as an input method
// event rather than a key press; it starts the cell's text all the same.
TEST_F(GridEditorTest, AComposedCharacterReplacesTheText) {
  ASSERT_TRUE(host.active);
  grid().setFocus();
  grid().setCurrent(7, 1);
  QInputMethodEvent composed;
  composed.setCommitString(QString::fromUtf8("\u00e9"));
  QApplication::sendEvent(&grid(), &composed);
  ASSERT_TRUE(editorShown());
  EXPECT_EQ(editor().text(), QString::fromUtf8("\u00e9"));
  EXPECT_EQ(grid().cellText(7, 1), "r7c1");
}

TEST_F(GridEditorTest, CommandKeysOnTheGridOpenNothing) {
  grid().setFocus();
  grid().setCurrent(7, 1);
  QTest::keyClick(&grid(), Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(&grid(), Qt::Key_Shift);
  EXPECT_FALSE(editorShown());
}

// What the cells held before the user typed a column: nothing (as after New), or values the
// typing must replace rather than append to.
class GridTypingTest : public GridEditorTest, public ::testing::WithParamInterface<QString> {
 protected:
  GridTypingTest() {
    for (int row = 1; row <= 10; ++row) grid().setCellText(row, 1, GetParam());
  }
};

TEST_P(GridTypingTest, ValueDownValueDownValueFillsThreeSegments) {
  ASSERT_TRUE(host.active);
  openAt(2, 1);
  editor().clear();  // a click edits the old text; the user clears it once
  TypeAsAUser("25");
  PressAsAUser(Qt::Key_Down);
  TypeAsAUser("37");
  PressAsAUser(Qt::Key_Down);
  TypeAsAUser("48");
  EXPECT_EQ(editor().text(), "48");
  AnalysisCase stored;
  panel().store(stored);
  EXPECT_EQ(stored.storageGrid[1][0], "25");
  EXPECT_EQ(stored.storageGrid[2][0], "37");
  EXPECT_EQ(stored.storageGrid[3][0], "48");
  EXPECT_EQ(stored.storageGrid[4][0], GetParam().toStdString());
}

TEST_P(GridTypingTest, ValueEnterTypesAWholeColumn) {
  ASSERT_TRUE(host.active);
  grid().setFocus();
  grid().setCurrent(1, 1);
  for (int row = 1; row <= 10; ++row) {
    TypeAsAUser(QString("0.%1").arg(row - 1));
    PressAsAUser(Qt::Key_Return);
  }
  for (int row = 1; row <= 10; ++row)
    EXPECT_EQ(grid().cellText(row, 1), QString("0.%1").arg(row - 1)) << "row " << row;
  EXPECT_FALSE(editorShown());
  EXPECT_EQ(grid().currentRow(), 10);  // the last segment: Enter stays there
  EXPECT_EQ(grid().cellText(10, 2), "r10c2");
}

INSTANTIATE_TEST_SUITE_P(OldText, GridTypingTest, ::testing::Values(QString(), QString("0.1")),
                         [](const auto& info) {
                           return info.param.isEmpty() ? std::string("EmptyCells")
                                                       : std::string("FilledCells");
                         });

// A layout used to leave the last segment's label current; labels and headings are not
// input, so neither a key nor a click may open the editor over them.
TEST_F(GridEditorTest, LabelColumnAndHeadingRowAreNotEditable) {
  grid().setFocus();
  openAt(5, 1);
  QTest::keyClick(&editor(), Qt::Key_Return);
  panel().layOutStorageInput();  // e.g. after leaving systemLengthEdit, the grid still focused
  EXPECT_EQ(grid().currentRow(), -1);
  QTest::keyClick(&grid(), Qt::Key_7);
  EXPECT_FALSE(editorShown());
  QTest::keyClick(&grid(), Qt::Key_Return);
  EXPECT_FALSE(editorShown());
  click(10, 0);
  EXPECT_FALSE(editorShown());
  click(0, 1);
  EXPECT_FALSE(editorShown());
  doubleClick(10, 0);
  EXPECT_FALSE(editorShown());
  doubleClick(0, 1);
  EXPECT_FALSE(editorShown());
  EXPECT_EQ(grid().cellText(10, 0), "1170 - 1300");
  EXPECT_EQ(grid().cellText(0, 1), "Surface Storage (in)");

  // The keyboard still reaches the values, starting at the first segment, and stays on them.
  QTest::keyClick(&grid(), Qt::Key_Right);
  EXPECT_EQ(grid().currentRow(), 1);
  EXPECT_EQ(grid().currentColumn(), 1);
  QTest::keyClick(&grid(), Qt::Key_Left);
  QTest::keyClick(&grid(), Qt::Key_Up);
  EXPECT_EQ(grid().currentRow(), 1);
  EXPECT_EQ(grid().currentColumn(), 1);
  QTest::keyClick(&grid(), Qt::Key_8);
  ASSERT_TRUE(editorShown());
  EXPECT_EQ(editor().geometry(), grid().cellRect(1, 1));
  EXPECT_EQ(editor().text(), "8");
}

TEST_F(GridEditorTest, TabbingIntoTheGridStartsAtTheFirstValue) {
  ASSERT_TRUE(host.active);
  host.other->setFocus();
  QTest::keyClick(host.other, Qt::Key_Tab);
  ASSERT_TRUE(grid().hasFocus());
  EXPECT_EQ(grid().currentRow(), 1);
  EXPECT_EQ(grid().currentColumn(), 1);
}

TEST_F(GridEditorTest, ClickingAnotherCellWritesBackToTheFirstAndSelectsTheSecond) {
  openAt(2, 1);
  retype("0.3");
  click(6, 2);
  EXPECT_EQ(grid().cellText(2, 1), "0.3");
  EXPECT_EQ(grid().cellText(6, 2), "r6c2");
  EXPECT_FALSE(editorShown());
  EXPECT_EQ(grid().currentRow(), 6);
  EXPECT_EQ(grid().currentColumn(), 2);
  openAt(6, 2);
  EXPECT_EQ(editor().text(), "r6c2");
  EXPECT_EQ(editor().geometry(), grid().cellRect(6, 2));
}

TEST_F(GridEditorTest, ClickingAHeadingWhileEditingWritesBack) {
  openAt(2, 1);
  retype("0.4");
  click(0, 2);
  EXPECT_EQ(grid().cellText(2, 1), "0.4");
  EXPECT_FALSE(editorShown());
}

TEST_F(GridEditorTest, LeavingTowardsAnotherFieldKeepsTheEditWhichStoreWritesBack) {
  ASSERT_TRUE(host.active);
  openAt(4, 2);
  retype("0.12");
  host.other->setFocus();
  EXPECT_TRUE(editorShown());
  EXPECT_EQ(grid().cellText(4, 2), "r4c2");

  AnalysisCase stored;
  panel().store(stored);
  EXPECT_EQ(stored.storageGrid[3][1], "0.12");
  EXPECT_EQ(grid().cellText(4, 2), "0.12");
  EXPECT_FALSE(editorShown());
  EXPECT_TRUE(host.other->hasFocus());  // the focus stays where the user put it
}

TEST_F(GridEditorTest, CommitPendingEditWritesToTheCellTheEditorWasOpenedOn) {
  openAt(8, 1);
  retype("0.07");
  panel().commitPendingEdit();
  EXPECT_EQ(grid().cellText(8, 1), "0.07");
  EXPECT_FALSE(editorShown());
  panel().commitPendingEdit();  // nothing pending: nothing happens
  EXPECT_EQ(grid().cellText(8, 1), "0.07");
}

TEST_F(GridEditorTest, ALayoutWritesAPendingEditBack) {
  openAt(3, 1);
  retype("0.2");
  host.other->setFocus();
  panel().optionActions()[0]->trigger();  // the grid goes away
  EXPECT_FALSE(editorShown());
  panel().optionActions()[3]->trigger();
  EXPECT_EQ(grid().cellText(3, 1), "0.2");
}

TEST_F(GridEditorTest, OpenAndNewDropAPendingEditOfTheOldProject) {
  openAt(3, 1);
  retype("old");
  host.other->setFocus();
  AnalysisCase input;
  input.storageOption = 3;
  input.storageGrid[2][0] = "from file";
  panel().load(input);
  EXPECT_FALSE(editorShown());
  grid().setFocus();
  EXPECT_EQ(grid().cellText(3, 1), "from file");

  openAt(3, 1);
  retype("old");
  panel().clearForNewProject();
  EXPECT_EQ(grid().cellText(3, 1), "");
  EXPECT_FALSE(editorShown());
}

TEST_F(GridEditorTest, OtherKeysEditTheTextAndStayInTheEditor) {
  openAt(9, 2);
  QTest::keyClick(&editor(), Qt::Key_Home);
  QTest::keyClick(&editor(), Qt::Key_PageDown);
  QTest::keyClicks(&editor(), "x");
  EXPECT_EQ(editor().text(), "xr9c2");
  EXPECT_EQ(grid().currentRow(), 9);
  EXPECT_TRUE(editorShown());
}

TEST_F(GridEditorTest, EditorGuidesFollowTheColumnUnderUserDefinedStorage) {
  ASSERT_TRUE(host.active);
  QGroupBox* surface = panel().surfStoreGuide();
  QGroupBox* residue = panel().residueGuide();
  openAt(2, 2);
  EXPECT_TRUE(residue->isVisibleTo(&panel()));
  EXPECT_FALSE(surface->isVisibleTo(&panel()));
  openAt(2, 1);
  EXPECT_TRUE(surface->isVisibleTo(&panel()));
  EXPECT_FALSE(residue->isVisibleTo(&panel()));
  host.other->setFocus();
  EXPECT_FALSE(surface->isVisibleTo(&panel()));
  EXPECT_FALSE(residue->isVisibleTo(&panel()));

  panel().optionActions()[1]->trigger();  // percentages: no guide
  openAt(2, 2);
  EXPECT_FALSE(residue->isVisibleTo(&panel()));
  openAt(2, 1);
  EXPECT_FALSE(surface->isVisibleTo(&panel()));
}

TEST_F(GridEditorTest, AMessageBoxOrMenuOverTheEditorKeepsItsGuide) {
  ASSERT_TRUE(host.active);
  openAt(4, 2);
  ASSERT_TRUE(panel().residueGuide()->isVisibleTo(&panel()));
  for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
    QFocusEvent away(QEvent::FocusOut, reason);
    QApplication::sendEvent(&editor(), &away);
    EXPECT_TRUE(panel().residueGuide()->isVisibleTo(&panel())) << reason;
  }
  host.other->setFocus();  // the user leaving: the guide goes
  EXPECT_FALSE(panel().residueGuide()->isVisibleTo(&panel()));
}

// With another window in front (a message box just closing, say) the editor gets no focus
// events; writing it back still takes its guide away.
TEST_F(GridEditorTest, ClosingTheEditorWhileTheWindowIsInactiveHidesItsGuide) {
  ASSERT_TRUE(host.active);
  openAt(4, 2);
  QWidget front;
  front.show();
  front.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&front));
  EXPECT_TRUE(panel().residueGuide()->isVisibleTo(&panel()));  // a window in front is no leave
  panel().commitPendingEdit();
  EXPECT_FALSE(editorShown());
  EXPECT_FALSE(panel().residueGuide()->isVisibleTo(&panel()));
}

TEST_F(GridEditorTest, AnyTextIsWrittenAsTyped) {
  openAt(1, 1);
  editor().clear();
  QTest::keyClick(&editor(), Qt::Key_Enter);
  EXPECT_EQ(grid().cellText(1, 1), "");
  openAt(1, 2);
  retype("  1,5 in ");
  QTest::keyClick(&editor(), Qt::Key_Return);
  EXPECT_EQ(grid().cellText(1, 2), "  1,5 in ");
}

}  // namespace
}  // namespace sorvane::ui
