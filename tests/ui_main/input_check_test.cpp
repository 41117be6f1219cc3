// What the window adds to the input check (the model's own tests hold its limits and texts):
// the boxes over the right tab, what OK and Cancel do, the tab shown afterwards, and where the
// focus lands for each field the check can stop at, grid cells included.
#include <tuple>

#include "tests/support/window_fixture.h"
#include "ui/inputs/storage_grid.h"

namespace sorvane::ui {
namespace {

using Answer = UserDialogs::Answer;

// One message box as it should appear; the test compares these members with what the dialogs
// object recorded.
struct Box {
  const char* kind;  // "warning" or "error"
  std::string text;
  const char* allowed;  // the box's smaller print
};

// Rows and columns count from 1 in the grid, so a row of 0 can stand for "no cell" in
// CheckCase::editorOn.
struct GridCell {
  int row = 0;
  int column = 0;
  const char* text = "";
};

// One run of the check, told as differences from the valid case. The defaults describe input that
// passes without a box, so a row names only what it changes. The designated initializers must
// follow the order of the members, so a new member belongs where the existing rows still read in
// order.
struct CheckCase {
  const char* name = "";
  std::vector<std::pair<const char*, const char*>> texts = {};  // over the valid case
  int option = 0;
  int family = 2;
  std::vector<GridCell> cells = {};
  std::vector<Answer> answers = {};
  std::vector<Box> boxes = {};
  const char* focus = "";  // empty when the check passes
  GridCell editorOn = {};  // where the grid editor stands when the focus is in it
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of CheckCase.
// Failures then show the row's name instead of its raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

// Cases() uses this while the tests are being registered, before main(), so it must stay defined
// above the instantiation in this file.
const std::string kProceed = " is excessive.  Press OK to proceed or Cancel to edit.";

const std::vector<CheckCase>& Cases() {
  static const std::vector<CheckCase> cases = {
      {.name = "PassingShowsTheResults"},
      // Each field the check can stop at gets the focus.
      {.name = "SystemLength",
       .texts = {{"systemLengthEdit", ""}},
       .boxes = {{"error", "Invalid system length.", "Allowed: 150 to 3000 ft"}},
       .focus = "systemLengthEdit"},
      {.name = "Capacity",
       .texts = {{"capacityEdit", "abc"}},
       .boxes = {{"error", "Invalid system capacity: \"abc\" is not a number.",
                  "Allowed: 100 to 3000 gpm"}},
       .focus = "capacityEdit"},
      // A number is read whole: a decimal comma, two numbers or a unit of the other system
      // stop the check instead of giving the results of the leading digits.
      {.name = "DecimalComma",
       .texts = {{"applicationDepthEdit", "1,5"}},
       .boxes = {{"error",
                  "Invalid application amount: \"1,5\" is not a number (use a point for "
                  "decimals).",
                  "Allowed: 0.25 to 3 in"}},
       .focus = "applicationDepthEdit"},
      {.name = "MetresInAFieldOfFeet",
       .texts = {{"systemLengthEdit", "400 m"}},
       .boxes = {{"error", "Invalid system length: \"400 m\" is in m, not in ft.",
                  "Allowed: 150 to 3000 ft"}},
       .focus = "systemLengthEdit"},
      {.name = "TimerHoursOfZero",
       .texts = {{"fullTimerHoursEdit", "0"}},
       .boxes = {{"error", "Invalid hours per revolution at 100% timer.", "Allowed: 0.1 to 100 h"}},
       .focus = "fullTimerHoursEdit"},
      {.name = "CustomKWithTwoNumbers",
       .texts = {{"userKEdit", "6 3"}},
       .family = 7,
       .boxes = {{"error", "Invalid K value: \"6 3\" is not a number.", "Allowed: above 0"}},
       .focus = "userKEdit"},
      // Hidden while Options > Green-Ampt is off: the option comes on to show the field.
      {.name = "GreenAmptField",
       .texts = {{"conductivityEdit", "5,3"}},
       .boxes = {{"error",
                  "Invalid saturated hydraulic conductivity: \"5,3\" is not a number (use a "
                  "point for decimals).",
                  ""}},
       .focus = "conductivityEdit"},
      {.name = "ApplicationDepth",
       .texts = {{"applicationDepthEdit", "0"}},
       .boxes = {{"error", "Invalid application amount.", "Allowed: 0.25 to 3 in"}},
       .focus = "applicationDepthEdit"},
      {.name = "WettedDiameter",
       .texts = {{"wettedDiameterEdit", "0"}},
       .boxes = {{"error", "Invalid wetted diameter.", "Allowed: 1 to 150 ft"}},
       .focus = "wettedDiameterEdit"},
      {.name = "PercentSlope",
       .texts = {{"surfaceStorageEdit", "0"}},
       .boxes = {{"error", "Invalid percent slope.", "Allowed: 0.1 to 40 %"}},
       .focus = "surfaceStorageEdit"},
      {.name = "ResidueStorage",
       .texts = {{"surfaceStorageEdit", "0.1"}, {"residueEdit", "-1"}},
       .option = 2,
       .boxes = {{"error", "Invalid residue storage.", "Allowed: 0 to 0.4 in"}},
       .focus = "residueEdit"},
      {.name = "IntakeFamily",
       .family = -1,
       .boxes = {{"error", "Please select an Intake Family", ""}},
       .focus = "intakeFamilyCombo"},
      {.name = "CustomK",
       .texts = {{"userKEdit", "0"}},
       .family = 7,
       .boxes = {{"error", "Invalid K value.", "Allowed: above 0"}},
       .focus = "userKEdit"},
      {.name = "CustomN",
       .texts = {{"userNEdit", "0"}},
       .family = 7,
       .boxes = {{"error", "Invalid N value.", "Allowed: above -1, not 0"}},
       .focus = "userNEdit"},
      // A grid cell has no field of its own: the editor opens on it.
      {.name = "GridSlopeCell",
       .option = 1,
       .cells = {{3, 1, "abc"}},
       .boxes = {{"error", "Invalid percent slope in segment 3: \"abc\" is not a number.",
                  "Allowed: 0 to 40 %"}},
       .focus = "storageCellEditor",
       .editorOn = {3, 1, "abc"}},
      {.name = "GridResidueStorageCell",
       .option = 3,
       .cells = {{7, 2, "-0.2"}},
       .boxes = {{"error", "Invalid residue storage in segment 7.", "Allowed: 0 to 0.4 in"}},
       .focus = "storageCellEditor",
       .editorOn = {7, 2, "-0.2"}},
      {.name = "GridCellWithACommaInItsNumber",
       .option = 3,
       .cells = {{2, 1, "0,3"}},
       .boxes = {{"error",
                  "Invalid surface storage in segment 2: \"0,3\" is not a number (use a point "
                  "for decimals).",
                  "Allowed: 0 to 0.5 in"}},
       .focus = "storageCellEditor",
       .editorOn = {2, 1, "0,3"}},
      // The answers to the warnings.
      {.name = "CancelStopsInTheField",
       .texts = {{"systemLengthEdit", "3500"}},
       .answers = {Answer::Cancel},
       .boxes = {{"warning", "System length of  3500 feet" + kProceed, "Allowed: 150 to 3000 ft"}},
       .focus = "systemLengthEdit"},
      {.name = "OkGoesOnToTheResults",
       .texts = {{"capacityEdit", "3500"}},
       .answers = {Answer::Ok},
       .boxes = {{"warning", "System capacity of  3500 gpm" + kProceed,
                  "Allowed: 100 to 3000 gpm"}}},
      {.name = "OkThenCancelStopsAtTheSecond",
       .texts = {{"systemLengthEdit", "5000"}, {"capacityEdit", "4000"}},
       .answers = {Answer::Ok, Answer::Cancel},
       .boxes = {{"warning", "System length of  5000 feet" + kProceed, "Allowed: 150 to 3000 ft"},
                 {"warning", "System capacity of  4000 gpm" + kProceed,
                  "Allowed: 100 to 3000 gpm"}},
       .focus = "capacityEdit"},
      {.name = "OkThenAnErrorOverTheInputTab",
       .texts = {{"systemLengthEdit", "5000"}, {"applicationDepthEdit", ""}},
       .answers = {Answer::Ok},
       .boxes = {{"warning", "System length of  5000 feet" + kProceed, "Allowed: 150 to 3000 ft"},
                 {"error", "Invalid application amount.", "Allowed: 0.25 to 3 in"}},
       .focus = "applicationDepthEdit"},
      {.name = "CancelOnAGridWarningOpensTheCell",
       .option = 3,
       .cells = {{10, 1, "0.9"}},
       .answers = {Answer::Cancel},
       .boxes = {{"warning", "Storage of 0.9 inches in segment 10" + kProceed,
                  "Allowed: 0 to 0.5 in"}},
       .focus = "storageCellEditor",
       .editorOn = {10, 1, "0.9"}},
      {.name = "OkOnAGridWarningGoesOn",
       .option = 1,
       .cells = {{2, 2, "120"}},
       .answers = {Answer::Ok, Answer::Ok},
       .boxes = {{"warning", "Residue of 120 % in segment 2" + kProceed, "Allowed: 0 to 100 %"},
                 {"warning",
                  "Slope in segments 1 to 10 is empty and counts as 0 % (flat ground, the most "
                  "storage).  Press OK to proceed or Cancel to edit.",
                  "Allowed: 0 to 40 %"}}},
      // Slopes typed in rows 1 to 3 only: the rest is flat ground, said once.
      {.name = "CancelOnFlatGroundOpensTheFirstEmptySlope",
       .option = 1,
       .cells = {{1, 1, "2"}, {2, 1, "3"}, {3, 1, "4"}},
       .answers = {Answer::Cancel},
       .boxes = {{"warning",
                  "Slope in segments 4 to 10 is empty and counts as 0 % (flat ground, the most "
                  "storage).  Press OK to proceed or Cancel to edit.",
                  "Allowed: 0 to 40 %"}},
       .focus = "storageCellEditor",
       .editorOn = {4, 1, ""}},
  };
  return cases;
}

class InputCheckTest : public WindowTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(InputCheckTest, ShowsItsBoxesInOrderAndStopsInTheField) {
  const CheckCase& c = GetParam();
  fillValidCase();
  action(("storageOptionAction" + std::to_string(c.option)).c_str())->trigger();
  fill(c.texts);
  auto* grid = find<StorageGrid>("storageGrid");
  for (const GridCell& cell : c.cells) grid->setCellText(cell.row, cell.column, cell.text);
  families()->setCurrentIndex(c.family);
  for (Answer a : c.answers) dialogs.warningAnswers.enqueue(a);
  const AnalysisCase before = window->currentCase();

  showResults();

  ASSERT_EQ(dialogs.shown.size(), static_cast<qsizetype>(c.boxes.size()));
  for (size_t i = 0; i < c.boxes.size(); ++i) {
    EXPECT_EQ(dialogs.shown[i].kind, c.boxes[i].kind) << i;
    EXPECT_EQ(dialogs.shown[i].text.toStdString(), c.boxes[i].text) << i;
    EXPECT_EQ(dialogs.shown[i].informative.toStdString(), c.boxes[i].allowed) << i;
    // Warnings come up over the results tab; an error only once the window is back on input.
    EXPECT_EQ(dialogs.tabAtBox[i], std::string(c.boxes[i].kind) == "error" ? 0 : 1) << i;
  }
  const bool passes = *c.focus == '\0';
  EXPECT_EQ(window->tabs()->currentIndex(), passes ? 1 : 0);
  if (!passes) {
    EXPECT_EQ(focusName(), c.focus);
    EXPECT_FALSE(action("printAction")->isEnabled());
    EXPECT_TRUE(action("storageOptionAction0")->isEnabled());
  } else {
    EXPECT_TRUE(action("printAction")->isEnabled());
    EXPECT_FALSE(action("storageOptionAction0")->isEnabled());
  }
  if (c.editorOn.row > 0) {
    auto* editor = find<QLineEdit>("storageCellEditor");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->geometry(), grid->cellRect(c.editorOn.row, c.editorOn.column));
    EXPECT_EQ(editor->text(), c.editorOn.text);
    EXPECT_EQ(editor->cursorPosition(), editor->text().size());
  }
  EXPECT_EQ(window->currentCase(), before);  // the check never changes a field
}

// In Metric a text that is not one number is kept as typed, not converted from its leading
// digits, so the check quotes what the user typed.
TEST_F(WindowTest, InMetricADecimalCommaIsRefusedAsTyped) {
  fillValidCase();
  window->setUnitSystem(UnitSystem::kMetric);
  edit("applicationDepthEdit")->setText("12,7 mm");
  showResults();
  EXPECT_EQ(dialogs.texts("error"),
            QStringList({"Invalid application amount: \"12,7 mm\" is not a number (use a point "
                         "for decimals)."}));
  EXPECT_EQ(window->tabs()->currentIndex(), 0);
  EXPECT_EQ(focusName(), "applicationDepthEdit");
  EXPECT_EQ(window->currentCase().applicationDepthIn, "12,7 mm");
}

// In Metric a box quotes the value as the field showed it, not the inches or feet the case
// holds, beside the range in the same units.
TEST_F(WindowTest, InMetricTheBoxesSpeakMetric) {
  fillValidCase();
  window->setUnitSystem(UnitSystem::kMetric);
  action("storageOptionAction2")->trigger();
  edit("systemLengthEdit")->setText("1e9");
  edit("surfaceStorageEdit")->setText("25");
  edit("residueEdit")->setText("0");
  dialogs.warningAnswers.enqueue(Answer::Ok);
  dialogs.warningAnswers.enqueue(Answer::Ok);
  showResults();
  ASSERT_EQ(dialogs.shown.size(), 2);
  EXPECT_EQ(dialogs.shown[0].text.toStdString(), "System length of  1000000000 m" + kProceed);
  EXPECT_EQ(dialogs.shown[0].informative.toStdString(), "Allowed: 45.72 to 914.4 m");
  EXPECT_EQ(dialogs.shown[1].text.toStdString(), "Storage of 25 mm" + kProceed);
  EXPECT_EQ(dialogs.shown[1].informative.toStdString(), "Allowed: 0 to 12.7 mm");
}

INSTANTIATE_TEST_SUITE_P(Cases, InputCheckTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, ClickingTheResultsTabRunsTheCheckLikeSettingIt) {
  fillValidCase();
  edit("capacityEdit")->clear();
  QTabBar* bar = window->tabs()->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  EXPECT_EQ(dialogs.texts("error"), QStringList({"Invalid system capacity."}));
  EXPECT_EQ(window->tabs()->currentIndex(), 0);
  EXPECT_EQ(focusName(), "capacityEdit");
}

TEST_F(WindowTest, AStoppedCheckKeepsTheEarlierResults) {
  fillValidCase();
  showResults();
  ASSERT_EQ(window->tabs()->currentIndex(), 1);
  const double shown = window->results().percentRunoff[1][9][1];
  ASSERT_TRUE(IsAvailable(shown));
  showInput();
  edit("capacityEdit")->setText("2000");
  edit("systemLengthEdit")->setText("10");
  showResults();
  EXPECT_EQ(window->tabs()->currentIndex(), 0);
  EXPECT_EQ(window->results().percentRunoff[1][9][1], shown);
}

}  // namespace
}  // namespace sorvane::ui
