#pragma once
// The "Design" tab: the deepest application per revolution without runoff for each capacity
// and intake column (a Green-Ampt row when that option is on), with the allowed percent as a
// spin box, and under it, with the hours per revolution at 100 % timer, the same as the lowest
// timer settings; the design map, where hovering shows a point's figures and "Use this design"
// hands a clicked point's depth and diameter to the input fields; and the sprinkler-package
// comparison as a table and a bar chart. It computes off the UI thread: a newer case or
// allowed percent drops the computation still running, and "computing" shows when one takes
// longer than 100 ms.
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "design/design_column.h"
#include "design/design_report.h"
#include "model/analysis_case.h"
#include "model/run_driver.h"
#include "model/unit_system.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QRectF;
class QSpinBox;
class QTableWidget;

namespace sorvane::ui {

class DesignComputation;
class DesignMapView;
class PackageChartView;

inline constexpr char kComputingText[] = "computing...";
inline constexpr char kUseDesignCaption[] = "Use this design";

class DesignPanel : public QWidget {
  Q_OBJECT
 public:
  explicit DesignPanel(QWidget* parent = nullptr);
  ~DesignPanel() override;

  // A new run of the results (shared with the window and the Results tab), the column its
  // Results tab shows (or the Green-Ampt results) and whether the Green-Ampt option is on.
  // Starts the computation; the figures of the last case stay until the new ones are ready.
  // While this panel is out of sight behind `paintedFirst` (the Results tab showing the same
  // run), the computation starts once that has been painted, or when this panel is shown: it
  // keeps every core busy, and the paint would wait for the threads it shares its fills with.
  void showRun(std::shared_ptr<const CaseRun> run, design::DesignColumn column, bool greenAmptShown,
               QWidget* paintedFirst = nullptr);

  // Options > Green-Ampt turned on or off with the figures on show: the Green-Ampt row of the
  // deepest depths appears or goes at once (its figures are computed either way).
  void setGreenAmptRowShown(bool shown);

  int allowedPercent() const;

  // The units every depth, diameter and capacity of the tab is shown in. The figures stay: the
  // aids compute in the case's own units whichever the window shows.
  // A hidden panel (behind another tab) turns when it is shown or caught up.
  void setUnitSystem(UnitSystem units);
  UnitSystem unitSystem() const { return units_; }
  // Brings a hidden panel's titles, tables and map to the units last set, as showing it does.
  void catchUp();

  // The report on show: null before the first and after a case that gives no design.
  const design::DesignReport* report() const { return report_.get(); }
  std::shared_ptr<const design::DesignReport> sharedReport() const { return report_; }
  design::DesignColumn shownColumn() const { return column_; }
  bool greenAmptRowShown() const { return greenAmptShown_; }
  DesignComputation& computation() { return *computation_; }
  // The capacity headings of the case on show ("700 GPM", ... or "44.16 L/s", ...).
  const std::array<QString, 3>& capacityLabels() const { return capacityLabels_; }
  // What the map follows, as its title says it.
  QString mapTitle() const;

  // Narrow enough for the map to go below the tables, so the tab never needs to scroll
  // sideways when the map fits there.
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 signals:
  // "Use this design": the picked point's depth (in) and wetted diameter (ft) as field texts.
  void designChosen(const QString& depthText, const QString& diameterText);
  // A complete report is on show (or the case gave none).
  void reportShown();

 private:
  QLayout* createControls();
  void createDeepestBox();
  void createTimerBox();
  QGroupBox* createPackageChartBox();
  void createPackageTableBox();
  void createMapBox();
  void layOutPanel(QLayout* controls, QGroupBox* packagesBox);
  void recompute();
  void startComputation();
  void showReport(std::shared_ptr<const design::DesignReport> report);
  void fillDeepestDepths();
  // The deepest depths as timer settings, under them; hidden without the hours at 100 % timer.
  void fillLowestTimers();
  // The row labels and column headings the two tables share.
  void labelTable(QTableWidget* table);
  void fillPackages();
  // Everything that names a unit or shows a figure in one, after a new report or units.
  void showFigures();
  // The three capacity headings of the case in the units on show.
  void nameCapacities();
  void showHovered(std::optional<QPoint> point);
  // The map beside the tables when the width leaves room for both, below them otherwise.
  void arrange(int width);
  int besideWidth() const;

  // The run on show, shared with the window; an empty run before the first.
  std::shared_ptr<const CaseRun> run_;
  design::DesignColumn column_;
  bool greenAmptShown_ = false;
  bool haveCase_ = false;
  bool startPending_ = false;  // the computation of run_ waits for a paint or for the panel shown
  UnitSystem units_ = UnitSystem::kUsCustomary;
  bool unitsBehind_ = false;  // titles, tables and map still in other units than units_
  std::shared_ptr<const design::DesignReport> report_;
  std::array<QString, 3> capacityLabels_;
  std::optional<QPoint> selected_;

  DesignComputation* computation_ = nullptr;
  QSpinBox* allowed_ = nullptr;
  QLabel* computing_ = nullptr;
  QLabel* segmentNote_ = nullptr;  // segmentDiameterNote
  QGroupBox* deepestBox_ = nullptr;
  QTableWidget* deepest_ = nullptr;
  QGroupBox* timerBox_ = nullptr;
  QTableWidget* lowestTimer_ = nullptr;
  QLabel* mapTitle_ = nullptr;
  DesignMapView* map_ = nullptr;
  QLabel* mapPoint_ = nullptr;
  QPushButton* useDesign_ = nullptr;
  QTableWidget* packages_ = nullptr;
  QGridLayout* grid_ = nullptr;
  QLayout* tablesColumn_ = nullptr;
  QGroupBox* mapBox_ = nullptr;
  QGroupBox* packagesTableBox_ = nullptr;
  bool mapBeside_ = true;
  PackageChartView* chart_ = nullptr;
};

}  // namespace sorvane::ui
