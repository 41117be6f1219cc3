/*
 * Builds the about dialog in its constructor: the widgets are made as children of the box, which
 * deletes them, and are then placed in a five-row grid. Last of all, showProgramTexts() swaps the
 * placeholder title, version and description for the real ones. The program's name and version
 * come from program_info and the picture from program_icon, so only the description and the
 * disclaimer are worded here. OK and Esc both close the box.
 */
#include "ui/about/about_box.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/about/program_icon.h"
#include "ui/about/program_info.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {

namespace {
// The box is designed on a 5865 x 3525 twip client area; 15 twips make one pixel at 96 dpi.
constexpr int kTwipsPerPixel = 15;
// Integer division drops the part pixel: Px(4092) is 272, not 272.8, so a size can fall short of
// the design by less than one pixel.
constexpr int Px(int twips) { return twips / kTwipsPerPixel; }
}  // namespace

AboutBox::AboutBox(QWidget* owner) : QDialog(owner) {
  setObjectName(names::frmAbout);
  setWindowTitle("About Sorvane");
  setModal(true);

  picIcon_ = new QLabel(this);
  picIcon_->setObjectName(names::picIcon);
  picIcon_->setPixmap(ProgramPixmap(48));
  picIcon_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  // 70 px less the 6 px of horizontal spacing set on the grid below, so that icon and gap together
  // take 70 px.
  picIcon_->setFixedWidth(Px(1050) - 6);

  lblTitle_ = new QLabel("Application Title", this);
  lblTitle_->setObjectName(names::lblTitle);
  // font() gives a copy, so the changes take effect only once it is set back on the label.
  QFont titleFont = lblTitle_->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
  titleFont.setBold(true);
  lblTitle_->setFont(titleFont);
  lblTitle_->setMinimumHeight(Px(480));

  lblVersion_ = new QLabel("Version", this);
  lblVersion_->setObjectName(names::lblVersion);
  lblVersion_->setMinimumHeight(Px(225));

  lblDescription_ = new QLabel("App Description", this);
  lblDescription_->setObjectName(names::lblDescription);
  lblDescription_->setWordWrap(true);
  lblDescription_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblDescription_->setMinimumSize(Px(4092), Px(1170));

  // An etched separator: a grey line over a white one.
  auto* line = new QFrame(this);
  line->setObjectName(names::Line1);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  lblDisclaimer_ = new QLabel(this);
  lblDisclaimer_->setObjectName(names::lblDisclaimer);
  lblDisclaimer_->setWordWrap(true);
  lblDisclaimer_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblDisclaimer_->setMinimumSize(Px(3870), Px(825));
  lblDisclaimer_->setText(
      "Sorvane weighs the application rate of the passing sprinkler pattern against the "
      "soil's intake rate. Its figures are a design aid and come without any warranty; "
      "check them against the conditions of the field.");

  cmdOK_ = new QPushButton("OK", this);
  cmdOK_->setObjectName(names::cmdOK);
  cmdOK_->setDefault(true);
  cmdOK_->setAutoDefault(true);
  cmdOK_->setMinimumSize(Px(1467), Px(345));
  // Esc reaches the same end through QDialog's own reject().
  connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(Px(255), Px(240), Px(255), Px(240));
  grid->setHorizontalSpacing(6);
  grid->addWidget(picIcon_, 0, 0, 3, 1);
  grid->addWidget(lblTitle_, 0, 1);
  grid->addWidget(lblVersion_, 1, 1);
  grid->addWidget(lblDescription_, 2, 1);
  grid->addWidget(line, 3, 0, 1, 2);
  // Made without a parent; addLayout() below hands it to the grid, and so to the dialog.
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblDisclaimer_, 1);
  // Takes the left margin of 255 and the disclaimer's width of 3870 off 4245, which leaves 120
  // twips, a gap of 8 px. A change to either figure above needs the same change here.
  bottom->addSpacing(Px(4245 - 255 - 3870));
  bottom->addWidget(cmdOK_, 0, Qt::AlignTop);
  grid->addLayout(bottom, 4, 0, 1, 2);
  setMinimumSize(Px(5865), Px(3525));

  showProgramTexts();
}

QString AboutBox::VersionText() { return "Version " + ProgramVersion(); }

QString AboutBox::DescriptionText() {
  return "Determines runoff potential from a Center Pivot application.\n\n"
         "Built with the Qt toolkit.";
}

void AboutBox::showProgramTexts() {
  lblVersion_->setText(VersionText());
  lblTitle_->setText(ProgramTitle());
  lblDescription_->setText(DescriptionText());
}

}  // namespace sorvane::ui
