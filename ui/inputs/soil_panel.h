#pragma once
// The soil inputs of the "Input Data" tab: the intake-family list with the frame of the
// user's own K and N, the Green-Ampt frame with its six parameters and the Green-Ampt option,
// and the model button cmdInfModel whose caption tells the results side which model's
// results to show ("Green-Ampt" on the button means the intake-family results are shown).
#include <QString>
#include <QVector>
#include <QWidget>
#include <utility>

#include "model/analysis_case.h"
#include "model/case_fields.h"

class QAction;
class QComboBox;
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

  // mnuOptionsGreenAmpt, checkable "Green-Ampt", unchecked at start: shows and enables
  // frmGA and shows cmdInfModel while checked; unchecking also returns the display to the
  // intake-family results.
  QAction* greenAmptAction() const { return greenAmpt_; }

  // Intake-family position (-1 to 7), K and N, and the six Green-Ampt texts. A position
  // outside -1 to 7 selects nothing.
  void load(const AnalysisCase& input);
  void store(AnalysisCase& output) const;
  // File New: the list shows its prompt "NRCS Intake Family" with nothing selected.
  void clearIntakeFamily();
  // txtMode: the list, K and N, and the six Green-Ampt fields.
  void setInputEnabled(bool enabled);

  // The display model: true while the Green-Ampt results are shown, i.e. the caption of
  // cmdInfModel is not exactly "Green-Ampt".
  bool greenAmptDisplay() const;
  QString infModelCaption() const;

  // What leaving txtThetaS, txtThetaI or txtRzDepth does: txtOmega from the two water
  // contents and the depth; a depth of 0 or an empty one leaves txtOmega as it is.
  void deriveOmega();

  QComboBox* cboIntakeFamily() const { return intakeFamily_; }
  QGroupBox* frmUNUK() const { return userKN_; }
  QGroupBox* frmGA() const { return greenAmptFrame_; }
  QPushButton* cmdInfModel() const { return infModel_; }
  QLineEdit* txtUk() const { return userK_; }
  QLineEdit* txtUN() const { return userN_; }
  QLineEdit* txtKS() const { return ks_; }
  QLineEdit* txtHW() const { return hw_; }
  QLineEdit* txtThetaS() const { return thetaS_; }
  QLineEdit* txtThetaI() const { return thetaI_; }
  QLineEdit* txtRzDepth() const { return rootZone_; }
  QLineEdit* txtOmega() const { return omega_; }

 signals:
  // The caption of cmdInfModel changed: the results side shows the other model now.
  void displayModelChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void onIntakeFamilyChanged(int position);
  void onGreenAmptOptionChosen();
  void onInfModelClicked();
  void setInfModelCaption(const QString& caption);
  void checkWaterContent();

  UserDialogs& dialogs_;
  // The text fields with the case member each holds, in the table's order.
  QVector<std::pair<CaseTextMember, QLineEdit*>> texts_;
  QComboBox* intakeFamily_;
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
  QPushButton* infModel_;
  QAction* greenAmpt_;
};

}  // namespace sorvane::ui
