// The guide's window: its start, its find bar and its places.
#include "ui/help/help_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "tests/support/guide_view.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {
namespace {

class HelpWindowTest : public ::testing::Test {
 protected:
  QTextBrowser* browser() const { return window.browser(); }
  QString selected() const { return browser()->textCursor().selectedText(); }
  int selectionStart() const { return browser()->textCursor().selectionStart(); }
  QString status() const { return window.findChild<QLabel*>(names::helpFindStatusLabel)->text(); }

  HelpWindow window;
};

TEST_F(HelpWindowTest, ContentsShowsTheBundledGuideFromItsStart) {
  window.showTopic("waterContentVariationEdit");
  window.showContents();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(browser()->documentTitle(), "Sorvane User Guide");
  const QString text = browser()->toPlainText();
  for (const char* part :
       {"Five minutes with Sorvane", "Where things are", "usual range", "The storage grid",
        "The chart", "The reports", "The batch tool", "What the model assumes", "LEPA"})
    EXPECT_TRUE(text.contains(part)) << part;
  EXPECT_EQ(browser()->verticalScrollBar()->value(), 0);
}

TEST_F(HelpWindowTest, SearchFocusesTheFindFieldAndTypingFindsTheWord) {
  window.showSearch();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_EQ(QApplication::focusWidget(), window.findField());

  // No findNext here: the keystrokes alone must run the search and end with the whole word
  // selected.
  QTest::keyClicks(window.findField(), "LEPA");
  EXPECT_EQ(selected(), "LEPA");
  EXPECT_TRUE(status().isEmpty());
}

TEST_F(HelpWindowTest, NextAndPreviousWalkTheMatchesAndWrapAround) {
  window.showSearch();
  window.findField()->setText("LEPA");
  ASSERT_TRUE(window.findNext());
  // Positions are compared with each other instead of with fixed numbers, so edits to the guide's
  // text do not break the test.
  const int first = selectionStart();
  ASSERT_TRUE(window.findNext());
  const int second = selectionStart();
  EXPECT_GT(second, first);
  ASSERT_TRUE(window.findPrevious());
  EXPECT_EQ(selectionStart(), first);
  // Back past the first match: the last one in the guide, then forward again to the first.
  ASSERT_TRUE(window.findPrevious());
  const int last = selectionStart();
  // Means last >= second: with exactly two matches in the guide the last one is the second one.
  EXPECT_GT(last, second - 1);
  ASSERT_TRUE(window.findNext());
  EXPECT_EQ(selectionStart(), first);
}

TEST_F(HelpWindowTest, EnterInTheFindFieldGoesToTheNextMatch) {
  window.showSearch();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // Typing already selects a match, so Return has to move on from it to a later one.
  QTest::keyClicks(window.findField(), "storage");
  const int first = selectionStart();
  QTest::keyClick(window.findField(), Qt::Key_Return);
  EXPECT_GT(selectionStart(), first);
  // Lower-cased because the match may be written with a capital in the guide.
  EXPECT_EQ(selected().toLower(), "storage");
}

TEST_F(HelpWindowTest, AWordTheGuideLacksKeepsThePlaceAndSaysSo) {
  window.showSearch();
  window.findField()->setText("Chart");
  ASSERT_TRUE(window.findNext());
  // The place that the failed searches below, one in each direction, must leave selected.
  const int kept = selectionStart();
  window.findField()->setText("xylophone");
  EXPECT_FALSE(window.findNext());
  EXPECT_FALSE(window.findPrevious());
  EXPECT_EQ(selectionStart(), kept);
  EXPECT_EQ(status(), "Not found");
  // A search that succeeds has to clear the message left by the failed one.
  window.findField()->setText("Chart");
  EXPECT_TRUE(window.findNext());
  EXPECT_TRUE(status().isEmpty());
}

TEST_F(HelpWindowTest, ANewPlaceForgetsThatTheLastSearchFoundNothing) {
  window.showSearch();
  window.findField()->setText("xylophone");
  ASSERT_FALSE(window.findNext());
  window.showTopic("capacityEdit");
  EXPECT_TRUE(status().isEmpty());
  EXPECT_EQ(window.findField()->text(), "xylophone");  // kept for the next search
}

// Adds a parameter to the existing fixture, so the topic tests use the same window and helpers.
class HelpTopicTest : public HelpWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HelpTopicTest, OpensScrolledToTheTopicsAnchor) {
  window.showTopic(GetParam());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Rules out a window that merely stayed at the start; the anchor check then makes sure it is the
  // right place.
  EXPECT_GT(browser()->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(test_support::AnchorInView(*browser(), GetParam()));
}

// Topics from the middle to the end of the guide, each far from the start.
INSTANTIATE_TEST_SUITE_P(FarDown, HelpTopicTest,
                         ::testing::Values("capacityEdit", "waterContentVariationEdit",
                                           "storageGrid", "resultsTable", "timeToSaturationField",
                                           "limits"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(HelpWindowTest, TheSameTopicAgainScrollsBackToIt) {
  window.showTopic("waterContentVariationEdit");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  browser()->verticalScrollBar()->setValue(0);
  window.showTopic("waterContentVariationEdit");
  EXPECT_TRUE(test_support::AnchorInView(*browser(), "waterContentVariationEdit"));
}

TEST_F(HelpWindowTest, ATopicTheGuideLacksOpensItsStart) {
  window.showTopic("waterContentVariationEdit");
  window.showTopic("noSuchField");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(browser()->verticalScrollBar()->value(), 0);
}

TEST_F(HelpWindowTest, LinksOfTheContentsListStayInTheGuide) {
  window.showContents();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // A URL with only a fragment names a place in the current document, as the links of the guide
  // do. The unchanged title shows that the document was not replaced.
  browser()->setSource(QUrl("#batch"));
  EXPECT_TRUE(test_support::AnchorInView(*browser(), "batch"));
  EXPECT_EQ(browser()->documentTitle(), "Sorvane User Guide");
}

}  // namespace
}  // namespace sorvane::ui
