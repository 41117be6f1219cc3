/*
 * Drives one StoragePanel inside a PanelHost and checks how its four storage options shape the
 * captions, the two fields, the grid, the tooltips and the stored case. Most tests trigger an
 * option's action or load an AnalysisCase, then read the widgets back or store into a fresh case.
 * Triggering an action also lays the panel out, whereas load() only fills in values and marks the
 * option, so layOutStorageInput() has to follow before the layout is read. Grid row 0 and column 0
 * hold headings and segment labels, so storageGrid[s][v] stands in cell (s + 1, v + 1). The value
 * columns exist as two sets, one in percent and one in depths, and the checked option decides
 * which set the grid shows and store() writes.
 */
#include "ui/inputs/storage_panel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "tests/support/panel_host.h"
#include "ui/inputs/storage_grid.h"
#include "viewmodel/storage_layout.h"

namespace sorvane::ui {
namespace {

class StoragePanelTest : public ::testing::Test {
 protected:
  // The ten segments split this length evenly, so 1300 gives steps of 130 and whole numbers in
  // every label. The host is already built here, since members are constructed before the
  // constructor body runs.
  StoragePanelTest() { panel().setSystemLength(1300); }
  StoragePanel& panel() { return *host.panel; }
  StorageGrid& grid() { return *panel().grid(); }
  // findChild gives null for an unknown object name and the tests use the result unchecked, so
  // renaming a label in the panel means renaming it here too.
  QLabel* label(const char* name) { return panel().findChild<QLabel*>(name); }
  // isVisibleTo asks whether the widget would show if the panel did, so the answer depends on the
  // panel's own hiding and not on the window being on screen.
  bool shown(QWidget* widget) { return widget->isVisibleTo(&panel()); }
  // Goes through the action as a menu click would, so the panel's own reaction runs. The option is
  // used directly as an index and must be 0 to 3.
  void choose(int option) { panel().optionActions()[option]->trigger(); }
  QStringList labels() {
    QStringList out;
    // Starts at 1 because row 0 is the heading row.
    for (int row = 1; row <= 10; ++row) out << grid().cellText(row, 0);
    return out;
  }

  PanelHost<StoragePanel> host;
};

TEST_F(StoragePanelTest, StartsWithTheConstantPercentFields) {
  // An assertion that stops the test, because the loop below indexes the list up to 3.
  ASSERT_EQ(panel().optionActions().size(), 4);
  const QStringList captions = {"Constant % Slope/Residue", "Variable % Slope/Residue",
                                "User Defined (Constant)", "User Defined (Variable)"};
  for (int option = 0; option < 4; ++option) {
    QAction* item = panel().optionActions()[option];
    EXPECT_EQ(item->objectName(), QString("storageOptionAction%1").arg(option));
    EXPECT_EQ(item->text(), captions[option]);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_EQ(item->isChecked(), option == 0);
  }
  EXPECT_EQ(panel().checkedOption(), 0);
  EXPECT_EQ(label("surfaceStorageLabel")->text(), "Slope (%)");
  EXPECT_EQ(label("residueLabel")->text(), "Residue (%)");
  EXPECT_TRUE(shown(panel().surfStoreField()));
  EXPECT_TRUE(shown(panel().residueField()));
  EXPECT_FALSE(shown(&grid()));
  EXPECT_EQ(panel().cellEditor(), nullptr);
  EXPECT_FALSE(shown(panel().surfStoreGuide()));
  EXPECT_FALSE(shown(panel().residueGuide()));
  // Only the first line of each tooltip is the same text for every option; StorageTipTest covers
  // the unit and range, which change.
  EXPECT_EQ(panel().surfStoreField()->toolTip().section('\n', 0, 0),
            "Enter surface storage parameter relative to slope.");
  EXPECT_EQ(panel().residueField()->toolTip().section('\n', 0, 0),
            "Enter surface storage parameter relative to residue.");
  EXPECT_EQ(grid().toolTip().section('\n', 0, 0),
            "Enter the surface storage parameters for slope and residue.");
  // One heading row plus ten segments, and one label column plus the two value columns.
  EXPECT_EQ(grid().rowCount(), 11);
  EXPECT_EQ(grid().columnCount(), 3);
}

// The unit and usual range a tooltip gives follow the option: percent or inches, the fields'
// limits or the cells'.
struct TipCase {
  int option;
  const char* surfStore;  // in the field's tooltip
  const char* residue;
  const char* slopeCell;  // in the tooltip of every cell of column 1, heading included
  const char* residueCell;
};

// Each case gets its own panel from the fixture's constructor, so no option inherits the layout of
// the case before it.
class StorageTipTest : public StoragePanelTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(StorageTipTest, TooltipsGiveTheUnitAndRangeOfTheOption) {
  const TipCase& c = GetParam();
  choose(c.option);
  // A substring match leaves the rest of the tooltip free to change; the whole text is printed on
  // failure to show what stood there instead.
  EXPECT_TRUE(panel().surfStoreField()->toolTip().contains(c.surfStore))
      << panel().surfStoreField()->toolTip().toStdString();
  EXPECT_TRUE(panel().residueField()->toolTip().contains(c.residue))
      << panel().residueField()->toolTip().toStdString();
  for (int row = 0; row <= 10; ++row) {
    EXPECT_TRUE(grid().item(row, 1)->toolTip().contains(c.slopeCell)) << row;
    EXPECT_TRUE(grid().item(row, 2)->toolTip().contains(c.residueCell)) << row;
  }
}

// Options 0 and 2 hide the grid, so their cell entries ask for no more than the unit. Options 1
// and 3 also name a range: a slope cell starts at 0 where the slope field starts at 0.1.
INSTANTIATE_TEST_SUITE_P(
    Options, StorageTipTest,
    ::testing::Values(TipCase{0, "0.1 to 40 %", "0 to 100 %", "%", "%"},
                      TipCase{1, "0.1 to 40 %", "0 to 100 %", "0 to 40 %", "0 to 100 %"},
                      TipCase{2, "0 to 0.5 in", "0 to 0.4 in", "in", "in"},
                      TipCase{3, "0 to 0.5 in", "0 to 0.4 in", "0 to 0.5 in", "0 to 0.4 in"}));

// What one option should look like at one system length. Entries that do not apply to the option,
// such as pixel widths for the two-field options or captions for the grid options, are
// placeholders the test does not read.
struct LayoutCase {
  int option;
  double systemLength;
  QStringList headings;  // empty for the two-field options
  int valueColumnPixels;
  // Full width including the frame. Both grid layouts leave 71 pixels for the label column and
  // frame: 199 - 2 * 64 and 245 - 2 * 87.
  int gridPixels;
  QStringList labels;
  const char* surfStoreCaption;
  const char* residueCaption;
};

// Row n runs from (n - 1) to n tenths of the system length, so each label starts where the
// previous one ends.
const QStringList k1300 = {"0 - 130",   "130 - 260", "260 - 390",  "390 - 520",   "520 - 650",
                           "650 - 780", "780 - 910", "910 - 1040", "1040 - 1170", "1170 - 1300"};
// A tenth of 1234 is 123.4, which brings decimals into the labels; a bound that comes out whole
// shows none, as 5 * 123.4 gives 617.
const QStringList k1234 = {"0 - 123.4",      "123.4 - 246.8", "246.8 - 370.2", "370.2 - 493.6",
                           "493.6 - 617",    "617 - 740.4",   "740.4 - 863.8", "863.8 - 987.2",
                           "987.2 - 1110.6", "1110.6 - 1234"};
const QStringList kPercent = {"Segment", "% Slope", "% Residue"};
const QStringList kInches = {"Segment", "Surface Storage (in)", "Residue Storage (in)"};

// A size in pixels, unlike one in points, does not scale with the screen's resolution, which keeps
// the expected column widths the same on different screens.
QFont FontOfPixels(int pixels) {
  QFont font;
  font.setPixelSize(pixels);
  return font;
}

class StorageLayoutTest : public StoragePanelTest,
                          public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(StorageLayoutTest, LaysOutTheCheckedOption) {
  const LayoutCase& c = GetParam();
  panel().setSystemLength(c.systemLength);
  // The texts go in before the option is chosen, so the checks at the end can tell whether laying
  // out altered them.
  panel().surfStoreField()->setText("2.5");
  panel().residueField()->setText("30");
  // Option 0 is still checked here, so this text lands in the percent column set.
  grid().setCellText(4, 1, "1.5");
  grid().setFont(FontOfPixels(6));  // small enough for every text: the widths as given
  choose(c.option);

  for (int option = 0; option < 4; ++option)
    EXPECT_EQ(panel().optionActions()[option]->isChecked(), option == c.option);
  EXPECT_EQ(panel().checkedOption(), c.option);
  // The headings double as the flag for a grid option, so a grid case must list them.
  const bool usesGrid = !c.headings.isEmpty();
  EXPECT_EQ(shown(&grid()), usesGrid);
  EXPECT_EQ(shown(panel().surfStoreField()), !usesGrid);
  EXPECT_EQ(shown(panel().residueField()), !usesGrid);
  EXPECT_EQ(shown(label("surfaceStorageLabel")), !usesGrid);
  EXPECT_EQ(panel().cellEditor(), nullptr);
  if (usesGrid) {
    // The outer parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ((QStringList{grid().cellText(0, 0), grid().cellText(0, 1), grid().cellText(0, 2)}),
              c.headings);
    EXPECT_EQ(grid().columnWidth(1), c.valueColumnPixels);
    EXPECT_EQ(grid().columnWidth(2), c.valueColumnPixels);
    EXPECT_EQ(grid().width(), c.gridPixels);
    EXPECT_EQ(labels(), c.labels);
    EXPECT_EQ(grid().currentRow(), -1);  // no label is left current
    EXPECT_EQ(grid().currentColumn(), -1);
  } else {
    EXPECT_EQ(label("surfaceStorageLabel")->text(), c.surfStoreCaption);
    EXPECT_EQ(label("residueLabel")->text(), c.residueCaption);
  }
  // The layout changes no input text. The cell was typed in the percent column set, which
  // the depth options keep behind their own and give back to the percent options.
  EXPECT_EQ(panel().surfStoreField()->text(), "2.5");
  EXPECT_EQ(panel().residueField()->text(), "30");
  // Options 0 and 1 read the cell typed above; options 2 and 3 show the depth set, where nothing
  // was typed.
  const bool percentOption = c.option == kConstantPercent || c.option == kVariablePercent;
  EXPECT_EQ(grid().cellText(4, 1), percentOption ? "1.5" : "");
  choose(kVariablePercent);
  EXPECT_EQ(grid().cellText(4, 1), "1.5");
}

// The grid options run at both lengths with the same pixel widths, which shows that the longer
// labels of 1234 do not stretch a column at the small font.
INSTANTIATE_TEST_SUITE_P(
    Options, StorageLayoutTest,
    ::testing::Values(LayoutCase{0, 1300, {}, 0, 0, {}, "Slope (%)", "Residue (%)"},
                      LayoutCase{
                          2, 1300, {}, 0, 0, {}, "Surface Storage (in)", "Residue Storage (in)"},
                      LayoutCase{1, 1300, kPercent, 64, 199, k1300, "", ""},
                      LayoutCase{3, 1300, kInches, 87, 245, k1300, "", ""},
                      LayoutCase{1, 1234, kPercent, 64, 199, k1234, "", ""},
                      LayoutCase{3, 1234, kInches, 87, 245, k1234, "", ""}));

TEST_F(StoragePanelTest, ALargeScreenFontWidensColumnsInsteadOfCuttingTexts) {
  // This length gives the longer labels, such as "987.2 - 1110.6", and so the harder fit for
  // column 0.
  panel().setSystemLength(1234);
  // Set before an option is chosen, so that the layout made by the choice measures its texts in
  // this font.
  grid().setFont(FontOfPixels(20));
  for (int option : {1, 3}) {
    choose(option);
    for (int row = 0; row <= 10; ++row)
      EXPECT_LE(grid().fixedTextWidth(row, 0), grid().columnWidth(0)) << row;
    // A heading breaks at its blanks onto the heading row's two lines: its words fit.
    for (int column = 1; column <= 2; ++column)
      EXPECT_LE(grid().headingWordWidth(column), grid().columnWidth(column)) << column;
    EXPECT_GE(grid().rowHeight(0), 2 * grid().fontMetrics().lineSpacing());
    EXPECT_EQ(grid().columnWidth(1), grid().columnWidth(2));
    // The grid is exactly as wide as its columns and frame, so widened columns must widen the grid
    // as well. The equal value columns checked above allow the factor 2.
    EXPECT_EQ(grid().width(),
              grid().columnWidth(0) + 2 * grid().columnWidth(1) + 2 * grid().frameWidth());
  }
}

// Slopes typed under option 1 are never read as inches under option 3 (25, 37, 48 % once
// became 25, 37, 48 in): each kind of option keeps its own grid column set, and the project
// file holds the set of its option.
TEST_F(StoragePanelTest, SwitchingOptionsKeepsEveryValueInItsOwnColumns) {
  choose(1);
  grid().setCellText(2, 1, "25");
  grid().setCellText(2, 2, "40");
  choose(3);
  EXPECT_EQ(grid().cellText(0, 1), "Surface Storage (in)");
  EXPECT_EQ(grid().cellText(2, 1), "");
  EXPECT_EQ(grid().cellText(2, 2), "");
  grid().setCellText(2, 1, "0.3");
  // With option 3 checked, store() takes the depth set. Cell (2, 1) is segment index 1, value
  // index 0.
  AnalysisCase depths;
  panel().store(depths);
  EXPECT_EQ(depths.storageGrid[1][0], "0.3");
  panel().surfStoreField()->setText("1.2");
  // Option 0 hides the grid but is a percent option, so the set that store() writes changes back
  // even though no cell is on show.
  choose(0);
  EXPECT_TRUE(shown(panel().surfStoreField()));
  EXPECT_EQ(panel().surfStoreField()->text(), "1.2");
  AnalysisCase percents;
  panel().store(percents);
  EXPECT_EQ(percents.storageGrid[1][0], "25") << "the percent option's set, kept behind";
  choose(1);
  EXPECT_EQ(grid().cellText(2, 1), "25");
  EXPECT_EQ(grid().cellText(2, 2), "40");
  choose(3);
  EXPECT_EQ(grid().cellText(2, 1), "0.3");
}

// A file's grid belongs to its option's set; the other set starts empty.
TEST_F(StoragePanelTest, AFilesGridIsTheColumnSetOfItsOption) {
  AnalysisCase input;
  // The option stored with the grid decides which set load() fills, so the same numbers under a
  // percent option would land in the other columns.
  input.storageOption = kUserVariable;
  input.storageGrid[0] = {"0.2", "0.1"};
  panel().load(input);
  panel().layOutStorageInput();
  EXPECT_EQ(grid().cellText(1, 1), "0.2");
  choose(kVariablePercent);
  EXPECT_EQ(grid().cellText(1, 1), "");
  AnalysisCase stored;
  panel().store(stored);
  EXPECT_EQ(stored.storageGrid[0][0], "");
  choose(kUserVariable);
  // Reuses the case that just received empty texts, so the values below must have been written by
  // this second call.
  panel().store(stored);
  EXPECT_EQ(stored.storageGrid[0][0], "0.2");
  EXPECT_EQ(stored.storageGrid[0][1], "0.1");
}

TEST_F(StoragePanelTest, ChoosingTheMarkedItemLaysOutAgainWithTheNewLength) {
  choose(1);
  EXPECT_EQ(labels().last(), "1170 - 1300");
  panel().setSystemLength(1234);
  // The item is already checked and stays so; the new labels must come from the trigger itself,
  // not from a change of its checked state.
  choose(1);
  EXPECT_TRUE(panel().optionActions()[1]->isChecked());
  EXPECT_EQ(labels().first(), "0 - 123.4");
  // Leaving systemLengthEdit: the window calls the layout itself.
  panel().setSystemLength(0);
  panel().layOutStorageInput();
  // A length of zero is laid out like any other: every bound is a tenth of 0, which gives ten
  // equal labels.
  EXPECT_EQ(labels(), QStringList(10, "0 - 0"));
}

TEST_F(StoragePanelTest, NoMarkedItemLaysOutOptionThree) {
  AnalysisCase input;
  input.storageOption = 7;  // outside 0 to 3: no item checked
  panel().load(input);
  // -1 stands for no checked item and is no valid index into optionActions().
  EXPECT_EQ(panel().checkedOption(), -1);
  for (QAction* item : panel().optionActions()) EXPECT_FALSE(item->isChecked());
  panel().layOutStorageInput();
  EXPECT_EQ(grid().cellText(0, 1), "Surface Storage (in)");
  AnalysisCase stored;
  panel().store(stored);
  EXPECT_EQ(stored.storageOption, kNoStorageOption);
}

// The recorded option and the layout are one: the item chosen last is the only one marked.
TEST_F(StoragePanelTest, TheChosenItemIsTheRecordedOptionAndTheLayout) {
  choose(2);
  for (int option = 0; option < 4; ++option)
    EXPECT_EQ(panel().optionActions()[option]->isChecked(), option == 2) << option;
  EXPECT_EQ(panel().checkedOption(), 2);
  panel().layOutStorageInput();
  EXPECT_EQ(label("surfaceStorageLabel")->text(), "Surface Storage (in)");
  // Loading moves the mark from item 2 to item 1 without a trigger, and the old mark must go with
  // it.
  AnalysisCase input;
  input.storageOption = 1;
  panel().load(input);
  for (int option = 0; option < 4; ++option)
    EXPECT_EQ(panel().optionActions()[option]->isChecked(), option == 1) << option;
}

// The user-defined storages' captions and grid headings follow View > Units.
TEST_F(StoragePanelTest, UserDefinedCaptionsAndHeadingsNameTheUnitShown) {
  // Metric comes first because the panel starts in inches; the second round then proves the way
  // back.
  for (UnitSystem units : {UnitSystem::kMetric, UnitSystem::kUsCustomary}) {
    const QString unit = units == UnitSystem::kMetric ? "mm" : "in";
    panel().setUnitSystem(units);
    choose(kUserConstant);
    EXPECT_EQ(label("surfaceStorageLabel")->text(), "Surface Storage (" + unit + ")");
    EXPECT_EQ(label("residueLabel")->text(), "Residue Storage (" + unit + ")");
    choose(kUserVariable);
    EXPECT_EQ(grid().cellText(0, 1), "Surface Storage (" + unit + ")");
    EXPECT_EQ(grid().cellText(0, 2), "Residue Storage (" + unit + ")");
    // Percent captions carry no unit, so they must read the same in both rounds.
    choose(kConstantPercent);
    EXPECT_EQ(label("surfaceStorageLabel")->text(), "Slope (%)");
  }
}

TEST_F(StoragePanelTest, OptionsAreDisabledInTheResultsState) {
  panel().setOptionsEnabled(false);
  for (QAction* item : panel().optionActions()) EXPECT_FALSE(item->isEnabled());
  panel().setOptionsEnabled(true);
  for (QAction* item : panel().optionActions()) EXPECT_TRUE(item->isEnabled());
}

TEST_F(StoragePanelTest, InputEnabledStateCoversFieldsAndGrid) {
  // isEnabled() also takes a widget's ancestors into account, so these checks hold whether the
  // panel disables each widget or a common parent.
  panel().setInputEnabled(false);
  EXPECT_FALSE(panel().surfStoreField()->isEnabled());
  EXPECT_FALSE(panel().residueField()->isEnabled());
  EXPECT_FALSE(grid().isEnabled());
  panel().setInputEnabled(true);
  EXPECT_TRUE(grid().isEnabled());
}

// Builds a case in which nearly every cell differs, so swapped rows or columns would show: segment
// 3 holds "4.5" and "30". Segment 4 has an empty second value, which must come back empty. The
// unit in one field and the accented letter in the other survive only if the texts are carried as
// typed and not turned into numbers.
AnalysisCase StorageCase(int option) {
  AnalysisCase input;
  input.storageOption = option;
  input.surfStoreValue = "0.35 in";
  input.residueValue = "Résidu 20";
  for (int segment = 0; segment < kSegmentCount; ++segment) {
    input.storageGrid[segment][0] = std::to_string(segment + 1) + ".5";
    input.storageGrid[segment][1] = segment == 4 ? "" : std::to_string(10 * segment);
  }
  return input;
}

TEST_F(StoragePanelTest, LoadAndStoreRoundTripEveryStorageValue) {
  // One panel serves all four options, so each load must replace the previous mark and values. No
  // layout is made in between: storing does not depend on one.
  for (int option = 0; option < 4; ++option) {
    const AnalysisCase input = StorageCase(option);
    panel().load(input);
    EXPECT_EQ(panel().checkedOption(), option);
    AnalysisCase stored;
    panel().store(stored);
    EXPECT_EQ(stored.storageOption, input.storageOption);
    EXPECT_EQ(stored.surfStoreValue, input.surfStoreValue);
    EXPECT_EQ(stored.residueValue, input.residueValue);
    EXPECT_EQ(stored.storageGrid, input.storageGrid);
  }
}

TEST_F(StoragePanelTest, LoadMakesNoLayout) {
  panel().load(StorageCase(3));
  EXPECT_TRUE(shown(panel().surfStoreField()));  // the window lays out after Open
  panel().layOutStorageInput();
  EXPECT_TRUE(shown(&grid()));
  EXPECT_EQ(grid().cellText(1, 1), "1.5");
}

TEST_F(StoragePanelTest, NewProjectEmptiesValuesKeepsLabelsAndChecksTheFirstOption) {
  panel().load(StorageCase(3));
  panel().layOutStorageInput();
  // Lays out by itself, as the fields are back on show below without a call to
  // layOutStorageInput().
  panel().clearForNewProject();
  EXPECT_EQ(panel().checkedOption(), 0);
  EXPECT_TRUE(shown(panel().surfStoreField()));
  EXPECT_EQ(panel().surfStoreField()->text(), "");
  EXPECT_EQ(panel().residueField()->text(), "");
  for (int row = 1; row <= 10; ++row) {
    EXPECT_EQ(grid().cellText(row, 1), "");
    EXPECT_EQ(grid().cellText(row, 2), "");
  }
  // The grid is hidden now but keeps the headings and labels of its last layout, made under option
  // 3 at the fixture's length of 1300.
  EXPECT_EQ(grid().cellText(0, 1), "Surface Storage (in)");
  EXPECT_EQ(grid().cellText(10, 0), "1170 - 1300");
}

// The guides show typical amounts while a user-defined amount is typed, and only then.
TEST_F(StoragePanelTest, FieldGuidesShowUnderUserDefinedConstantOnly) {
  // Keyboard focus reaches a widget only in an active window; without it the setFocus() calls
  // would not bring up a guide.
  ASSERT_TRUE(host.active);
  choose(2);
  panel().residueField()->setFocus();
  EXPECT_TRUE(shown(panel().residueGuide()));
  EXPECT_FALSE(shown(panel().surfStoreGuide()));
  panel().surfStoreField()->setFocus();
  EXPECT_FALSE(shown(panel().residueGuide()));
  EXPECT_TRUE(shown(panel().surfStoreGuide()));
  // Focus moves to a widget that is neither field, so the guide must close when its field loses
  // focus, not just when the other field gains it.
  host.other->setFocus();
  EXPECT_FALSE(shown(panel().surfStoreGuide()));

  // Focus is on neither field at this point, so the calls below really move it, and the guides
  // stay hidden because of the option alone.
  choose(0);
  panel().residueField()->setFocus();
  EXPECT_FALSE(shown(panel().residueGuide()));
  panel().surfStoreField()->setFocus();
  EXPECT_FALSE(shown(panel().surfStoreGuide()));
}

// findChildren returns the labels in the order of the frame's children, normally the order they
// were added, so the expected lists fix the order as well as the texts.
QStringList FrameTexts(QGroupBox* frame) {
  QStringList texts;
  for (QLabel* label : frame->findChildren<QLabel*>()) texts << label->text();
  return texts;
}

TEST_F(StoragePanelTest, GuideFramesHoldTheirTablesAndPrompts) {
  EXPECT_EQ(panel().surfStoreGuide()->title(), "Surface Storage Options");
  // Read row by row: two headings, then pairs of range and amount, and the prompt last.
  EXPECT_EQ(FrameTexts(panel().surfStoreGuide()),
            (QStringList{"Slope", "Surface Storage", "0 - 1 %", "0.5 \"", "1 -3 %", "0.3 \"",
                         "3 - 5 %", "0.1 \"", "> 5 %", "0.0 \"", "Enter storage amount.     ^ ^"}));
  EXPECT_EQ(panel().residueGuide()->title(), "Residue Storage Options");
  EXPECT_EQ(FrameTexts(panel().residueGuide()),
            (QStringList{"Residue", "Surface Storage", "0 %", "0.00 \"", "10 %", "0.01 \"", "20 %",
                         "0.03 \"", "30 %", "0.07 \"", "40 %", "0.12 \"", "50 %", "0.18 \"", "60 %",
                         "0.24 \"", "70 %", "0.35 \"", "Enter storage amount.     ^^^"}));
}

}  // namespace
}  // namespace sorvane::ui
