#include "ui/inputs/wetted_diameter_guide.h"

#include <QGridLayout>
#include <QLabel>
#include <QStringList>
#include <cmath>

#include "model/number_text.h"
#include "model/units.h"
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

namespace {

// "80 - 110 ft" in metres; a text without a range in feet ("'H'") is the same in both.
QString InMetres(const QString& feet) {
  if (!feet.endsWith(" ft")) return feet;
  QStringList ends = feet.chopped(3).split(" - ");
  for (QString& end : ends) {
    const double metres = LeadingNumber(end.toStdString()) * kMetresPerFoot;
    end = QString::number(std::round(metres * 10) / 10, 'g', 15);
  }
  return ends.join(" - ") + " m";
}

}  // namespace

void WettedDiameterGuide::setUnitSystem(UnitSystem system) {
  for (int i = 0; i < diameters_.size(); ++i) {
    const QString feet = kRows[i].diameter;
    diameters_[i]->setText(system == UnitSystem::kMetric ? InMetres(feet) : feet);
  }
}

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
    diameters_.append(new QLabel(r.diameter, this));
    grid->addWidget(diameters_.back(), row, 1);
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
