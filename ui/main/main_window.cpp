#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>
#include <QToolBar>
#include <QVBoxLayout>

#include "model/run_driver.h"
#include "project/project_file.h"
#include "project/sprinkler_chart.h"
#include "ui/about/about_box.h"
#include "ui/about/program_icon.h"
#include "ui/design/design_panel.h"
#include "ui/dialogs/user_dialogs.h"
#include "ui/help/user_guide.h"
#include "ui/inputs/end_gun_group.h"
#include "ui/inputs/segment_diameter_panel.h"
#include "ui/inputs/soil_panel.h"
#include "ui/inputs/storage_grid.h"
#include "ui/inputs/storage_panel.h"
#include "ui/inputs/wetted_diameter_guide.h"
#include "ui/main/input_check_display.h"
#include "ui/main/input_page_reflow.h"
#include "ui/main/main_toolbar.h"
#include "ui/main/project_fields.h"
#include "ui/main/project_file_dialog.h"
#include "ui/main/report_content_from_panel.h"
#include "ui/main/status_clock.h"
#include "ui/main/unit_settings.h"
#include "ui/main/window_messages.h"
#include "ui/printing/preview_window.h"
#include "ui/printing/report_printing.h"
#include "ui/results/results_panel.h"
#include "ui/widgets/after_next_paint.h"
#include "ui/widgets/out_of_sight.h"
#include "ui/widgets/shown_in_place_of.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {

namespace {

const QString kProgramTitle = QStringLiteral("Potential Runoff Analysis");
const QString kUntitled = QStringLiteral("Untitled");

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
constexpr int kDesignTab = 2;

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString FileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

void ShowAboutModal(QWidget* owner) {
  AboutBox box(owner);
  box.exec();
}
}  // namespace

MainWindow::MainWindow(UserDialogs& dialogs, QSettings& settings, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      history_(settings),
      messages_(std::make_unique<WindowMessages>(dialogs, this)),
      ctx_(ModelContext::StartUp(messages_.get())),
      showAbout_(ShowAboutModal),
      settings_(settings) {
  setObjectName(names::mainWindow);
  // The program's own icon, unless the application has one for every window by then; drawn
  // once the window is on the screen, where the window manager is its first to look at it.
  new AfterNextPaint(this, [this] {
    if (QApplication::windowIcon().isNull()) setWindowIcon(ProgramIcon());
  });
  // The toolbar and status bar are shown and hidden through the View menu only.
  setContextMenuPolicy(Qt::NoContextMenu);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(names::mainTabs);
  // Each tab scrolls when the screen (or a large scale factor) leaves too little room for it.
  tabs_->addTab(buildInputTab(), "Input Data");
  tabs_->addTab(Scrollable(buildResultsTab()), "Results");
  tabs_->addTab(Scrollable(buildDesignTab()), "Design");
  setCentralWidget(tabs_);

  actions_ = CreateMainActions(this);
  menus_ = BuildMainMenus(menuBar(), actions_, storage_->optionActions(), soil_->greenAmptAction());
  toolBar_ = BuildMainToolbar(this, actions_);
  addToolBar(Qt::TopToolBarArea, toolBar_);
  statusBar_ = new StatusClockBar(this);
  setStatusBar(statusBar_);
  guide_ = new UserGuide(this);

  // Start-up, in order: the first tab, the program-wide values, the editable fields. The
  // storage panel starts with "Constant % Slope/Residue" checked and the soil panel with
  // the eight families listed and none selected.
  tabs_->setCurrentIndex(kInputTab);
  setInputsEnabled(true);
  // Nothing to print or plot before results exist.
  setPrintCommandsEnabled(false);

  connectCommands();
  watchInputChanges();
  refreshRecentMenu();
  markSaved(QString());
  firstSize_ = FirstSize(*this);
  resize(firstSize_);
}

// The panels go before the message sink that their copies of the model context point to.
MainWindow::~MainWindow() { delete tabs_; }

QScrollArea* MainWindow::buildInputTab() {
  auto* page = new QWidget;
  page->setObjectName(names::inputDataTab);
  fields_ = new ProjectFields(page);
  soil_ = new SoilPanel(dialogs_, page);
  storage_ = new StoragePanel(page);
  diameters_ = new SegmentDiameterPanel(page);
  endGun_ = new EndGunGroup(page);
  connect(fields_, &ProjectFields::systemLengthChanged, storage_, &StoragePanel::setSystemLength);
  connect(fields_, &ProjectFields::systemLengthChanged, diameters_,
          &SegmentDiameterPanel::setSystemLength);
  // Switched on, the segments still empty take the single diameter: no figure changes until
  // another is typed.
  connect(diameters_, &SegmentDiameterPanel::optionToggled, this, [this](bool on) {
    if (!on) return;
    AnalysisCase single;
    fields_->store(single);
    diameters_->fillEmptyWith(single.wettedDiameterFt);
  });

  auto* grid = new QGridLayout(page);
  // Tighter above and below than at the sides: with every frame shown the tab fits the height
  // of a 1024x700 screen.
  grid->setContentsMargins(12, 6, 12, 6);
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(6);
  grid->addLayout(fields_->descriptionLayout(), 0, 0);
  grid->addLayout(fields_->systemLayout(), 0, 1);
  grid->addWidget(storage_, 1, 0, Qt::AlignTop | Qt::AlignLeft);
  // The inputs of the pivot as built, from the top down beside the pivot fields (or side by
  // side under the storage inputs on a small screen). While the wetted-diameter field has the
  // focus its guide stands there in their place; both keep the place while hidden, so nothing
  // moves when the guide shows.
  auto* asBuiltColumn = new QWidget(page);
  asBuiltColumn->setObjectName(names::pivotAsBuiltColumn);
  auto* asBuilt = new QVBoxLayout(asBuiltColumn);
  asBuilt->setContentsMargins(0, 0, 0, 0);
  asBuilt->setSpacing(12);
  asBuilt->addWidget(endGun_, 0, Qt::AlignTop | Qt::AlignLeft);
  asBuilt->addWidget(diameters_, 0, Qt::AlignTop | Qt::AlignLeft);
  asBuilt->addStretch(1);
  WettedDiameterGuide* guide = fields_->wettedDiameterGuide();
  ShowInPlaceOf(guide, asBuiltColumn);
  grid->setColumnStretch(3, 1);
  chainTabOrder();
  QScrollArea* area = Scrollable(page);
  new InputPageReflow(area, {grid, fields_->descriptionLayout(), fields_->systemLayout(), storage_,
                             soil_, asBuiltColumn, guide});
  return area;
}

QWidget* MainWindow::buildResultsTab() {
  resultsPage_ = new QWidget;
  resultsPage_->setObjectName(names::resultsTab);
  new QVBoxLayout(resultsPage_);
  return resultsPage_;
}

// The Results tab, its table and chart are built the first time they are needed (the tab
// shown, a report drawn), so the program starts as fast as a bare window would.
ResultsPanel* MainWindow::resultsPanel() {
  if (resultsPanel_) return resultsPanel_;
  resultsPanel_ = new ResultsPanel(resultsPage_);
  resultsPanel_->setUnitSystem(unitSystem_);
  resultsPage_->layout()->addWidget(resultsPanel_);
  // A layout shows a widget added to a shown page only later; the run is drawn right away.
  resultsPanel_->show();
  connect(resultsPanel_, &ResultsPanel::intakeColumnStepRequested, this,
          &MainWindow::stepIntakeColumn);
  resultsPanel_->setDisplaySwitchShown(soil_->greenAmptAction()->isChecked());
  connect(resultsPanel_, &ResultsPanel::displaySwitchRequested, soil_,
          &SoilPanel::switchDisplayModel);
  // The first size was fitted to the input page alone; while the user has not sized the
  // window, it grows to fit the Results tab too.
  if (size() == firstSize_ && !isMaximized() && !isFullScreen()) {
    firstSize_ = FirstSize(*this);
    resize(firstSize_);
  }
  return resultsPanel_;
}

QWidget* MainWindow::buildDesignTab() {
  designPage_ = new QWidget;
  designPage_->setObjectName(names::designTab);
  auto* layout = new QVBoxLayout(designPage_);
  layout->setContentsMargins(0, 0, 0, 0);
  return designPage_;
}

// Like the Results tab, the Design tab is built when it is first needed.
DesignPanel* MainWindow::builtDesignPanel() {
  if (designPanel_) return designPanel_;
  designPanel_ = new DesignPanel(designPage_);
  designPanel_->setUnitSystem(unitSystem_);
  designPage_->layout()->addWidget(designPanel_);
  // Shown with its first run.
  designPanel_->hide();
  connect(designPanel_, &DesignPanel::designChosen, this, &MainWindow::useDesign);
  return designPanel_;
}

DesignPanel* MainWindow::designPanel() {
  // Whatever reads the Design tab reads the run shown on the Results tab; from the Results tab
  // its computation still waits for their paint.
  giveDesignTheShownRun(tabs_->currentIndex() == kResultsTab ? resultsPanel_ : nullptr);
  return builtDesignPanel();
}

void MainWindow::giveDesignTheShownRun(QWidget* paintedFirst) {
  if (!designColumnPending_) return;
  const design::DesignColumn column = *designColumnPending_;
  designColumnPending_.reset();
  builtDesignPanel()->show();
  designPanel_->showRun(shown_, column, soil_->greenAmptAction()->isChecked(), paintedFirst);
}

// The "Input Data" tab's fields in their tab order: the project fields, the diameters by
// segment beside the pivot fields, the intake family, the storage input, then the rest of the
// soil panel as the panel chains it.
void MainWindow::chainTabOrder() {
  QList<QWidget*> order;
  for (QLineEdit* field : fields_->fields()) order << field;
  order << endGun_;
  for (QLineEdit* field : endGun_->fields()) order << field;
  order << diameters_->checkBox() << diameters_->grid() << soil_->intakeFamilyList()
        << storage_->surfStoreField() << storage_->residueField() << storage_->grid()
        << soil_->userKField();
  for (int i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void MainWindow::connectCommands() {
  connect(tabs_, &QTabWidget::currentChanged, this, &MainWindow::onTabChanged);
  connect(fields_, &ProjectFields::systemLengthLeft, storage_,
          [this] { storage_->layOutStorageInput(); });
  connect(soil_, &SoilPanel::displayModelChanged, this, [this] {
    if (tabs_->currentIndex() != kInputTab && resultsComputed_) computeAndShow(currentCase());
  });
  // Turning Green-Ampt off on the Design tab recomputes through the display model above; turning
  // it on changes no figure, only whether the Green-Ampt row is shown.
  connect(soil_->greenAmptAction(), &QAction::toggled, this, [this](bool on) {
    if (resultsPanel_) resultsPanel_->setDisplaySwitchShown(on);
  });
  connect(soil_->greenAmptAction(), &QAction::triggered, this, [this](bool on) {
    if (designPanel_) designPanel_->setGreenAmptRowShown(on);
  });

  const MainActions& a = actions_;
  connect(a.newProject, &QAction::triggered, this, &MainWindow::newProject);
  connect(a.openProject, &QAction::triggered, this, &MainWindow::openProject);
  connect(a.closeProject, &QAction::triggered, this, &MainWindow::closeProject);
  connect(a.save, &QAction::triggered, this, &MainWindow::save);
  connect(a.saveAs, &QAction::triggered, this, &MainWindow::saveAs);
  connect(a.importSprinklerChart, &QAction::triggered, this, &MainWindow::importSprinklerChart);
  connect(a.printPreview, &QAction::triggered, this, &MainWindow::showPrintPreview);
  connect(a.print, &QAction::triggered, this, &MainWindow::print);
  connect(a.plotPreview, &QAction::triggered, this, &MainWindow::showPlotPreview);
  connect(a.plot, &QAction::triggered, this, &MainWindow::plot);
  connect(a.exportResultsPdf, &QAction::triggered, this,
          [this] { exportPdf(reports::ReportKind::kResults); });
  connect(a.exportPlotPdf, &QAction::triggered, this,
          [this] { exportPdf(reports::ReportKind::kPlot); });
  connect(a.designPreview, &QAction::triggered, this, &MainWindow::showDesignPreview);
  connect(a.printDesign, &QAction::triggered, this, &MainWindow::printDesign);
  connect(a.exportDesignPdf, &QAction::triggered, this,
          [this] { exportPdf(reports::ReportKind::kDesign); });
  connect(a.exit, &QAction::triggered, this, &QWidget::close);
  connect(a.compute, &QAction::triggered, this, &MainWindow::compute);
  connect(a.showToolbar, &QAction::toggled, toolBar_, &QWidget::setVisible);
  connect(a.showStatusBar, &QAction::toggled, statusBar_, &QWidget::setVisible);
  connect(a.usCustomaryUnits, &QAction::triggered, this,
          [this] { setUnitSystem(UnitSystem::kUsCustomary); });
  connect(a.metricUnits, &QAction::triggered, this, [this] { setUnitSystem(UnitSystem::kMetric); });
  connect(a.helpContents, &QAction::triggered, this, &MainWindow::showHelpContents);
  connect(a.helpSearch, &QAction::triggered, this, &MainWindow::showHelpSearch);
  connect(a.about, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::restoreUnitSystem(const QLocale& locale) {
  setUnitSystem(StoredUnitSystem(settings_, locale));
}

void MainWindow::setUnitSystem(UnitSystem system) {
  (system == UnitSystem::kMetric ? actions_.metricUnits : actions_.usCustomaryUnits)
      ->setChecked(true);
  StoreUnitSystem(settings_, system);
  if (system == unitSystem_) return;
  unitSystem_ = system;
  // Every field shows its text anew: the marks are looked at once after, not after each field
  // (each look reads the whole case).
  watchingInput_ = false;
  // The length first: the storage grid's segment labels are laid out from its new text.
  fields_->setUnitSystem(system);
  endGun_->setUnitSystem(system);
  storage_->setUnitSystem(system);
  soil_->setUnitSystem(system);
  diameters_->setUnitSystem(system);
  watchingInput_ = true;
  refreshModifiedMark();
  if (resultsPanel_) resultsPanel_->setUnitSystem(system);
  if (designPanel_) designPanel_->setUnitSystem(system);
}

// Every change a user can make to the case marks the window; the grid's cell editor, made
// while a cell is edited, counts once it writes its text back into the grid.
void MainWindow::watchInputChanges() {
  QWidget* page = tabs_->widget(kInputTab);
  for (QLineEdit* field : page->findChildren<QLineEdit*>())
    connect(field, &QLineEdit::textChanged, this, &MainWindow::refreshModifiedMark);
  connect(soil_->intakeFamilyList(), &QComboBox::currentIndexChanged, this,
          &MainWindow::refreshModifiedMark);
  connect(storage_->grid(), &QTableWidget::itemChanged, this, &MainWindow::refreshModifiedMark);
  connect(diameters_->grid(), &QTableWidget::itemChanged, this, &MainWindow::refreshModifiedMark);
  connect(diameters_->checkBox(), &QCheckBox::toggled, this, &MainWindow::refreshModifiedMark);
  connect(endGun_, &QGroupBox::toggled, this, &MainWindow::refreshModifiedMark);
  for (QAction* option : storage_->optionActions())
    connect(option, &QAction::triggered, this, &MainWindow::refreshModifiedMark);
  watchingInput_ = true;
}

AnalysisCase MainWindow::currentCase() {
  AnalysisCase input;
  fields_->store(input);
  endGun_->store(input);
  soil_->store(input);
  storage_->store(input);
  diameters_->store(input);
  return input;
}

bool MainWindow::hasUnsavedChanges() { return currentCase() != savedCase_; }

DisplayModel MainWindow::displayModel() const { return soil_->displayModel(); }

void MainWindow::setInputsEnabled(bool enabled) {
  fields_->setInputEnabled(enabled);
  endGun_->setEnabled(enabled);
  soil_->setInputEnabled(enabled);
  storage_->setInputEnabled(enabled);
  diameters_->setInputEnabled(enabled);
}

// ---- The two states -------------------------------------------------------------------------

void MainWindow::onTabChanged(int index) {
  // A stopped check selects "Input Data" from inside this routine; that nested change only
  // enters the Input state, and the outer call ends right after it.
  switch (index) {
    case kInputTab:
      enterInputState();
      break;
    case kResultsTab:
    case kDesignTab: {
      // The run on show still belongs to the fields: nothing to check or compute again, and
      // the selected cell stays.
      if (shownRunIsCurrent()) {
        enterResultsState();
        break;
      }
      // A stale run is never shown, not even behind the check's boxes.
      hideStaleRun();
      const AnalysisCase input = currentCase();
      if (inputCheckPasses(input)) {
        intakeColumn_ = InitialIntakeColumn(input.intakeFamilyIndex);
        enterResultsState();
        computeAndShow(input);
      }
      break;
    }
    default:
      break;
  }
  // The Design tab shows the run shown on the Results tab, even before that tab is painted.
  if (index == kDesignTab && designColumnPending_) designPanel();
}

void MainWindow::enterInputState() {
  setPrintCommandsEnabled(false);
  storage_->setOptionsEnabled(true);
}

bool MainWindow::inputCheckPasses(const AnalysisCase& input) {
  const auto stoppedAt = ShowInputFindings(CheckInput(input, unitSystem_), dialogs_, this,
                                           [this] { tabs_->setCurrentIndex(kInputTab); });
  if (!stoppedAt) return true;
  tabs_->setCurrentIndex(kInputTab);
  // The Green-Ampt fields are hidden while Options > Green-Ampt is off; the option comes on so
  // the user sees the field to mend.
  if (IsGreenAmptField(stoppedAt->field) && !soil_->greenAmptAction()->isChecked())
    soil_->greenAmptAction()->trigger();
  if (stoppedAt->segment > 0 &&
      stoppedAt->field == CaseMember(&AnalysisCase::segmentWettedDiameterFt))
    diameters_->editSegment(stoppedAt->segment);
  else if (stoppedAt->segment > 0)
    storage_->editGridCell(stoppedAt->segment,
                           stoppedAt->field == CaseMember(&AnalysisCase::surfStoreValue) ? 1 : 2);
  else
    focusInput(inputWidget(stoppedAt->field));
  return false;
}

void MainWindow::enterResultsState() {
  setPrintCommandsEnabled(true);
  storage_->setOptionsEnabled(false);
}

bool MainWindow::shownRunIsCurrent() {
  return resultsComputed_ && shown_->input == currentCase() &&
         shownDisplay_ == soil_->displayModel();
}

// The panels keep their widgets (and their size) but show nothing until the next run.
void MainWindow::hideStaleRun() {
  resultsComputed_ = false;
  if (resultsPanel_) resultsPanel_->hide();
  if (designPanel_) designPanel_->hide();
  designColumnPending_.reset();
}

// The report commands print the run of the fields as they are: a stale run is computed again
// after the input check, or the command is refused (the check has said why).
bool MainWindow::runForReportIsCurrent() {
  if (shownRunIsCurrent()) return true;
  hideStaleRun();
  const AnalysisCase input = currentCase();
  if (!inputCheckPasses(input)) return false;
  computeAndShow(input);
  return shownRunIsCurrent();
}

void MainWindow::computeAndShow(const AnalysisCase& input) {
  messages_->beginRun();
  CaseRun run{input, ReadRunInputs(input), shown_->results};
  if (ComputeRun(run.inputs, ctx_, run.results) == RunOutcome::kNoIntakeFamily) {
    tabs_->setCurrentIndex(kInputTab);
    focusInput(soil_->intakeFamilyList());
    return;
  }
  shown_ = std::make_shared<const CaseRun>(std::move(run));
  shownDisplay_ = soil_->displayModel();
  resultsComputed_ = true;
  // The table fills cell by cell; the user sees only the finished view.
  tabs_->setUpdatesEnabled(false);
  resultsPanel()->showRun(shown_, ctx_, intakeColumn_, soil_->displayModel());
  resultsPanel_->show();
  intakeColumn_ = resultsPanel_->view().intakeColumn;
  tabs_->setUpdatesEnabled(true);
  const QTime computedAt = QTime::currentTime();
  showStatus(ComputedAtText(computedAt));
  runTimeOnStatus_ = computedAt;
  // The Design tab follows the results on show; it computes on its own threads. From the
  // Results tab it is built and given the run once the results are on the screen: neither its
  // tables nor its computation delay that paint.
  const bool greenAmpt = soil_->displayModel() == DisplayModel::kGreenAmpt;
  designColumnPending_ =
      greenAmpt ? design::kGreenAmptColumn : design::DesignColumn{false, intakeColumn_};
  if (tabs_->currentIndex() == kResultsTab && IsOutOfSightInShownWindow(*designPage_)) {
    new AfterNextPaint(resultsPanel_, [this] { giveDesignTheShownRun(nullptr); });
  } else {
    designPanel();
  }
}

void MainWindow::compute() {
  // From another tab the tab change checks and computes, as a click on the tab does.
  if (tabs_->currentIndex() != kResultsTab) {
    tabs_->setCurrentIndex(kResultsTab);
    return;
  }
  if (!shownRunIsCurrent()) onTabChanged(kResultsTab);
}

void MainWindow::useDesign(const QString& depthText, const QString& diameterText) {
  // The design's texts are the case's (inches and feet); in Metric the fields show them
  // converted.
  fields_->setCaseText(&AnalysisCase::applicationDepthIn, depthText.toStdString());
  fields_->setCaseText(&AnalysisCase::wettedDiameterFt, diameterText.toStdString());
  // The map's diameter is the whole lateral's, as the Design tab says.
  const bool bySegment = diameters_->checkBox()->isChecked();
  if (bySegment) diameters_->checkBox()->click();
  tabs_->setCurrentIndex(kInputTab);
  const auto shown = [this](CaseTextMember member, UnitKind kind) {
    return fields_->field(member)->text() + " " + QString::fromUtf8(UnitSymbol(kind, unitSystem_));
  };
  showStatus("Application depth " + shown(&AnalysisCase::applicationDepthIn, UnitKind::kDepth) +
             " and wetted diameter " + shown(&AnalysisCase::wettedDiameterFt, UnitKind::kLength) +
             " taken from the design map" +
             (bySegment ? "; wetted diameter by segment switched off" : ""));
}

void MainWindow::stepIntakeColumn(int column) {
  intakeColumn_ = column;
  computeAndShow(currentCase());
}

void MainWindow::setPrintCommandsEnabled(bool enabled) {
  for (QAction* command : actions_.printAndPlot()) command->setEnabled(enabled);
  // The PDF export follows the print commands: there is only something to export once
  // results are shown.
  menus_.exportPdf->menuAction()->setEnabled(enabled);
}

QWidget* MainWindow::inputWidget(const CaseMember& field) const {
  const CaseField* row = FindCaseField(field);
  if (!row || row->objectName.empty()) return nullptr;
  return findChild<QWidget*>(QString::fromUtf8(row->objectName.data(), row->objectName.size()));
}

void MainWindow::focusInput(QWidget* field) {
  if (field) field->setFocus(Qt::OtherFocusReason);
}

// ---- File -----------------------------------------------------------------------------------

QString MainWindow::projectDisplayName() const {
  return projectFile_.isEmpty() ? kUntitled : FileNameOf(projectFile_);
}

// The dialogs start where the user last was: the project's own file, else the folder last
// used, else (the very first time) the examples for Open and the documents folder for the
// files the user writes.
QString MainWindow::proposedFolder(FolderUse use) const {
  QString folder = history_.lastFolder();
  if (!folder.isEmpty()) return folder;
  return use == FolderUse::kOpen ? FirstOpenFolder() : DocumentsFolder();
}

void MainWindow::refreshModifiedMark() {
  if (!watchingInput_) return;
  setWindowModified(hasUnsavedChanges());
  // An edit makes the status bar's run time a claim about other inputs; an edit back to them
  // makes it true again.
  if (runTimeOnStatus_.isValid())
    statusBar_->showStatus(shown_->input == currentCase() ? ComputedAtText(runTimeOnStatus_)
                                                          : OutOfDateText(runTimeOnStatus_));
}

void MainWindow::markSaved(const QString& projectFile) {
  projectFile_ = projectFile;
  savedCase_ = currentCase();
  setWindowTitle(projectFile_.isEmpty() ? kProgramTitle + "[*]"
                                        : FileNameOf(projectFile_) + "[*] - " + kProgramTitle);
  setWindowModified(false);
}

bool MainWindow::settleUnsavedChanges() {
  if (!hasUnsavedChanges()) return true;
  switch (dialogs_.askToSave(this, "Save changes to " + projectDisplayName() + "?")) {
    case UserDialogs::SaveChoice::Save:
      return save();
    case UserDialogs::SaveChoice::Discard:
      return true;
    case UserDialogs::SaveChoice::Cancel:
      break;
  }
  return false;
}

void MainWindow::clearProject() {
  watchingInput_ = false;
  fields_->clear();
  endGun_->clear();
  soil_->clearIntakeFamily();
  storage_->clearForNewProject();
  diameters_->clearForNewProject();
  watchingInput_ = true;
  leaveResultsForNewInput();
  markSaved(QString());
}

void MainWindow::loadCase(const AnalysisCase& input) {
  watchingInput_ = false;
  fields_->load(input);
  endGun_->load(input);
  soil_->load(input);
  storage_->load(input);
  diameters_->load(input);
  watchingInput_ = true;
}

void MainWindow::leaveResultsForNewInput() {
  hideStaleRun();
  if (tabs_->currentIndex() != kInputTab) tabs_->setCurrentIndex(kInputTab);
}

void MainWindow::newProject() {
  if (!settleUnsavedChanges()) return;
  clearProject();
  showStatus("New project");
}

// There is one project at a time: closing it leaves an empty one, as New does.
void MainWindow::closeProject() {
  if (!settleUnsavedChanges()) return;
  const QString closed = projectDisplayName();
  clearProject();
  showStatus("Closed " + closed);
}

void MainWindow::openProject() {
  if (!settleUnsavedChanges()) return;
  const QString start = projectFile_.isEmpty() ? proposedFolder(FolderUse::kOpen) : projectFile_;
  const auto path = dialogs_.openFileName(this, OpenProjectRequest(start));
  if (path) openProjectFile(*path);
}

void MainWindow::openRecentProject(const QString& path) {
  if (!QFileInfo(path).isFile()) {
    dialogs_.error(this, "The project was not opened.\n\n" + path +
                             " no longer exists; it is removed from the recent files.");
    history_.forget(path);
    refreshRecentMenu();
    return;
  }
  if (!settleUnsavedChanges()) return;
  openProjectFile(path);
}

bool MainWindow::openProjectFile(const QString& path) {
  history_.setLastFolder(QFileInfo(path).absolutePath());
  const ProjectReadResult read = ReadProjectFile(LocalPath(path), currentCase());
  if (!read.document) {
    dialogs_.error(this, "The project was not opened.\n\n" + QString::fromStdString(read.error));
    return false;
  }
  loadCase(*read.document);
  leaveResultsForNewInput();
  storage_->layOutStorageInput();
  markSaved(path);
  history_.remember(path);
  refreshRecentMenu();
  showStatus("Opened " + FileNameOf(path));
  return true;
}

void MainWindow::importSprinklerChart() {
  const auto path =
      dialogs_.openFileName(this, SprinklerChartRequest(proposedFolder(FolderUse::kOpen)));
  if (!path) return;
  const SprinklerChartRead chart = ReadSprinklerChart(LocalPath(*path));
  const SegmentDiametersFromChart diameters =
      chart.error.empty() ? AssignChartToSegments(chart, ReadRunInputs(currentCase()).lengthFt)
                          : SegmentDiametersFromChart{{}, chart.error};
  if (!diameters.error.empty()) {
    dialogs_.error(this, "The sprinkler chart was not imported.\n\n" +
                             QString::fromStdString(diameters.error));
    return;
  }
  diameters_->setDiameters(diameters.caseTexts);
  refreshModifiedMark();
  // The Input tab shows what the chart gave; results of the old diameters are put away.
  leaveResultsForNewInput();
  showStatus(QString("Wetted diameters by segment from %1 outlets of %2")
                 .arg(chart.outlets.size())
                 .arg(FileNameOf(*path)));
}

bool MainWindow::save() {
  if (projectFile_.isEmpty()) return saveAs();
  return writeProject(projectFile_);
}

bool MainWindow::saveAs() {
  const QString start = projectFile_.isEmpty() ? proposedFolder(FolderUse::kWrite) : projectFile_;
  const auto path = dialogs_.saveFileName(this, SaveProjectRequest(start));
  if (!path) return false;
  return writeProject(WithProjectExtension(*path));
}

bool MainWindow::writeProject(const QString& path) {
  const AnalysisCase input = currentCase();
  const Status saved = WriteProjectFile(LocalPath(path), input);
  if (!saved.ok()) {
    history_.setLastFolder(QFileInfo(path).absolutePath());
    dialogs_.error(this,
                   "The project was not saved.\n\n" + QString::fromStdString(saved.message()));
    return false;
  }
  markSaved(path);
  history_.remember(path);
  refreshRecentMenu();
  showStatus("Saved " + FileNameOf(path));
  return true;
}

void MainWindow::refreshRecentMenu() {
  // Later, not now: the entry being triggered may be among them. Unnamed until then, so a
  // look-up by name finds only the current entries.
  for (QAction* entry : recentActions_) {
    menus_.file->removeAction(entry);
    entry->setObjectName(QString());
    entry->deleteLater();
  }
  recentActions_.clear();
  const QStringList files = history_.recentFiles();
  const QStringList texts = RecentMenuTexts(files);
  int number = 0;
  for (const QString& file : files) {
    auto* entry = new QAction(texts[number++], this);
    entry->setObjectName(QString::fromStdString(names::RecentFileName(number)));
    entry->setToolTip(file);
    entry->setStatusTip(file);
    connect(entry, &QAction::triggered, this, [this, file] { openRecentProject(file); });
    menus_.file->insertAction(menus_.recentProjectsEnd, entry);
    recentActions_ << entry;
  }
  menus_.recentProjectsEnd->setVisible(!files.isEmpty());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (settleUnsavedChanges())
    event->accept();
  else
    event->ignore();
}

void MainWindow::showStatus(const QString& text) {
  runTimeOnStatus_ = QTime();
  statusBar_->showStatus(text);
}

// ---- Reports --------------------------------------------------------------------------------

reports::ReportContent MainWindow::reportContent() {
  // A report may be asked for from another tab than Results, whose panel may then be behind
  // on the units.
  resultsPanel()->catchUp();
  reports::ReportContent content =
      ReportContentFromPanel(*shown_, ctx_, *resultsPanel(), unitSystem_);
  content.design = designPanel()->sharedReport();
  content.designColumn = designPanel()->shownColumn();
  content.designGreenAmptRow = designPanel()->greenAmptRowShown();
  return content;
}

void MainWindow::showDesignPreview() {
  if (!runForReportIsCurrent()) return;
  reports::ShowReportPreview(this, dialogs_, reportContent(), reports::ReportKind::kDesign,
                             proposedPdfName(reports::ReportKind::kDesign));
}

void MainWindow::printDesign() {
  if (!runForReportIsCurrent()) return;
  reports::PrintReport(this, dialogs_, reportContent(), reports::ReportKind::kDesign);
}

void MainWindow::showPrintPreview() {
  if (!runForReportIsCurrent()) return;
  reports::ShowReportPreview(this, dialogs_, reportContent(), reports::ReportKind::kResults,
                             proposedPdfName(reports::ReportKind::kResults));
}

void MainWindow::print() {
  if (runForReportIsCurrent()) reports::PrintResultsReport(this, dialogs_, reportContent());
}

void MainWindow::showPlotPreview() {
  if (!runForReportIsCurrent()) return;
  reports::ShowReportPreview(this, dialogs_, reportContent(), reports::ReportKind::kPlot,
                             proposedPdfName(reports::ReportKind::kPlot));
}

void MainWindow::plot() {
  if (runForReportIsCurrent()) reports::PrintPlotReport(this, dialogs_, reportContent());
}

// The PDF is proposed beside the project, named after it ("pivot-results.pdf"), from the File
// menu and from the preview alike.
QString MainWindow::proposedPdfName(reports::ReportKind kind) const {
  const QString report = kind == reports::ReportKind::kResults ? "-results.pdf"
                         : kind == reports::ReportKind::kPlot  ? "-plot.pdf"
                                                               : "-design.pdf";
  return projectFile_.isEmpty()
             ? QDir(proposedFolder(FolderUse::kWrite)).filePath(kUntitled + report)
             : QFileInfo(projectFile_)
                   .dir()
                   .filePath(QFileInfo(projectFile_).completeBaseName() + report);
}

void MainWindow::exportPdf(reports::ReportKind kind) {
  if (!runForReportIsCurrent()) return;
  if (const auto written =
          reports::ExportReportPdf(this, dialogs_, reportContent(), kind, proposedPdfName(kind)))
    showStatus("Exported " + QFileInfo(*written).fileName());
}

// ---- Help -----------------------------------------------------------------------------------

void MainWindow::showHelpContents() { guide_->showContents(); }
void MainWindow::showHelpSearch() { guide_->showSearch(); }

void MainWindow::showAbout() {
  if (showAbout_) showAbout_(this);
}

}  // namespace sorvane::ui
