#include "ui/inputs/soil_panel.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>

#include "ui/dialogs/user_dialogs.h"
#include "viewmodel/soil_inputs.h"

namespace sorvane::ui {
namespace {

using Widgets = std::initializer_list<QWidget*>;

constexpr const char* kIntakeFamilyDisplay = "Green-Ampt";  // intake-family results shown
constexpr const char* kGreenAmptDisplay = "Intake Family";  // Green-Ampt results shown

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

void KeepPlaceWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

}  // namespace

SoilPanel::SoilPanel(UserDialogs& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
  auto* intakeLabel = new QLabel("Intake Family", this);
  intakeLabel->setObjectName("lblIntakeFamilyList");
  intakeFamily_ = new QComboBox(this);
  intakeFamily_->setObjectName("cboIntakeFamily");
  intakeFamily_->setToolTip("Select the intake family from the dropdown list.");
  intakeFamily_->setPlaceholderText(QString::fromUtf8(kIntakeFamilyPrompt));
  for (std::string_view entry : kIntakeFamilyEntries)
    intakeFamily_->addItem(QString::fromUtf8(entry));
  intakeFamily_->setCurrentIndex(-1);
  intakeLabel->setBuddy(intakeFamily_);

  auto makeField = [this](const char* name, const char* text) {
    auto* field = new QLineEdit(text, this);
    field->setObjectName(name);
    return field;
  };
  auto addRow = [](QFormLayout* form, const char* labelName, const char* caption,
                   QLineEdit* field) {
    auto* label = new QLabel(caption);
    label->setObjectName(labelName);
    label->setBuddy(field);
    form->addRow(label, field);
  };

  userKN_ = new QGroupBox("User Supplied K and N Values", this);
  userKN_->setObjectName("frmUNUK");
  userK_ = makeField("txtUk", "6.3246");
  userN_ = makeField("txtUN", "-0.615");
  auto* knForm = new QFormLayout(userKN_);
  addRow(knForm, "lblUk", "K Value", userK_);
  addRow(knForm, "lblUN", "N Value", userN_);

  greenAmptFrame_ = new QGroupBox("Green and Ampt Infiltration Parameters", this);
  greenAmptFrame_->setObjectName("frmGA");
  ks_ = makeField("txtKS", "5.3");
  hw_ = makeField("txtHW", "200");
  thetaS_ = makeField("txtThetaS", "0.5");
  thetaI_ = makeField("txtThetaI", "0.25");
  rootZone_ = makeField("txtRzDepth", "122");
  omega_ = makeField("txtOmega", ".0002");
  auto* gaForm = new QFormLayout(greenAmptFrame_);
  addRow(gaForm, "lblKS", "Saturated Hydraulic Conductivity", ks_);
  addRow(gaForm, "lblHW", "Wetting Front Suction Head", hw_);
  addRow(gaForm, "lblThetaS", "Saturated Water Content", thetaS_);
  addRow(gaForm, "lblThetaI", "Initial Water Content", thetaI_);
  addRow(gaForm, "lblRzDepth", "Depth of the Root Zone", rootZone_);
  addRow(gaForm, "lblOmega", "Linear Variation of Water Content", omega_);
  for (QLineEdit* field : {userK_, userN_, ks_, hw_, thetaS_, thetaI_, rootZone_, omega_})
    field->setFixedWidth(90);

  infModel_ = new QPushButton(kIntakeFamilyDisplay, this);
  infModel_->setObjectName("cmdInfModel");

  greenAmpt_ = new QAction("Green-Ampt", this);
  greenAmpt_->setObjectName("mnuOptionsGreenAmpt");
  greenAmpt_->setCheckable(true);

  auto* listRow = new QHBoxLayout;
  listRow->addWidget(intakeLabel);
  listRow->addWidget(intakeFamily_);
  listRow->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(listRow);
  layout->addWidget(userKN_, 0, Qt::AlignLeft);
  layout->addWidget(greenAmptFrame_, 0, Qt::AlignLeft);
  layout->addWidget(infModel_, 0, Qt::AlignLeft);
  layout->addStretch(1);
  // The frames keep their room while hidden, so showing one never shifts the tab's fields.
  for (QWidget* member : Widgets{userKN_, greenAmptFrame_, infModel_}) KeepPlaceWhenHidden(member);

  setTabOrder(intakeFamily_, userK_);
  QWidget* previous = userK_;
  for (QWidget* next : Widgets{userN_, ks_, hw_, thetaS_, thetaI_, rootZone_, omega_, infModel_}) {
    setTabOrder(previous, next);
    previous = next;
  }

  userKN_->hide();
  greenAmptFrame_->hide();
  greenAmptFrame_->setEnabled(false);
  infModel_->hide();

  connect(intakeFamily_, &QComboBox::currentIndexChanged, this, &SoilPanel::onIntakeFamilyChanged);
  connect(greenAmpt_, &QAction::triggered, this, &SoilPanel::onGreenAmptOptionChosen);
  connect(infModel_, &QPushButton::clicked, this, &SoilPanel::onInfModelClicked);
  // Every change of the initial content is checked, the program's own included.
  connect(thetaI_, &QLineEdit::textChanged, this, &SoilPanel::checkWaterContent);
  for (QLineEdit* source : {thetaS_, thetaI_, rootZone_}) source->installEventFilter(this);
}

void SoilPanel::load(const AnalysisCase& input) {
  const int position = input.intakeFamilyIndex;
  intakeFamily_->setCurrentIndex(position >= 0 && position < intakeFamily_->count() ? position
                                                                                    : -1);
  userK_->setText(FromUtf8(input.userK));
  userN_->setText(FromUtf8(input.userN));
  // Saturated before initial content, so the water-content check sees the new pair.
  ks_->setText(FromUtf8(input.ks));
  hw_->setText(FromUtf8(input.suctionHead));
  thetaS_->setText(FromUtf8(input.thetaS));
  thetaI_->setText(FromUtf8(input.thetaI));
  rootZone_->setText(FromUtf8(input.rootZoneDepth));
  omega_->setText(FromUtf8(input.omega));
}

void SoilPanel::store(AnalysisCase& output) const {
  output.intakeFamilyIndex = static_cast<int16_t>(intakeFamily_->currentIndex());
  output.userK = userK_->text().toStdString();
  output.userN = userN_->text().toStdString();
  output.ks = ks_->text().toStdString();
  output.suctionHead = hw_->text().toStdString();
  output.thetaS = thetaS_->text().toStdString();
  output.thetaI = thetaI_->text().toStdString();
  output.rootZoneDepth = rootZone_->text().toStdString();
  output.omega = omega_->text().toStdString();
}

void SoilPanel::clearIntakeFamily() { intakeFamily_->setCurrentIndex(-1); }

void SoilPanel::setInputEnabled(bool enabled) {
  for (QWidget* field :
       Widgets{intakeFamily_, userK_, userN_, ks_, hw_, thetaS_, thetaI_, rootZone_, omega_})
    field->setEnabled(enabled);
}

bool SoilPanel::greenAmptDisplay() const { return infModel_->text() != kIntakeFamilyDisplay; }

QString SoilPanel::infModelCaption() const { return infModel_->text(); }

void SoilPanel::deriveOmega() {
  const auto omega = DerivedOmegaText(thetaS_->text().toStdString(), thetaI_->text().toStdString(),
                                      rootZone_->text().toStdString());
  if (omega) omega_->setText(QString::fromStdString(*omega));
}

bool SoilPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    // A message box or another program taking the focus is not the user leaving the field.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) deriveOmega();
  }
  return QWidget::eventFilter(watched, event);
}

void SoilPanel::onIntakeFamilyChanged(int position) {
  userKN_->setVisible(position == kCustomIntakeFamily);
}

void SoilPanel::onGreenAmptOptionChosen() {
  // Qt has already flipped the check mark; the frame and the button follow it.
  const bool on = greenAmpt_->isChecked();
  greenAmptFrame_->setVisible(on);
  greenAmptFrame_->setEnabled(on);
  infModel_->setVisible(on);
  if (!on) setInfModelCaption(kIntakeFamilyDisplay);
}

void SoilPanel::onInfModelClicked() {
  setInfModelCaption(greenAmptDisplay() ? kIntakeFamilyDisplay : kGreenAmptDisplay);
}

void SoilPanel::setInfModelCaption(const QString& caption) {
  if (infModel_->text() == caption) return;
  infModel_->setText(caption);
  emit displayModelChanged();
}

void SoilPanel::checkWaterContent() {
  if (!InitialWaterContentExceedsSaturated(thetaS_->text().toStdString(),
                                           thetaI_->text().toStdString()))
    return;
  dialogs_.notice(this, QString::fromUtf8(kWaterContentMessage));
  thetaI_->setFocus(Qt::OtherFocusReason);
}

}  // namespace sorvane::ui
