// The "Input Data" tab on the small screens the program is made for, as the user gets the
// window there: the first window (95 % of the screen) and maximised, in both unit systems.
// The pivot-as-built column (the End Gun group and the wetted diameters by segment) stands
// beside the pivot fields where three columns fit and under the storage inputs where they do
// not; either way no side scroll bar is needed to reach it, and no part of the page lies over
// another, whichever frames and guides are shown.
#include <QScrollArea>
#include <QScrollBar>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/window_fixture.h"
#include "ui/inputs/soil_panel.h"

namespace sorvane::ui {
namespace {

struct ScreenRow {
  const char* name;
  QSize window;
  UnitSystem units;
  bool wholePage;  // neither scroll bar in the state the project opens in
};

// The first windows are what the program picks on those screens: 95 % of a 1024x700 one, and on a
// 1366x768 one the size of the page in US units (the window is sized before the units are
// restored), or 95 % of the screen where a wider font needs more.
const ScreenRow kScreens[] = {
    {"Maximised1024x700Us", {1024, 700}, UnitSystem::kUsCustomary, false},
    {"Maximised1024x700Metric", {1024, 700}, UnitSystem::kMetric, false},
    {"First1024x700Us", {972, 665}, UnitSystem::kUsCustomary, false},
    {"First1024x700Metric", {972, 665}, UnitSystem::kMetric, false},
    {"Maximised1366x768Us", {1366, 768}, UnitSystem::kUsCustomary, true},
    {"Maximised1366x768Metric", {1366, 768}, UnitSystem::kMetric, true},
    {"First1366x768Us", {1298, 730}, UnitSystem::kUsCustomary, true},
    {"First1366x768Metric", {1298, 730}, UnitSystem::kMetric, true},
    {"FirstFitted1366x768Us", {1289, 697}, UnitSystem::kUsCustomary, true},
    {"FirstFitted1366x768Metric", {1289, 697}, UnitSystem::kMetric, true},
};

class InputTabScreenTest : public WindowTest, public ::testing::WithParamInterface<ScreenRow> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(window->openProjectFile(SORVANE_EXAMPLES_DIR "/end-gun.sva"));
    window->setUnitSystem(GetParam().units);
    window->resize(GetParam().window);
    settle();
    area = find<QScrollArea>("inputDataTabScroll");
    page = find<QWidget>("inputDataTab");
  }
  static void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  bool sideBarShown() const { return area->horizontalScrollBar()->isVisible(); }

  // Inside the viewport's width, scrolled to the left as the window opens.
  void expectWithinTheWidth(const char* name, const std::string& state) const {
    expectWithinTheWidth(find(name), state);
  }
  void expectWithinTheWidth(const QWidget* widget, const std::string& state) const {
    const std::string name = widget->metaObject()->className();
    const QRect shown(widget->mapTo(area->viewport(), QPoint()), widget->size());
    EXPECT_GE(shown.left(), 0) << widget->objectName().toStdString() << " " << state;
    EXPECT_LE(shown.right(), area->viewport()->width() - 1)
        << widget->objectName().toStdString() << name << " " << state << ": " << shown.right()
        << " in a viewport of " << area->viewport()->width();
  }

  // The page's own parts (the project fields and their captions, the panels, the column and
  // its guide) as they are shown: none may lie over another.
  void expectNoOverlap(const std::string& state) const {
    std::vector<std::pair<QString, QRect>> parts;
    for (QWidget* part : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (part->isVisible()) parts.emplace_back(part->objectName(), part->geometry());
    for (size_t i = 0; i < parts.size(); ++i)
      for (size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(parts[i].second.intersects(parts[j].second))
            << parts[i].first.toStdString() << " and " << parts[j].first.toStdString() << " "
            << state;
  }

  QScrollArea* area = nullptr;
  QWidget* page = nullptr;
};

TEST_P(InputTabScreenTest, TheEndGunAndTheDiametersNeedNoSideScrolling) {
  EXPECT_FALSE(sideBarShown());
  expectWithinTheWidth("endGunGroup", "as opened");
  expectWithinTheWidth("segmentDiameterPanel", "as opened");
  expectNoOverlap("as opened");
  if (GetParam().wholePage) {
    EXPECT_FALSE(area->verticalScrollBar()->isVisible())
        << "page " << page->minimumSizeHint().height() << " in a viewport of "
        << area->viewport()->height();
  }
}

// Each frame that keeps its place, switched on in turn and then all together.
TEST_P(InputTabScreenTest, EveryFrameShownKeepsThePageApartAndInTheWidth) {
  const std::vector<std::pair<std::string, std::function<void()>>> states = {
      {"Green-Ampt", [this] { action("greenAmptAction")->trigger(); }},
      {"storage grid", [this] { action("storageOptionAction3")->trigger(); }},
      {"user's K and N", [this] { families()->setCurrentIndex(7); }},
  };
  std::string shown;
  for (const auto& [state, show] : states) {
    show();
    settle();
    shown += (shown.empty() ? "" : " + ") + state;
    EXPECT_FALSE(sideBarShown()) << shown;
    expectWithinTheWidth("endGunGroup", shown);
    expectWithinTheWidth("segmentDiameterPanel", shown);
    expectWithinTheWidth(window->findChild<SoilPanel*>(), shown);
    expectNoOverlap(shown);
  }
}

// Sized down to a small screen and back, the page takes up its three columns again: the scroll
// bar down that two columns bring does not keep them.
TEST_P(InputTabScreenTest, AWindowSizedDownAndBackLooksAsBefore) {
  const QPoint endGun = find("endGunGroup")->mapTo(page, QPoint());
  window->resize(800, 600);
  settle();
  window->resize(GetParam().window);
  settle();
  EXPECT_EQ(find("endGunGroup")->mapTo(page, QPoint()), endGun);
  EXPECT_FALSE(sideBarShown());
}

TEST_P(InputTabScreenTest, TheWettedDiameterGuideTakesTheColumnsPlaceInTheWidth) {
  edit("wettedDiameterEdit")->setFocus(Qt::TabFocusReason);
  settle();
  ASSERT_TRUE(find("wettedDiameterGuide")->isVisible());
  EXPECT_FALSE(find("pivotAsBuiltColumn")->isVisible());
  EXPECT_FALSE(sideBarShown());
  expectWithinTheWidth("wettedDiameterGuide", "guide");
  expectNoOverlap("guide");
}

INSTANTIATE_TEST_SUITE_P(SmallScreens, InputTabScreenTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sorvane::ui
