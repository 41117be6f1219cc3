#pragma once
// The soil inputs of the "Input Data" tab: the intake-family list with the frame of the
// user's own K and N, the Green-Ampt frame with its six parameters and the Green-Ampt option,
// and the display button, which switches the display model: which model's results
// the results side shows. Its caption names the other model, the one a click switches to.
#include <QString>
#include <QVector>
#include <QWidget>
#include <string>
#include <utility>

#include "model/analysis_case.h"
#include "model/case_fields.h"
#include "model/unit_system.h"
#include "viewmodel/results_view.h"

class QAction;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sorvane::ui {

class UserDialogs;

class SoilPanel : public QWidget {
  Q_OBJECT
 public:
  // The water-content notice goes through `dialogs`, which must outlive the panel.
  explicit SoilPanel(UserDialogs& dialogs, QWidget* parent = nullptr);

  // greenAmptAction, checkable "Green-Ampt", unchecked at start: shows and enables
  // greenAmptFrame and shows displayModelButton while checked; unchecking also returns the display
  // to the intake-family results.
  QAction* greenAmptAction() const { return greenAmpt_; }

  // Intake-family position (-1 to 7), K and N, and the six Green-Ampt texts. A position
  // outside -1 to 7 selects nothing. The case holds K and the Green-Ampt numbers in metric
  // units; the fields show them in the panel's unit system, and a field not changed gives back
  // the case's text exactly.
  void load(const AnalysisCase& input);
  void store(AnalysisCase& output) const;
  // Shows K, the conductivity, the suction head, the root zone and Omega, their captions and
  // tooltips in `system`; what is typed is converted.
  void setUnitSystem(UnitSystem system);
  // File New: the list shows its prompt "NRCS Intake Family" with nothing selected. New and
  // load() also clear the surface texture, which the project file does not hold.
  void clearIntakeFamily();
  // The Input state enables, the Results state disables: the list, K and N, and the six
  // Green-Ampt fields.
  void setInputEnabled(bool enabled);

  // Which model's results the results side shows; the intake family's at start.
  DisplayModel displayModel() const { return displayModel_; }

  // What leaving saturatedWaterContentEdit, initialWaterContentEdit or rootZoneDepthEdit does:
  // waterContentVariationEdit from the two water contents and the depth; a depth of 0 or an empty
  // one leaves waterContentVariationEdit as it is. It is derived from the case's texts (a depth
  // in mm, Omega per mm), so both unit systems give the same Omega.
  void deriveOmega();

  // What displayModelButton does: the other model's results are shown.
  void switchDisplayModel();

  QComboBox* intakeFamilyList() const { return intakeFamily_; }
  // Beside the list: choosing a texture marks (bold) the families that hold it, names them in
  // surfaceTextureFamilies() and selects the lowest; the user may then pick any family.
  QComboBox* surfaceTextureList() const { return surfaceTexture_; }
  QLabel* surfaceTextureFamilies() const { return textureFamilies_; }
  QGroupBox* userKNFrame() const { return userKN_; }
  QGroupBox* greenAmptFrame() const { return greenAmptFrame_; }
  QPushButton* displayModelButton() const { return infModel_; }
  QLineEdit* userKField() const { return userK_; }
  QLineEdit* userNField() const { return userN_; }
  QLineEdit* ksField() const { return ks_; }
  QLineEdit* suctionHeadField() const { return hw_; }
  QLineEdit* thetaSField() const { return thetaS_; }
  QLineEdit* thetaIField() const { return thetaI_; }
  QLineEdit* rootZoneDepthField() const { return rootZone_; }
  QLineEdit* omegaField() const { return omega_; }

 signals:
  // The display model changed: the results side shows the other model now.
  void displayModelChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* addIntakeFamilyList();
  QLineEdit* addField(QFormLayout* form, const char* labelName, const CaseField& row,
                      const std::string& startText);
  void addUserIntakeFrame();
  void addGreenAmptFrame();
  void addSoilTextures(QFormLayout* form);
  QLabel* addSurfaceTextureList();
  void chooseSurfaceTexture(int index);
  void clearSurfaceTexture();
  void layOutPanel(QLabel* intakeLabel, QLabel* textureLabel);
  void showUserKNForFamily(int position);
  void applyGreenAmptOption();
  void setDisplayModel(DisplayModel model);
  void checkWaterContent();
  void showTextureHeld();
  // The case's text behind a field, and a case text put into one, shown in the panel's units.
  std::string caseTextOf(const QLineEdit* field) const;
  void setCaseText(QLineEdit* field, const std::string& caseText);

  UserDialogs& dialogs_;
  // A text field with the row of the case member it holds and the case's text behind it.
  struct TextField {
    const CaseField* row;
    QLineEdit* edit;
    QLabel* label;
    UnitText units;
  };
  // In the table's order.
  QVector<TextField> texts_;
  UnitSystem unitSystem_ = UnitSystem::kUsCustomary;
  QComboBox* intakeFamily_;
  QComboBox* surfaceTexture_;
  QLabel* textureFamilies_;
  QGroupBox* userKN_;
  QLineEdit* userK_;
  QLineEdit* userN_;
  QGroupBox* greenAmptFrame_;
  QLineEdit* ks_;
  QLineEdit* hw_;
  QLineEdit* thetaS_;
  QLineEdit* thetaI_;
  QLineEdit* rootZone_;
  QLineEdit* omega_;
  QComboBox* textures_;
  QPushButton* infModel_;
  QAction* greenAmpt_;
  DisplayModel displayModel_ = DisplayModel::kIntakeFamily;
};

}  // namespace sorvane::ui
