// The Help menu opens the user guide inside the program, and F1 in a field of the window opens
// it where that field is explained.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTextBrowser>

#include "tests/support/guide_view.h"
#include "tests/support/window_fixture.h"
#include "ui/help/help_window.h"
#include "ui/help/user_guide.h"

namespace sorvane::ui {
namespace {

class HelpCommandsTest : public WindowTest {
 protected:
  HelpWindow* guide() const { return window->userGuide()->window(); }
  QTextBrowser* browser() const { return guide()->browser(); }
};

TEST_F(HelpCommandsTest, TheGuideIsBuiltOnlyWhenFirstAskedFor) { EXPECT_EQ(guide(), nullptr); }

TEST_F(HelpCommandsTest, ContentsOpensTheGuideAtItsStartWithoutAMessageBox) {
  action("mnuHelpContents")->trigger();
  ASSERT_NE(guide(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(guide()));
  EXPECT_TRUE(browser()->toPlainText().contains("Five minutes with Sorvane"));
  EXPECT_EQ(browser()->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(dialogs.shown.isEmpty());
  EXPECT_FALSE(guide()->isModal());
}

TEST_F(HelpCommandsTest, F1OutsideAnyFieldIsHelpContents) {
  QTabBar* tabs = window->SSTab1()->tabBar();
  tabs->setFocus();
  QTest::keyClick(tabs, Qt::Key_F1);
  ASSERT_NE(guide(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(guide()));
  EXPECT_EQ(browser()->verticalScrollBar()->value(), 0);
}

TEST_F(HelpCommandsTest, SearchOpensTheGuideWithTheFindFieldFocusedAndFindsAWord) {
  action("mnuHelpSearchForHelpOn")->trigger();
  ASSERT_NE(guide(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(guide()));
  // The focus moves to the new window once the window system has activated it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == guide()->findField(); }));
  QTest::keyClicks(guide()->findField(), "bubble");
  EXPECT_EQ(browser()->textCursor().selectedText().toLower(), "bubble");
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(HelpCommandsTest, TheGuideStaysOneWindowAcrossCommands) {
  action("mnuHelpContents")->trigger();
  HelpWindow* first = guide();
  action("mnuHelpSearchForHelpOn")->trigger();
  EXPECT_EQ(guide(), first);
}

// What a field needs before it can take the focus: most stand on the tab from the start, the
// others appear with a family, an option or a storage layout.
enum class Reveal { kNothing, kCustomPair, kGreenAmpt, kStorageGrid };

struct FieldRow {
  const char* name;
  Reveal reveal;
};

// Every field of the analysis case that a user types into or picks from, and the button that
// chooses the shown model.
const FieldRow kCaseFields[] = {
    {"txtDescription", Reveal::kNothing},  {"txtLegalID", Reveal::kNothing},
    {"txtCounty", Reveal::kNothing},       {"txtState", Reveal::kNothing},
    {"txtDesigner", Reveal::kNothing},     {"txtDate", Reveal::kNothing},
    {"txtSYL", Reveal::kNothing},          {"txtGPM", Reveal::kNothing},
    {"txtAPPL", Reveal::kNothing},         {"txtWetDiam", Reveal::kNothing},
    {"cboIntakeFamily", Reveal::kNothing}, {"txtUk", Reveal::kCustomPair},
    {"txtUN", Reveal::kCustomPair},        {"txtSurfStore", Reveal::kNothing},
    {"txtResidue", Reveal::kNothing},      {"msgSurfStore", Reveal::kStorageGrid},
    {"txtKS", Reveal::kGreenAmpt},         {"txtHW", Reveal::kGreenAmpt},
    {"txtThetaS", Reveal::kGreenAmpt},     {"txtThetaI", Reveal::kGreenAmpt},
    {"txtRzDepth", Reveal::kGreenAmpt},    {"txtOmega", Reveal::kGreenAmpt},
    {"cmdInfModel", Reveal::kGreenAmpt},
};

class F1OnACaseField : public HelpCommandsTest, public ::testing::WithParamInterface<FieldRow> {};

TEST_P(F1OnACaseField, OpensTheGuideScrolledToThatFieldsAnchor) {
  const FieldRow row = GetParam();
  switch (row.reveal) {
    case Reveal::kCustomPair:
      families()->setCurrentIndex(7);
      break;
    case Reveal::kGreenAmpt:
      action("mnuOptionsGreenAmpt")->trigger();
      break;
    case Reveal::kStorageGrid:
      action("mnuOptionsSR1")->trigger();
      break;
    case Reveal::kNothing:
      break;
  }
  QWidget* field = find(row.name);
  ASSERT_NE(field, nullptr);
  field->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), field) << row.name;

  QTest::keyClick(field, Qt::Key_F1);
  ASSERT_NE(guide(), nullptr) << row.name;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(guide()));
  EXPECT_TRUE(test_support::AnchorInView(*browser(), row.name)) << row.name;
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryCaseField, F1OnACaseField, ::testing::ValuesIn(kCaseFields),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpCommandsTest, F1OnTheResultsTableOpensTheGuideAtTheResults) {
  fillValidCase();
  showResults();
  auto* table = find<QTableWidget>("msgResults");
  table->setFocus();
  QTest::keyClick(table, Qt::Key_F1);
  ASSERT_NE(guide(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(guide()));
  EXPECT_TRUE(test_support::AnchorInView(*browser(), "msgResults"));
}

}  // namespace
}  // namespace sorvane::ui
