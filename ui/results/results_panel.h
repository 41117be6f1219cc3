#pragma once
// The "Results" tab: the percent-runoff table with its headings and summary rows, the
// intake-column step buttons, the application and intake chart of the current cell with
// its "Location" fields, and the field map of the current cell's capacity. Every text comes from
// the plain-code ResultsView and ChartTable; this widget only shows them.
//
// Stepping between intake columns: Prev and Next do not rerun the model themselves. They emit
// intakeColumnStepRequested(newColumn); the window runs ComputeRun for the current inputs
// and calls showRun(..., newColumn, ...) again, which refills everything.
#include <QWidget>
#include <array>
#include <memory>

#include "model/analysis_case.h"
#include "model/analysis_results.h"
#include "model/model_context.h"
#include "viewmodel/chart_table.h"
#include "viewmodel/results_view.h"

class QBoxLayout;
class QChartView;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRectF;
class QResizeEvent;
class QSizeF;
class QVBoxLayout;

namespace sorvane::ui {

class FieldMapView;
class ResultsFrame;

class ResultsPanel : public QWidget {
  Q_OBJECT
 public:
  explicit ResultsPanel(QWidget* parent = nullptr);
  ~ResultsPanel() override;

  // Fills the whole view from a run (a panel behind another tab when it is shown), then makes
  // row 9, column 4 (the end of the lateral at
  // the middle capacity) the current cell: highlighted and charted. When that cell holds no
  // computed value, the chart and the location fields are hidden (nothing of an earlier run
  // stays on show). The panel shares the run with the window and the Design tab and keeps a
  // copy of the context, whose message sink must outlive it.
  void showRun(std::shared_ptr<const CaseRun> run, const ModelContext& ctx, int intakeColumn,
               DisplayModel model);

  // Shows everything in `units` from now on. With a run on show, the table, its headings and the
  // chart turn on the same cell, intake column and display model: the run's percentages do not
  // depend on the units, so nothing is computed again. A shown panel turns at once, a hidden
  // one (behind another tab) when it is shown or caught up.
  void setUnitSystem(UnitSystem units);
  // Brings the table and the chart of a hidden panel to the last run and units, as showing it
  // does; what reads the table, chart() or chartedColumn() while the panel is hidden calls it
  // first.
  void catchUp();

  // While Options > Green-Ampt is on, the tab offers a switch between the two displays beside
  // the name of the one shown.
  void setDisplaySwitchShown(bool shown);

  // Moves the current cell as a click would: the old cell loses its highlight, the new one
  // gets it (percent-runoff columns) and is charted when it holds a computed value.
  void setCurrentCell(int row, int column);

  const ResultsView& view() const { return view_; }
  int currentRow() const;
  int currentColumn() const;
  // The column of the last cell made current (shown in chartedColumnField), -1 before the first:
  // the capacity the reports take. The intake column shown is view().intakeColumn
  // (intakeColumnField).
  int chartedColumn() const { return chartedColumn_; }
  // The chart now shown (charted false until the first cell with a value).
  const ChartTable& chart() const { return chart_; }
  bool hasChart() const { return chart_.charted; }
  // Whether the chart stands beside the table (wide enough) or under it.
  bool chartBesideTable() const;
  // The capacity (0 to 2) the field map shows: that of the last capacity cell made current.
  int mapCapacity() const { return mapCapacity_; }
  const FieldMapView& fieldMap() const { return *fieldMap_; }

  QSize minimumSizeHint() const override;

  // Draws the chart now shown onto any painter: a fresh chart of the same table, laid out at
  // `layoutSize` (logical pixels, which fixes fonts and pens relative to the plot) and scaled
  // into `target`. On a PDF or printer painter the output stays vector. Draws nothing before
  // the first chart.
  void renderChart(QPainter& painter, const QRectF& target) const;
  void renderChart(QPainter& painter, const QRectF& target, const QSizeF& layoutSize) const;

 signals:
  // Prev (-1) or Next (+1) was clicked: the column to show next, already kept within 1 to 3.
  void intakeColumnStepRequested(int newColumn);
  // The display switch was clicked: the window shows the other model's results.
  void displaySwitchRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  int sideBySideWidth() const;
  // The Location frame's captions go over its fields where the map beside it needs the room.
  void fitLocationBesideMap(int panelWidth, bool besideTable);
  void showFieldMap();
  QHBoxLayout* buildDisplayRow();
  void buildLocationFrame();
  void enterCell(int row, int column);
  void showNavigation();
  void showDisplayName();
  void showLocation();
  void showChart(ChartTable table);
  // A new run's view into the table, its refill cell current and charted.
  void fillTableAndChart();
  // The same run's view in other units into the table, the chart on the cell charted last.
  void turnTableAndChart();

  std::shared_ptr<const CaseRun> run_;  // never null: an empty run before the first
  ModelContext ctx_;
  ResultsView view_;
  ChartTable chart_;
  int chartedColumn_ = -1;
  int mapCapacity_ = kRefillColumn - kFirstCapacityColumn;
  bool haveRun_ = false;
  bool unitsBehind_ = false;  // the view was built in other units than units_
  bool fillBehind_ = false;   // the table and the chart do not show view_ yet
  UnitSystem units_ = UnitSystem::kUsCustomary;

  QBoxLayout* main_ = nullptr;
  QVBoxLayout* left_ = nullptr;
  ResultsFrame* frame_ = nullptr;
  // Show the intake and charted columns; never read back.
  QLineEdit* intakeColumnField_ = nullptr;
  QLineEdit* chartedColumnField_ = nullptr;
  QLabel* displayName_ = nullptr;
  QPushButton* displaySwitch_ = nullptr;
  QPushButton* lowerFamilyButton_ = nullptr;
  QPushButton* higherFamilyButton_ = nullptr;
  QChartView* chartView_ = nullptr;
  FieldMapView* fieldMap_ = nullptr;
  QGroupBox* locationFrame_ = nullptr;
  QFormLayout* locationLayout_ = nullptr;
  std::array<QLabel*, 3> locationCaptions_{};
  QLineEdit* locationPeakRate_ = nullptr;
  QLineEdit* timeToSaturation_ = nullptr;
  QLineEdit* timeToPeak_ = nullptr;
};

}  // namespace sorvane::ui
