#include "ui/inputs/wetted_diameter_guide.h"

#include <QGridLayout>
#include <QLabel>

#include "design/sprinkler_packages.h"
#include "model/units.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {

namespace {

// The one package the guide gives no range of diameters for.
constexpr const char* kConstantSpacingPackage = "High Pressure Impact (Constant Spacing)";
constexpr const char* kConstantSpacingDiameter = "'H'";

// "80 - 110 ft", or in Metric "24.4 - 33.5 m": metres to a decimetre, as the guide is only a
// reminder of the usual sizes.
QString RangeText(const design::SprinklerPackage& package, UnitSystem system) {
  if (system != UnitSystem::kMetric)
    return QString("%1 - %2 ft").arg(package.smallFt).arg(package.largeFt);
  const auto metres = [](double feet) {
    return QString::fromStdString(MetricNumberText(feet * kMetresPerFoot, 1));
  };
  return metres(package.smallFt) + " - " + metres(package.largeFt) + " m";
}

}  // namespace

void WettedDiameterGuide::setUnitSystem(UnitSystem system) {
  const auto packages = design::SprinklerPackagesWithRange();
  for (qsizetype i = 0; i < diameters_.size(); ++i)
    diameters_[i]->setText(RangeText(packages[static_cast<size_t>(i)], system));
}

const char* const WettedDiameterGuide::kPrompt =
    "        Enter a value for the wetted diameter.                  ^^^";

WettedDiameterGuide::WettedDiameterGuide(QWidget* parent) : QGroupBox("Wetted Diameter", parent) {
  setObjectName(names::wettedDiameterGuide);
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
  grid->addWidget(new QLabel(kConstantSpacingPackage, this), 1, 0);
  grid->addWidget(new QLabel(kConstantSpacingDiameter, this), 1, 1);
  int row = 2;
  for (const design::SprinklerPackage& package : design::SprinklerPackagesWithRange()) {
    grid->addWidget(new QLabel(QString::fromUtf8(package.name.data(), package.name.size()), this),
                    row, 0);
    diameters_.append(new QLabel(RangeText(package, UnitSystem::kUsCustomary), this));
    grid->addWidget(diameters_.back(), row, 1);
    ++row;
  }
  // The prompt's blanks place its carets under the field; keep them as they are.
  auto* prompt = new QLabel(kPrompt, this);
  prompt->setObjectName(names::wettedDiameterGuidePrompt);
  prompt->setTextFormat(Qt::PlainText);
  grid->addWidget(prompt, row, 0, 1, 2);
  hide();
}

}  // namespace sorvane::ui
