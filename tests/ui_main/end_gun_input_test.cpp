// The End Gun group on the Input Data tab: its switch and fields go into the case in US units
// whatever the window shows, the check looks at them only while the group is checked and puts
// the focus into the field it stops at, and the Results tab gains the end gun's row.
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>

#include "tests/support/window_fixture.h"

namespace sorvane::ui {
namespace {

class EndGunInputTest : public WindowTest {
 protected:
  QGroupBox* group() const { return find<QGroupBox>("endGunGroup"); }
  void fillEndGun(const char* flow, const char* radius, const char* diameter,
                  const char* share) const {
    fill({{"endGunFlowEdit", flow},
          {"endGunRadiusEdit", radius},
          {"endGunWettedDiameterEdit", diameter},
          {"endGunCirclePercentEdit", share}});
  }
  QTableWidget* table() const { return find<QTableWidget>("resultsTable"); }
};

TEST_F(EndGunInputTest, TheGroupsSwitchAndFieldsAreTheCases) {
  EXPECT_FALSE(group()->isChecked());
  EXPECT_FALSE(edit("endGunFlowEdit")->isEnabled());
  EXPECT_EQ(edit("endGunCirclePercentEdit")->text(), "100");
  group()->setChecked(true);
  EXPECT_TRUE(edit("endGunFlowEdit")->isEnabled());
  fillEndGun("120", "80", "90", "50");
  const AnalysisCase input = window->currentCase();
  EXPECT_TRUE(input.endGunOn);
  EXPECT_EQ(input.endGunFlowGpm, "120");
  EXPECT_EQ(input.endGunRadiusFt, "80");
  EXPECT_EQ(input.endGunWettedDiameterFt, "90");
  EXPECT_EQ(input.endGunCirclePercent, "50");
}

// In Metric the fields show litres per second and metres; untouched, they go back to the
// case's texts exactly.
TEST_F(EndGunInputTest, FieldsFollowTheUnits) {
  group()->setChecked(true);
  fillEndGun("120", "80", "90", "50");
  window->setUnitSystem(UnitSystem::kMetric);
  EXPECT_EQ(edit("endGunFlowEdit")->text(), "7.57");
  EXPECT_EQ(edit("endGunRadiusEdit")->text(), "24.38");
  EXPECT_EQ(edit("endGunWettedDiameterEdit")->text(), "27.43");
  EXPECT_EQ(edit("endGunCirclePercentEdit")->text(), "50");
  EXPECT_EQ(find<QLabel>("endGunFlowLabel")->text(), "Flow (L/s)");
  EXPECT_EQ(window->currentCase().endGunFlowGpm, "120");
  window->setUnitSystem(UnitSystem::kUsCustomary);
  EXPECT_EQ(edit("endGunFlowEdit")->text(), "120");
  EXPECT_EQ(find<QLabel>("endGunFlowLabel")->text(), "Flow (GPM)");
}

TEST_F(EndGunInputTest, CheckedOnlyWhileOnAndTheFocusGoesToTheField) {
  fillValidCase();
  fillEndGun("", "x", "0", "500");
  showResults();
  EXPECT_TRUE(dialogs.shown.isEmpty());
  EXPECT_EQ(table()->rowCount(), 10);

  showInput();
  group()->setChecked(true);
  fillEndGun("120", "0", "90", "50");
  showResults();
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Invalid end gun added radius.");
  EXPECT_EQ(dialogs.shown[0].informative.toStdString(), "Allowed: above 0, up to 300 ft");
  EXPECT_EQ(focusName(), "endGunRadiusEdit");
}

TEST_F(EndGunInputTest, TheResultsGainTheEndGunsRow) {
  fillValidCase();
  group()->setChecked(true);
  fillEndGun("120", "80", "90", "50");
  showResults();
  ASSERT_TRUE(dialogs.shown.isEmpty());
  ASSERT_EQ(table()->rowCount(), 11);
  EXPECT_EQ(table()->item(10, 0)->text(), "End gun");
  EXPECT_EQ(table()->item(10, 1)->text(), "90");
  showInput();
  group()->setChecked(false);
  showResults();
  EXPECT_EQ(table()->rowCount(), 10);
}

TEST_F(EndGunInputTest, NewProjectTurnsTheEndGunOff) {
  group()->setChecked(true);
  fillEndGun("120", "80", "90", "50");
  action("newProjectAction")->trigger();
  dialogs.shown.clear();
  EXPECT_FALSE(group()->isChecked());
  EXPECT_EQ(edit("endGunFlowEdit")->text(), "");
  EXPECT_EQ(edit("endGunCirclePercentEdit")->text(), "100");
}

}  // namespace
}  // namespace sorvane::ui
