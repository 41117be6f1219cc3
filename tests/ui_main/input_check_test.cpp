// The check that runs on the change to the "Results" tab: its boxes in order, the answers
// that go on or stop, and where the window stands after a stop.
#include "tests/support/window_fixture.h"

namespace sorvane::ui {
namespace {

using Answer = UserDialogs::Answer;

struct Box {
  const char* kind;  // "warning" or "error"
  std::string text;
};

struct CheckCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> texts;  // over the valid case
  int option = 0;
  int family = 2;
  std::vector<Answer> answers;
  std::vector<Box> boxes;
  const char* focus;  // empty when the check passes
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

std::string Excessive(const char* what, const char* text, const char* unit) {
  return std::string(what) + text + " " + unit +
         " is excessive.  Press OK to proceed or Cancel to edit.";
}

const std::vector<CheckCase>& Cases() {
  static const std::vector<CheckCase> cases = {
      {"LengthAtTheLowLimitPasses", {{"txtSYL", "150"}}, 0, 2, {}, {}, ""},
      {"LengthAtTheHighLimitPasses", {{"txtSYL", "3000"}}, 0, 2, {}, {}, ""},
      {"LengthJustBelowIsAnError",
       {{"txtSYL", "149.99"}},
       0,
       2,
       {},
       {{"error", "Invalid system length."}},
       "txtSYL"},
      {"LengthJustAboveWarnsWithTheTypedText",
       {{"txtSYL", "3000.5"}},
       0,
       2,
       {Answer::Cancel},
       {{"warning", Excessive("System length of  ", "3000.5", "feet")}},
       "txtSYL"},
      {"AcceptedWarningGoesOn",
       {{"txtSYL", "3000.5"}},
       0,
       2,
       {Answer::Ok},
       {{"warning", Excessive("System length of  ", "3000.5", "feet")}},
       ""},
      {"EmptyCapacityIsAnErrorNotAWarning",
       {{"txtGPM", ""}},
       0,
       2,
       {},
       {{"error", "Invalid system capacity."}},
       "txtGPM"},
      {"ThousandsCommaReadsAsOne",
       {{"txtSYL", "1,200"}},
       0,
       2,
       {},
       {{"error", "Invalid system length."}},
       "txtSYL"},
      {"UnitAfterTheLengthIsRead", {{"txtSYL", "1300 ft"}}, 0, 2, {}, {}, ""},
      {"CancelOnTheSecondWarningStopsThere",
       {{"txtSYL", "5000"}, {"txtGPM", "4000"}},
       0,
       2,
       {Answer::Ok, Answer::Cancel},
       {{"warning", Excessive("System length of  ", "5000", "feet")},
        {"warning", Excessive("System capacity of  ", "4000", "gpm")}},
       "txtGPM"},
      {"WarningThenErrorInOneChange",
       {{"txtSYL", "5000"}, {"txtAPPL", ""}},
       0,
       2,
       {Answer::Ok},
       {{"warning", Excessive("System length of  ", "5000", "feet")},
        {"error", "Invalid application amount."}},
       "txtAPPL"},
      {"WettedDiameterWarning",
       {{"txtWetDiam", "151"}},
       0,
       2,
       {Answer::Cancel},
       {{"warning", Excessive("Wetted diameter of  ", "151", "feet")}},
       "txtWetDiam"},
      {"SlopeZeroIsBelowItsLimit",
       {{"txtSurfStore", "0"}},
       0,
       2,
       {},
       {{"error", "Invalid percent slope."}},
       "txtSurfStore"},
      {"ResidueZeroPasses", {{"txtResidue", "0"}}, 0, 2, {}, {}, ""},
      {"ResidueAboveOneHundredIsAnError",
       {{"txtResidue", "101"}},
       0,
       2,
       {},
       {{"error", "Invalid percent residue."}},
       "txtResidue"},
      {"UserStorageAboveItsLimitWarns",
       {{"txtSurfStore", "0.6"}, {"txtResidue", "0.1"}},
       2,
       2,
       {Answer::Cancel},
       {{"warning", "Storage of 0.6 inches is excessive.  Press OK to proceed or Cancel to edit."}},
       "txtSurfStore"},
      {"ResidueStorageAboveItsLimitWarns",
       {{"txtSurfStore", "0.2"}, {"txtResidue", "0.5"}},
       2,
       2,
       {Answer::Cancel},
       {{"warning",
         "Residue storage of 0.5 inches is excessive.  Press OK to proceed or Cancel to edit."}},
       "txtResidue"},
      {"VariablePercentIgnoresTheFields",
       {{"txtSurfStore", ""}, {"txtResidue", ""}},
       1,
       2,
       {},
       {},
       ""},
      {"VariableStorageIgnoresTheFields",
       {{"txtSurfStore", ""}, {"txtResidue", ""}},
       3,
       2,
       {},
       {},
       ""},
      {"NoFamilySelected",
       {},
       0,
       -1,
       {},
       {{"error", "Please select an Intake Family"}},
       "cboIntakeFamily"},
  };
  return cases;
}

class InputCheckTest : public WindowTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(InputCheckTest, ShowsItsBoxesInOrderAndStopsInTheField) {
  const CheckCase& c = GetParam();
  fillValidCase();
  action(("mnuOptionsSR" + std::to_string(c.option)).c_str())->trigger();
  fill(c.texts);
  families()->setCurrentIndex(c.family);
  for (Answer a : c.answers) dialogs.warningAnswers.enqueue(a);
  const AnalysisCase before = window->currentCase();

  showResults();

  ASSERT_EQ(dialogs.shown.size(), static_cast<qsizetype>(c.boxes.size()));
  for (size_t i = 0; i < c.boxes.size(); ++i) {
    EXPECT_EQ(dialogs.shown[i].kind, c.boxes[i].kind) << i;
    EXPECT_EQ(dialogs.shown[i].text.toStdString(), c.boxes[i].text) << i;
    // Warnings come up over the results tab; an error only once the window is back on input.
    EXPECT_EQ(dialogs.tabAtBox[i], std::string(c.boxes[i].kind) == "error" ? 0 : 1) << i;
  }
  EXPECT_EQ(window->currentCase(), before);  // the check never changes a field
  const bool passes = *c.focus == '\0';
  EXPECT_EQ(window->SSTab1()->currentIndex(), passes ? 1 : 0);
  if (!passes) {
    EXPECT_EQ(focusName(), c.focus);
    EXPECT_FALSE(action("mnuFilePrint")->isEnabled());
    EXPECT_TRUE(action("mnuOptionsSR0")->isEnabled());
  } else {
    EXPECT_TRUE(action("mnuFilePrint")->isEnabled());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, InputCheckTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, ClickingTheResultsTabRunsTheCheckLikeSettingIt) {
  fillValidCase();
  edit("txtGPM")->clear();
  QTabBar* bar = window->SSTab1()->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  EXPECT_EQ(dialogs.texts("error"), QStringList({"Invalid system capacity."}));
  EXPECT_EQ(window->SSTab1()->currentIndex(), 0);
  EXPECT_EQ(focusName(), "txtGPM");
}

TEST_F(WindowTest, AStoppedCheckKeepsTheEarlierResults) {
  fillValidCase();
  showResults();
  ASSERT_EQ(window->SSTab1()->currentIndex(), 1);
  const double shown = window->results().percentRunoff[2][10][2];
  ASSERT_TRUE(IsAvailable(shown));
  showInput();
  edit("txtGPM")->setText("2000");
  edit("txtSYL")->setText("10");
  showResults();
  EXPECT_EQ(window->SSTab1()->currentIndex(), 0);
  EXPECT_EQ(window->results().percentRunoff[2][10][2], shown);
}

}  // namespace
}  // namespace sorvane::ui
