/*
 * Shows the design aids of a case: a run comes in, a DesignComputation works on its input, and the
 * finished report fills tables, a bar chart and a map. The report is kept, so a change of units or
 * of the Green-Ampt row only rewrites texts, while a change of the allowed runoff or a new run
 * computes again. Work is put off while the panel is out of sight: a pending start and a pending
 * unit change are both made good when it is shown. A point picked on the map stays selected until
 * the next report and can be handed out as a design.
 */
#include "ui/design/design_panel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "design/design_texts.h"
#include "design/exact_number_text.h"
#include "model/number_text.h"
#include "ui/design/design_computation.h"
#include "ui/design/design_map_view.h"
#include "ui/widgets/after_next_paint.h"
#include "ui/widgets/out_of_sight.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {
namespace {

// The Green-Ampt row has to come right after the kIntakeColumns family rows, since labelTable
// appends its heading after theirs. Both tables that use it are made with four rows.
constexpr int kGreenAmptRow = 3;
constexpr int kPackageColumnCap = 150;
constexpr int kNarrowTableWidth = 480;

// The item is enabled but neither selectable nor editable. A table's setItem takes ownership and
// deletes the item it replaces, so the fill methods can put new cells over old ones on every call.
QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled);
  item->setTextAlignment(Qt::AlignCenter);
  return item;
}

// The tables show every row and column at once: the tab scrolls as a whole instead. A column
// wider than the cap wraps its cells, so the tab fits a small screen's width.
void FitToContents(QTableWidget* table, int maxColumnWidth = QWIDGETSIZE_MAX) {
  // Widths are settled before heights: a column cut to the cap wraps its texts, and only then can
  // resizeRowsToContents find how tall the wrapped rows are. Hidden rows are left out of the sum,
  // so hiding one makes the table shorter.
  table->resizeColumnsToContents();
  for (int c = 0; c < table->columnCount(); ++c)
    table->setColumnWidth(c, std::min(table->columnWidth(c), maxColumnWidth));
  table->resizeRowsToContents();
  int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
  for (int r = 0; r < table->rowCount(); ++r)
    if (!table->isRowHidden(r)) height += table->rowHeight(r);
  int width = 2 * table->frameWidth();
  if (!table->verticalHeader()->isHidden()) width += table->verticalHeader()->sizeHint().width();
  for (int c = 0; c < table->columnCount(); ++c) width += table->columnWidth(c);
  if (table->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
    table->setFixedSize(width, height);
    return;
  }
  // A table too wide for a narrow window scrolls sideways on its own, below its last row.
  table->setFixedHeight(height + table->horizontalScrollBar()->sizeHint().height());
  // A table whose contents take 700 pixels may shrink to 480 and scroll, and never grows past 700.
  // One that takes 300 gets 300 as both limits and so keeps its width.
  table->setMinimumWidth(std::min(width, kNarrowTableWidth));
  table->setMaximumWidth(width);
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The texts are compared, not the numbers behind them, so two ends that round to the same text
// show it once: "40" and "40" give "40", while "40" and "60" give "40 - 60".
QString RangeText(const std::string& small, const std::string& large) {
  return small == large ? Text(small) : Text(small) + " - " + Text(large);
}

QString UnitOf(UnitKind kind, UnitSystem units) {
  return QString::fromUtf8(UnitSymbol(kind, units));
}

QString DeepestTitle(UnitSystem units) {
  return "Deepest Application per Revolution (" + UnitOf(UnitKind::kDepth, units) + ")";
}

QTableWidget* MakeTable(const char* name, int rows, int columns, QWidget* parent) {
  auto* table = new QTableWidget(rows, columns, parent);
  table->setObjectName(name);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setFocusPolicy(Qt::NoFocus);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return table;
}

}  // namespace

// run_ starts as an empty CaseRun, so it can be read before the first showRun; haveCase_ tells
// whether it holds a real case. The boxes have to be created before layOutPanel places them, and
// the signals are connected last, when the widgets their handlers use exist.
DesignPanel::DesignPanel(QWidget* parent)
    : QWidget(parent), run_(std::make_shared<const CaseRun>()) {
  computation_ = new DesignComputation(this);
  QLayout* controls = createControls();
  createDeepestBox();
  createTimerBox();
  QGroupBox* packagesBox = createPackageChartBox();
  createPackageTableBox();
  createMapBox();
  layOutPanel(controls, packagesBox);

  connect(allowed_, &QSpinBox::valueChanged, this, [this] { recompute(); });
  connect(computation_, &DesignComputation::busyChanged, computing_, &QWidget::setVisible);
  connect(computation_, &DesignComputation::finished, this, &DesignPanel::showReport);
  connect(map_, &DesignMapView::hovered, this, &DesignPanel::showHovered);
  connect(map_, &DesignMapView::pointSelected, this, [this](QPoint point) {
    selected_ = point;
    useDesign_->setEnabled(true);
    showHovered(point);
  });
  connect(useDesign_, &QPushButton::clicked, this, [this] {
    // The selection holds indices into the grid of the current report, x for the depth and y for
    // the diameter, so both must be present. PickDesign gets the same values and units as in
    // showHovered, which makes the emitted design the one the label describes.
    if (!report_ || !selected_) return;
    const auto& grid = report_->map.grid;
    const design::PickedDesign picked = design::PickDesign(
        grid.depthIn[selected_->x()], grid.wettedDiameterFt[selected_->y()], units_);
    emit designChosen(Text(picked.depthCaseText), Text(picked.diameterCaseText));
  });
}

// The allowed runoff and, while a computation runs long, the note that it does.
QLayout* DesignPanel::createControls() {
  allowed_ = new QSpinBox(this);
  allowed_->setObjectName(names::allowedPercentSpin);
  allowed_->setRange(0, static_cast<int>(design::kMaxAllowedPercent));
  allowed_->setSuffix(" %");
  computing_ = new QLabel(kComputingText, this);
  computing_->setObjectName(names::designComputingLabel);
  computing_->hide();
  auto* controls = new QHBoxLayout;
  controls->addWidget(new QLabel("Allowed Runoff", this));
  controls->addWidget(allowed_);
  controls->addSpacing(16);
  controls->addWidget(computing_);
  controls->addStretch();
  return controls;
}

void DesignPanel::createDeepestBox() {
  deepestBox_ = new QGroupBox(DeepestTitle(units_), this);
  // Six columns are two for each of three capacities: end of lateral, then field average.
  deepest_ = MakeTable(names::deepestDepthTable, 4, 6, deepestBox_);
  deepest_->setWordWrap(true);
  auto* deepestLayout = new QVBoxLayout(deepestBox_);
  deepestLayout->addWidget(deepest_, 0, Qt::AlignLeft);
}

void DesignPanel::createTimerBox() {
  timerBox_ = new QGroupBox(this);
  timerBox_->setObjectName(names::lowestTimerBox);
  lowestTimer_ = MakeTable(names::lowestTimerTable, 4, 6, timerBox_);
  lowestTimer_->setWordWrap(true);
  auto* timerLayout = new QVBoxLayout(timerBox_);
  timerLayout->addWidget(lowestTimer_, 0, Qt::AlignLeft);
  timerBox_->hide();
}

QGroupBox* DesignPanel::createPackageChartBox() {
  auto* packagesBox = new QGroupBox("Sprinkler Packages, Small to Large Wetted Diameter", this);
  chart_ = new PackageChartView(packagesBox);
  auto* packagesLayout = new QVBoxLayout(packagesBox);
  packagesLayout->addWidget(chart_, 1);
  return packagesBox;
}

void DesignPanel::createPackageTableBox() {
  packagesTableBox_ = new QGroupBox("Sprinkler Packages at the Ends of Their Range", this);
  // Nine columns: name and diameter, two for each of three capacities, and the deepest depth, 2 +
  // 6 + 1. The rows come with each report. Turning the sideways scroll bar back on below also
  // selects the branch of FitToContents that lets a table be narrower than its contents.
  packages_ = MakeTable(names::packagesTable, 0, 9, packagesTableBox_);
  packages_->setWordWrap(true);
  packages_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  auto* packagesTableLayout = new QVBoxLayout(packagesTableBox_);
  packagesTableLayout->addWidget(packages_);
}

// The map under its title, with the point under the pointer and "Use this design" below it.
void DesignPanel::createMapBox() {
  mapBox_ = new QGroupBox("Design Map", this);
  mapTitle_ = new QLabel(mapBox_);
  mapTitle_->setObjectName(names::mapTitleLabel);
  map_ = new DesignMapView(mapBox_);
  mapPoint_ = new QLabel(mapBox_);
  mapPoint_->setObjectName(names::mapPointLabel);
  // The label keeps two lines of room, whether it holds a text or not: the first hover must
  // not resize the map, or the click picks another point than the one that was under the
  // pointer. So it neither wraps (a word-wrapped label gives the tab a height for its width,
  // which grew with the first text) nor asks for the width of its text (which pushed the map
  // below the tables); a text too long for the row is cut, never the button pushed away.
  mapPoint_->setWordWrap(false);
  mapPoint_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  mapPoint_->setFixedHeight(2 * mapPoint_->fontMetrics().lineSpacing());
  useDesign_ = new QPushButton(kUseDesignCaption, mapBox_);
  useDesign_->setObjectName(names::useDesignButton);
  useDesign_->setEnabled(false);
  auto* pointRow = new QHBoxLayout;
  pointRow->addWidget(mapPoint_, 1);
  pointRow->addWidget(useDesign_);
  auto* mapLayout = new QVBoxLayout(mapBox_);
  mapLayout->addWidget(mapTitle_);
  mapLayout->addWidget(map_, 1);
  mapLayout->addLayout(pointRow);
}

// The map beside the figures it explains when there is room, below them otherwise (arrange);
// the package table below, across the tab.
void DesignPanel::layOutPanel(QLayout* controls, QGroupBox* packagesBox) {
  auto* top = new QVBoxLayout;
  top->addLayout(controls);
  // With wetted diameters by segment: which of the aids follow them.
  segmentNote_ = new QLabel(this);
  segmentNote_->setObjectName(names::segmentDiameterNote);
  segmentNote_->setWordWrap(true);
  segmentNote_->hide();
  top->addWidget(segmentNote_);
  top->addWidget(deepestBox_);
  top->addWidget(timerBox_);
  top->addWidget(packagesBox, 1);
  tablesColumn_ = top;
  // This first placement is the side-by-side one. arrange does nothing while mapBeside_ already
  // agrees with the width, so that field's initial value has to match what is built here.
  grid_ = new QGridLayout(this);
  grid_->addLayout(top, 0, 0);
  grid_->addWidget(mapBox_, 0, 1);
  grid_->addWidget(packagesTableBox_, 1, 0, 1, 2);
  grid_->setColumnStretch(0, 1);
  grid_->setColumnStretch(1, 1);
}

DesignPanel::~DesignPanel() = default;

// The width from which the map fits beside the tables. With a tables column of 700, a spacing of
// 6, a map box of 380 and margins of 9 on each side it is 700 + 6 + 380 + 18 = 1104, unless the
// package table across both columns needs more.
int DesignPanel::besideWidth() const {
  const QMargins m = grid_->contentsMargins();
  const int columns = tablesColumn_->minimumSize().width() + grid_->horizontalSpacing() +
                      mapBox_->minimumSizeHint().width();
  return std::max(columns, packagesTableBox_->minimumSizeHint().width()) + m.left() + m.right();
}

// The width asked for is that of the stacked arrangement, the widest of the three parts instead of
// their sum. If the side-by-side width were reported, the surrounding layout could keep the panel
// from getting narrow enough for arrange to stack it.
QSize DesignPanel::minimumSizeHint() const {
  const QMargins m = grid_->contentsMargins();
  const int width =
      std::max({tablesColumn_->minimumSize().width(), mapBox_->minimumSizeHint().width(),
                packagesTableBox_->minimumSizeHint().width()});
  return {width + m.left() + m.right(), QWidget::minimumSizeHint().height()};
}

void DesignPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrange(event->size().width());
}

// Called on every resize, but the grid is rebuilt only when the width crosses besideWidth.
// removeWidget takes a box out of the layout without deleting it or changing its parent, so it can
// be added again at its new cell.
void DesignPanel::arrange(int width) {
  const bool beside = width >= besideWidth();
  if (beside == mapBeside_) return;
  mapBeside_ = beside;
  grid_->removeWidget(mapBox_);
  grid_->removeWidget(packagesTableBox_);
  if (beside) {
    grid_->addWidget(mapBox_, 0, 1);
    grid_->addWidget(packagesTableBox_, 1, 0, 1, 2);
  } else {
    grid_->addWidget(mapBox_, 1, 0);
    grid_->addWidget(packagesTableBox_, 2, 0);
  }
  // When stacked, the second column is empty and must lose its stretch, or it would go on taking
  // half of the width.
  grid_->setColumnStretch(1, beside ? 1 : 0);
  updateGeometry();
}

int DesignPanel::allowedPercent() const { return allowed_->value(); }

// No new computation is needed, as the report is turned into texts with units_ at the time of
// filling. unitsBehind_ records that the widgets still show the old units until catchUp has run.
void DesignPanel::setUnitSystem(UnitSystem units) {
  if (units == units_) return;
  units_ = units;
  unitsBehind_ = true;
  // Behind another tab the tables and the map turn when the panel is shown.
  if (!IsOutOfSightInShownWindow(*this)) catchUp();
}

void DesignPanel::showEvent(QShowEvent* event) {
  // If the panel is opened before the awaited paint, the computation starts here; startComputation
  // clears startPending_, so the waiting callback then finds nothing to do.
  if (startPending_) startComputation();
  catchUp();
  QWidget::showEvent(event);
}

// The flag makes repeated calls cheap. Titles and map axes turn even without a case; the capacity
// labels and figures need one. nameCapacities goes before showFigures, which puts those labels
// into the headings.
void DesignPanel::catchUp() {
  if (!unitsBehind_) return;
  unitsBehind_ = false;
  deepestBox_->setTitle(DeepestTitle(units_));
  map_->setUnitSystem(units_);
  if (!haveCase_) return;
  nameCapacities();
  showFigures();
}

void DesignPanel::nameCapacities() {
  const QString unit = units_ == UnitSystem::kMetric ? UnitOf(UnitKind::kFlow, units_) : "GPM";
  for (int k = 0; k < kCapacities; ++k)
    capacityLabels_[k] = Text(design::CapacityText(run_->inputs, k, units_)) + " " + unit;
}

// Takes over a new run. The computation starts at once when no widget is named to be painted first
// or when the panel is in sight. Otherwise it waits for that widget's next paint or for the panel
// to be shown, whichever comes first.
void DesignPanel::showRun(std::shared_ptr<const CaseRun> run, design::DesignColumn column,
                          bool greenAmptShown, QWidget* paintedFirst) {
  run_ = std::move(run);
  column_ = column;
  greenAmptShown_ = greenAmptShown;
  haveCase_ = true;
  nameCapacities();
  if (!paintedFirst || !IsOutOfSightInShownWindow(*this)) {
    recompute();
    return;
  }
  // The computation of the last run would still take the cores the paint needs.
  computation_->cancel();
  // While a start is pending no second waiter is made: the callback reads run_ and column_ only
  // when it fires, so it uses the latest run. The QPointer becomes null if the panel is destroyed
  // before the paint.
  if (!startPending_)
    new AfterNextPaint(paintedFirst, [panel = QPointer<DesignPanel>(this)] {
      if (panel && panel->startPending_) panel->startComputation();
    });
  startPending_ = true;
}

void DesignPanel::recompute() {
  if (haveCase_) startComputation();
}

// Immediate and postponed starts all end here. Clearing the flag first keeps a postponed start
// from running a second time. The options are read now, so a change of the allowed percentage made
// while waiting is included.
void DesignPanel::startComputation() {
  startPending_ = false;
  design::DesignOptions options;
  options.allowedPercent = allowed_->value();
  options.column = column_;
  computation_->start(run_->input, options);
}

// Index 1 is the second of the three capacities. The label is taken ready-made from
// capacityLabels_, so nameCapacities must have run for the current run and units.
QString DesignPanel::mapTitle() const {
  return "Field average runoff at " + capacityLabels_[1] + ", " +
         Text(design::ColumnLabel(run_->input, column_));
}

// Receives the result of the latest start, null when the case gives no design. The selection is
// dropped before anything is redrawn, since its indices could lie outside the new grid, and the
// button stays disabled until a point is picked again. reportShown comes last, so its receivers
// find the figures already filled.
void DesignPanel::showReport(std::shared_ptr<const design::DesignReport> report) {
  report_ = std::move(report);
  selected_.reset();
  useDesign_->setEnabled(false);
  if (report_) {
    map_->setMap(report_->map, QPointF(run_->inputs.depthIn, run_->inputs.wettedDiameterFt));
  } else {
    map_->clear();
  }
  showFigures();
  emit reportShown();
}

void DesignPanel::showFigures() {
  const std::vector<std::string> note =
      design::SegmentDiameterNote(run_->input, run_->inputs, units_);
  QStringList sentences;
  for (const std::string& sentence : note) sentences << Text(sentence);
  segmentNote_->setText(sentences.join(' '));
  segmentNote_->setVisible(!note.empty());
  // The order matters: fillLowestTimers takes its column width from the table that
  // fillDeepestDepths has just fitted.
  fillDeepestDepths();
  fillLowestTimers();
  fillPackages();
  if (report_) {
    mapTitle_->setText(mapTitle());
  } else {
    mapTitle_->clear();
  }
  // With no point given, this writes the selected point again, in the current units, or empties
  // the label if there is none.
  showHovered(std::nullopt);
}

void DesignPanel::setGreenAmptRowShown(bool shown) {
  greenAmptShown_ = shown;
  // Filled again, so each table's fixed height takes the row in or gives it back.
  fillDeepestDepths();
  fillLowestTimers();
}

// Sets the headings of both intake tables, so their rows and columns mean the same. Capacity k
// owns columns 2k and 2k + 1, the pair the fill methods write to: for k = 1 these are columns 2
// and 3.
void DesignPanel::labelTable(QTableWidget* table) {
  QStringList columns;
  for (const QString& gpm : capacityLabels_) {
    columns << gpm + "\nEnd of Lateral";
    columns << gpm + "\nField Average";
  }
  table->setHorizontalHeaderLabels(columns);
  QStringList rows;
  // A row without a family says why.
  for (int m = 0; m < kIntakeColumns; ++m) {
    const std::string why = haveCase_ ? design::NoFamilyRowLabel(run_->input, m) : std::string();
    rows << Text(!why.empty() ? why : design::IntakeColumnLabel(run_->input, m));
  }
  rows << "Green-Ampt";
  table->setVerticalHeaderLabels(rows);
  table->setRowHidden(kGreenAmptRow, !greenAmptShown_);
}

void DesignPanel::fillDeepestDepths() {
  labelTable(deepest_);
  // The cells of a row without a family say so instead of "-".
  std::array<bool, kIntakeColumns> noFamily{};
  for (int m = 0; m < kIntakeColumns; ++m)
    noFamily[m] = haveCase_ && !design::NoFamilyRowLabel(run_->input, m).empty();
  // Without a report the cells are filled from a default table, so the grid keeps its shape and no
  // figures of an earlier case remain.
  const design::DeepestDepthTable empty;
  const design::DeepestDepthTable& t = report_ ? report_->deepestDepths : empty;
  const auto depthText = [this](const design::DeepestDepth& d) {
    return Text(design::DeepestDepthText(d, units_));
  };
  for (int k = 0; k < kCapacities; ++k) {
    const int c = 2 * k;
    for (int m = 0; m < kIntakeColumns; ++m) {
      const QString none =
          QString::fromUtf8(design::kNoFamilyCellText.data(), design::kNoFamilyCellText.size());
      deepest_->setItem(m, c, Cell(noFamily[m] ? none : depthText(t.endOfLateral[m][k])));
      deepest_->setItem(m, c + 1, Cell(noFamily[m] ? none : depthText(t.fieldAverage[m][k])));
    }
    // Written even while the row is hidden; labelTable decides whether it shows.
    deepest_->setItem(kGreenAmptRow, c, Cell(depthText(t.greenAmptEndOfLateral[k])));
    deepest_->setItem(kGreenAmptRow, c + 1, Cell(depthText(t.greenAmptFieldAverage[k])));
  }
  // The columns are as wide as their headings: a longer text ("more than 254 mm", "runs off at
  // every depth") wraps within its cell instead of widening the table and squeezing the map.
  int headingWidth = 0;
  for (int c = 0; c < deepest_->columnCount(); ++c)
    headingWidth = std::max(headingWidth, deepest_->horizontalHeader()->sectionSizeHint(c));
  FitToContents(deepest_, headingWidth);
}

// The box appears only if the report holds a timer table. No check of haveCase_ is needed after
// that, because a computation is started only for a case.
void DesignPanel::fillLowestTimers() {
  const bool shown = report_ && report_->lowestTimer;
  timerBox_->setVisible(shown);
  if (!shown) return;
  const design::LowestTimerTable& timer = *report_->lowestTimer;
  timerBox_->setTitle("Lowest Timer Setting (" + Text(FormatGeneral(run_->inputs.fullTimerHours)) +
                      " h per Revolution at 100% Timer)");
  labelTable(lowestTimer_);
  const design::DeepestDepthTable& t = report_->deepestDepths;
  // Each text joins a timer setting with the full-timer depth of its capacity and the deepest
  // depth of the same row and column, so k, m and the choice of end of lateral or field average
  // must agree between the two tables.
  const auto cell = [&](const design::TimerSetting& setting, int k,
                        const design::DeepestDepth& depth) {
    return Cell(Text(design::LowestTimerText(setting, timer.fullTimerDepthIn[k], depth, units_)));
  };
  const QString none =
      QString::fromUtf8(design::kNoFamilyCellText.data(), design::kNoFamilyCellText.size());
  for (int k = 0; k < kCapacities; ++k) {
    const int c = 2 * k;
    for (int m = 0; m < kIntakeColumns; ++m) {
      if (!design::NoFamilyRowLabel(run_->input, m).empty()) {
        lowestTimer_->setItem(m, c, Cell(none));
        lowestTimer_->setItem(m, c + 1, Cell(none));
        continue;
      }
      lowestTimer_->setItem(m, c, cell(timer.endOfLateral[m][k], k, t.endOfLateral[m][k]));
      lowestTimer_->setItem(m, c + 1, cell(timer.fieldAverage[m][k], k, t.fieldAverage[m][k]));
    }
    lowestTimer_->setItem(kGreenAmptRow, c,
                          cell(timer.greenAmptEndOfLateral[k], k, t.greenAmptEndOfLateral[k]));
    lowestTimer_->setItem(kGreenAmptRow, c + 1,
                          cell(timer.greenAmptFieldAverage[k], k, t.greenAmptFieldAverage[k]));
  }
  // As wide as the deepest-depth table's columns, so the two line up; the texts wrap.
  int headingWidth = 0;
  for (int c = 0; c < deepest_->columnCount(); ++c)
    headingWidth = std::max(headingWidth, deepest_->columnWidth(c));
  FitToContents(lowestTimer_, headingWidth);
}

// Here the field average comes before the end of the lateral, the reverse of the intake tables,
// and the cells below follow that order. Without a report the table gets no rows and the chart an
// empty list.
void DesignPanel::fillPackages() {
  QStringList columns{"Sprinkler Package",
                      "Wetted Diameter\n(" + UnitOf(UnitKind::kLength, units_) + ")"};
  for (const QString& gpm : capacityLabels_) {
    columns << gpm + "\nField Average (%)";
    columns << gpm + "\nEnd of Lateral (%)";
  }
  columns << "Deepest Depth\n(" + UnitOf(UnitKind::kDepth, units_) + ")";
  packages_->setHorizontalHeaderLabels(columns);
  packages_->verticalHeader()->hide();
  const std::vector<design::PackageComparison> none;
  const auto& rows = report_ ? report_->packages : none;
  // Rows beyond the new count are deleted with their cells, so a shorter list leaves nothing
  // behind from a longer one.
  packages_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const design::PackageComparison& p = rows[r];
    auto* name = Cell(Text(p.name));
    name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    packages_->setItem(r, 0, name);
    packages_->setItem(r, 1,
                       Cell(RangeText(design::DiameterText(p.ends[0].wettedDiameterFt, units_),
                                      design::DiameterText(p.ends[1].wettedDiameterFt, units_))));
    for (int k = 0; k < kCapacities; ++k) {
      // Two columns per capacity after the package's name and diameter.
      const int c = 2 + 2 * k;
      packages_->setItem(r, c,
                         Cell(RangeText(design::PercentText(p.ends[0].fieldAverage[k]),
                                        design::PercentText(p.ends[1].fieldAverage[k]))));
      packages_->setItem(r, c + 1,
                         Cell(RangeText(design::PercentText(p.ends[0].endOfLateral[k]),
                                        design::PercentText(p.ends[1].endOfLateral[k]))));
    }
    // The last column: the capacities fill columns 2 to 7, as k = 2 gives 2 + 2 * 2 = 6 and 7.
    packages_->setItem(r, 8,
                       Cell(RangeText(design::DeepestDepthText(p.ends[0].deepestDepth, units_),
                                      design::DeepestDepthText(p.ends[1].deepestDepth, units_))));
  }
  FitToContents(packages_, kPackageColumnCap);
  chart_->setPackages(rows, capacityLabels_);
}

void DesignPanel::showHovered(std::optional<QPoint> point) {
  // Leaving the cells brings back the picked point: with (5, 4) selected, hovering (3, 2)
  // describes (3, 2), and moving off the map describes (5, 4) again.
  if (!point && selected_) point = selected_;
  if (!report_ || !point) {
    mapPoint_->clear();
    return;
  }
  const auto& map = report_->map;
  // The design a click hands over, at the step of the input fields.
  const design::PickedDesign picked = design::PickDesign(
      map.grid.depthIn[point->x()], map.grid.wettedDiameterFt[point->y()], units_);
  // The percentages are stored by diameter first and depth second, so the indices are swapped
  // compared with the point's x and y.
  const double percent = map.percent[point->y()][point->x()];
  mapPoint_->setText(QString("Depth %1 %2, Wetted Diameter %3 %4: %5 %")
                         .arg(Text(picked.depthShown), UnitOf(UnitKind::kDepth, units_),
                              Text(picked.diameterShown), UnitOf(UnitKind::kLength, units_),
                              Text(design::PercentText(percent))));
}

}  // namespace sorvane::ui
