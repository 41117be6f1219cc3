// The "Input Data" tab at a laptop's width: the storage grid fits in the room kept for it, so
// choosing it neither moves the soil inputs nor brings a side scroll bar, and a grid widened by
// unusually long segment labels gives its room back when it goes.
#include <QComboBox>
#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>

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
    // As on a 1366-pixel screen: the window a little wider than the tab needs with the fields.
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

// At 1024x700, the smallest screen the program is made for, the tab needs no vertical scroll
// bar in either unit system, with every frame that keeps its place shown: the user's K and N,
// the Green-Ampt parameters, the display button and the storage grid.
TEST_F(InputTabLayoutTest, FitsTheHeightOfA1024x700Screen) {
  for (UnitSystem units : {UnitSystem::kUsCustomary, UnitSystem::kMetric}) {
    window->setUnitSystem(units);
    window->resize(1024, 700);
    settle();
    EXPECT_FALSE(area->verticalScrollBar()->isVisible())
        << "page " << page->minimumSizeHint().height() << " in a viewport of "
        << area->viewport()->height() << " (" << page->height() << " as laid out)";
  }
  action("greenAmptAction")->trigger();
  families()->setCurrentIndex(7);
  choose(3);  // the storage grid under the storage fields
  settle();
  EXPECT_FALSE(area->verticalScrollBar()->isVisible())
      << "page " << page->minimumSizeHint().height() << " in a viewport of "
      << area->viewport()->height();
}

}  // namespace
}  // namespace sorvane::ui
