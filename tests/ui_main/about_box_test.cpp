// The about box: its texts, and Enter and Esc both closing it.
#include "ui/about/about_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "sorvane_version.h"

namespace sorvane::ui {
namespace {

TEST(AboutBoxTest, ShowsTheProgramItsVersionAndPurposeWhole) {
  AboutBox box;
  box.show();
  // Sizes and visibility are read below, and they are settled only once the box is on screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  EXPECT_EQ(box.windowTitle(), "About Sorvane");
  auto* title = box.findChild<QLabel*>("aboutTitleLabel");
  auto* version = box.findChild<QLabel*>("aboutVersionLabel");
  auto* description = box.findChild<QLabel*>("aboutDescriptionLabel");
  auto* disclaimer = box.findChild<QLabel*>("aboutDisclaimerLabel");
  EXPECT_EQ(title->text(), "Sorvane");
  EXPECT_EQ(version->text(), QString("Version ") + sorvane::version::kText);
  EXPECT_TRUE(description->text().startsWith(
      "Determines runoff potential from a Center Pivot application.\n\n"));
  EXPECT_FALSE(disclaimer->text().isEmpty());
  // A null pixmap would mean that the icon's image did not load.
  EXPECT_FALSE(box.findChild<QLabel*>("aboutIcon")->pixmap().isNull());
  // No text is cut: each label has at least the room its text asks for.
  for (QLabel* label : {title, version, description, disclaimer}) {
    // Adds the label's name to a failure inside the loop, where the line alone would not tell
    // which label it was.
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_TRUE(label->isVisible());
    // A wrapping label takes the width it is given and grows downward, so its height is what can
    // fall short; a single-line label can only be too narrow.
    if (label->wordWrap())
      EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    else
      EXPECT_GE(label->width(), label->sizeHint().width());
    // geometry() is in the parent's coordinates, so this comparison needs the labels to be direct
    // children of the box.
    EXPECT_TRUE(box.rect().contains(label->geometry()));
  }
  auto* ok = box.findChild<QPushButton*>("aboutOkButton");
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_TRUE(ok->isDefault());
}

class AboutBoxKeyTest : public ::testing::TestWithParam<Qt::Key> {};

TEST_P(AboutBoxKeyTest, KeyClosesTheBox) {
  AboutBox box;
  // open() returns at once, while exec() would block until the box closed and the key could not be
  // sent.
  box.open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  QTest::keyClick(&box, GetParam());
  EXPECT_FALSE(box.isVisible());
}

INSTANTIATE_TEST_SUITE_P(EnterAndEscape, AboutBoxKeyTest,
                         ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape),
                         [](const auto& info) {
                           switch (info.param) {
                             case Qt::Key_Return:
                               return std::string("Return");
                             case Qt::Key_Enter:
                               return std::string("Enter");
                             // Stands for Escape, the only value left. A key added to the list
                             // needs its own case, since test names must be unique.
                             default:
                               return std::string("Escape");
                           }
                         });

TEST(AboutBoxTest, OkClosesTheBox) {
  AboutBox box;
  box.open();
  QTest::mouseClick(box.findChild<QPushButton*>("aboutOkButton"), Qt::LeftButton);
  EXPECT_FALSE(box.isVisible());
  // Tells OK apart from a dismissal, which would also hide the box but leave Rejected.
  EXPECT_EQ(box.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace sorvane::ui
