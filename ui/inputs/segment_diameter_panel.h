#pragma once
// Wetted diameters by segment on the "Input Data" tab (segmentDiameterPanel): the check box
// wettedDiameterBySegmentCheckBox and, under it, the grid segmentDiameterGrid of the ten
// segments with the distance of each one's location from the pivot and the wetted diameter it
// is computed with, typed as in the storage grid (its editor segmentDiameterCellEditor). The
// grid is disabled while the option is off: the diameters stay on show but are not used.
#include <QWidget>
#include <array>
#include <string>

#include "model/analysis_case.h"
#include "model/unit_system.h"

class QCheckBox;

namespace sorvane::ui {

class StorageGrid;

class SegmentDiameterPanel : public QWidget {
  Q_OBJECT
 public:
  explicit SegmentDiameterPanel(QWidget* parent = nullptr);

  // The system length as its field shows it (feet or metres): the distances follow it.
  void setSystemLength(double length);

  // The option and the ten texts of a case; a pending edit is dropped: the case replaces it.
  void load(const AnalysisCase& input);
  // Writes back a pending edit, then the option and the ten texts.
  void store(AnalysisCase& output);
  void commitPendingEdit();
  // File New: the option off and the ten cells empty.
  void clearForNewProject();
  // Switches the option on with these ten case (US) texts, as a sprinkler chart gives them.
  void setDiameters(const std::array<std::string, kSegmentCount>& caseTexts);
  // The cells still empty take this case (US) text: the single diameter, when the option is
  // switched on, so that turning it on changes no figure until a diameter is typed.
  void fillEmptyWith(const std::string& caseText);

  // Shows the diameters and distances in `system`; a diameter not changed keeps its case text.
  void setUnitSystem(UnitSystem system);
  // The Input state enables the check box and, while the option is on, the grid.
  void setInputEnabled(bool enabled);
  // Opens the editor on segment 1 to 10's diameter, e.g. where the input check stopped.
  void editSegment(int segment);

  QCheckBox* checkBox() const { return bySegment_; }
  StorageGrid* grid() const { return grid_; }

 signals:
  // The user switched the option (not load() or setDiameters()).
  void optionToggled(bool on);

 private:
  void layOut();
  void showTexts();
  void enableGrid();

  QCheckBox* bySegment_;
  StorageGrid* grid_;
  std::array<UnitText, kSegmentCount> texts_;
  double systemLength_ = 0;
  UnitSystem unitSystem_ = UnitSystem::kUsCustomary;
  bool inputEnabled_ = true;
};

}  // namespace sorvane::ui
