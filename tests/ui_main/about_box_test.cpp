// The about box: its texts, and Enter and Esc both closing it.
#include "ui/about/about_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "sorvane_version.h"

namespace sorvane::ui {
namespace {

TEST(AboutBoxTest, NamesTheProgramItsVersionAndPurpose) {
  AboutBox box;
  EXPECT_EQ(box.objectName(), "frmAbout");
  EXPECT_EQ(box.windowTitle(), "About Sorvane");
  EXPECT_EQ(box.findChild<QLabel*>("lblTitle")->text(), "Sorvane");
  EXPECT_EQ(box.findChild<QLabel*>("lblVersion")->text(),
            QString("Version ") + sorvane::version::kText);
  EXPECT_TRUE(box.findChild<QLabel*>("lblDescription")
                  ->text()
                  .startsWith("Determines runoff potential from a Center Pivot application.\n\n"));
  EXPECT_FALSE(box.findChild<QLabel*>("lblDisclaimer")->text().isEmpty());
  EXPECT_FALSE(box.findChild<QLabel*>("picIcon")->pixmap().isNull());
  EXPECT_EQ(box.findChild<QPushButton*>("cmdOK")->text(), "OK");
}

class AboutBoxKeyTest : public ::testing::TestWithParam<Qt::Key> {};

TEST_P(AboutBoxKeyTest, KeyClosesTheBox) {
  AboutBox box;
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
                             default:
                               return std::string("Escape");
                           }
                         });

TEST(AboutBoxTest, OkClosesTheBox) {
  AboutBox box;
  box.open();
  QTest::mouseClick(box.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace sorvane::ui
