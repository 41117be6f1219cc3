// The one main() of the test programs that need a QApplication. Tests run headless; test
// discovery at build time runs this program without the test environment, so it sets the
// platform itself.
//
// Layout tests measure text, so they measure with one named font at one size instead of
// whatever fontconfig's "sans-serif" means on the machine (with only the Liberation fonts it
// falls back to a monospaced face, and a grid that fits here gets a scroll bar there). The
// font is the one the set-up installs and the package depends on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QString>

#include "tests/support/layout_font.h"

namespace {

class LayoutFontEnvironment : public ::testing::Environment {
 public:
  // A failure, not a skip: every test of the run fails with this line instead of passing or
  // failing by the machine's fonts.
  void SetUp() override {
    EXPECT_TRUE(QFontDatabase::hasFamily(sorvane::test_support::kLayoutFontFamily))
        << "The layout tests measure with the font \""
        << sorvane::test_support::kLayoutFontFamily.toStdString()
        << "\", which is not installed. Install it with: sudo apt-get install fonts-dejavu-core";
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setFont(
      QFont(sorvane::test_support::kLayoutFontFamily, sorvane::test_support::kLayoutFontPoints));
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new LayoutFontEnvironment);
  return RUN_ALL_TESTS();
}
