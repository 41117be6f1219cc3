#include "ui/results/results_panel.h"

#include <QChart>
#include <QChartView>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRectF>
#include <QResizeEvent>
#include <QSizeF>
#include <QVBoxLayout>

#include "drawing/chart_drawing.h"
#include "ui/results/field_map_view.h"
#include "ui/results/results_frame.h"
#include "ui/widgets/keep_place_when_hidden.h"
#include "ui/widgets/out_of_sight.h"
#include "viewmodel/field_tips.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {
namespace {

// The size the chart is laid out at for paper when the caller names none: about the chart's
// size on the tab, so fonts and pens keep their proportions to the plot.
const QSizeF kDefaultPaperLayout(640, 440);
// Room for the plot, its legend and caption; a small screen puts it under the table.
const QSize kChartMinimumSize(360, 320);
// The Location frame with its captions over its fields, beside the map on a small screen.
constexpr int kNarrowLocationWidth = 160;
constexpr int kNarrowLocationSpacing = 3;

QLineEdit* HiddenField(const char* name, const QString& text, QWidget* parent) {
  auto* field = new QLineEdit(text, parent);
  field->setObjectName(name);
  field->setReadOnly(true);
  field->hide();
  return field;
}

QLineEdit* LocationField(const char* name, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::NoFocus);
  field->setAlignment(Qt::AlignCenter);
  field->setFixedWidth(80);
  return field;
}

QLabel* NamedLabel(const char* name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

ResultsPanel::ResultsPanel(QWidget* parent)
    : QWidget(parent), run_(std::make_shared<const CaseRun>()), ctx_(ModelContext::StartUp()) {
  setObjectName(names::resultsPanel);
  frame_ = new ResultsFrame(this);

  intakeColumnField_ = HiddenField(names::intakeColumnField, "1", this);
  chartedColumnField_ = HiddenField(names::chartedColumnField, QString(), this);
  lowerFamilyButton_ =
      new QPushButton(QString::fromUtf8(kPrevCaption.data(), kPrevCaption.size()), this);
  lowerFamilyButton_->setObjectName(names::lowerFamilyButton);
  higherFamilyButton_ =
      new QPushButton(QString::fromUtf8(kNextCaption.data(), kNextCaption.size()), this);
  higherFamilyButton_->setObjectName(names::higherFamilyButton);
  KeepPlaceWhenHidden(lowerFamilyButton_);
  KeepPlaceWhenHidden(higherFamilyButton_);

  QHBoxLayout* display = buildDisplayRow();

  auto* steps = new QHBoxLayout;
  steps->addWidget(lowerFamilyButton_);
  steps->addStretch();
  steps->addWidget(higherFamilyButton_);

  // The table's side is as wide as the table whatever the arrangement: with the chart under it,
  // a wider frame would spread the headings and summary fields over grid columns wider than the
  // fixed-size table's, and the step buttons across the tab.
  auto* tableSide = new QWidget(this);
  tableSide->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  left_ = new QVBoxLayout(tableSide);
  left_->setContentsMargins(0, 0, 0, 0);
  left_->addLayout(display);
  left_->addWidget(frame_);
  left_->addLayout(steps);
  left_->addStretch();

  chartView_ = new QChartView(new QChart, this);
  chartView_->setObjectName(names::resultsChart);
  chartView_->setRenderHint(QPainter::Antialiasing);
  chartView_->setMinimumSize(kChartMinimumSize);
  KeepPlaceWhenHidden(chartView_);
  chartView_->hide();

  fieldMap_ = new FieldMapView(this);
  KeepPlaceWhenHidden(fieldMap_);
  fieldMap_->hide();

  buildLocationFrame();

  // The map beside the Location frame, under the chart.
  auto* underChart = new QHBoxLayout;
  underChart->addWidget(locationFrame_, 0, Qt::AlignLeft | Qt::AlignTop);
  underChart->addWidget(fieldMap_, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(chartView_, 1);
  right->addLayout(underChart);

  // Beside the table where the tab is wide enough for both, else under it: the panel is only
  // as narrow as the table, so a small screen gets no side scroll.
  main_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
  main_->setSizeConstraint(QLayout::SetNoConstraint);
  main_->addWidget(tableSide, 0, Qt::AlignLeft);
  main_->addLayout(right, 1);

  showNavigation();
  showDisplayName();
  setUnitSystem(units_);
  connect(frame_, &ResultsFrame::cellEntered, this, &ResultsPanel::enterCell);
  connect(fieldMap_, &FieldMapView::rowClicked, this,
          [this](int row) { setCurrentCell(row, kFirstCapacityColumn + mapCapacity_); });
  connect(displaySwitch_, &QPushButton::clicked, this, &ResultsPanel::displaySwitchRequested);
  connect(lowerFamilyButton_, &QPushButton::clicked, this,
          [this] { emit intakeColumnStepRequested(SteppedIntakeColumn(view_.intakeColumn, -1)); });
  connect(higherFamilyButton_, &QPushButton::clicked, this,
          [this] { emit intakeColumnStepRequested(SteppedIntakeColumn(view_.intakeColumn, +1)); });
}

ResultsPanel::~ResultsPanel() = default;

// The figures of the location charted, under the chart beside the map.
void ResultsPanel::buildLocationFrame() {
  locationFrame_ = new QGroupBox("Location", this);
  locationFrame_->setObjectName(names::locationFrame);
  locationLayout_ = new QFormLayout(locationFrame_);
  locationPeakRate_ = LocationField(names::locationPeakRateField, locationFrame_);
  timeToSaturation_ = LocationField(names::timeToSaturationField, locationFrame_);
  timeToPeak_ = LocationField(names::timeToPeakField, locationFrame_);
  const char* captionNames[] = {names::locationPeakRateLabel, names::timeToSaturationLabel,
                                names::timeToPeakLabel};
  QLineEdit* const fields[] = {locationPeakRate_, timeToSaturation_, timeToPeak_};
  for (int n = 0; n < 3; ++n) {
    locationCaptions_[n] = NamedLabel(captionNames[n], QString(), locationFrame_);
    locationLayout_->addRow(locationCaptions_[n], fields[n]);
  }
  KeepPlaceWhenHidden(locationFrame_);
  locationFrame_->hide();
}

// The name of the display shown and the switch to the other, above the table.
QHBoxLayout* ResultsPanel::buildDisplayRow() {
  displayName_ = NamedLabel(names::resultsDisplayLabel, QString(), this);
  QFont bold = displayName_->font();
  bold.setBold(true);
  displayName_->setFont(bold);
  displaySwitch_ = new QPushButton(this);
  displaySwitch_->setObjectName(names::resultsDisplaySwitch);
  displaySwitch_->hide();
  auto* row = new QHBoxLayout;
  row->addWidget(displayName_);
  row->addStretch();
  row->addWidget(displaySwitch_);
  return row;
}

int ResultsPanel::sideBySideWidth() const {
  const QMargins margins = main_->contentsMargins();
  return margins.left() + left_->minimumSize().width() + main_->spacing() +
         kChartMinimumSize.width() + margins.right();
}

bool ResultsPanel::chartBesideTable() const {
  return main_->direction() == QBoxLayout::LeftToRight;
}

QSize ResultsPanel::minimumSizeHint() const {
  const QMargins margins = main_->contentsMargins();
  return {margins.left() + left_->minimumSize().width() + margins.right(),
          main_->minimumSize().height()};
}

void ResultsPanel::resizeEvent(QResizeEvent* event) {
  const auto direction = event->size().width() >= sideBySideWidth() ? QBoxLayout::LeftToRight
                                                                    : QBoxLayout::TopToBottom;
  if (main_->direction() != direction) {
    main_->setDirection(direction);
    updateGeometry();  // the height the panel needs changes with the arrangement
  }
  fitLocationBesideMap(event->size().width(), direction == QBoxLayout::LeftToRight);
  QWidget::resizeEvent(event);
}

void ResultsPanel::fitLocationBesideMap(int panelWidth, bool besideTable) {
  const QMargins margins = main_->contentsMargins();
  int room = panelWidth - margins.left() - margins.right();
  if (besideTable) room -= left_->minimumSize().width() + main_->spacing();
  const auto wide = locationLayout_->rowWrapPolicy();
  locationLayout_->setRowWrapPolicy(QFormLayout::DontWrapRows);
  const int unwrapped = locationFrame_->sizeHint().width();
  locationLayout_->setRowWrapPolicy(wide);
  const QFormLayout::RowWrapPolicy policy =
      room >= unwrapped + main_->spacing() + fieldMap_->sizeHint().width()
          ? QFormLayout::DontWrapRows
          : QFormLayout::WrapAllRows;
  if (policy == wide) return;
  // Over their fields the captions take up to two lines each, so the frame is hardly wider
  // than its longest word pair and the chart above keeps its height.
  const bool narrow = policy == QFormLayout::WrapAllRows;
  const QMargins inside = locationLayout_->contentsMargins();
  for (QLabel* caption : locationCaptions_) {
    caption->setWordWrap(narrow);
    caption->setMinimumWidth(narrow ? kNarrowLocationWidth - inside.left() - inside.right() - 4
                                    : 0);
  }
  locationFrame_->setMinimumWidth(narrow ? kNarrowLocationWidth : 0);
  locationFrame_->setMaximumWidth(narrow ? kNarrowLocationWidth : QWIDGETSIZE_MAX);
  locationLayout_->setVerticalSpacing(narrow ? kNarrowLocationSpacing : -1);
  locationLayout_->setRowWrapPolicy(policy);
}

void ResultsPanel::showRun(std::shared_ptr<const CaseRun> run, const ModelContext& ctx,
                           int intakeColumn, DisplayModel model) {
  run_ = std::move(run);
  ctx_ = ctx;
  haveRun_ = true;
  unitsBehind_ = false;
  view_ = BuildResultsView(*run_, ctx_, intakeColumn, model, units_);
  intakeColumnField_->setText(QString::fromStdString(view_.intakeColumnText));
  showNavigation();
  showDisplayName();
  // Behind another tab the table and the chart are filled when the panel is shown.
  fillBehind_ = true;
  if (!IsOutOfSightInShownWindow(*this)) catchUp();
}

void ResultsPanel::fillTableAndChart() {
  frame_->fill(view_);
  showFieldMap();
  // A chart of the last run must not stand beside the results of this one: when the refill
  // cell has no value to chart, the tab shows no chart until a cell with one is chosen.
  chart_ = ChartTable{};
  frame_->makeCurrent(kRefillRow, kRefillColumn);
  if (!chart_.charted) {
    chartView_->hide();
    locationFrame_->hide();
  }
}

void ResultsPanel::setUnitSystem(UnitSystem units) {
  units_ = units;
  frame_->setUnitSystem(units);
  const std::array<std::string, 3> captions = LocationCaptions(units);
  for (int n = 0; n < 3; ++n) locationCaptions_[n]->setText(QString::fromStdString(captions[n]));
  for (QLineEdit* field : {locationPeakRate_, timeToSaturation_, timeToPeak_})
    field->setToolTip(
        QString::fromStdString(FieldTip(field->objectName().toStdString(), kUserConstant, units)));
  unitsBehind_ = haveRun_;
  // Behind another tab the refill waits until the panel is shown.
  if (!IsOutOfSightInShownWindow(*this)) catchUp();
}

void ResultsPanel::catchUp() {
  if (unitsBehind_) {
    unitsBehind_ = false;
    view_ = BuildResultsView(*run_, ctx_, view_.intakeColumn, view_.displayModel, units_);
    if (!fillBehind_) turnTableAndChart();
  }
  if (fillBehind_) {
    fillBehind_ = false;
    fillTableAndChart();
  }
}

void ResultsPanel::turnTableAndChart() {
  frame_->fill(view_);
  showFieldMap();
  // The chart of the cell charted last, which need not be the current cell (a distance cell
  // leaves the chart as it was).
  if (chart_.charted)
    showChart(BuildChartTable(*run_, ctx_, view_.intakeColumn, view_.displayModel, chart_.row,
                              chart_.column, units_));
}

void ResultsPanel::showEvent(QShowEvent* event) {
  catchUp();
  QWidget::showEvent(event);
}

void ResultsPanel::setCurrentCell(int row, int column) {
  catchUp();
  frame_->makeCurrent(row, column);
}

int ResultsPanel::currentRow() const { return frame_->currentRow(); }
int ResultsPanel::currentColumn() const { return frame_->currentColumn(); }
void ResultsPanel::enterCell(int row, int column) {
  chartedColumn_ = column;
  if (column >= kFirstCapacityColumn && column - kFirstCapacityColumn != mapCapacity_) {
    mapCapacity_ = column - kFirstCapacityColumn;
    showFieldMap();
  }
  fieldMap_->setSelectedRow(row);
  chartedColumnField_->setText(QString::number(column));
  ChartTable table =
      BuildChartTable(*run_, ctx_, view_.intakeColumn, view_.displayModel, row, column, units_);
  // A cell without a computed value leaves the chart and the location fields as they were.
  if (!haveRun_ || !table.charted) return;
  showChart(std::move(table));
}

void ResultsPanel::showChart(ChartTable table) {
  chart_ = std::move(table);
  drawing::FillChart(*chartView_->chart(), chart_);
  chartView_->show();
  showLocation();
}

void ResultsPanel::showFieldMap() {
  if (!haveRun_) return;
  const int row = frame_->currentRow();
  fieldMap_->setMap(BuildFieldMap(*run_, view_, mapCapacity_, units_),
                    row >= 0 ? std::optional<int>(row) : std::nullopt);
  fieldMap_->show();
}

void ResultsPanel::showNavigation() {
  lowerFamilyButton_->setText(QString::fromStdString(view_.prevCaption));
  higherFamilyButton_->setText(QString::fromStdString(view_.nextCaption));
  lowerFamilyButton_->setVisible(view_.prevVisible);
  higherFamilyButton_->setVisible(view_.nextVisible);
  lowerFamilyButton_->setEnabled(view_.stepsEnabled);
  higherFamilyButton_->setEnabled(view_.stepsEnabled);
  lowerFamilyButton_->setToolTip(QString::fromStdString(view_.prevToolTip));
  higherFamilyButton_->setToolTip(QString::fromStdString(view_.nextToolTip));
}

void ResultsPanel::setDisplaySwitchShown(bool shown) { displaySwitch_->setVisible(shown); }

void ResultsPanel::showDisplayName() {
  const bool greenAmpt = view_.displayModel == DisplayModel::kGreenAmpt;
  displayName_->setText(greenAmpt ? "Green-Ampt results" : "Intake family results");
  displaySwitch_->setText(greenAmpt ? "Show Intake Family Results" : "Show Green-Ampt Results");
}

void ResultsPanel::showLocation() {
  locationPeakRate_->setText(QString::fromStdString(chart_.peakRate));
  timeToSaturation_->setText(QString::fromStdString(chart_.timeToPonding));
  timeToPeak_->setText(QString::fromStdString(chart_.timeToPeak));
  locationFrame_->show();
}

void ResultsPanel::renderChart(QPainter& painter, const QRectF& target) const {
  renderChart(painter, target, kDefaultPaperLayout);
}

void ResultsPanel::renderChart(QPainter& painter, const QRectF& target,
                               const QSizeF& layoutSize) const {
  if (!chart_.charted) return;
  drawing::RenderChartTable(painter, target, layoutSize, chart_);
}

}  // namespace sorvane::ui
