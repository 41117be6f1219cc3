#pragma once
// The description and pivot-system fields of the "Input Data" tab, producerEdit to
// wettedDiameterEdit and the optional fullTimerHoursEdit, with their labels, tooltips and the
// wetted-diameter guide. Free text: nothing is parsed while the user types.
#include <QObject>
#include <QVector>

#include "model/analysis_case.h"
#include "model/case_fields.h"
#include "model/unit_system.h"

class QLabel;
class QLineEdit;
class QWidget;
class QGridLayout;

namespace sorvane::ui {

class WettedDiameterGuide;

class ProjectFields : public QObject {
  Q_OBJECT
 public:
  // The widgets are made children of `owner`; place them with the two layouts below.
  explicit ProjectFields(QWidget* owner);

  // Producer, location, county, state, designer and date, two label/field columns.
  QGridLayout* descriptionLayout() const { return description_; }
  // System length, capacity, application depth, wetted diameter and the hours per revolution
  // at 100 % timer.
  QGridLayout* systemLayout() const { return system_; }
  WettedDiameterGuide* wettedDiameterGuide() const { return wettedDiameterGuide_; }

  // The field of a member of the description and system lines; null for any other member.
  QLineEdit* field(CaseTextMember member) const;
  // The fields in tab order, for the window's tab chain.
  const QVector<QLineEdit*>& fields() const { return edits_; }

  void load(const AnalysisCase& input);
  // One field takes a case (US customary) text, shown in the current unit system, e.g. a value
  // the Design tab picked.
  void setCaseText(CaseTextMember member, const std::string& caseText);
  void store(AnalysisCase& input) const;
  // File New: every field of this group empty.
  void clear();
  // Shows the numbers, captions, tooltips and the guide in `system`; what is typed is
  // converted, and a field not changed keeps the case's text exactly.
  void setUnitSystem(UnitSystem system);
  // The fields that the window's setInputsEnabled switches: all but county, state, designer and
  // date.
  void setInputEnabled(bool enabled);

 signals:
  // The system length field's text changed (typed, loaded or converted to other units): its
  // number, read with the leading-number rule, in the units it shows.
  void systemLengthChanged(double length);
  // Focus moved away from systemLengthEdit: the storage grid's segment labels follow the new
  // length.
  void systemLengthLeft();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The table's rows of the description and system lines, each with its field and label.
  QVector<const CaseField*> rows_;
  QVector<CaseTextMember> members_;
  QVector<UnitText> units_;  // the case's text behind each field
  UnitSystem unitSystem_ = UnitSystem::kUsCustomary;
  QVector<QLineEdit*> edits_;
  QVector<QLabel*> labels_;
  QGridLayout* description_ = nullptr;
  QGridLayout* system_ = nullptr;
  WettedDiameterGuide* wettedDiameterGuide_ = nullptr;
};

}  // namespace sorvane::ui
