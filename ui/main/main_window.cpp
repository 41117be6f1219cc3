#include "ui/main/main_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "model/case_fields.h"
#include "model/input_check.h"
#include "model/run_driver.h"
#include "project/project_file.h"
#include "reports/preview_window.h"
#include "reports/report_output.h"
#include "ui/about/about_box.h"
#include "ui/about/program_icon.h"
#include "ui/dialogs/user_dialogs.h"
#include "ui/help/user_guide.h"
#include "ui/inputs/soil_panel.h"
#include "ui/inputs/storage_panel.h"
#include "ui/inputs/wetted_diameter_guide.h"
#include "ui/main/input_check_display.h"
#include "ui/main/project_fields.h"
#include "ui/main/report_content_from_panel.h"
#include "ui/main/status_clock.h"
#include "ui/main/window_messages.h"
#include "ui/results/results_panel.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {

namespace {

// Large enough to show both tabs whole, but never larger than the screen: the tabs scroll.
QSize FirstSize(QMainWindow& window) {
  QSize pages;
  auto* tabs = static_cast<QTabWidget*>(window.centralWidget());
  for (int i = 0; i < tabs->count(); ++i)
    if (auto* area = qobject_cast<QScrollArea*>(tabs->widget(i)))
      pages = pages.expandedTo(area->widget()->sizeHint());
  const int chrome = window.menuBar()->sizeHint().height() + tabs->tabBar()->sizeHint().height() +
                     (window.statusBar() ? window.statusBar()->sizeHint().height() : 0) + 64;
  QSize wanted(pages.width() + 24, pages.height() + chrome);
  if (const QScreen* screen = window.screen())
    wanted = wanted.boundedTo(screen->availableGeometry().size() * 0.95);
  return wanted;
}

QScrollArea* Scrollable(QWidget* page) {
  auto* area = new QScrollArea;
  area->setObjectName(page->objectName() + names::kScrollSuffix);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setWidget(page);
  return area;
}
constexpr int kInputTab = 0;
constexpr int kResultsTab = 1;

// The "Input Data" tab's fields in their tab order.
constexpr std::string_view kInputTabOrder[] = {
    CaseFieldOf(&AnalysisCase::producer).objectName,
    CaseFieldOf(&AnalysisCase::location).objectName,
    CaseFieldOf(&AnalysisCase::county).objectName,
    CaseFieldOf(&AnalysisCase::state).objectName,
    CaseFieldOf(&AnalysisCase::designer).objectName,
    CaseFieldOf(&AnalysisCase::date).objectName,
    CaseFieldOf(&AnalysisCase::systemLengthFt).objectName,
    CaseFieldOf(&AnalysisCase::capacityGpm).objectName,
    CaseFieldOf(&AnalysisCase::applicationDepthIn).objectName,
    CaseFieldOf(&AnalysisCase::wettedDiameterFt).objectName,
    CaseFieldOf(&AnalysisCase::intakeFamilyIndex).objectName,
    CaseFieldOf(&AnalysisCase::surfStoreValue).objectName,
    CaseFieldOf(&AnalysisCase::residueValue).objectName,
    CaseFieldOf(&AnalysisCase::storageGrid).objectName,
    CaseFieldOf(&AnalysisCase::userK).objectName,
    CaseFieldOf(&AnalysisCase::userN).objectName,
    CaseFieldOf(&AnalysisCase::ks).objectName,
    CaseFieldOf(&AnalysisCase::suctionHead).objectName,
    CaseFieldOf(&AnalysisCase::thetaS).objectName,
    CaseFieldOf(&AnalysisCase::thetaI).objectName,
    CaseFieldOf(&AnalysisCase::rootZoneDepth).objectName,
    CaseFieldOf(&AnalysisCase::omega).objectName,
    names::cmdInfModel,
};

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

void ShowAboutModal(QWidget* owner) {
  AboutBox box(owner);
  box.exec();
}
}  // namespace

ROAnalysis::ROAnalysis(UserDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      messages_(std::make_unique<WindowMessages>(dialogs, this)),
      fileDialog_(QCoreApplication::applicationDirPath()),
      showAbout_(ShowAboutModal) {
  setObjectName(names::ROAnalysis);
  setWindowTitle("Potential Runoff Analysis");
  setWindowIcon(ProgramIcon());
  // The toolbar and status bar are shown and hidden through the View menu only.
  setContextMenuPolicy(Qt::NoContextMenu);

  SSTab1_ = new QTabWidget(this);
  SSTab1_->setObjectName(names::SSTab1);
  // Each tab scrolls when the screen (or a large scale factor) leaves too little room for it.
  SSTab1_->addTab(Scrollable(buildInputTab()), "Input Data");
  SSTab1_->addTab(Scrollable(buildResultsTab()), "Results");
  setCentralWidget(SSTab1_);

  menus_ = BuildMainMenus(menuBar(), storage_->optionActions(), soil_->greenAmptAction());
  toolbar_ = BuildMainToolbar(this);
  addToolBar(Qt::TopToolBarArea, toolbar_.tbToolBar);
  setStatusBar(new StatusClockBar(this));
  guide_ = new UserGuide(this);

  // Start-up, in order: the first tab, the program-wide values, the editable fields. The
  // storage panel starts with "Constant % Slope/Residue" checked and the soil panel with
  // the eight families listed and none selected.
  SSTab1_->setCurrentIndex(kInputTab);
  ctx_ = ModelContext::StartUp(messages_.get());
  display_ = DisplayContext::StartUp();
  txtMode(true);
  // Nothing to print or plot before results exist.
  setPrintCommandsEnabled(false);

  connectCommands();
  resize(FirstSize(*this));
}

// The panels go before the message sink that their copies of the model context point to.
ROAnalysis::~ROAnalysis() { delete SSTab1_; }

QWidget* ROAnalysis::buildInputTab() {
  auto* page = new QWidget;
  page->setObjectName(names::tabInputData);
  fields_ = new ProjectFields(page);
  soil_ = new SoilPanel(dialogs_, page);
  storage_ = new StoragePanel(page);
  storage_->setSystemLengthSource([this] { return fields_->txtSYL()->text(); });

  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(12, 12, 12, 12);
  grid->setHorizontalSpacing(24);
  grid->setVerticalSpacing(12);
  grid->addLayout(fields_->descriptionLayout(), 0, 0);
  grid->addLayout(fields_->systemLayout(), 0, 1);
  grid->addWidget(storage_, 1, 0, Qt::AlignTop | Qt::AlignLeft);
  grid->addWidget(soil_, 1, 1, Qt::AlignTop | Qt::AlignLeft);
  // The wetted-diameter guide keeps its place while hidden, so nothing moves when it shows.
  WettedDiameterGuide* guide = fields_->wettedDiameterGuide();
  QSizePolicy keep = guide->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  guide->setSizePolicy(keep);
  grid->addWidget(guide, 0, 2, 2, 1, Qt::AlignTop | Qt::AlignLeft);
  grid->setRowStretch(2, 1);
  grid->setColumnStretch(3, 1);
  chainTabOrder(page);
  return page;
}

QWidget* ROAnalysis::buildResultsTab() {
  auto* page = new QWidget;
  page->setObjectName(names::tabResults);
  auto* layout = new QVBoxLayout(page);
  resultsPanel_ = new ResultsPanel(page);
  layout->addWidget(resultsPanel_);
  return page;
}

void ROAnalysis::chainTabOrder(QWidget* page) {
  QWidget* previous = nullptr;
  for (std::string_view name : kInputTabOrder) {
    auto* next = page->findChild<QWidget*>(QString::fromUtf8(name));
    if (!next) continue;
    if (previous) QWidget::setTabOrder(previous, next);
    previous = next;
  }
}

void ROAnalysis::connectCommands() {
  connect(SSTab1_, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });
  connect(fields_, &ProjectFields::systemLengthLeft, storage_,
          [this] { storage_->layOutStorageInput(); });
  connect(resultsPanel_, &ResultsPanel::intakeColumnStepRequested, this,
          &ROAnalysis::stepIntakeColumn);
  connect(soil_, &SoilPanel::displayModelChanged, this, [this] {
    if (SSTab1_->currentIndex() == kResultsTab && resultsComputed_) computeAndShow(currentCase());
  });

  auto on = [this](QAction* action, void (ROAnalysis::*handler)()) {
    connect(action, &QAction::triggered, this, handler);
  };
  on(menus_.mnuFileNew, &ROAnalysis::mnuFileNew_Click);
  on(menus_.mnuFileOpen, &ROAnalysis::mnuFileOpen_Click);
  on(menus_.mnuFileClose, &ROAnalysis::mnuFileClose_Click);
  on(menus_.mnuFileSave, &ROAnalysis::mnuFileSave_Click);
  on(menus_.mnuFilePrintPreview, &ROAnalysis::mnuFilePrintPreview_Click);
  on(menus_.mnuFilePrint, &ROAnalysis::mnuFilePrint_Click);
  on(menus_.mnuFilePlotPreview, &ROAnalysis::mnuFilePlotPreview_Click);
  on(menus_.mnuFilePlot, &ROAnalysis::mnuFilePlot_Click);
  on(menus_.mnuFileExit, &ROAnalysis::mnuFileExit_Click);
  connect(menus_.mnuFileExportPdfResults, &QAction::triggered, this,
          [this] { exportPdf(reports::ReportKind::kResults); });
  connect(menus_.mnuFileExportPdfPlot, &QAction::triggered, this,
          [this] { exportPdf(reports::ReportKind::kPlot); });
  on(menus_.mnuViewToolbar, &ROAnalysis::mnuViewToolbar_Click);
  on(menus_.mnuViewStatusBar, &ROAnalysis::mnuViewStatusBar_Click);
  on(menus_.mnuHelpContents, &ROAnalysis::showHelpContents);
  on(menus_.mnuHelpSearchForHelpOn, &ROAnalysis::showHelpSearch);
  on(menus_.mnuHelpAbout, &ROAnalysis::mnuHelpAbout_Click);
  connect(toolbar_.tbToolBar, &QToolBar::actionTriggered, this,
          [this](QAction* button) { tbToolBar_ButtonClick(ToolbarKey(button)); });
}

AnalysisCase ROAnalysis::currentCase() {
  AnalysisCase input;
  fields_->store(input);
  soil_->store(input);
  storage_->store(input);
  return input;
}

DisplayModel ROAnalysis::displayModel() const { return soil_->displayModel(); }

void ROAnalysis::txtMode(bool flag) {
  fields_->setInputEnabled(flag);
  soil_->setInputEnabled(flag);
  storage_->setInputEnabled(flag);
}

// ---- The two states -------------------------------------------------------------------------

void ROAnalysis::SSTab1_Click() {
  // A stopped check selects "Input Data" from inside this routine; that nested change only
  // enters the Input state, and the outer call ends right after it.
  switch (SSTab1_->currentIndex()) {
    case kInputTab:
      enterInputState();
      break;
    case kResultsTab: {
      const AnalysisCase input = currentCase();
      if (inputCheckPasses(input)) enterResultsState(input);
      break;
    }
    default:
      break;
  }
}

void ROAnalysis::enterInputState() {
  setPrintCommandsEnabled(false);
  storage_->setOptionsEnabled(true);
}

bool ROAnalysis::inputCheckPasses(const AnalysisCase& input) {
  const auto stoppedAt = ShowInputFindings(CheckInput(input), dialogs_, this,
                                           [this] { SSTab1_->setCurrentIndex(kInputTab); });
  if (!stoppedAt) return true;
  SSTab1_->setCurrentIndex(kInputTab);
  if (stoppedAt->segment > 0)
    storage_->editGridCell(stoppedAt->segment, stoppedAt->field == InputField::kSurfStore ? 1 : 2);
  else
    focusField(InputFieldObjectName(stoppedAt->field));
  return false;
}

void ROAnalysis::enterResultsState(const AnalysisCase& input) {
  setPrintCommandsEnabled(true);
  storage_->setOptionsEnabled(false);
  intakeColumn_ = InitialIntakeColumn(input.intakeFamilyIndex);
  computeAndShow(input);
}

void ROAnalysis::computeAndShow(const AnalysisCase& input) {
  messages_->beginRun();
  if (Calc_Results(input, ctx_, results_) == RunOutcome::kNoIntakeFamily) {
    SSTab1_->setCurrentIndex(kInputTab);
    focusField(QString::fromUtf8(CaseFieldOf(&AnalysisCase::intakeFamilyIndex).objectName));
    return;
  }
  resultsComputed_ = true;
  // The table fills cell by cell; the user sees only the finished view.
  SSTab1_->setUpdatesEnabled(false);
  resultsPanel_->showRun(input, results_, ctx_, intakeColumn_, displayModel());
  intakeColumn_ = resultsPanel_->view().intakeColumn;
  SSTab1_->setUpdatesEnabled(true);
}

void ROAnalysis::stepIntakeColumn(int column) {
  intakeColumn_ = column;
  computeAndShow(currentCase());
}

void ROAnalysis::setPrintCommandsEnabled(bool enabled) {
  for (QAction* item : menus_.printAndPlot()) item->setEnabled(enabled);
  menus_.exportPdf()->setEnabled(enabled);
  for (int position : kToolbarResultsPositions) toolbar_.at(position)->setEnabled(enabled);
}

void ROAnalysis::focusField(const QString& objectName) {
  if (auto* field = SSTab1_->widget(kInputTab)->findChild<QWidget*>(objectName))
    field->setFocus(Qt::OtherFocusReason);
}

// ---- Toolbar --------------------------------------------------------------------------------

void ROAnalysis::tbToolBar_ButtonClick(const QString& key) {
  if (key == "New")
    mnuFileNew_Click();
  else if (key == "Open")
    mnuFileOpen_Click();
  else if (key == "Save")
    mnuFileSave_Click();
  else if (key == "Print")
    mnuFilePrint_Click();
  else if (key == "Preview")
    mnuFilePrintPreview_Click();
  else if (key == "Drawing")
    mnuFilePlot_Click();
  else if (key == "Plot Preview")
    mnuFilePlotPreview_Click();
  else if (key == "Help")
    mnuHelpAbout_Click();
}

// ---- File -----------------------------------------------------------------------------------

void ROAnalysis::clearProject() {
  fields_->clear();
  soil_->clearIntakeFamily();
  storage_->clearForNewProject();
  leaveResultsForNewInput();
}

void ROAnalysis::loadCase(const AnalysisCase& input) {
  fields_->load(input);
  soil_->load(input);
  storage_->load(input);
}

void ROAnalysis::leaveResultsForNewInput() {
  if (SSTab1_->currentIndex() == kResultsTab) SSTab1_->setCurrentIndex(kInputTab);
}

void ROAnalysis::mnuFileNew_Click() { clearProject(); }

// There is one project at a time: closing it leaves an empty one, as New does.
void ROAnalysis::mnuFileClose_Click() { clearProject(); }

void ROAnalysis::mnuFileOpen_Click() {
  const auto path = dialogs_.openFileName(this, fileDialog_.openRequest());
  if (path) openProject(*path);
}

void ROAnalysis::openProject(const QString& path) {
  fileDialog_.chosen(path);
  const ProjectReadResult read = ReadProjectFile(LocalPath(path), currentCase());
  if (!read.document) {
    dialogs_.error(this, "The project was not opened.\n\n" + QString::fromStdString(read.error));
    return;
  }
  loadCase(*read.document);
  leaveResultsForNewInput();
  storage_->layOutStorageInput();
}

void ROAnalysis::mnuFileSave_Click() {
  const auto path = dialogs_.saveFileName(this, fileDialog_.saveRequest());
  if (!path) return;
  fileDialog_.chosen(*path);
  const Status saved = WriteProjectFile(LocalPath(*path), currentCase());
  if (!saved.ok())
    dialogs_.error(this,
                   "The project was not saved.\n\n" + QString::fromStdString(saved.message()));
}

reports::ReportContent ROAnalysis::reportContent() {
  return ReportContentFromPanel(currentCase(), results_, ctx_, *resultsPanel_);
}

void ROAnalysis::mnuFilePrintPreview_Click() {
  reports::ShowReportPreview(this, dialogs_, reportContent(), reports::ReportKind::kResults);
}

void ROAnalysis::mnuFilePrint_Click() {
  reports::PrintResultsReport(this, dialogs_, reportContent());
}

void ROAnalysis::mnuFilePlotPreview_Click() {
  reports::ShowReportPreview(this, dialogs_, reportContent(), reports::ReportKind::kPlot);
}

void ROAnalysis::mnuFilePlot_Click() { reports::PrintPlotReport(this, dialogs_, reportContent()); }

void ROAnalysis::exportPdf(reports::ReportKind kind) {
  reports::ExportReportPdf(this, dialogs_, reportContent(), kind);
}

// The program ends without asking: nothing is kept between runs but project files. The
// program's main() ends it once the window has closed.
void ROAnalysis::mnuFileExit_Click() { close(); }

// ---- View and Help --------------------------------------------------------------------------

void ROAnalysis::mnuViewToolbar_Click() {
  toolbar_.tbToolBar->setVisible(menus_.mnuViewToolbar->isChecked());
}

void ROAnalysis::mnuViewStatusBar_Click() {
  statusBar()->setVisible(menus_.mnuViewStatusBar->isChecked());
}

void ROAnalysis::showHelpContents() { guide_->showContents(); }
void ROAnalysis::showHelpSearch() { guide_->showSearch(); }

void ROAnalysis::mnuHelpAbout_Click() {
  if (showAbout_) showAbout_(this);
}

}  // namespace sorvane::ui
