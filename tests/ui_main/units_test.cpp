// View > Units: the Input tab in Metric converts what is shown and typed, the project file keeps
// its US customary texts, and the choice is kept between runs.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include "tests/support/window_fixture.h"
#include "ui/design/design_panel.h"
#include "ui/inputs/storage_grid.h"
#include "ui/results/results_panel.h"

namespace sorvane::ui {
namespace {

class UnitsTest : public WindowTest {
 protected:
  QString path(const char* name) const { return QDir(folder.path()).filePath(name); }
  static QByteArray bytesOf(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void write(const QString& file, const QByteArray& bytes) const {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  void open(const QString& file) {
    dialogs.fileAnswers.enqueue(file);
    action("openProjectAction")->trigger();
    ASSERT_TRUE(dialogs.texts("error").isEmpty()) << dialogs.texts("error").join("|").toStdString();
  }
  // Save As, so that no example is ever written over.
  void save(const QString& file) {
    dialogs.fileAnswers.enqueue(file);
    action("saveAsAction")->trigger();
    ASSERT_TRUE(dialogs.texts("error").isEmpty()) << dialogs.texts("error").join("|").toStdString();
  }
  void metric() const { action("metricUnitsAction")->trigger(); }
  void us() const { action("usCustomaryUnitsAction")->trigger(); }
  QString label(const char* name) const { return find<QLabel>(name)->text(); }
  StorageGrid* grid() const { return find<StorageGrid>("storageGrid"); }

  QTemporaryDir folder;
};

TEST_F(UnitsTest, WithoutSettingsTheWindowShowsUsCustomary) {
  EXPECT_TRUE(action("usCustomaryUnitsAction")->isChecked());
  EXPECT_FALSE(action("metricUnitsAction")->isChecked());
  EXPECT_EQ(label("systemLengthLabel"), "System Wetted Length (ft)");
}

TEST_F(UnitsTest, TheChoiceIsKeptAndTheFirstStartFollowsTheLocale) {
  window->restoreUnitSystem(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(window->unitSystem(), UnitSystem::kMetric);
  EXPECT_TRUE(action("metricUnitsAction")->isChecked());
  EXPECT_EQ(label("systemLengthLabel"), "System Wetted Length (m)");

  us();
  EXPECT_FALSE(action("metricUnitsAction")->isChecked());
  // The kept choice wins over the locale at the next start.
  MainWindow next(dialogs, settings);
  next.restoreUnitSystem(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(next.unitSystem(), UnitSystem::kUsCustomary);

  QSettings fresh(path("fresh.ini"), QSettings::IniFormat);
  MainWindow american(dialogs, fresh);
  american.restoreUnitSystem(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(american.unitSystem(), UnitSystem::kUsCustomary);
  MainWindow german(dialogs, fresh);
  german.restoreUnitSystem(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(german.unitSystem(), UnitSystem::kUsCustomary);  // the American start kept its choice
}

// A start that finds its choice kept, and opening a project from the folder last used, leave the
// settings file as it was: writing it replaces and syncs the file while the window first shows.
TEST_F(UnitsTest, AStartThatChangesNothingWritesNoSettings) {
  const QString file = path("kept.ini");
  {
    QSettings kept(file, QSettings::IniFormat);
    MainWindow first(dialogs, kept);
    first.restoreUnitSystem(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(first.openProjectFile(SORVANE_EXAMPLES_DIR "/pivot-1300ft.sva"));
  }
  const QDateTime longAgo(QDate(2001, 2, 3), QTime(4, 5, 6));
  {
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadWrite));
    ASSERT_TRUE(written.setFileTime(longAgo, QFileDevice::FileModificationTime));
  }
  const QByteArray before = bytesOf(file);
  {
    QSettings kept(file, QSettings::IniFormat);
    MainWindow next(dialogs, kept);
    next.restoreUnitSystem(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(next.unitSystem(), UnitSystem::kMetric);
    ASSERT_TRUE(next.openProjectFile(SORVANE_EXAMPLES_DIR "/pivot-1300ft.sva"));
  }
  EXPECT_EQ(QFileInfo(file).lastModified(), longAgo);
  EXPECT_EQ(bytesOf(file), before);
}

// View > Units changes what the fields show, not the case: the modified mark stays as it was,
// unmarked for the file as opened and marked after an edit, and follows the next edit.
TEST_F(UnitsTest, SwitchingUnitsKeepsTheModifiedMark) {
  open(SORVANE_EXAMPLES_DIR "/variable-storage.sva");
  metric();
  EXPECT_FALSE(window->isWindowModified());
  us();
  EXPECT_FALSE(window->isWindowModified());
  edit("capacityEdit")->setText("900");
  metric();
  EXPECT_TRUE(window->isWindowModified());
  us();
  EXPECT_TRUE(window->isWindowModified());
  edit("capacityEdit")->setText("800");
  EXPECT_FALSE(window->isWindowModified());
}

TEST_F(UnitsTest, TheInputTabInMetric) {
  open(SORVANE_EXAMPLES_DIR "/variable-storage.sva");
  metric();
  EXPECT_EQ(edit("systemLengthEdit")->text(), "396.24");
  EXPECT_EQ(edit("capacityEdit")->text(), "50.47");
  EXPECT_EQ(edit("applicationDepthEdit")->text(), "25.4");
  EXPECT_EQ(edit("wettedDiameterEdit")->text(), "12.19");
  EXPECT_EQ(label("systemLengthLabel"), "System Wetted Length (m)");
  EXPECT_EQ(label("capacityLabel"), "System Capacity (L/s)        (w/o end gun)");
  EXPECT_EQ(label("applicationDepthLabel"), "Application Amount (mm)");
  EXPECT_EQ(label("wettedDiameterLabel"), "Wetted Diameter (m)");
  EXPECT_TRUE(edit("systemLengthEdit")
                  ->toolTip()
                  .startsWith("Enter length of the Center Pivot in metres.\n"))
      << edit("systemLengthEdit")->toolTip().toStdString();
  EXPECT_TRUE(edit("systemLengthEdit")->toolTip().contains("45.72 to 914.4 m"));
  // Percents stay percents; the segments are laid out in metres.
  EXPECT_EQ(grid()->cellText(1, 1), "0.5");
  EXPECT_EQ(grid()->cellText(1, 2), "40");
  EXPECT_EQ(grid()->cellText(1, 0), "0 - 39.6");
  EXPECT_EQ(grid()->cellText(10, 0), "356.6 - 396.2");
  // The guides in metric units.
  QStringList diameters;
  for (QLabel* l : find("wettedDiameterGuide")->findChildren<QLabel*>()) diameters << l->text();
  EXPECT_TRUE(diameters.contains("24.4 - 33.5 m")) << diameters.join("|").toStdString();
  EXPECT_TRUE(diameters.contains("0.3 - 0.6 m"));
  QStringList amounts;
  for (QLabel* l : find("residueGuide")->findChildren<QLabel*>()) amounts << l->text();
  EXPECT_TRUE(amounts.contains("1.78 mm")) << amounts.join("|").toStdString();  // 0.07 in

  us();
  EXPECT_EQ(edit("systemLengthEdit")->text(), "1300");
  EXPECT_EQ(grid()->cellText(1, 0), "0 - 130");
  EXPECT_EQ(label("applicationDepthLabel"), "Application Amount (in)");
  EXPECT_TRUE(edit("systemLengthEdit")->toolTip().contains("150 to 3000 ft"));
}

// Texts in forms the program would never write itself survive any number of switches: the file
// saved afterwards is byte for byte the one opened.
TEST_F(UnitsTest, OpenSwitchBackAndForthAndSaveKeepsTheFile) {
  const QByteArray file =
      "\"Odd Farms\"\r\n\"\"\r\n\"\",\"\"\r\n\"\",\"\"\r\n"
      "\"1300.50\",\"800 gpm\",\".75\",\"40.0\"\r\n3\r\n3\r\n"
      "\"0.30\",\".07\"\r\n\"\",\"\"\r\n\"0.1\",\"0\"\r\n\"0.1\",\"0\"\r\n\"0.1\",\"0\"\r\n"
      "\"0.1\",\"0\"\r\n\"0.1\",\"0\"\r\n\"0.1\",\"0\"\r\n\"0.1\",\"0\"\r\n\"1e1\",\"abc\"\r\n"
      "\"5.3\",\"200\",\"0.5\",\"0.25\",\"1000\",\"0.0002\"\r\n";
  write(path("odd.sva"), file);
  open(path("odd.sva"));
  for (int i = 0; i < 3; ++i) {
    metric();
    us();
  }
  metric();
  EXPECT_EQ(grid()->cellText(1, 1), "7.62");
  save(path("again.sva"));
  EXPECT_EQ(bytesOf(path("again.sva")), file) << bytesOf(path("again.sva")).toStdString();
}

// Switching units changes what the fields show, not the case: nothing to save.
TEST_F(UnitsTest, SwitchingUnitsLeavesNothingUnsaved) {
  open(SORVANE_EXAMPLES_DIR "/variable-storage.sva");
  ASSERT_FALSE(window->hasUnsavedChanges());
  metric();
  EXPECT_FALSE(window->hasUnsavedChanges());
  us();
  EXPECT_FALSE(window->hasUnsavedChanges());
  metric();
  edit("systemLengthEdit")->setText("400");
  EXPECT_TRUE(window->hasUnsavedChanges());
}

TEST_F(UnitsTest, AValueTypedInMetricIsSavedInFeetAndReopensAsTyped) {
  open(SORVANE_EXAMPLES_DIR "/pivot-1300ft.sva");
  metric();
  edit("systemLengthEdit")->setText("400");
  edit("surfaceStorageEdit")->setText("10");  // mm under "User Defined (Constant)"
  save(path("typed.sva"));
  const QByteArray bytes = bytesOf(path("typed.sva"));
  EXPECT_TRUE(bytes.contains("\"1312.34\",\"800\",\"1\",\"40\"\r\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\"0.3937\",\"0\"\r\n")) << bytes.toStdString();

  action("newProjectAction")->trigger();
  open(path("typed.sva"));
  EXPECT_EQ(edit("systemLengthEdit")->text(), "400");
  EXPECT_EQ(edit("surfaceStorageEdit")->text(), "10");
  EXPECT_EQ(edit("capacityEdit")->text(), "50.47");
}

struct LimitRow {
  const char* name;
  const char* field;
  const char* typed;  // in Metric
  const char* kind;   // the box shown, or "" for none
  const char* text;
  const char* allowed = "";
};

void PrintTo(const LimitRow& row, std::ostream* os) { *os << row.name; }

class MetricLimits : public UnitsTest, public ::testing::WithParamInterface<LimitRow> {};

// The limits follow the unit system: a value just inside passes, one just outside gets the
// check's box with its text as always (naming the value the file will hold).
TEST_P(MetricLimits, AreTheCheckLimitsInMetricUnits) {
  const LimitRow row = GetParam();
  fillValidCase();
  metric();
  edit(row.field)->setText(row.typed);
  dialogs.warningAnswers.enqueue(UserDialogs::Answer::Cancel);
  showResults();
  if (std::string(row.kind).empty()) {
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.front().text.toStdString();
    EXPECT_EQ(window->tabs()->currentIndex(), 1);
  } else {
    EXPECT_EQ(dialogs.texts(row.kind), QStringList{row.text});
    EXPECT_EQ(dialogs.shown.back().informative, row.allowed);
    EXPECT_EQ(focusName(), row.field);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, MetricLimits,
    ::testing::Values(
        LimitRow{"LengthAtTheTop", "systemLengthEdit", "914.4", "", ""},
        LimitRow{"LengthAboveTheTop", "systemLengthEdit", "914.41", "warning",
                 "System length of  914.41 m is excessive.  Press OK to proceed or Cancel "
                 "to edit.",
                 "Allowed: 45.72 to 914.4 m"},
        LimitRow{"LengthAtTheBottom", "systemLengthEdit", "45.72", "", ""},
        LimitRow{"LengthBelowTheBottom", "systemLengthEdit", "45.71", "error",
                 "Invalid system length.", "Allowed: 45.72 to 914.4 m"},
        LimitRow{"CapacityAtTheBottom", "capacityEdit", "6.31", "", ""},
        LimitRow{"CapacityBelowTheBottom", "capacityEdit", "6.3", "error",
                 "Invalid system capacity.", "Allowed: 6.31 to 189.27 L/s"},
        LimitRow{"DepthAtTheBottom", "applicationDepthEdit", "6.35", "", ""},
        LimitRow{"DepthBelowTheBottom", "applicationDepthEdit", "6.34", "error",
                 "Invalid application amount.", "Allowed: 6.35 to 76.2 mm"},
        LimitRow{"DiameterAtTheTop", "wettedDiameterEdit", "45.72", "", ""},
        LimitRow{"DiameterAboveTheTop", "wettedDiameterEdit", "45.73", "warning",
                 "Wetted diameter of  45.73 m is excessive.  Press OK to proceed or Cancel "
                 "to edit.",
                 "Allowed: 0.3 to 45.72 m"}),
    [](const auto& info) { return std::string(info.param.name); });

// The Design tab's pick is a case text in inches and feet: Metric shows it converted, and the
// case holds it as picked.
TEST_F(UnitsTest, ADesignPickedInMetricIsShownInMetricUnits) {
  fillValidCase();
  metric();
  emit window->designPanel()->designChosen("1.5", "40");
  EXPECT_EQ(edit("applicationDepthEdit")->text(), "38.1");
  EXPECT_EQ(edit("wettedDiameterEdit")->text(), "12.19");
  EXPECT_EQ(window->currentCase().applicationDepthIn, "1.5");
  EXPECT_EQ(window->currentCase().wettedDiameterFt, "40");
}

TEST_F(UnitsTest, TheSameCaseGivesTheSameResultsInBothSystems) {
  fillValidCase();
  showResults();
  const AnalysisResults inUs = window->results();
  showInput();
  metric();
  showResults();
  ASSERT_EQ(window->tabs()->currentIndex(), 1);
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 10; ++j)
      for (int m = 0; m < 3; ++m)
        EXPECT_EQ(window->results().percentRunoff[k][j][m], inUs.percentRunoff[k][j][m]);
}

// The Results tab follows View > Units while it shows a run, without running again: the same
// percentages, the headings and the chart in metric units, the current cell kept.
TEST_F(UnitsTest, TheResultsTabTurnsWithTheUnits) {
  fillValidCase();
  showResults();
  ASSERT_EQ(window->tabs()->currentIndex(), 1);
  auto* panel = find<ResultsPanel>("resultsPanel");
  panel->setCurrentCell(6, 3);
  const ResultsView inUs = panel->view();

  metric();
  EXPECT_EQ(window->tabs()->currentIndex(), 1);
  EXPECT_EQ(label("capacityHeading1"), "44.16");
  EXPECT_EQ(label("capacityHeading2"), "50.47");
  EXPECT_EQ(label("capacityUnit1"), "(L/s)");
  EXPECT_EQ(label("storageHeading"), "Total Storage (mm)");
  EXPECT_EQ(panel->currentRow(), 6);
  EXPECT_EQ(panel->currentColumn(), 3);
  EXPECT_EQ(panel->chart().caption, "277.37 m from the pivot, 44.16 L/s\n0.5 NRCS Intake Family");
  EXPECT_EQ(panel->view().warp, inUs.warp);
  EXPECT_EQ(panel->view().hours, inUs.hours);
  for (int r = 0; r < kResultRows; ++r)
    for (int c = kFirstCapacityColumn; c < kResultColumns; ++c)
      EXPECT_EQ(panel->view().cells[r][c], inUs.cells[r][c]);

  us();
  EXPECT_EQ(label("capacityHeading1"), "700");
  EXPECT_EQ(label("capacityUnit1"), "(gpm)");
  EXPECT_EQ(panel->view().cells, inUs.cells);
  EXPECT_EQ(panel->chart().caption, "910 ft from the pivot, 700 gpm\n0.5 NRCS Intake Family");
}

// A window opened in Metric builds its Results tab in Metric.
TEST_F(UnitsTest, TheResultsTabBuiltInMetricShowsMetric) {
  fillValidCase();
  metric();
  showResults();
  ASSERT_EQ(window->tabs()->currentIndex(), 1);
  EXPECT_EQ(label("capacityHeading3"), "56.78");
  EXPECT_EQ(label("lengthHeading"), "System Length (m)");
  EXPECT_EQ(find<ResultsPanel>("resultsPanel")->chart().yTitle, "Application & Intake Rate (mm/h)");
}

// Switched on another tab, the Results and Design tabs wait with their refill and show the new
// units when they are shown, on the same cell and figures; a report asked for from the Input
// tab takes the Results tab in the new units.
TEST_F(UnitsTest, AHiddenTabTurnsWhenItIsShown) {
  fillValidCase();
  showResults();
  auto* panel = find<ResultsPanel>("resultsPanel");
  panel->setCurrentCell(6, 3);
  const ResultsView inUs = panel->view();
  // Painted, the Results tab gives the Design tab its run.
  panel->repaint();
  QTRY_VERIFY(window->findChild<DesignPanel*>() != nullptr);
  showInput();

  metric();
  EXPECT_EQ(panel->view().gpmHeading, inUs.gpmHeading) << "refilled while hidden";
  EXPECT_EQ(window->designPanel()->capacityLabels()[0], "700 GPM") << "refilled while hidden";
  window->tabs()->setCurrentIndex(2);
  EXPECT_EQ(window->designPanel()->capacityLabels()[0], "44.16 L/s");
  showResults();
  EXPECT_EQ(label("capacityHeading1"), "44.16");
  EXPECT_EQ(panel->currentRow(), 6);
  EXPECT_EQ(panel->currentColumn(), 3);
  EXPECT_EQ(panel->chart().caption, "277.37 m from the pivot, 44.16 L/s\n0.5 NRCS Intake Family");
  EXPECT_EQ(panel->view().cells[6][3], inUs.cells[6][3]);

  showInput();
  us();
  panel->catchUp();
  EXPECT_EQ(panel->view().gpmHeading, inUs.gpmHeading);
}

}  // namespace
}  // namespace sorvane::ui
