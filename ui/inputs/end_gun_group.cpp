/*
 * Keeps the end gun's check box and four text fields in step with a case, in either unit system.
 * The constructor fills four parallel lists in one loop, so one index gives a row's description,
 * its UnitText, its edit and its label. The UnitText stands between case and edit: load() creates
 * it from the case's text, setUnitSystem() converts it, and store() asks it for the case text that
 * belongs to what the edit shows.
 */
#include "ui/inputs/end_gun_group.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "viewmodel/field_tips.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {
namespace {

// This order is the order of the rows, and load() and store() use the same index here as in the
// lists.
constexpr CaseTextMember kEndGunTexts[] = {
    &AnalysisCase::endGunFlowGpm, &AnalysisCase::endGunRadiusFt,
    &AnalysisCase::endGunWettedDiameterFt, &AnalysisCase::endGunCirclePercent};

// Inside the group its title says "End Gun" once: the rows drop it from their captions
// ("Flow (GPM)" for "End Gun Flow (GPM)"), which messages still use whole.
QString RowCaption(const CaseField& row, UnitSystem system) {
  std::string_view caption = CaptionIn(row, system);
  const std::string_view title = CaseFieldOf(&AnalysisCase::endGunOn).caption;
  // The extra character is the space after the title: "End Gun" has 7, so 8 go and "End Gun Flow
  // (GPM)" leaves "Flow (GPM)". The size test keeps a caption equal to the title whole, as more
  // characters than it has cannot be removed.
  if (caption.starts_with(title) && caption.size() > title.size())
    caption.remove_prefix(title.size() + 1);
  return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

QString TipOf(std::string_view objectName, UnitSystem system) {
  return QString::fromStdString(FieldTip(objectName, kConstantPercent, system));
}

}  // namespace

EndGunGroup::EndGunGroup(QWidget* parent) : QGroupBox(parent) {
  const CaseField& on = CaseFieldOf(&AnalysisCase::endGunOn);
  setObjectName(QString::fromUtf8(on.objectName.data(), on.objectName.size()));
  setTitle(QString::fromUtf8(on.caption.data(), on.caption.size()));
  setCheckable(true);
  setChecked(false);
  auto* form = new QFormLayout(this);
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  for (const CaseTextMember member : kEndGunTexts) {
    // Each member listed above must have a CaseField row, as the result is dereferenced at once.
    const CaseField& row = *FindCaseField(member);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromUtf8(row.objectName.data(), row.objectName.size()));
    edit->setFixedWidth(80);
    auto* label = new QLabel(RowCaption(row, unitSystem_), this);
    label->setObjectName(
        QString::fromStdString(names::FieldLabelName(std::string(row.objectName))));
    label->setBuddy(edit);
    label->setTextFormat(Qt::PlainText);
    form->addRow(label, edit);
    rows_.append(&row);
    units_.append(UnitText({}, row.unit, unitSystem_));
    edits_.append(edit);
    labels_.append(label);
  }
  // Sets the tooltips, which the loop left out; load() then replaces the empty texts with those of
  // a new case.
  setUnitSystem(unitSystem_);
  load(AnalysisCase{});
}

void EndGunGroup::load(const AnalysisCase& input) {
  setChecked(input.endGunOn);
  for (int i = 0; i < edits_.size(); ++i) {
    units_[i] = UnitText(input.*kEndGunTexts[i], rows_[i]->unit, unitSystem_);
    edits_[i]->setText(QString::fromStdString(units_[i].shown()));
  }
}

// The four texts are written whether or not the group is checked, so switching the end gun off
// loses nothing typed.
void EndGunGroup::store(AnalysisCase& input) const {
  input.endGunOn = isChecked();
  for (int i = 0; i < edits_.size(); ++i)
    input.*kEndGunTexts[i] = units_[i].caseText(edits_[i]->text().toStdString());
}

void EndGunGroup::setUnitSystem(UnitSystem system) {
  unitSystem_ = system;
  setToolTip(TipOf(CaseFieldOf(&AnalysisCase::endGunOn).objectName, system));
  for (int i = 0; i < edits_.size(); ++i) {
    // The edit is read before the next line overwrites it: it still holds the number in the old
    // units, perhaps changed by the user since the last load.
    units_[i].switchTo(edits_[i]->text().toStdString(), system);
    edits_[i]->setText(QString::fromStdString(units_[i].shown()));
    labels_[i]->setText(RowCaption(*rows_[i], system));
    edits_[i]->setToolTip(TipOf(rows_[i]->objectName, system));
  }
}

}  // namespace sorvane::ui
