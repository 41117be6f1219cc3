// The "Input Data" tab at a laptop's width: the storage grid fits in the room kept for it, so
// choosing it neither moves the soil inputs nor brings a side scroll bar, and a grid widened by
// unusually long segment labels gives its room back when it goes.
#include <QComboBox>
#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <string>

#include "tests/support/layout_font.h"
#include "tests/support/window_fixture.h"
#include "ui/inputs/soil_panel.h"

namespace sorvane::ui {
namespace {

// What the widths below were measured with: the named font at its size, not the machine's
// "sans-serif" (a monospaced face where only the Liberation fonts are installed).
TEST(LayoutFontTest, WidgetsMeasureWithThePinnedFont) {
  const QFont font = QApplication::font();
  EXPECT_EQ(font.family(), test_support::kLayoutFontFamily);
  EXPECT_EQ(font.pointSize(), test_support::kLayoutFontPoints);
  EXPECT_EQ(QFontInfo(font).family(), test_support::kLayoutFontFamily);
}

class InputTabLayoutTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    area = find<QScrollArea>("inputDataTabScroll");
    page = find<QWidget>("inputDataTab");
    soil = window->findChild<SoilPanel*>();
    // The window a little wider than the tab needs with the fields: on the test's small
    // screen the page stands in two columns, with the pivot-as-built inputs under the storage
    // grid's place (the laptop's three columns are MetricSegmentLabelsFitALaptopWindow's).
    window->resize(page->minimumSizeHint().width() + 40, window->height());
    settle();
  }
  void settle() const { QApplication::processEvents(); }
  bool sideBarShown() const { return area->horizontalScrollBar()->isVisible(); }
  void choose(int option) const {
    action(("storageOptionAction" + std::to_string(option)).c_str())->trigger();
    settle();
  }

  QScrollArea* area = nullptr;
  QWidget* page = nullptr;
  SoilPanel* soil = nullptr;
};

TEST_F(InputTabLayoutTest, TheGridComesAndGoesWithoutMovingAnythingOrScrolling) {
  edit("systemLengthEdit")->setText("3000");
  const int soilLeft = soil->mapTo(page, QPoint()).x();
  const int pageWidth = page->minimumSizeHint().width();
  ASSERT_FALSE(sideBarShown());
  for (int option : {3, 1, 0, 3}) {
    choose(option);
    EXPECT_FALSE(sideBarShown()) << "option " << option;
    EXPECT_EQ(soil->mapTo(page, QPoint()).x(), soilLeft) << "option " << option;
    EXPECT_EQ(page->minimumSizeHint().width(), pageWidth) << "option " << option;
  }
  action("newProjectAction")->trigger();  // back to "Constant % Slope/Residue"
  settle();
  EXPECT_FALSE(sideBarShown());
  EXPECT_EQ(soil->mapTo(page, QPoint()).x(), soilLeft);
}

// In Metric the grid of the longest usual lateral (914.4 m) still fits a 1366-pixel screen's
// window (95 % of it) beside the guides: no option brings a side scroll bar or moves the soil
// inputs.
TEST_F(InputTabLayoutTest, MetricSegmentLabelsFitALaptopWindow) {
  window->resize(1297, window->height());
  window->setUnitSystem(UnitSystem::kMetric);
  edit("systemLengthEdit")->setText("914.4");
  choose(3);
  settle();
  const int soilLeft = soil->mapTo(page, QPoint()).x();
  for (int option : {1, 0, 3, 2}) {
    choose(option);
    EXPECT_FALSE(sideBarShown()) << "option " << option;
    EXPECT_EQ(soil->mapTo(page, QPoint()).x(), soilLeft) << "option " << option;
  }
}

TEST_F(InputTabLayoutTest, AGridWidenedByLongLabelsGivesItsRoomBackWhenItGoes) {
  const int pageWidth = page->minimumSizeHint().width();
  edit("systemLengthEdit")->setText("123456789.123");
  choose(3);
  EXPECT_GT(page->minimumSizeHint().width(), pageWidth);  // the labels are not cut
  choose(0);
  EXPECT_EQ(page->minimumSizeHint().width(), pageWidth);
  EXPECT_FALSE(sideBarShown());
}

// The families a surface texture names fit under the Intake Family list in both unit systems:
// the tab keeps its width and brings no side scroll bar.
TEST_F(InputTabLayoutTest, SurfaceTextureFamiliesFitUnderTheList) {
  for (UnitSystem units : {UnitSystem::kUsCustomary, UnitSystem::kMetric}) {
    window->setUnitSystem(units);
    settle();
    const int pageWidth = page->minimumSizeHint().width();
    QComboBox* textures = soil->surfaceTextureList();
    for (int index = 0; index < textures->count(); ++index) {
      textures->setCurrentIndex(index);
      emit textures->activated(index);
      settle();
      EXPECT_FALSE(sideBarShown()) << textures->itemText(index).toStdString();
      EXPECT_EQ(page->minimumSizeHint().width(), pageWidth)
          << textures->itemText(index).toStdString();
    }
  }
}

}  // namespace
}  // namespace sorvane::ui

namespace sorvane::ui {
namespace {

// At 700 px of height, the smallest screen the program is made for, the tab needs no vertical
// scroll bar in either unit system wherever its three columns stand side by side, with every
// frame that keeps its place shown: the user's K and N, the Green-Ampt parameters, the display
// button and the storage grid. At 1024 px across the pivot-as-built column stands under the
// storage inputs and the page scrolls down to it; everything above it stays in sight.
class InputTabHeightTest : public InputTabLayoutTest {
 protected:
  bool downBarShown() const { return area->verticalScrollBar()->isVisible(); }
  std::string heights() const {
    return "page " + std::to_string(page->minimumSizeHint().height()) + " in a viewport of " +
           std::to_string(area->viewport()->height());
  }
  // What stays in sight above the column's place at 1024 px: the soil and storage inputs.
  void expectInSightAbove(const std::string& state) const {
    for (QWidget* part : {static_cast<QWidget*>(soil), find("storageGrid")->parentWidget()})
      EXPECT_LE(part->mapTo(area->viewport(), QPoint(0, part->height())).y(),
                area->viewport()->height())
          << part->metaObject()->className() << " " << state;
  }
  void expectFits(int width, const std::string& state) const {
    if (width > 1024) {
      EXPECT_FALSE(downBarShown()) << state << ": " << heights();
    } else {
      expectInSightAbove(state);
    }
  }
};

TEST_F(InputTabHeightTest, FitsTheHeightOfA700PixelScreen) {
  for (int width : {1298, 1024}) {
    for (UnitSystem units : {UnitSystem::kUsCustomary, UnitSystem::kMetric}) {
      window->setUnitSystem(units);
      window->resize(width, 700);
      settle();
      expectFits(width, std::to_string(width) + (units == UnitSystem::kMetric ? " Metric" : " US"));
    }
  }
  action("greenAmptAction")->trigger();
  families()->setCurrentIndex(7);
  choose(3);  // the storage grid under the storage fields
  for (int width : {1298, 1024}) {
    window->resize(width, 700);
    settle();
    expectFits(width, std::to_string(width) + " every frame");
  }
}

}  // namespace
}  // namespace sorvane::ui
