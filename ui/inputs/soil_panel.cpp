#include "ui/inputs/soil_panel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QFocusEvent>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "design/intake_family_textures.h"
#include "design/soil_textures.h"
#include "model/case_fields.h"
#include "ui/dialogs/user_dialogs.h"
#include "ui/widgets/keep_place_when_hidden.h"
#include "viewmodel/field_tips.h"
#include "viewmodel/object_names.h"
#include "viewmodel/soil_inputs.h"

namespace sorvane::ui {
namespace {

using Widgets = std::initializer_list<QWidget*>;

// Pixels of every soil field and of the texture list.
constexpr int kFieldWidth = 90;
// Pixels between the rows of the two frames and between the panel's parts: tighter than the
// style's, so that the tab with every frame shown fits a 1024x700 screen without a scroll bar.
constexpr int kRowSpacing = 2;
constexpr int kPartSpacing = 4;

void TightenFrame(QFormLayout& form) {
  form.setVerticalSpacing(kRowSpacing);
  QMargins margins = form.contentsMargins();
  margins.setTop(std::max(0, margins.top() - 3));
  margins.setBottom(std::max(0, margins.bottom() - 3));
  form.setContentsMargins(margins);
}

// The soil fields' tooltips do not depend on the storage option.
QString TipOf(std::string_view objectName, UnitSystem system = UnitSystem::kUsCustomary) {
  return QString::fromStdString(FieldTip(objectName, kConstantPercent, system));
}

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), text.size()); }

// A caption wider than the suction head's (about as wide as the frame's widest caption without a
// unit) breaks before its unit, so that the units do not widen the frame (and the tab): "Linear
// Variation of Water Content" over "(per mm)".
void ShowCaption(QLabel& label, std::string_view caption) {
  QString text = FromView(caption);
  const QFontMetrics metrics = label.fontMetrics();
  const qsizetype unit = text.lastIndexOf(" (");
  if (unit > 0 && metrics.horizontalAdvance(text) >
                      metrics.horizontalAdvance("Wetting Front Suction Head (mm)"))
    text[unit] = '\n';
  label.setText(text);
}

QString DisplayModelCaption(DisplayModel model) {
  return QString::fromUtf8(CaptionForDisplayModel(model));
}

}  // namespace

SoilPanel::SoilPanel(UserDialogs& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
  QLabel* intakeLabel = addIntakeFamilyList();
  QLabel* textureLabel = addSurfaceTextureList();
  addUserIntakeFrame();
  addGreenAmptFrame();

  infModel_ = new QPushButton(DisplayModelCaption(displayModel_), this);
  infModel_->setObjectName(names::displayModelButton);
  infModel_->setToolTip(TipOf(names::displayModelButton));

  greenAmpt_ = new QAction("Green-Ampt", this);
  greenAmpt_->setObjectName(names::greenAmptAction);
  greenAmpt_->setCheckable(true);

  layOutPanel(intakeLabel, textureLabel);

  userKN_->hide();
  greenAmptFrame_->hide();
  greenAmptFrame_->setEnabled(false);
  infModel_->hide();

  connect(intakeFamily_, &QComboBox::currentIndexChanged, this, &SoilPanel::showUserKNForFamily);
  connect(greenAmpt_, &QAction::triggered, this, &SoilPanel::applyGreenAmptOption);
  connect(infModel_, &QPushButton::clicked, this, &SoilPanel::switchDisplayModel);
  // Every change of the initial content is checked, the program's own included.
  connect(thetaI_, &QLineEdit::textChanged, this, &SoilPanel::checkWaterContent);
  for (QLineEdit* source : {thetaS_, thetaI_, rootZone_}) source->installEventFilter(this);
}

// The list with its prompt and nothing selected; returns its label.
QLabel* SoilPanel::addIntakeFamilyList() {
  constexpr const CaseField& intakeRow = CaseFieldOf(&AnalysisCase::intakeFamilyIndex);
  auto* intakeLabel = new QLabel(QString::fromUtf8(intakeRow.caption), this);
  intakeLabel->setObjectName(names::intakeFamilyLabel);
  intakeFamily_ = new QComboBox(this);
  intakeFamily_->setObjectName(QString::fromUtf8(intakeRow.objectName));
  intakeFamily_->setToolTip(TipOf(intakeRow.objectName));
  intakeFamily_->setPlaceholderText(QString::fromUtf8(kIntakeFamilyPrompt));
  for (std::string_view entry : kIntakeFamilyEntries)
    intakeFamily_->addItem(QString::fromUtf8(entry));
  intakeFamily_->setCurrentIndex(-1);
  intakeLabel->setBuddy(intakeFamily_);
  return intakeLabel;
}

// The surface textures of the intake families' table, with nothing chosen; returns its label.
QLabel* SoilPanel::addSurfaceTextureList() {
  auto* label = new QLabel("Surface Texture", this);
  label->setObjectName(names::surfaceTextureLabel);
  surfaceTexture_ = new QComboBox(this);
  surfaceTexture_->setObjectName(names::surfaceTextureCombo);
  surfaceTexture_->setToolTip(FromView(design::kSurfaceTextureNote));
  surfaceTexture_->setPlaceholderText("Choose...");
  for (std::string_view texture : design::SurfaceTextures())
    surfaceTexture_->addItem(FromView(texture));
  surfaceTexture_->setCurrentIndex(-1);
  label->setBuddy(surfaceTexture_);
  textureFamilies_ = new QLabel(this);
  textureFamilies_->setObjectName(names::surfaceTextureFamiliesLabel);
  textureFamilies_->setToolTip(FromView(design::kSurfaceTextureNote));
  // Its line is kept while it is empty, so naming the families never moves the frames below.
  textureFamilies_->setMinimumHeight(textureFamilies_->fontMetrics().height());
  connect(surfaceTexture_, &QComboBox::activated, this, &SoilPanel::chooseSurfaceTexture);
  return label;
}

// Marks the families that hold the texture and selects the lowest of them, the most
// restrictive; a family the user picks afterwards stands.
void SoilPanel::chooseSurfaceTexture(int index) {
  const auto textures = design::SurfaceTextures();
  if (index < 0 || index >= static_cast<int>(textures.size())) return;
  const std::vector<int16_t> holding = design::FamiliesHolding(textures[index]);
  QFont marked = intakeFamily_->font();
  marked.setBold(true);
  for (int position = 0; position < intakeFamily_->count(); ++position) {
    const bool holds = std::ranges::find(holding, position) != holding.end();
    intakeFamily_->setItemData(position, holds ? QVariant(marked) : QVariant(), Qt::FontRole);
  }
  textureFamilies_->setText(QString::fromStdString(design::FamiliesHoldingText(textures[index])));
  if (!holding.empty()) intakeFamily_->setCurrentIndex(holding.front());
}

void SoilPanel::clearSurfaceTexture() {
  surfaceTexture_->setCurrentIndex(-1);
  for (int position = 0; position < intakeFamily_->count(); ++position)
    intakeFamily_->setItemData(position, QVariant(), Qt::FontRole);
  textureFamilies_->clear();
}

// A field with its label as the case's field table names and captions them, starting with the
// text the window shows before any project is opened.
QLineEdit* SoilPanel::addField(QFormLayout* form, const char* labelName, const CaseField& row,
                               const std::string& startText) {
  const UnitText units(startText, row.unit, unitSystem_, row.storedIn);
  auto* field = new QLineEdit(QString::fromStdString(units.shown()), this);
  field->setObjectName(QString::fromUtf8(row.objectName));
  field->setToolTip(TipOf(row.objectName));
  field->setFixedWidth(kFieldWidth);
  auto* label = new QLabel(this);
  ShowCaption(*label, row.caption);
  texts_.append({&row, field, label, units});
  label->setObjectName(labelName);
  label->setBuddy(field);
  form->addRow(label, field);
  return field;
}

void SoilPanel::addUserIntakeFrame() {
  userKN_ = new QGroupBox("User Supplied K and N Values", this);
  userKN_->setObjectName(names::userIntakeFrame);
  auto* knForm = new QFormLayout(userKN_);
  TightenFrame(*knForm);
  const AnalysisCase defaults;
  userK_ = addField(knForm, names::userKLabel, CaseFieldOf(&AnalysisCase::userK), defaults.userK);
  userN_ = addField(knForm, names::userNLabel, CaseFieldOf(&AnalysisCase::userN), defaults.userN);
}

void SoilPanel::addGreenAmptFrame() {
  greenAmptFrame_ = new QGroupBox("Green and Ampt Infiltration Parameters", this);
  greenAmptFrame_->setObjectName(names::greenAmptFrame);
  auto* gaForm = new QFormLayout(greenAmptFrame_);
  TightenFrame(*gaForm);
  const AnalysisCase defaults;
  ks_ = addField(gaForm, names::conductivityLabel, CaseFieldOf(&AnalysisCase::ks), defaults.ks);
  hw_ = addField(gaForm, names::suctionHeadLabel, CaseFieldOf(&AnalysisCase::suctionHead),
                 defaults.suctionHead);
  thetaS_ = addField(gaForm, names::saturatedWaterContentLabel, CaseFieldOf(&AnalysisCase::thetaS),
                     defaults.thetaS);
  thetaI_ = addField(gaForm, names::initialWaterContentLabel, CaseFieldOf(&AnalysisCase::thetaI),
                     defaults.thetaI);
  rootZone_ = addField(gaForm, names::rootZoneDepthLabel, CaseFieldOf(&AnalysisCase::rootZoneDepth),
                       defaults.rootZoneDepth);
  omega_ = addField(gaForm, names::waterContentVariationLabel, CaseFieldOf(&AnalysisCase::omega),
                    defaults.omega);
  addSoilTextures(gaForm);
}

// The list above the frames and the button, each at the left; the tab order runs down them.
void SoilPanel::layOutPanel(QLabel* intakeLabel, QLabel* textureLabel) {
  auto* listRow = new QHBoxLayout;
  listRow->addWidget(intakeLabel);
  listRow->addWidget(intakeFamily_);
  listRow->addStretch(1);
  // Under the list, the texture that narrows it and, under that, the families it leaves: a row
  // of their own, so that the longest of them does not widen the tab.
  auto* textureRow = new QHBoxLayout;
  textureRow->addWidget(textureLabel);
  textureRow->addWidget(surfaceTexture_);
  textureRow->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kPartSpacing);
  layout->addLayout(listRow);
  layout->addLayout(textureRow);
  layout->addWidget(textureFamilies_, 0, Qt::AlignLeft);
  layout->addWidget(userKN_, 0, Qt::AlignLeft);
  layout->addWidget(greenAmptFrame_, 0, Qt::AlignLeft);
  layout->addWidget(infModel_, 0, Qt::AlignLeft);
  layout->addStretch(1);
  // The frames keep their room while hidden, so showing one never shifts the tab's fields.
  for (QWidget* member : Widgets{userKN_, greenAmptFrame_, infModel_}) KeepPlaceWhenHidden(member);

  setTabOrder(intakeFamily_, surfaceTexture_);
  setTabOrder(surfaceTexture_, userK_);
  QWidget* previous = userK_;
  for (QWidget* next : Widgets{userN_, ks_, hw_, thetaS_, thetaI_, rootZone_, omega_, infModel_}) {
    setTabOrder(previous, next);
    previous = next;
  }
}

// A texture fills the conductivity, suction head and saturated water content; the initial
// content, the root zone and omega stay as the user typed them.
void SoilPanel::addSoilTextures(QFormLayout* form) {
  textures_ = new QComboBox(this);
  QComboBox* textures = textures_;
  textures->setObjectName(names::soilTextureCombo);
  // As narrow as the fields above it, so the frame keeps its width; the list opens wider.
  textures->setFixedWidth(kFieldWidth);
  textures->view()->setMinimumWidth(150);
  for (const design::SoilTexture& texture : design::SoilTextures())
    textures->addItem(QString::fromUtf8(texture.name.data(), texture.name.size()));
  auto* label = new QLabel("Soil Texture", this);
  label->setObjectName(names::soilTextureLabel);
  label->setBuddy(textures);
  form->addRow(label, textures);
  auto* note = new QLabel(QString::fromUtf8(design::kTextureConductivityNote.data(),
                                            design::kTextureConductivityNote.size()),
                          this);
  note->setObjectName(names::soilTextureNote);
  note->setWordWrap(true);
  form->addRow(note);
  connect(textures, &QComboBox::activated, this, [this](int index) {
    const auto all = design::SoilTextures();
    if (index < 0 || index >= static_cast<int>(all.size())) return;
    const design::TextureFieldTexts texts = design::FieldTextsOf(all[index]);
    setCaseText(ks_, texts.ks);
    setCaseText(hw_, texts.suctionHead);
    setCaseText(thetaS_, texts.thetaS);
  });
  // Opening a file, New and typing change the fields under the list: it names what they hold.
  for (QLineEdit* field : {ks_, hw_, thetaS_})
    connect(field, &QLineEdit::textChanged, this, &SoilPanel::showTextureHeld);
  showTextureHeld();
}

// The texture whose values the three fields hold; else, once any holds a value, "Custom"
// (the list's empty entry), so the list never names a soil the fields no longer hold.
void SoilPanel::showTextureHeld() {
  const std::optional<size_t> held =
      design::TextureHeld(caseTextOf(ks_), caseTextOf(hw_), caseTextOf(thetaS_));
  const bool empty = ks_->text().trimmed().isEmpty() && hw_->text().trimmed().isEmpty() &&
                     thetaS_->text().trimmed().isEmpty();
  textures_->setPlaceholderText(empty ? "Choose..." : "Custom");
  textures_->setCurrentIndex(held ? static_cast<int>(*held) : -1);
}

void SoilPanel::load(const AnalysisCase& input) {
  clearSurfaceTexture();
  const int position = input.intakeFamilyIndex;
  intakeFamily_->setCurrentIndex(position >= 0 && position < intakeFamily_->count() ? position
                                                                                    : -1);
  // In the table's order: saturated before initial content, so the water-content check sees
  // the new pair.
  for (const TextField& field : texts_) setCaseText(field.edit, input.*TextMemberOf(*field.row));
}

void SoilPanel::store(AnalysisCase& output) const {
  output.intakeFamilyIndex = static_cast<int16_t>(intakeFamily_->currentIndex());
  for (const TextField& field : texts_)
    output.*TextMemberOf(*field.row) = field.units.caseText(field.edit->text().toStdString());
}

void SoilPanel::setUnitSystem(UnitSystem system) {
  unitSystem_ = system;
  for (TextField& field : texts_) {
    field.units.switchTo(field.edit->text().toStdString(), system);
    field.edit->setText(QString::fromStdString(field.units.shown()));
    ShowCaption(*field.label, CaptionIn(*field.row, system));
    field.edit->setToolTip(TipOf(field.row->objectName, system));
  }
}

std::string SoilPanel::caseTextOf(const QLineEdit* field) const {
  for (const TextField& text : texts_)
    if (text.edit == field) return text.units.caseText(field->text().toStdString());
  return field->text().toStdString();
}

void SoilPanel::setCaseText(QLineEdit* field, const std::string& caseText) {
  for (TextField& text : texts_) {
    if (text.edit != field) continue;
    // The case's text first: a change of the field's text is read through it at once.
    text.units = UnitText(caseText, text.row->unit, unitSystem_, text.row->storedIn);
    field->setText(QString::fromStdString(text.units.shown()));
    return;
  }
}

void SoilPanel::clearIntakeFamily() {
  clearSurfaceTexture();
  intakeFamily_->setCurrentIndex(-1);
}

void SoilPanel::setInputEnabled(bool enabled) {
  for (QWidget* field : Widgets{intakeFamily_, surfaceTexture_, userK_, userN_, ks_, hw_, thetaS_,
                                thetaI_, rootZone_, omega_})
    field->setEnabled(enabled);
}

void SoilPanel::deriveOmega() {
  const auto omega =
      DerivedOmegaText(caseTextOf(thetaS_), caseTextOf(thetaI_), caseTextOf(rootZone_));
  if (omega) setCaseText(omega_, *omega);
}

bool SoilPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    // A message box or another program taking the focus is not the user leaving the field.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) deriveOmega();
  }
  // The event is passed on, so the line edit still does its own work on losing the focus.
  return QWidget::eventFilter(watched, event);
}

void SoilPanel::showUserKNForFamily(int position) {
  // No choice is position -1, which hides the frame like any other family but the custom one.
  userKN_->setVisible(position == kCustomIntakeFamily);
}

void SoilPanel::applyGreenAmptOption() {
  // Qt has already flipped the check mark; the frame and the button follow it.
  const bool on = greenAmpt_->isChecked();
  greenAmptFrame_->setVisible(on);
  greenAmptFrame_->setEnabled(on);
  infModel_->setVisible(on);
  // With the button hidden the user could not switch back, so turning the option off returns to
  // the intake family display. Turning it on leaves the model alone.
  if (!on) setDisplayModel(DisplayModel::kIntakeFamily);
}

void SoilPanel::switchDisplayModel() {
  setDisplayModel(displayModel_ == DisplayModel::kGreenAmpt ? DisplayModel::kIntakeFamily
                                                            : DisplayModel::kGreenAmpt);
}

void SoilPanel::setDisplayModel(DisplayModel model) {
  // Setting the model already shown emits nothing, so listeners are not run for no change.
  if (displayModel_ == model) return;
  displayModel_ = model;
  infModel_->setText(DisplayModelCaption(model));
  // Emitted last, so a directly connected slot finds the new model and caption in place.
  emit displayModelChanged();
}

// Runs at each keystroke in the initial content field, not when it is left, and again for each
// text the program sets there.
void SoilPanel::checkWaterContent() {
  if (!InitialWaterContentExceedsSaturated(thetaS_->text().toStdString(),
                                           thetaI_->text().toStdString()))
    return;
  // The notice holds up this call until it is closed; then the focus returns to the field, whose
  // text is kept for the user to correct.
  dialogs_.notice(this, QString::fromUtf8(kWaterContentMessage));
  thetaI_->setFocus(Qt::OtherFocusReason);
}

}  // namespace sorvane::ui
