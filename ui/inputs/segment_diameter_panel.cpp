/*
 * Ties a check box and a grid with one row per segment to the wetted diameters of a case, in
 * either unit system. Grid row 0 holds the headings, so segment index j is found in row j + 1.
 * texts_ keeps the case's text behind each diameter cell, while the cell holds what the user
 * typed; the two meet when the case is stored or the units change. An edit still open must be
 * committed before cells are read and dropped before a new case replaces them.
 */
#include "ui/inputs/segment_diameter_panel.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "model/case_fields.h"
#include "ui/inputs/storage_grid.h"
#include "viewmodel/field_tips.h"
#include "viewmodel/object_names.h"
#include "viewmodel/storage_layout.h"

namespace sorvane::ui {
namespace {

// Column 0 holds the segment number, written once by the constructor as it does not depend on the
// units.
constexpr int kDistanceColumn = 1;
constexpr int kDiameterColumn = 2;

QString ObjectNameOf(const CaseField& row) {
  return QString::fromUtf8(row.objectName.data(), static_cast<qsizetype>(row.objectName.size()));
}

}  // namespace

SegmentDiameterPanel::SegmentDiameterPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(names::segmentDiameterPanel);
  bySegment_ = new QCheckBox("Wetted diameter by segment", this);
  bySegment_->setObjectName(ObjectNameOf(CaseFieldOf(&AnalysisCase::wettedDiameterBySegment)));
  grid_ = new StorageGrid(kDiameterColumn, names::segmentDiameterCellEditor, this);
  grid_->setObjectName(ObjectNameOf(CaseFieldOf(&AnalysisCase::segmentWettedDiameterFt)));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(bySegment_);
  layout->addWidget(grid_, 0, Qt::AlignLeft | Qt::AlignTop);
  layout->addStretch(1);
  setTabOrder(bySegment_, grid_);

  // clicked is sent for the user's clicks and not for setChecked(), which is why load() and
  // setDiameters() call enableGrid() themselves. The grid is brought up to date before the signal,
  // so a listener finds it in its new state.
  connect(bySegment_, &QCheckBox::clicked, this, [this](bool on) {
    enableGrid();
    emit optionToggled(on);
  });
  for (int row = 1; row <= kSegmentCount; ++row) grid_->setCellText(row, 0, QString::number(row));
  texts_.fill(UnitText({}, UnitKind::kLength, unitSystem_));
  layOut();
  enableGrid();
}

// The length is a number in the units on show and is not converted here, so after a change of
// units the caller has to pass the field's new number. It is kept because layOut() writes the
// distances again.
void SegmentDiameterPanel::setSystemLength(double length) {
  systemLength_ = length;
  const auto distances = LocationDistanceTexts(systemLength_, unitSystem_);
  for (int row = 1; row <= kSegmentCount; ++row)
    grid_->setCellText(row, kDistanceColumn, QString::fromStdString(distances[row - 1]));
}

void SegmentDiameterPanel::layOut() {
  const StorageGridLayout layout = SegmentDiameterLayout(unitSystem_);
  for (int column = 0; column < static_cast<int>(layout.headings.size()); ++column)
    grid_->setCellText(0, column, QString::fromStdString(layout.headings[column]));
  setSystemLength(systemLength_);
  grid_->applyWidths(layout.valueColumnWidth, layout.gridWidth);
  grid_->clearCurrent();
  const auto tip = [this](const CaseField& row) {
    return QString::fromStdString(FieldTip(row.objectName, kConstantPercent, unitSystem_));
  };
  bySegment_->setToolTip(tip(CaseFieldOf(&AnalysisCase::wettedDiameterBySegment)));
  grid_->setToolTip(tip(CaseFieldOf(&AnalysisCase::segmentWettedDiameterFt)));
}

void SegmentDiameterPanel::load(const AnalysisCase& input) {
  // Dropped first because enableGrid() below commits an open edit when the option is off, which
  // would put the old typing over the new case's text.
  grid_->dropPendingEdit();
  for (int j = 0; j < kSegmentCount; ++j)
    texts_[j] = UnitText(input.segmentWettedDiameterFt[j], UnitKind::kLength, unitSystem_);
  bySegment_->setChecked(input.wettedDiameterBySegment);
  showTexts();
  enableGrid();
}

void SegmentDiameterPanel::store(AnalysisCase& output) {
  commitPendingEdit();
  output.wettedDiameterBySegment = bySegment_->isChecked();
  // The diameters are stored with the option off too, so they are still there when it is switched
  // on again.
  for (int j = 0; j < kSegmentCount; ++j)
    output.segmentWettedDiameterFt[j] =
        texts_[j].caseText(grid_->cellText(j + 1, kDiameterColumn).toStdString());
}

void SegmentDiameterPanel::commitPendingEdit() { grid_->commitPendingEdit(); }

void SegmentDiameterPanel::clearForNewProject() { load(AnalysisCase{}); }

// Takes the same steps as load(), with the option forced on.
void SegmentDiameterPanel::setDiameters(const std::array<std::string, kSegmentCount>& caseTexts) {
  grid_->dropPendingEdit();
  for (int j = 0; j < kSegmentCount; ++j)
    texts_[j] = UnitText(caseTexts[j], UnitKind::kLength, unitSystem_);
  bySegment_->setChecked(true);
  showTexts();
  enableGrid();
}

void SegmentDiameterPanel::fillEmptyWith(const std::string& caseText) {
  // Committed first, so that a diameter still being typed counts as filled.
  commitPendingEdit();
  for (int j = 0; j < kSegmentCount; ++j) {
    // Blanks alone count as empty: with cells "40", "" and " ", the case text "50" goes into the
    // second and third and the first stays.
    if (!grid_->cellText(j + 1, kDiameterColumn).trimmed().isEmpty()) continue;
    texts_[j] = UnitText(caseText, UnitKind::kLength, unitSystem_);
    grid_->setCellText(j + 1, kDiameterColumn, QString::fromStdString(texts_[j].shown()));
  }
}

void SegmentDiameterPanel::setUnitSystem(UnitSystem system) {
  commitPendingEdit();
  unitSystem_ = system;
  // The cells still show the old units here, and switchTo() needs them so; showTexts() overwrites
  // them only after the loop.
  for (int j = 0; j < kSegmentCount; ++j)
    texts_[j].switchTo(grid_->cellText(j + 1, kDiameterColumn).toStdString(), system);
  showTexts();
  layOut();
}

void SegmentDiameterPanel::setInputEnabled(bool enabled) {
  // Commits while the grid is still enabled, so a value being typed is kept when input is switched
  // off.
  if (!enabled) commitPendingEdit();
  inputEnabled_ = enabled;
  bySegment_->setEnabled(enabled);
  enableGrid();
}

// The segment number is also the grid row, as row 0 is the headings. The grid has to be enabled,
// since a disabled widget takes no focus.
void SegmentDiameterPanel::editSegment(int segment) {
  commitPendingEdit();
  grid_->setFocus(Qt::OtherFocusReason);
  grid_->setCurrent(segment, kDiameterColumn);
  grid_->editCurrentCell();
}

void SegmentDiameterPanel::showTexts() {
  for (int j = 0; j < kSegmentCount; ++j)
    grid_->setCellText(j + 1, kDiameterColumn, QString::fromStdString(texts_[j].shown()));
}

// Both conditions must hold: ticking the box while input is off leaves the grid disabled until
// setInputEnabled(true).
void SegmentDiameterPanel::enableGrid() {
  if (!bySegment_->isChecked()) commitPendingEdit();
  grid_->setEnabled(inputEnabled_ && bySegment_->isChecked());
}

}  // namespace sorvane::ui
