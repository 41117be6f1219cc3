#include "ui/inputs/segment_diameter_panel.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "tests/support/panel_host.h"
#include "ui/inputs/storage_grid.h"

namespace sorvane::ui {
namespace {

class SegmentDiameterPanelTest : public ::testing::Test {
 protected:
  SegmentDiameterPanelTest() { panel().setSystemLength(1300); }
  SegmentDiameterPanel& panel() { return *host.panel; }
  StorageGrid& grid() { return *panel().grid(); }
  QStringList column(int c) {
    QStringList out;
    for (int row = 1; row <= 10; ++row) out << grid().cellText(row, c);
    return out;
  }
  AnalysisCase stored() {
    AnalysisCase c;
    panel().store(c);
    return c;
  }
  static AnalysisCase BySegment() {
    AnalysisCase c;
    c.wettedDiameterBySegment = true;
    c.segmentWettedDiameterFt = {"8", "8", "12.5", "20", "30 ft", "40", "50", "60", "70", "80"};
    return c;
  }

  PanelHost<SegmentDiameterPanel> host;
};

TEST_F(SegmentDiameterPanelTest, StartsOffWithTheGridDisabled) {
  EXPECT_EQ(panel().checkBox()->objectName(), "wettedDiameterBySegmentCheckBox");
  EXPECT_EQ(panel().checkBox()->text(), "Wetted diameter by segment");
  EXPECT_FALSE(panel().checkBox()->isChecked());
  EXPECT_EQ(grid().objectName(), "segmentDiameterGrid");
  EXPECT_FALSE(grid().isEnabled());
  EXPECT_EQ(grid().cellText(0, 0), "Segment");
  EXPECT_EQ(grid().cellText(0, 1), "Distance from Pivot (ft)");
  EXPECT_EQ(grid().cellText(0, 2), "Wetted Diameter (ft)");
  EXPECT_EQ(column(0), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(column(1),
            QStringList({"130", "260", "390", "520", "650", "780", "910", "1040", "1170", "1300"}));
  EXPECT_TRUE(grid().toolTip().contains("Usual range 1 to 150 ft"))
      << grid().toolTip().toStdString();
}

TEST_F(SegmentDiameterPanelTest, ChecksTheBoxToTypeInTheGridAndOnlyTheDiameterColumn) {
  panel().checkBox()->click();
  EXPECT_TRUE(grid().isEnabled());
  EXPECT_TRUE(grid().isValueCell(4, 2));
  EXPECT_FALSE(grid().isValueCell(4, 1));  // the distance is not input
  grid().setFocus();
  grid().setCurrent(4, 2);
  // As a user types: the first key opens the editor, the next go into it.
  for (const char* key : {"5", "5"}) QTest::keyClicks(QApplication::focusWidget(), key);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  const AnalysisCase c = stored();
  EXPECT_TRUE(c.wettedDiameterBySegment);
  EXPECT_EQ(c.segmentWettedDiameterFt[3], "55");
  panel().checkBox()->click();
  EXPECT_FALSE(grid().isEnabled());
  EXPECT_FALSE(stored().wettedDiameterBySegment);
  EXPECT_EQ(stored().segmentWettedDiameterFt[3], "55");  // kept, though not used
}

// A case goes back as read whatever the units shown in between; Metric shows metres.
TEST_F(SegmentDiameterPanelTest, KeepsTheCaseTextsThroughTheUnits) {
  panel().load(BySegment());
  EXPECT_TRUE(grid().isEnabled());
  EXPECT_EQ(stored(), BySegment());
  panel().setUnitSystem(UnitSystem::kMetric);
  panel().setSystemLength(396.24);
  EXPECT_EQ(grid().cellText(0, 2), "Wetted Diameter (m)");
  EXPECT_EQ(column(2), QStringList({"2.44", "2.44", "3.81", "6.1", "9.14", "12.19", "15.24",
                                    "18.29", "21.34", "24.38"}));
  EXPECT_EQ(column(1)[9], "396.2");
  EXPECT_EQ(stored(), BySegment());
  panel().setUnitSystem(UnitSystem::kUsCustomary);
  EXPECT_EQ(stored(), BySegment());
}

TEST_F(SegmentDiameterPanelTest, AMetricTextTypedIsStoredInFeet) {
  panel().load(BySegment());
  panel().setUnitSystem(UnitSystem::kMetric);
  grid().setCellText(1, 2, "3.05");  // 10 ft is 3.048 m, shown to the centimetre
  EXPECT_EQ(stored().segmentWettedDiameterFt[0], "10");
  grid().setCellText(2, 2, "1.5");
  EXPECT_EQ(MetricText(stored().segmentWettedDiameterFt[1], UnitKind::kLength), "1.5");
}

TEST_F(SegmentDiameterPanelTest, FillsOnlyTheEmptyCells) {
  AnalysisCase c = BySegment();
  c.segmentWettedDiameterFt[2] = "";
  c.segmentWettedDiameterFt[9] = " ";
  panel().load(c);
  panel().fillEmptyWith("40");
  AnalysisCase expected = BySegment();
  expected.segmentWettedDiameterFt[2] = expected.segmentWettedDiameterFt[9] = "40";
  EXPECT_EQ(stored(), expected);
}

TEST_F(SegmentDiameterPanelTest, TheChartsDiametersSwitchTheOptionOn) {
  panel().setDiameters({"5", "5", "10", "10", "20", "30", "40", "50", "60", "70"});
  EXPECT_TRUE(panel().checkBox()->isChecked());
  EXPECT_TRUE(grid().isEnabled());
  EXPECT_EQ(column(2), QStringList({"5", "5", "10", "10", "20", "30", "40", "50", "60", "70"}));
  panel().clearForNewProject();
  EXPECT_EQ(stored(), AnalysisCase{});
}

TEST_F(SegmentDiameterPanelTest, DisabledInTheResultsStateWhateverTheOption) {
  panel().load(BySegment());
  panel().setInputEnabled(false);
  EXPECT_FALSE(panel().checkBox()->isEnabled());
  EXPECT_FALSE(grid().isEnabled());
  panel().setInputEnabled(true);
  EXPECT_TRUE(grid().isEnabled());
}

TEST_F(SegmentDiameterPanelTest, EditsTheSegmentTheCheckStoppedAt) {
  panel().load(BySegment());
  panel().editSegment(7);
  ASSERT_NE(grid().openEditor(), nullptr);
  EXPECT_EQ(grid().openEditor()->objectName(), "segmentDiameterCellEditor");
  EXPECT_EQ(grid().currentRow(), 7);
  EXPECT_EQ(grid().currentColumn(), 2);
  EXPECT_EQ(grid().openEditor()->text(), "50");
}

}  // namespace
}  // namespace sorvane::ui
