#pragma once
// The wetted-diameter guide: typical wetted diameters by sprinkler package, the packages the
// Design tab compares (design/sprinkler_packages.h). It only informs and takes no input.
#include <QGroupBox>
#include <QVector>

#include "model/unit_system.h"

class QLabel;

namespace sorvane::ui {

class WettedDiameterGuide : public QGroupBox {
  Q_OBJECT
 public:
  explicit WettedDiameterGuide(QWidget* parent = nullptr);

  static const char* const kPrompt;

  // The diameters in feet or, in Metric, in metres to a decimetre ("24.4 - 33.5 m").
  void setUnitSystem(UnitSystem system);

 private:
  QVector<QLabel*> diameters_;
};

}  // namespace sorvane::ui
