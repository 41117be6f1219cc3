#pragma once
// endGunGroup, "End Gun": the switch of the lateral's end gun (the group's check box) and its
// four fields, flow, added radius, wetted diameter along the direction of travel and share of
// the circle, in the window's units. Unchecked, the fields keep what was typed but are not
// used or checked.
#include <QGroupBox>
#include <QVector>

#include "model/analysis_case.h"
#include "model/case_fields.h"
#include "model/unit_system.h"

class QLabel;
class QLineEdit;

namespace sorvane::ui {

class EndGunGroup : public QGroupBox {
  Q_OBJECT
 public:
  explicit EndGunGroup(QWidget* parent = nullptr);

  void load(const AnalysisCase& input);
  void store(AnalysisCase& input) const;
  // File New: the end gun off, its fields as a new case holds them.
  void clear() { load(AnalysisCase{}); }
  // Shows the numbers, captions and tooltips in `system`; a field not changed keeps the case's
  // text exactly.
  void setUnitSystem(UnitSystem system);
  // The field of one of the four texts, in tab order.
  const QVector<QLineEdit*>& fields() const { return edits_; }

 private:
  QVector<const CaseField*> rows_;
  QVector<UnitText> units_;  // the case's text behind each field
  QVector<QLineEdit*> edits_;
  QVector<QLabel*> labels_;
  UnitSystem unitSystem_ = UnitSystem::kUsCustomary;
};

}  // namespace sorvane::ui
