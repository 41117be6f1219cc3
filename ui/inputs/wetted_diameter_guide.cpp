#include "ui/inputs/wetted_diameter_guide.h"

#include <QGridLayout>
#include <QLabel>

#include "viewmodel/object_names.h"

namespace sorvane::ui {

const WettedDiameterGuide::Row WettedDiameterGuide::kRows[10] = {
    {"High Pressure Impact (Constant Spacing)", "'H'"},
    {"High Pressure Impact (Variable Spacing)", "80 - 110 ft"},
    {"Medium Pressure Impact", "70 - 90 ft"},
    {"Low Pressure Impact", "60 - 70 ft"},
    {"Low Pressure w/Rotators", "50 - 60 ft"},
    {"Low Pressure Spray on Pipeline", "30 - 40 ft"},
    {"Low Pressure Spray on Drop Tube", "20 - 30 ft"},
    {"Low Pressure Spray (180 Degrees)", "16 - 20 ft"},
    {"Ultra Low Pressure (LEPA Spray Mode)", "12 - 18 ft"},
    {"Ultra Low Pressure (LEPA Bubble Mode)", "1 - 2 ft"},
};

const char* const WettedDiameterGuide::kPrompt =
    "        Enter a value for the wetted diameter.                  ^^^";

WettedDiameterGuide::WettedDiameterGuide(QWidget* parent) : QGroupBox("Wetted Diameter", parent) {
  setObjectName(names::frmWetDiam);
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(18);
  grid->setVerticalSpacing(2);
  auto heading = [this](const char* text) {
    auto* label = new QLabel(text, this);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
  };
  grid->addWidget(heading("Sprinkler Package"), 0, 0);
  grid->addWidget(heading("Wetted Diameter"), 0, 1);
  int row = 1;
  for (const Row& r : kRows) {
    grid->addWidget(new QLabel(r.package, this), row, 0);
    grid->addWidget(new QLabel(r.diameter, this), row, 1);
    ++row;
  }
  // The prompt's blanks place its carets under the field; keep them as they are.
  auto* prompt = new QLabel(kPrompt, this);
  prompt->setObjectName(names::lblWetDiamPrompt);
  prompt->setTextFormat(Qt::PlainText);
  grid->addWidget(prompt, row, 0, 1, 2);
  hide();
}

}  // namespace sorvane::ui
