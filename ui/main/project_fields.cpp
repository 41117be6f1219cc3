#include "ui/main/project_fields.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "ui/inputs/wetted_diameter_guide.h"
#include "viewmodel/field_tips.h"
#include "viewmodel/object_names.h"
#include "viewmodel/storage_layout.h"

namespace sorvane::ui {

namespace {

constexpr int kFirstSystemField = 6;
// The pivot-system field of the marked section that stands with the other system fields: the
// hours per revolution at 100 % timer, the last of them.
constexpr CaseTextMember kTimerField = &AnalysisCase::fullTimerHoursPerRevolution;
bool ShownWithTheSystemFields(const CaseField& row) {
  return row.file.section == FileSection::kDescriptionAndSystem ||
         row.member == CaseMember(kTimerField);
}
// County, state, designer and date stay editable whatever the window's input switch says.
bool SwitchedByTxtMode(CaseTextMember member) {
  for (CaseTextMember kept :
       {&AnalysisCase::county, &AnalysisCase::state, &AnalysisCase::designer, &AnalysisCase::date})
    if (member == kept) return false;
  return true;
}
}  // namespace

ProjectFields::ProjectFields(QWidget* owner) : QObject(owner) {
  for (const CaseField& row : kCaseFields) {
    if (!ShownWithTheSystemFields(row)) continue;
    auto* edit = new QLineEdit(owner);
    edit->setObjectName(QString::fromUtf8(row.objectName));
    edit->setToolTip(QString::fromStdString(FieldTip(row.objectName, kConstantPercent)));
    auto* label = new QLabel(QString::fromUtf8(row.caption), owner);
    label->setObjectName(
        QString::fromStdString(names::FieldLabelName(std::string(row.objectName))));
    label->setBuddy(edit);
    label->setTextFormat(Qt::PlainText);
    rows_.append(&row);
    members_.append(TextMemberOf(row));
    units_.append(UnitText({}, row.unit, unitSystem_));
    edits_.append(edit);
    labels_.append(label);
  }
  // The capacity caption breaks at its run of blanks, "(w/o end gun)" on the second line, as
  // it was designed to; its text keeps the blanks.
  QLabel* capacity = labels_[7];
  capacity->setWordWrap(true);
  const QFontMetrics metrics(capacity->font());
  capacity->setMaximumWidth(metrics.horizontalAdvance("System Capacity (GPM)") +
                            metrics.horizontalAdvance("(w/o") / 2);

  description_ = new QGridLayout;
  description_->setContentsMargins(0, 0, 0, 0);
  description_->setHorizontalSpacing(8);
  description_->setColumnMinimumWidth(2, 40);
  description_->setColumnStretch(1, 1);
  description_->setColumnStretch(3, 1);
  auto put = [](QGridLayout* grid, QLabel* label, QLineEdit* edit, int row, int column,
                int span = 1) {
    grid->addWidget(label, row, column);
    grid->addWidget(edit, row, column + 1, 1, span);
  };
  put(description_, labels_[0], edits_[0], 0, 0, 3);  // Producer
  put(description_, labels_[1], edits_[1], 1, 0, 3);  // Location
  put(description_, labels_[2], edits_[2], 2, 0);     // County
  put(description_, labels_[3], edits_[3], 2, 2);     // State
  labels_[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  labels_[5]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  put(description_, labels_[4], edits_[4], 3, 0);  // Designed By
  put(description_, labels_[5], edits_[5], 3, 2);  // Date

  system_ = new QGridLayout;
  system_->setContentsMargins(0, 0, 0, 0);
  system_->setColumnStretch(2, 1);
  system_->setHorizontalSpacing(10);
  for (int i = kFirstSystemField; i < edits_.size(); ++i) {
    put(system_, labels_[i], edits_[i], i - kFirstSystemField, 0);
    edits_[i]->setMaximumWidth(110);
  }
  // The timer's caption is the longest of the column: on two lines, as the capacity's, it
  // does not push the fields to the right.
  QLabel* timer = labels_[members_.indexOf(kTimerField)];
  timer->setWordWrap(true);
  timer->setMaximumWidth(capacity->maximumWidth());

  wettedDiameterGuide_ = new WettedDiameterGuide(owner);
  QLineEdit* length = field(&AnalysisCase::systemLengthFt);
  length->installEventFilter(this);
  connect(length, &QLineEdit::textChanged, this, [this](const QString& text) {
    emit systemLengthChanged(ShownSystemLength(text.toStdString()));
  });
  field(&AnalysisCase::wettedDiameterFt)->installEventFilter(this);
}

QLineEdit* ProjectFields::field(CaseTextMember member) const {
  const qsizetype i = members_.indexOf(member);
  return i < 0 ? nullptr : edits_[i];
}

void ProjectFields::load(const AnalysisCase& input) {
  for (int i = 0; i < edits_.size(); ++i) {
    units_[i] = UnitText(input.*members_[i], rows_[i]->unit, unitSystem_);
    edits_[i]->setText(QString::fromStdString(units_[i].shown()));
  }
}

void ProjectFields::setCaseText(CaseTextMember member, const std::string& caseText) {
  const qsizetype i = members_.indexOf(member);
  if (i < 0) return;
  units_[i] = UnitText(caseText, rows_[i]->unit, unitSystem_);
  edits_[i]->setText(QString::fromStdString(units_[i].shown()));
}

void ProjectFields::store(AnalysisCase& input) const {
  for (int i = 0; i < edits_.size(); ++i)
    input.*members_[i] = units_[i].caseText(edits_[i]->text().toStdString());
}

// Going through load renews units_ together with the edits, so no text of the former case is left
// behind a field for the next store.
void ProjectFields::clear() { load(AnalysisCase{}); }

void ProjectFields::setUnitSystem(UnitSystem system) {
  unitSystem_ = system;
  for (int i = 0; i < edits_.size(); ++i) {
    units_[i].switchTo(edits_[i]->text().toStdString(), system);
    edits_[i]->setText(QString::fromStdString(units_[i].shown()));
    labels_[i]->setText(QString::fromUtf8(CaptionIn(*rows_[i], system)));
    edits_[i]->setToolTip(
        QString::fromStdString(FieldTip(rows_[i]->objectName, kConstantPercent, system)));
  }
  wettedDiameterGuide_->setUnitSystem(system);
}

void ProjectFields::setInputEnabled(bool enabled) {
  for (int i = 0; i < edits_.size(); ++i)
    if (SwitchedByTxtMode(members_[i])) edits_[i]->setEnabled(enabled);
}

bool ProjectFields::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && watched == field(&AnalysisCase::wettedDiameterFt)) {
    wettedDiameterGuide_->show();
  } else if (event->type() == QEvent::FocusOut) {
    // A menu opening or another window coming to the front does not move the caret out of
    // the field: only a real move of the focus counts as leaving it.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool left = reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
    if (watched == field(&AnalysisCase::wettedDiameterFt) && left) wettedDiameterGuide_->hide();
    if (watched == field(&AnalysisCase::systemLengthFt) && left) emit systemLengthLeft();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace sorvane::ui
