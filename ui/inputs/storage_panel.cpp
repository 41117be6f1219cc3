#include "ui/inputs/storage_panel.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "model/case_fields.h"
#include "model/number_text.h"
#include "model/units.h"
#include "ui/inputs/storage_grid.h"
#include "ui/inputs/storage_options.h"
#include "ui/widgets/keep_place_when_hidden.h"
#include "viewmodel/field_tips.h"
#include "viewmodel/object_names.h"
#include "viewmodel/storage_layout.h"

namespace sorvane::ui {
// An amount of a guide frame: inches with the frame's decimals and the inch sign, or
// millimetres as a metric field shows them.
struct GuideAmount {
  QLabel* label;
  double inches;
  int decimals;
  void show(UnitSystem system) const {
    const std::string text = system == UnitSystem::kMetric
                                 ? MetricNumberText(inches * kMillimetresPerInch) + " mm"
                                 : FormatFixed(inches, decimals) + " \"";
    label->setText(QString::fromStdString(text));
  }
};

namespace {

using Widgets = std::initializer_list<QWidget*>;

// The two storage fields' width, pixels at 100 % scale.
constexpr int kStorageFieldWidth = 81;

struct GuideRow {
  const char* condition;  // slope or residue text
  double storageInches;
};

// A frame of typical storage amounts: two headed columns, one row per condition, each amount
// a number with `decimals` decimals, a blank and the inch sign, and a prompt below.
QGroupBox* MakeGuideFrame(const char* objectName, const char* caption, const char* heading,
                          const std::vector<GuideRow>& rows, int decimals, const char* prompt,
                          QWidget* parent, std::vector<GuideAmount>& amounts) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(objectName);
  auto* table = new QGridLayout(frame);
  table->setHorizontalSpacing(18);
  table->setVerticalSpacing(2);
  auto addLabel = [&](const QString& text, int row, int column, int span = 1) {
    auto* label = new QLabel(text, frame);
    label->setTextFormat(Qt::PlainText);  // keeps the prompt's runs of blanks
    table->addWidget(label, row, column, 1, span);
    return label;
  };
  QFont bold = frame->font();
  bold.setBold(true);
  addLabel(heading, 0, 0)->setFont(bold);
  addLabel("Surface Storage", 0, 1)->setFont(bold);
  int row = 1;
  for (const GuideRow& entry : rows) {
    addLabel(entry.condition, row, 0);
    const GuideAmount amount{addLabel({}, row, 1), entry.storageInches, decimals};
    amount.show(UnitSystem::kUsCustomary);
    amounts.push_back(amount);
    ++row;
  }
  addLabel(prompt, row, 0, 2);
  frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return frame;
}

}  // namespace

StoragePanel::StoragePanel(QWidget* parent) : QWidget(parent) {
  options_ = new StorageOptions(this);
  connect(options_, &StorageOptions::optionChosen, this, &StoragePanel::layOutStorageInput);

  constexpr const CaseField& surfStoreRow = CaseFieldOf(&AnalysisCase::surfStoreValue);
  constexpr const CaseField& residueRow = CaseFieldOf(&AnalysisCase::residueValue);
  surfStoreLabel_ = new QLabel(QString::fromUtf8(surfStoreRow.caption), this);
  surfStoreLabel_->setObjectName(names::surfaceStorageLabel);
  residueLabel_ = new QLabel(QString::fromUtf8(residueRow.caption), this);
  residueLabel_->setObjectName(names::residueLabel);
  surfStore_ = new QLineEdit(this);
  surfStore_->setObjectName(QString::fromUtf8(surfStoreRow.objectName));
  residue_ = new QLineEdit(this);
  residue_->setObjectName(QString::fromUtf8(residueRow.objectName));
  surfStoreLabel_->setBuddy(surfStore_);
  residueLabel_->setBuddy(residue_);
  for (QLineEdit* field : {surfStore_, residue_}) {
    field->setFixedWidth(kStorageFieldWidth);
    field->installEventFilter(this);
  }

  grid_ = new StorageGrid(this);
  connect(grid_, &StorageGrid::editorFocusEntered, this, &StoragePanel::showGuidesForEditorColumn);
  connect(grid_, &StorageGrid::editorFocusLeft, this, &StoragePanel::hideGuides);
  // Without an active window (just after a message box) no focus-out comes; the guides
  // belong to the open editor all the same.
  connect(grid_, &StorageGrid::editorClosed, this, &StoragePanel::hideGuides);
  connect(grid_, &StorageGrid::focusLeft, this, [this] { surfStoreGuide_->hide(); });

  surfStoreGuide_ =
      MakeGuideFrame(names::surfaceStorageGuide, "Surface Storage Options", "Slope",
                     {{"0 - 1 %", 0.5}, {"1 -3 %", 0.3}, {"3 - 5 %", 0.1}, {"> 5 %", 0.0}}, 1,
                     "Enter storage amount.     ^ ^", this, guideAmounts_);
  residueGuide_ = MakeGuideFrame(names::residueGuide, "Residue Storage Options", "Residue",
                                 {{"0 %", 0.00},
                                  {"10 %", 0.01},
                                  {"20 %", 0.03},
                                  {"30 %", 0.07},
                                  {"40 %", 0.12},
                                  {"50 %", 0.18},
                                  {"60 %", 0.24},
                                  {"70 %", 0.35}},
                                 2, "Enter storage amount.     ^^^", this, guideAmounts_);

  // The fields and the grid share one place, wide and tall enough for the grid, so changing
  // the option never moves the window around; the grid itself does not keep its room while
  // hidden, so that a grid widened by long segment labels gives it back when it goes. The
  // two guides share the place beside it and keep their room, so showing one moves nothing.
  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(8);
  fields->addWidget(surfStoreLabel_, 0, 0);
  fields->addWidget(surfStore_, 0, 1);
  fields->addWidget(residueLabel_, 1, 0);
  fields->addWidget(residue_, 1, 1);
  fields->setColumnStretch(2, 1);
  fields->setRowStretch(2, 1);

  layout_ = new QGridLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setHorizontalSpacing(12);
  layout_->addLayout(fields, 0, 0);
  layout_->addWidget(grid_, 0, 0, Qt::AlignLeft | Qt::AlignTop);
  layout_->addWidget(surfStoreGuide_, 0, 1, Qt::AlignLeft | Qt::AlignTop);
  layout_->addWidget(residueGuide_, 0, 1, Qt::AlignLeft | Qt::AlignTop);
  layout_->setColumnStretch(2, 1);
  layout_->setRowStretch(1, 1);
  for (QWidget* member : Widgets{surfStoreGuide_, residueGuide_}) KeepPlaceWhenHidden(member);

  setTabOrder(surfStore_, residue_);
  setTabOrder(residue_, grid_);

  emptyGridTexts();
  hideGuides();
  layOutStorageInput();
}

StoragePanel::~StoragePanel() = default;

void StoragePanel::setSystemLength(double length) { systemLength_ = length; }

QList<QAction*> StoragePanel::optionActions() const { return options_->actions(); }

void StoragePanel::chooseOption(int option) { options_->choose(option); }

int StoragePanel::checkedOption() const { return options_->option(); }

QLineEdit* StoragePanel::cellEditor() const { return grid_->openEditor(); }

void StoragePanel::reserveGridPlace() {
  // The widest grid either grid option shows for a lateral of up to 3000 ft (914.4 m), the
  // usual longest, in the units shown and the grid's font as it is now.
  QStringList labels;
  const double longest = unitSystem_ == UnitSystem::kMetric ? 914.4 : 3000;
  for (const std::string& label : SegmentLabels(longest, unitSystem_))
    labels << QString::fromStdString(label);
  int width = 0;
  for (int option : {kVariablePercent, kUserVariable}) {
    const StorageGridLayout layout = GridLayoutFor(option, unitSystem_);
    QStringList headings;
    for (const std::string& heading : layout.headings) headings << QString::fromStdString(heading);
    width = std::max(width,
                     grid_->widthFor(layout.valueColumnWidth, layout.gridWidth, headings, labels));
  }
  layout_->setColumnMinimumWidth(0, width);
  layout_->setRowMinimumHeight(0, grid_->height());
}

StoragePanel::GridSet StoragePanel::GridSetOf(int option) {
  return KindOfSet(kDepthSet) == KindUnderOption(UnitKind::kStorage, option) ? kDepthSet
                                                                             : kPercentSet;
}

UnitKind StoragePanel::KindOfSet(GridSet set) {
  return KindUnderOption(UnitKind::kStorage, set == kDepthSet ? kUserVariable : kVariablePercent);
}

void StoragePanel::emptyGridTexts() {
  for (GridSet set : {kPercentSet, kDepthSet})
    for (auto& segment : gridTexts_[set]) segment.fill(UnitText({}, KindOfSet(set), unitSystem_));
}

void StoragePanel::layOutStorageInput() {
  commitPendingEdit();
  reserveGridPlace();
  reinterpretStorageTexts();
  const int option = options_->layoutOption();
  showGridSetOf(option);
  // The units and usual ranges the tooltips give follow the option.
  auto tip = [this, option](std::string_view objectName) {
    return QString::fromStdString(FieldTip(objectName, option, unitSystem_));
  };
  surfStore_->setToolTip(tip(surfStore_->objectName().toStdString()));
  residue_->setToolTip(tip(residue_->objectName().toStdString()));
  grid_->setToolTip(tip(grid_->objectName().toStdString()));
  for (int column = 1; column < kStorageGridColumns; ++column)
    grid_->setColumnToolTip(
        column, QString::fromStdString(StorageGridColumnTip(option, column, unitSystem_)));
  if (!UsesStorageGrid(option)) {
    const StorageFieldCaptions captions = FieldCaptionsFor(option, unitSystem_);
    surfStoreLabel_->setText(QString::fromStdString(captions.surfStore));
    residueLabel_->setText(QString::fromStdString(captions.residue));
    for (QWidget* member : Widgets{surfStoreLabel_, residueLabel_, surfStore_, residue_})
      member->show();
    grid_->hide();
    surfStoreGuide_->hide();
    return;
  }

  if (option == kVariablePercent) surfStoreGuide_->hide();
  // The grid stands where the fields and both labels stood.
  for (QWidget* member : Widgets{surfStoreLabel_, residueLabel_, surfStore_, residue_})
    member->hide();
  grid_->show();

  const StorageGridLayout layout = GridLayoutFor(option, unitSystem_);
  for (int column = 0; column < kStorageGridColumns; ++column)
    grid_->setCellText(0, column, QString::fromStdString(layout.headings[column]));
  const auto labels = SegmentLabels(systemLength_, unitSystem_);
  for (int row = 1; row <= kSegmentCount; ++row)
    grid_->setCellText(row, 0, QString::fromStdString(labels[row - 1]));
  // After the texts: a column widens only as far as they need.
  grid_->applyWidths(layout.valueColumnWidth, layout.gridWidth);
  // The layout used to leave the last segment's label current, where the next key would
  // have opened the editor over it; a label is not input, so no cell is current.
  grid_->clearCurrent();
}

// The file's grid belongs to the set of its option; the other set starts empty.
void StoragePanel::load(const AnalysisCase& input) {
  grid_->dropPendingEdit();
  const UnitKind kind = KindUnderOption(UnitKind::kStorage, input.storageOption);
  surfStoreText_ = UnitText(input.surfStoreValue, kind, unitSystem_);
  residueText_ = UnitText(input.residueValue, kind, unitSystem_);
  shownSet_ = GridSetOf(input.storageOption);
  emptyGridTexts();
  for (int segment = 0; segment < kSegmentCount; ++segment)
    for (int value = 0; value < 2; ++value)
      gridTexts_[shownSet_][segment][value] =
          UnitText(input.storageGrid[segment][value], KindOfSet(shownSet_), unitSystem_);
  showStorageTexts();
  options_->setOption(input.storageOption);
}

// The grid of the checked option's set: the one on show, or the one kept behind it.
void StoragePanel::store(AnalysisCase& output) {
  commitPendingEdit();
  output.surfStoreValue = surfStoreText_.caseText(surfStore_->text().toStdString());
  output.residueValue = residueText_.caseText(residue_->text().toStdString());
  const GridSet set = GridSetOf(checkedOption());
  if (set == shownSet_) {
    forEachShownCell([&output](int segment, int value, UnitText& text, const std::string& shown) {
      output.storageGrid[segment][value] = text.caseText(shown);
    });
  } else {
    for (int segment = 0; segment < kSegmentCount; ++segment)
      for (int value = 0; value < 2; ++value) {
        const UnitText& text = gridTexts_[set][segment][value];
        output.storageGrid[segment][value] = text.caseText(text.shown());
      }
  }
  output.storageOption = checkedOption();
}

void StoragePanel::showGridSetOf(int option) {
  const GridSet set = GridSetOf(option);
  if (set == shownSet_) return;
  forEachShownCell([](int, int, UnitText& text, const std::string& shown) {
    text.switchTo(shown, text.system());
  });
  shownSet_ = set;
  showGridTexts();
}

void StoragePanel::setUnitSystem(UnitSystem system) {
  commitPendingEdit();
  unitSystem_ = system;
  surfStoreText_.switchTo(surfStore_->text().toStdString(), system);
  residueText_.switchTo(residue_->text().toStdString(), system);
  forEachShownCell([system](int, int, UnitText& text, const std::string& shown) {
    text.switchTo(shown, system);
  });
  for (auto& segment : gridTexts_[1 - shownSet_])
    for (UnitText& text : segment) text.switchTo(text.shown(), system);
  showStorageTexts();
  for (const GuideAmount& amount : guideAmounts_) amount.show(system);
  layOutStorageInput();
}

void StoragePanel::showStorageTexts() {
  surfStore_->setText(QString::fromStdString(surfStoreText_.shown()));
  residue_->setText(QString::fromStdString(residueText_.shown()));
  showGridTexts();
}

void StoragePanel::showGridTexts() {
  for (int segment = 0; segment < kSegmentCount; ++segment)
    for (int value = 0; value < 2; ++value)
      grid_->setCellText(segment + 1, value + 1,
                         QString::fromStdString(gridTexts_[shownSet_][segment][value].shown()));
}

void StoragePanel::reinterpretStorageTexts() {
  const UnitKind kind = KindUnderOption(UnitKind::kStorage, checkedOption());
  surfStoreText_.reinterpret(surfStore_->text().toStdString(), kind);
  residueText_.reinterpret(residue_->text().toStdString(), kind);
}

void StoragePanel::forEachShownCell(const ShownCellVisit& visit) {
  for (int segment = 0; segment < kSegmentCount; ++segment)
    for (int value = 0; value < 2; ++value)
      visit(segment, value, gridTexts_[shownSet_][segment][value],
            grid_->cellText(segment + 1, value + 1).toStdString());
}

void StoragePanel::commitPendingEdit() { grid_->commitPendingEdit(); }

void StoragePanel::editGridCell(int segment, int column) {
  commitPendingEdit();
  grid_->setFocus(Qt::OtherFocusReason);
  grid_->setCurrent(segment, column);
  grid_->editCurrentCell();
  // Right after a message box the window may not be active yet, and then the editor's
  // focus-in that shows the guide comes late or not at all.
  if (grid_->openEditor()) showGuidesForEditorColumn(column);
}

void StoragePanel::clearForNewProject() {
  grid_->dropPendingEdit();
  const UnitKind kind = KindUnderOption(UnitKind::kStorage, checkedOption());
  surfStoreText_ = residueText_ = UnitText({}, kind, unitSystem_);
  emptyGridTexts();
  showStorageTexts();
  chooseOption(kConstantPercent);
}

void StoragePanel::setInputEnabled(bool enabled) {
  if (!enabled) commitPendingEdit();
  surfStore_->setEnabled(enabled);
  residue_->setEnabled(enabled);
  grid_->setEnabled(enabled);
}

void StoragePanel::setOptionsEnabled(bool enabled) { options_->setEnabled(enabled); }

bool StoragePanel::eventFilter(QObject* watched, QEvent* event) {
  const bool in = event->type() == QEvent::FocusIn;
  const bool out = event->type() == QEvent::FocusOut;
  QGroupBox* guide = watched == surfStore_ ? surfStoreGuide_
                     : watched == residue_ ? residueGuide_
                                           : nullptr;
  if (guide && out) guide->hide();
  if (guide && in && checkedOption() == kUserConstant) guide->show();
  return QWidget::eventFilter(watched, event);
}

void StoragePanel::showGuidesForEditorColumn(int column) {
  hideGuides();
  const bool userDefined = checkedOption() == kUserVariable || checkedOption() == kUserConstant;
  if (!userDefined) return;
  if (column == 1) surfStoreGuide_->show();
  if (column == 2) residueGuide_->show();
}

void StoragePanel::hideGuides() {
  surfStoreGuide_->hide();
  residueGuide_->hide();
}

}  // namespace sorvane::ui
