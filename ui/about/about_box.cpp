/*
 * Builds a modal dialog with the program's icon, title, version and description above a separator,
 * and a disclaimer with an OK button below it. The constructor creates the widgets, places them in
 * a grid and finally calls showProgramTexts, which replaces the placeholder texts. The version and
 * description come from functions that need no widget of their own. Qt's parent and child
 * ownership frees the widgets and layouts along with the dialog.
 */
#include "ui/about/about_box.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSize>

#include "ui/about/program_icon.h"
#include "ui/about/program_info.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {

namespace {
// Sizes in pixels at 100 % scale: the box is 391 x 235 inside its frame.
constexpr QSize kBoxSize(391, 235);
constexpr int kIconColumnWidth = 64;
constexpr int kTitleHeight = 32;
constexpr int kVersionHeight = 15;
constexpr QSize kDescriptionSize(272, 78);
constexpr QSize kDisclaimerSize(258, 55);
constexpr QSize kOkButtonSize(97, 23);
constexpr int kSideMargin = 17;
constexpr int kTopMargin = 16;
constexpr int kDisclaimerToButton = 8;
}  // namespace

AboutBox::AboutBox(QWidget* owner) : QDialog(owner) {
  setObjectName(names::aboutBox);
  setWindowTitle("About Sorvane");
  setModal(true);

  icon_ = new QLabel(this);
  icon_->setObjectName(names::aboutIcon);
  icon_->setPixmap(ProgramPixmap(48));
  icon_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  icon_->setFixedWidth(kIconColumnWidth);

  title_ = new QLabel("Application Title", this);
  title_->setObjectName(names::aboutTitleLabel);
  // Works on a copy of the label's own font, so the title scales with the font in use: 9 pt
  // becomes 14.4 pt.
  QFont titleFont = title_->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
  titleFont.setBold(true);
  title_->setFont(titleFont);
  title_->setMinimumHeight(kTitleHeight);

  version_ = new QLabel("Version", this);
  version_->setObjectName(names::aboutVersionLabel);
  version_->setMinimumHeight(kVersionHeight);

  description_ = new QLabel("App Description", this);
  description_->setObjectName(names::aboutDescriptionLabel);
  description_->setWordWrap(true);
  description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A minimum and not a fixed size, so the label can grow when a larger font needs more room.
  description_->setMinimumSize(kDescriptionSize);

  // An etched separator: a grey line over a white one.
  auto* line = new QFrame(this);
  line->setObjectName(names::aboutRule);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  disclaimer_ = new QLabel(this);
  disclaimer_->setObjectName(names::aboutDisclaimerLabel);
  disclaimer_->setWordWrap(true);
  disclaimer_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  disclaimer_->setMinimumSize(kDisclaimerSize);
  disclaimer_->setText(
      "Sorvane weighs the application rate of the passing sprinkler pattern against the "
      "soil's intake rate. Its figures are a design aid and come without any warranty; "
      "check them against the conditions of the field.");

  okButton_ = new QPushButton("OK", this);
  okButton_->setObjectName(names::aboutOkButton);
  // Makes Enter press OK.
  okButton_->setDefault(true);
  okButton_->setAutoDefault(true);
  okButton_->setMinimumSize(kOkButtonSize);
  // Esc reaches the same end through QDialog's own reject().
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

  // Passing the dialog installs the grid as its layout, which also makes the dialog the parent of
  // widgets added to it.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(kSideMargin, kTopMargin, kSideMargin, kTopMargin);
  grid->setHorizontalSpacing(6);
  // The icon spans the three text rows, so its height does not stretch the title row alone.
  grid->addWidget(icon_, 0, 0, 3, 1);
  grid->addWidget(title_, 0, 1);
  grid->addWidget(version_, 1, 1);
  grid->addWidget(description_, 2, 1);
  grid->addWidget(line, 3, 0, 1, 2);
  // Created without a parent; addLayout below hands it to the grid.
  auto* bottom = new QHBoxLayout;
  // The stretch of 1 gives spare width to the disclaimer, while the button, with 0, stays at the
  // right edge.
  bottom->addWidget(disclaimer_, 1);
  bottom->addSpacing(kDisclaimerToButton);
  bottom->addWidget(okButton_, 0, Qt::AlignTop);
  grid->addLayout(bottom, 4, 0, 1, 2);
  setMinimumSize(kBoxSize);

  // Has to come after the labels are created, since it writes through their pointers.
  showProgramTexts();
}

QString AboutBox::VersionText() { return "Version " + ProgramVersion(); }

QString AboutBox::DescriptionText() {
  // The two newlines leave an empty line between the sentences, and word wrap handles the rest.
  return "Determines runoff potential from a Center Pivot application.\n\n"
         "Built with the Qt toolkit.";
}

// Replaces the placeholders set in the constructor. The disclaimer is not touched, as its text is
// fixed there.
void AboutBox::showProgramTexts() {
  version_->setText(VersionText());
  title_->setText(ProgramTitle());
  description_->setText(DescriptionText());
}

}  // namespace sorvane::ui
