// F1 in a field opens the guide where that field is explained; elsewhere it is left to the
// window's own F1 (Help > Contents).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <memory>

#include "tests/support/guide_view.h"
#include "ui/help/help_window.h"
#include "ui/help/user_guide.h"

namespace sorvane::ui {
namespace {

// A window with a field the guide explains, an editor inside a grid the guide explains (as the
// storage grid's in-place editor is), and a field it does not know, plus the window's own F1.
class FieldHelpKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(host.get());
    capacity = new QLineEdit(host.get());
    capacity->setObjectName("capacityEdit");
    auto* grid = new QWidget(host.get());
    grid->setObjectName("storageGrid");
    cellEditor = new QLineEdit(grid);
    cellEditor->setObjectName("storageCellEditor");
    unknown = new QLineEdit(host.get());
    unknown->setObjectName("someOtherEdit");
    for (QWidget* w : {static_cast<QWidget*>(capacity), grid, static_cast<QWidget*>(unknown)})
      layout->addWidget(w);
    contents = new QAction(host.get());
    contents->setShortcut(Qt::Key_F1);
    host->addAction(contents);
    QObject::connect(contents, &QAction::triggered, [this] { ++contentsTriggered; });
    guide = new UserGuide(host.get());
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
  }

  void pressF1On(QWidget* field) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F1);
  }

  std::unique_ptr<QWidget> host;
  QLineEdit* capacity = nullptr;
  QLineEdit* cellEditor = nullptr;
  QLineEdit* unknown = nullptr;
  QAction* contents = nullptr;
  UserGuide* guide = nullptr;
  int contentsTriggered = 0;
};

TEST_F(FieldHelpKeyTest, TheGuideIsNotBuiltUntilAskedFor) { EXPECT_EQ(guide->window(), nullptr); }

TEST_F(FieldHelpKeyTest, F1OnAFieldOpensTheGuideAtThatField) {
  pressF1On(capacity);
  ASSERT_NE(guide->window(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(guide->window()));
  EXPECT_TRUE(test_support::AnchorInView(*guide->window()->browser(), "capacityEdit"));
  EXPECT_EQ(contentsTriggered, 0);
}

TEST_F(FieldHelpKeyTest, F1InTheGridsEditorOpensTheGuideAtTheGrid) {
  pressF1On(cellEditor);
  ASSERT_NE(guide->window(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(guide->window()));
  EXPECT_TRUE(test_support::AnchorInView(*guide->window()->browser(), "storageGrid"));
}

TEST_F(FieldHelpKeyTest, F1OnAFieldTheGuideDoesNotKnowIsTheWindowsOwnF1) {
  pressF1On(unknown);
  EXPECT_EQ(contentsTriggered, 1);
  EXPECT_EQ(guide->window(), nullptr);
}

TEST_F(FieldHelpKeyTest, ShiftF1IsNotTakenForTheFieldsHelp) {
  capacity->setFocus();
  QTest::keyClick(capacity, Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_EQ(guide->window(), nullptr);
}

TEST_F(FieldHelpKeyTest, F1InAnotherWindowIsLeftAlone) {
  QLineEdit other;
  other.setObjectName("capacityEdit");
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  QTest::keyClick(&other, Qt::Key_F1);
  EXPECT_EQ(guide->window(), nullptr);
}

TEST_F(FieldHelpKeyTest, TheGuideStaysOneWindowAndClosesWithItsOwner) {
  // Builds the window first, so that the F1 below has an existing one to reuse.
  guide->showContents();
  HelpWindow* first = guide->window();
  pressF1On(capacity);
  EXPECT_EQ(guide->window(), first);
  // A QPointer turns null when its object is deleted, whereas the raw pointer would dangle after
  // the reset.
  QPointer<HelpWindow> watched = first;
  host.reset();
  EXPECT_TRUE(watched.isNull());
}

}  // namespace
}  // namespace sorvane::ui
