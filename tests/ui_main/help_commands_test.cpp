// The Help menu opens the user guide inside the program, and F1 in a field of the window opens
// it where that field is explained.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <string>
#include <string_view>
#include <vector>

#include "model/case_fields.h"
#include "tests/support/guide_view.h"
#include "tests/support/window_fixture.h"
#include "ui/help/help_window.h"
#include "ui/help/user_guide.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {
namespace {

// Sends menu commands and F1 presses to the window and looks at where the guide's browser ends up.
// guide() is null until a command first builds it and returns that same window afterwards, so it
// has to be built before browser(), which goes through it, is used. The F1 cases for input fields
// come from one table: CaseFieldRows() lists the named case fields, RevealFor() tells what must be
// switched on before a field can take the focus, and F1OnACaseField then expects an anchor with
// the field's object name. Single tests cover the metric note, a cell being edited and the other
// tabs.
class HelpCommandsTest : public WindowTest {
 protected:
  HelpWindow* guide() const { return window->userGuide()->window(); }
  QTextBrowser* browser() const { return guide()->browser(); }
};

TEST_F(HelpCommandsTest, TheGuideIsBuiltOnlyWhenFirstAskedFor) { EXPECT_EQ(guide(), nullptr); }

TEST_F(HelpCommandsTest, ContentsOpensTheGuideAtItsStartWithoutAMessageBox) {
  action("helpContentsAction")->trigger();
  ASSERT_NE(guide(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(guide()));
  EXPECT_TRUE(browser()->toPlainText().contains("Five minutes with Sorvane"));
  EXPECT_EQ(browser()->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(dialogs.shown.isEmpty());
  EXPECT_FALSE(guide()->isModal());
}

TEST_F(HelpCommandsTest, F1OutsideAnyFieldIsHelpContents) {
  QTabBar* tabs = window->tabs()->tabBar();
  // The tab bar can hold the focus but is not a field with a place in the guide, so F1 falls back
  // to the start.
  tabs->setFocus();
  QTest::keyClick(tabs, Qt::Key_F1);
  ASSERT_NE(guide(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(guide()));
  EXPECT_EQ(browser()->verticalScrollBar()->value(), 0);
}

TEST_F(HelpCommandsTest, SearchOpensTheGuideWithTheFindFieldFocusedAndFindsAWord) {
  action("helpSearchAction")->trigger();
  ASSERT_NE(guide(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(guide()));
  // The focus moves to the new window once the window system has activated it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == guide()->findField(); }));
  QTest::keyClicks(guide()->findField(), "bubble");
  // The search runs as the word is typed, with no Enter, and leaves the match selected; the
  // selection is lowered because the guide may capitalise the word.
  EXPECT_EQ(browser()->textCursor().selectedText().toLower(), "bubble");
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(HelpCommandsTest, TheGuideStaysOneWindowAcrossCommands) {
  action("helpContentsAction")->trigger();
  HelpWindow* first = guide();
  action("helpSearchAction")->trigger();
  EXPECT_EQ(guide(), first);
}

// What a field needs before it can take the focus: most stand on the tab from the start, the
// others appear with a family, an option or a storage layout, or are enabled by a check box.
enum class Reveal { kNothing, kCustomPair, kGreenAmpt, kStorageGrid, kSegmentDiameters, kEndGun };

// Maps an object name to the step that makes the field focusable. A name not listed falls through
// to kNothing, so a new field that starts hidden or disabled needs a line here, or the focus
// assertion in F1OnACaseField stops its test.
Reveal RevealFor(std::string_view name) {
  if (name == "userKEdit" || name == "userNEdit") return Reveal::kCustomPair;
  if (name == "storageGrid") return Reveal::kStorageGrid;
  if (name == "segmentDiameterGrid") return Reveal::kSegmentDiameters;
  // The group box itself is left out, since it can take the focus while unchecked; its fields are
  // disabled until it is checked.
  if (name.starts_with("endGun") && name != "endGunGroup") return Reveal::kEndGun;
  for (std::string_view greenAmpt :
       {"conductivityEdit", "suctionHeadEdit", "saturatedWaterContentEdit",
        "initialWaterContentEdit", "rootZoneDepthEdit", "waterContentVariationEdit",
        "displayModelButton"})
    if (name == greenAmpt) return Reveal::kGreenAmpt;
  return Reveal::kNothing;
}

struct FieldRow {
  std::string name;
  Reveal reveal;
};

// Every window field of the analysis case, and the button that chooses the shown model.
std::vector<FieldRow> CaseFieldRows() {
  std::vector<FieldRow> rows;
  for (const CaseField& field : kCaseFields)
    if (!field.objectName.empty())
      rows.push_back({std::string(field.objectName), RevealFor(field.objectName)});
  rows.push_back({names::displayModelButton, Reveal::kGreenAmpt});
  return rows;
}

class F1OnACaseField : public HelpCommandsTest, public ::testing::WithParamInterface<FieldRow> {};

TEST_P(F1OnACaseField, OpensTheGuideScrolledToThatFieldsAnchor) {
  const FieldRow row = GetParam();
  switch (row.reveal) {
    case Reveal::kCustomPair:
      families()->setCurrentIndex(7);
      break;
    case Reveal::kGreenAmpt:
      action("greenAmptAction")->trigger();
      break;
    case Reveal::kStorageGrid:
      action("storageOptionAction1")->trigger();
      break;
    case Reveal::kSegmentDiameters:
      find("wettedDiameterBySegmentCheckBox")->setFocus();
      QTest::keyClick(find("wettedDiameterBySegmentCheckBox"), Qt::Key_Space);
      break;
    case Reveal::kEndGun:
      find<QGroupBox>("endGunGroup")->setChecked(true);
      break;
    case Reveal::kNothing:
      break;
  }
  QWidget* field = find(row.name.c_str());
  ASSERT_NE(field, nullptr);
  field->setFocus();
  // A hidden or disabled widget does not get the focus, so a wrong Reveal ends the test here and
  // not in a puzzling anchor failure.
  ASSERT_EQ(QApplication::focusWidget(), field) << row.name;

  QTest::keyClick(field, Qt::Key_F1);
  ASSERT_NE(guide(), nullptr) << row.name;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(guide()));
  EXPECT_TRUE(test_support::AnchorInView(*browser(), QString::fromStdString(row.name))) << row.name;
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

// The rows are built while tests are registered, before any fixture exists, so they carry names
// and no widget pointers. The names also become test name suffixes and must be unique.
INSTANTIATE_TEST_SUITE_P(EveryCaseField, F1OnACaseField, ::testing::ValuesIn(CaseFieldRows()),
                         [](const auto& info) { return info.param.name; });

TEST_F(HelpCommandsTest, F1WhileEditingAGridCellOpensTheGuideAtTheGridAndKeepsTheEdit) {
  action("storageOptionAction1")->trigger();
  auto* grid = find<QTableWidget>("storageGrid");
  grid->setFocus();
  grid->setCurrentCell(3, 1);
  QTest::keyClick(grid, Qt::Key_F2);
  QLineEdit* editor = edit("storageCellEditor");
  ASSERT_TRUE(editor->isVisible());
  QTest::keyClicks(editor, "2.5");
  // F1 goes to the cell editor, which has a different object name from the grid; the guide must
  // still open at the grid's anchor.
  QTest::keyClick(editor, Qt::Key_F1);
  ASSERT_NE(guide(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(guide()));
  EXPECT_TRUE(test_support::AnchorInView(*browser(), "storageGrid"));
  // endsWith leaves room for text already in the cell and checks that F1 did not clear what was
  // typed.
  EXPECT_TRUE(editor->text().endsWith("2.5"));
}

// The guide's tables give the ranges in US customary units; F1 in Metric adds, above the guide,
// the field's unit and range in metric units, and a field without one shows no note.
TEST_F(HelpCommandsTest, F1InMetricTellsTheFieldsRangeInMetricUnits) {
  window->setUnitSystem(UnitSystem::kMetric);
  // Under option 2 surfaceStorageEdit holds a storage depth; under option 0 it is a percent slope,
  // which has no millimetres to show.
  action("storageOptionAction2")->trigger();
  // Ranges converted from the US limits and rounded to two decimals: 150 ft x 0.3048 = 45.72 m,
  // 0.25 in x 25.4 = 6.35 mm, and 100 gpm x 0.06309 = 6.31 L/s.
  const std::vector<std::pair<const char*, std::string>> rows = {
      {"systemLengthEdit", "45.72 to 914.4 m"},
      {"capacityEdit", "6.31 to 189.27 L/s"},
      {"applicationDepthEdit", "6.35 to 76.2 mm"},
      {"surfaceStorageEdit", "0 to 12.7 mm"},
  };
  for (const auto& [name, range] : rows) {
    QWidget* field = find(name);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F1);
    ASSERT_NE(guide(), nullptr) << name;
    const auto* note = guide()->findChild<QLabel*>(names::helpFieldNoteLabel);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible()) << name;
    EXPECT_NE(note->text().toStdString().find(range), std::string::npos)
        << name << ": " << note->text().toStdString();
    EXPECT_EQ(note->text().toStdString().find(" ft"), std::string::npos) << name;
    EXPECT_TRUE(test_support::AnchorInView(*browser(), name)) << name;
  }
  window->setUnitSystem(UnitSystem::kUsCustomary);
  QWidget* length = find("systemLengthEdit");
  length->setFocus();
  QTest::keyClick(length, Qt::Key_F1);
  const auto* note = guide()->findChild<QLabel*>(names::helpFieldNoteLabel);
  EXPECT_NE(note->text().toStdString().find("150 to 3000"), std::string::npos)
      << note->text().toStdString();
  // Contents belongs to no field, so the note of the last one must not stay above the start of the
  // guide.
  guide()->showContents();
  EXPECT_FALSE(note->isVisible());
}

TEST_F(HelpCommandsTest, F1OnTheAllowedRunoffOpensTheGuideAtTheDesignTab) {
  fillValidCase();
  window->tabs()->setCurrentIndex(2);
  auto* allowed = find<QAbstractSpinBox>("allowedPercentSpin");
  ASSERT_NE(allowed, nullptr);
  allowed->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);  // the spin box's own line edit
  ASSERT_NE(guide(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(guide()));
  EXPECT_TRUE(test_support::AnchorInView(*browser(), "allowedPercentSpin"));
}

TEST_F(HelpCommandsTest, F1OnTheResultsTableOpensTheGuideAtTheResults) {
  fillValidCase();
  // The results tab stays open only if the input check passes, hence the valid case first; back on
  // the input tab the table could not take the focus.
  showResults();
  auto* table = find<QTableWidget>("resultsTable");
  table->setFocus();
  QTest::keyClick(table, Qt::Key_F1);
  ASSERT_NE(guide(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(guide()));
  EXPECT_TRUE(test_support::AnchorInView(*browser(), "resultsTable"));
}

}  // namespace
}  // namespace sorvane::ui
