/*
 * Builds the results box: headings, a table of fixed size and rows of read-only fields, on one
 * grid whose columns line up with the table's. The constructor creates the widgets once; later
 * setUnitSystem rewrites headings, captions and tooltips, and fill writes the values, neither
 * touching the other's texts. A move of the current cell, by the user through the table's signal
 * or by makeCurrent, ends in onCurrentCellChanged, which shifts the highlight and then emits
 * cellEntered. While fill or makeCurrent changes the table, its signals are blocked, so filling
 * enters no cell and makeCurrent enters one just once.
 */
#include "ui/results/results_frame.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>

#include "model/analysis_case.h"
#include "viewmodel/field_tips.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {
namespace {

// Shared by the table's columns, the headings, the fields and the grid's minimum widths; they line
// up only while all of them use this one value.
constexpr int kColumnWidth = 92;
constexpr int kRowHeight = 22;
const QColor kHighlightBackground(0, 0, 255);
// White on the blue: light grey there is hard to read at the table's size.
const QColor kHighlightText(255, 255, 255);

QString TipOf(const char* objectName, UnitSystem units) {
  return QString::fromStdString(FieldTip(objectName, kUserConstant, units));
}

// The summary rows, top to bottom: the fields NAME_0 to NAME_2 share the tooltip of NAME.
constexpr const char* kSummaryNames[] = {names::weightedRunoffField, names::hoursPerRevolutionField,
                                         names::peakRateField, names::applicationTimeField};

QLabel* HeaderLabel(const char* name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  label->setWordWrap(true);
  label->setFixedWidth(kColumnWidth);
  return label;
}

QLineEdit* SummaryField(const QString& name, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::NoFocus);
  field->setAlignment(Qt::AlignCenter);
  field->setFixedWidth(kColumnWidth);
  return field;
}

// Returns the cell's item, creating it on first use; the table owns it from setItem on. Enabled is
// the only flag it gets: the cell can become current but can be neither selected nor edited.
QTableWidgetItem* CellAt(QTableWidget& table, int row, int column) {
  QTableWidgetItem* item = table.item(row, column);
  if (!item) {
    item = new QTableWidgetItem;
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled);
    table.setItem(row, column, item);
  }
  return item;
}

// Each grid column is as wide as the table column under it; the outer two also hold the table's
// frame, and their one-column headings and fields keep to the inner side of it, so that every
// heading and field spans exactly the body column it names.
void AlignColumnsWithTable(QGridLayout& grid, int tableFrame) {
  // With a frame of 1 the outer two grid columns are 93 wide and the inner ones 92, which together
  // make the table's fixed width.
  for (int c = 0; c < kResultColumns; ++c)
    grid.setColumnMinimumWidth(c,
                               kColumnWidth + (c == 0 || c == kResultColumns - 1 ? tableFrame : 0));
  for (int i = 0; i < grid.count(); ++i) {
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid.getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
    // The family heading, the table and the row captions span several columns and keep the
    // alignment they have.
    if (columnSpan != 1) continue;
    if (column == 0) grid.itemAt(i)->setAlignment(Qt::AlignRight);
    if (column == kResultColumns - 1) grid.itemAt(i)->setAlignment(Qt::AlignLeft);
  }
}

}  // namespace

ResultsFrame::ResultsFrame(QWidget* parent) : QGroupBox("Percent Potential Runoff", parent) {
  setObjectName(names::resultsFrame);
  auto* grid = new QGridLayout(this);
  // A gap between grid columns would push the headings and fields out of step with the table,
  // whose columns have none.
  grid->setHorizontalSpacing(0);

  intakeFamilyHeading_ = new QLabel(this);
  intakeFamilyHeading_->setObjectName(names::intakeFamilyHeading);
  intakeFamilyHeading_->setAlignment(Qt::AlignCenter);
  QFont bold = intakeFamilyHeading_->font();
  bold.setBold(true);
  intakeFamilyHeading_->setFont(bold);
  grid->addWidget(intakeFamilyHeading_, 0, 0, 1, 6);

  lengthHeading_ = HeaderLabel(names::lengthHeading, QString(), this);
  diameterHeading_ = HeaderLabel(names::diameterHeading, QString(), this);
  storageHeading_ = HeaderLabel(names::storageHeading, QString(), this);
  grid->addWidget(lengthHeading_, 1, 0, 2, 1);
  grid->addWidget(diameterHeading_, 1, 1, 2, 1);
  grid->addWidget(storageHeading_, 1, 2, 2, 1);
  const char* gpmNames[] = {names::capacityHeading1, names::capacityHeading2,
                            names::capacityHeading3};
  const char* unitNames[] = {names::capacityUnit1, names::capacityUnit2, names::capacityUnit3};
  for (int k = 0; k < 3; ++k) {
    capacityHeading_[k] = HeaderLabel(gpmNames[k], QString(), this);
    grid->addWidget(capacityHeading_[k], 1, 3 + k);
    capacityUnit_[k] = HeaderLabel(unitNames[k], QString(), this);
    // The capacity heading sits at the bottom of grid row 1 and its unit at the top of row 2, so
    // the two read as one label beside the headings that span both rows.
    capacityUnit_[k]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    grid->addWidget(capacityUnit_[k], 2, 3 + k);
  }

  resultsTable_ = new QTableWidget(0, kResultColumns, this);
  resultsTable_->setObjectName(names::resultsTable);
  resultsTable_->horizontalHeader()->hide();
  resultsTable_->verticalHeader()->hide();
  resultsTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The highlight of the current cell is the table's only marking; a selection colour would
  // hide it.
  resultsTable_->setSelectionMode(QAbstractItemView::NoSelection);
  resultsTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  resultsTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  resultsTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  resultsTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  resultsTable_->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  resultsTable_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  // The table starts with no rows, so this call does not return early: it sets the fixed size and
  // creates the items.
  setRowCount(kResultRows);
  grid->addWidget(resultsTable_, 3, 0, 1, 6);
  addSummaryRows(*grid, 4);
  // Comes after the last addWidget, since it aligns only the items already in the grid.
  AlignColumnsWithTable(*grid, resultsTable_->frameWidth());
  // Writes through the heading, caption and field pointers, so all of them must exist by now.
  setUnitSystem(UnitSystem::kUsCustomary);

  connect(resultsTable_, &QTableWidget::currentCellChanged, this,
          &ResultsFrame::onCurrentCellChanged);
}

// The summary rows from grid row `first` down; the timer row stands under the hours per
// revolution it is figured from.
void ResultsFrame::addSummaryRows(QGridLayout& grid, int first) {
  const char* captionNames[] = {names::weightedRunoffLabel, names::hoursPerRevolutionLabel,
                                names::peakRateLabel, names::applicationTimeLabel};
  const auto caption = [this](const char* name, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setContentsMargins(0, 0, 8, 0);
    return label;
  };
  for (int n = 0; n < 4; ++n) {
    // Leaves a grid row free for the timer: with `first` at 4 the summary rows land on 5 and 4,
    // then 7 and 8, and the timer takes 6.
    const int at = first + n + (n >= 2 ? 1 : 0);
    summaryCaptions_[n] = caption(captionNames[n], QString());
    grid.addWidget(summaryCaptions_[n], at, 0, 1, 3);
    // A reference to the member array, so the pointers stored below are the ones fill and
    // setUnitSystem use later.
    auto& fields = summaryFields(n);
    for (int k = 0; k < 3; ++k) {
      fields[k] = SummaryField(QString("%1_%2").arg(kSummaryNames[n]).arg(k), this);
      grid.addWidget(fields[k], at, 3 + k);
    }
  }
  const int timerRow = first + 2;
  timerCaption_ = caption(names::timerSettingLabel, QString::fromUtf8(kTimerSettingCaption));
  // Hidden until a fill asks for it; the grid gives a row of hidden widgets no height, so the rows
  // below close up.
  timerCaption_->hide();
  grid.addWidget(timerCaption_, timerRow, 0, 1, 3);
  for (int k = 0; k < 3; ++k) {
    timerSetting_[k] = SummaryField(QString("%1_%2").arg(names::timerSettingField).arg(k), this);
    timerSetting_[k]->hide();
    grid.addWidget(timerSetting_[k], timerRow, 3 + k);
  }
}

// Maps a summary row to its member array. `row` must be 0 to 3, and the order here must match
// kSummaryNames, the caption names in addSummaryRows and the texts from SummaryCaptions.
std::array<QLineEdit*, 3>& ResultsFrame::summaryFields(int row) {
  std::array<QLineEdit*, 3>* const rows[] = {&weightedRunoff_, &hoursPerRevolution_, &peakRate_,
                                             &applicationTime_};
  return *rows[row];
}

void ResultsFrame::setUnitSystem(UnitSystem units) {
  const ResultsHeadings headings = ResultsHeadingsFor(units);
  lengthHeading_->setText(QString::fromStdString(headings.distance));
  diameterHeading_->setText(QString::fromStdString(headings.diameter));
  storageHeading_->setText(QString::fromStdString(headings.storage));
  for (QLabel* unit : capacityUnit_) unit->setText(QString::fromStdString(headings.capacityUnit));
  const std::array<std::string, 4> captions = SummaryCaptions(units);
  for (int n = 0; n < 4; ++n) summaryCaptions_[n]->setText(QString::fromStdString(captions[n]));
  resultsTable_->setToolTip(TipOf(names::resultsTable, units));
  for (int n = 0; n < 4; ++n)
    for (QLineEdit* field : summaryFields(n)) field->setToolTip(TipOf(kSummaryNames[n], units));
  for (QLineEdit* field : timerSetting_) field->setToolTip(TipOf(names::timerSettingField, units));
}

void ResultsFrame::fill(const ResultsView& view) {
  intakeFamilyHeading_->setText(QString::fromStdString(view.familyLabel));
  for (int k = 0; k < 3; ++k) {
    capacityHeading_[k]->setText(QString::fromStdString(view.gpmHeading[k]));
    weightedRunoff_[k]->setText(QString::fromStdString(view.warp[k]));
    hoursPerRevolution_[k]->setText(QString::fromStdString(view.hours[k]));
    peakRate_[k]->setText(QString::fromStdString(view.hpv[k]));
    applicationTime_[k]->setText(QString::fromStdString(view.tpv[k]));
    timerSetting_[k]->setText(QString::fromStdString(view.timer[k]));
    timerSetting_[k]->setVisible(view.timerShown);
  }
  timerCaption_->setVisible(view.timerShown);
  // Going from eleven rows to ten can move the current cell, and that must not reach
  // onCurrentCellChanged. Only the table's own signals are held back; its model still tells the
  // view about new texts.
  const QSignalBlocker quiet(resultsTable_);
  setRowCount(view.rowCount);
  for (int r = 0; r < view.rowCount; ++r)
    for (int c = 0; c < kResultColumns; ++c)
      CellAt(*resultsTable_, r, c)->setText(QString::fromStdString(view.cells[r][c]));
}

// Ten rows, or eleven with the end gun's: the table is as tall as its rows, never scrolled.
void ResultsFrame::setRowCount(int rows) {
  // With an unchanged count the size and the items are already right.
  if (resultsTable_->rowCount() == rows) return;
  resultsTable_->setRowCount(rows);
  const int frame = 2 * resultsTable_->frameWidth();
  // The frame counts on both sides: with a frame of 1, ten rows of 22 give a height of 222 and
  // eleven give 244.
  resultsTable_->setFixedSize(kResultColumns * kColumnWidth + frame, rows * kRowHeight + frame);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < kResultColumns; ++c) CellAt(*resultsTable_, r, c);
}

// Qt sends no currentCellChanged when the cell is already current, so the signal is blocked and
// the handler called by hand. With (2, 4) current, makeCurrent(2, 4) still clears and sets the
// highlight and emits cellEntered(2, 4).
void ResultsFrame::makeCurrent(int row, int column) {
  const int oldRow = resultsTable_->currentRow(), oldColumn = resultsTable_->currentColumn();
  {
    // The inner scope lifts the block before the handler runs, so whoever reacts to cellEntered
    // finds the table's signals working again.
    const QSignalBlocker quiet(resultsTable_);
    resultsTable_->setCurrentCell(row, column);
  }
  // The position is read back from the table, so the cell reported is the one it really holds; an
  // index outside the table comes back as -1 and enters nothing.
  onCurrentCellChanged(resultsTable_->currentRow(), resultsTable_->currentColumn(), oldRow,
                       oldColumn);
}

int ResultsFrame::currentRow() const { return resultsTable_->currentRow(); }
int ResultsFrame::currentColumn() const { return resultsTable_->currentColumn(); }

void ResultsFrame::onCurrentCellChanged(int row, int column, int previousRow, int previousColumn) {
  // Clearing comes first: when makeCurrent repeats the current cell, old and new are the same
  // item, and the other order would wipe the new highlight.
  setHighlight(previousRow, previousColumn, false);
  if (row < 0 || column < 0) return;
  // The columns to the left of the capacities get no highlight, yet entering them is still
  // reported.
  if (column >= kFirstCapacityColumn) setHighlight(row, column, true);
  emit cellEntered(row, column);
}

void ResultsFrame::setHighlight(int row, int column, bool on) {
  QTableWidgetItem* item = resultsTable_->item(row, column);
  // Covers the position (-1, -1) that stands for no previous cell, as on the first entry.
  if (!item) return;
  if (on) {
    item->setBackground(kHighlightBackground);
    item->setForeground(kHighlightText);
  } else {
    // An empty QVariant removes the colour, so the cell goes back to the table's palette rather
    // than to a fixed white and black.
    item->setData(Qt::BackgroundRole, QVariant());
    item->setData(Qt::ForegroundRole, QVariant());
  }
}

}  // namespace sorvane::ui
