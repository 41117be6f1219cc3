#pragma once
// The guide frmWetDiam: typical wetted diameters by sprinkler package. It only informs and
// takes no input.
#include <QGroupBox>

namespace sorvane::ui {

class WettedDiameterGuide : public QGroupBox {
  Q_OBJECT
 public:
  explicit WettedDiameterGuide(QWidget* parent = nullptr);

  struct Row {
    const char* package;
    const char* diameter;
  };
  static const Row kRows[10];
  static const char* const kPrompt;
};

}  // namespace sorvane::ui
