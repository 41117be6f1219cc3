#pragma once
// The main window, "Potential Runoff Analysis": the input on the "Input Data" tab,
// the results on the "Results" tab, the menus, toolbar and status bar, the input check that
// guards every run, and the File, View and Help commands.
#include <QMainWindow>
#include <QString>
#include <QTime>
#include <functional>
#include <memory>
#include <optional>

#include "design/design_column.h"
#include "model/analysis_case.h"
#include "model/analysis_results.h"
#include "model/input_check.h"
#include "model/model_context.h"
#include "model/unit_system.h"
#include "reports/report_content.h"
#include "ui/main/main_actions.h"
#include "ui/main/main_menus.h"
#include "ui/main/project_history.h"
#include "viewmodel/results_view.h"

class QCloseEvent;
class QLocale;
class QScrollArea;
class QSettings;
class QTabWidget;
class QToolBar;

namespace sorvane::ui {

class ProjectFields;
class DesignPanel;
class ResultsPanel;
class SegmentDiameterPanel;
class SoilPanel;
class StatusClockBar;
class StoragePanel;
class EndGunGroup;
class UserDialogs;
class UserGuide;
class WindowMessages;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Every message box and file dialog goes through `dialogs`; the recent files and the folder
  // last used are kept in `settings`. Both must outlive the window.
  MainWindow(UserDialogs& dialogs, QSettings& settings, QWidget* parent = nullptr);
  ~MainWindow() override;

  // How the about box is shown; by default modal, owned by this window. Tests put in a
  // function that records the call instead of blocking.
  using AboutShower = std::function<void(QWidget* owner)>;
  void setAboutShower(AboutShower show) { showAbout_ = std::move(show); }

  // The case as the fields hold it; a pending edit in the storage grid is written back first,
  // so nothing that reads the case misses the value being typed.
  AnalysisCase currentCase();
  // The input differs from what was last opened or saved (or from the empty project).
  bool hasUnsavedChanges();
  // The project file the input was last opened from or saved to; empty for a new project.
  const QString& projectFile() const { return projectFile_; }

  const AnalysisResults& results() const { return shown_->results; }
  // The intake column shown on the "Results" tab, 1 to 3.
  int intakeColumn() const { return intakeColumn_; }
  // Which model's results the "Results" tab shows, as the model button last switched it.
  DisplayModel displayModel() const;

  QTabWidget* tabs() const { return tabs_; }
  // Built on first use.
  ResultsPanel* resultsPanel();
  // Built after the first results are painted, or when first read.
  DesignPanel* designPanel();
  const MainActions& actions() const { return actions_; }
  QToolBar* toolBar() const { return toolBar_; }

  // Reads a project as File Open does after its dialog, without asking about unsaved changes;
  // a failure says why and changes no field. The desktop hands the program a file this way.
  bool openProjectFile(const QString& path);

  // Enables or disables the editable input fields together.
  void setInputsEnabled(bool enabled);

  // The unit system last chosen (View > Units), kept in the settings; with none kept, Metric
  // where `locale` measures in metric. Until called, the window shows US customary units.
  void restoreUnitSystem(const QLocale& locale);
  // Shows the input in `system` (what is typed is converted, the case stays the same), checks
  // its View > Units item and keeps the choice.
  void setUnitSystem(UnitSystem system);
  UnitSystem unitSystem() const { return unitSystem_; }

  // The commands, as their menu items, toolbar buttons and shortcuts reach them.
  void newProject();
  void openProject();
  void openRecentProject(const QString& path);
  void closeProject();
  // Save writes to the project's file; a new project asks for a name as Save As does. Both
  // return whether the project was written.
  bool save();
  bool saveAs();
  // File > Import Sprinkler Chart...: the chart's diameters become the wetted diameters by
  // segment, switched on, as if typed (the project is then modified); a chart that cannot be
  // read or does not fit the lateral says why and changes nothing.
  void importSprinklerChart();
  void showPrintPreview();
  void print();
  void showPlotPreview();
  void plot();
  void showDesignPreview();
  void printDesign();
  void exportPdf(reports::ReportKind kind);
  // Help > Contents (F1) and Help > Search For Help On...: the guide from its start, or with
  // its find field ready.
  void showHelpContents();
  void showHelpSearch();
  void showAbout();
  // Compute (F9): the input check, then the Results tab with the results of the fields; a run
  // already on show that belongs to the fields stays as it is.
  void compute();

  // The user guide, built when first shown; F1 in a field opens it at that field.
  UserGuide* userGuide() const { return guide_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QScrollArea* buildInputTab();
  QWidget* buildResultsTab();
  QWidget* buildDesignTab();
  // "Use this design": the picked depth and diameter go into their fields on "Input Data".
  void useDesign(const QString& depthText, const QString& diameterText);
  void connectCommands();
  void watchInputChanges();
  void chainTabOrder();

  // The tab change: tab 0 enters the Input state, tabs 1 and 2 ("Design") the Results state.
  // Both tabs show only a run of the inputs now in the fields: while the run on show is
  // theirs, it stays as it is (the selected cell too); else the check runs and, when it
  // passes, a new run fills both.
  void onTabChanged(int index);
  void enterInputState();
  bool inputCheckPasses(const AnalysisCase& input);
  void enterResultsState();
  // The run on show was computed from the fields as they are now, in the display shown.
  bool shownRunIsCurrent();
  // An edit, New, Open or Close: the run on show no longer belongs to the fields.
  void hideStaleRun();
  DesignPanel* builtDesignPanel();
  // Gives the Design tab the run shown on the Results tab if it has not had it yet; its
  // computation waits for the paint of `paintedFirst` where that is on the screen.
  void giveDesignTheShownRun(QWidget* paintedFirst);
  bool runForReportIsCurrent();
  void computeAndShow(const AnalysisCase& input);
  void setPrintCommandsEnabled(bool enabled);
  QWidget* inputWidget(const CaseMember& field) const;
  void focusInput(QWidget* field);
  void stepIntakeColumn(int column);

  // Asks "Save changes to NAME?" when there are unsaved changes. False when the user
  // cancelled or the save failed: the command that asked stops.
  bool settleUnsavedChanges();
  bool writeProject(const QString& path);
  void clearProject();
  void loadCase(const AnalysisCase& input);
  // The input now on the fields is what the project file holds (or the empty project).
  void markSaved(const QString& projectFile);
  void refreshModifiedMark();
  void refreshRecentMenu();
  QString projectDisplayName() const;
  enum class FolderUse { kOpen, kWrite };
  QString proposedFolder(FolderUse use) const;
  // The name Export PDF... proposes for a report of `kind`.
  QString proposedPdfName(reports::ReportKind kind) const;
  // Shown results belong to the inputs they were computed from: once New, Open or Close
  // replaces the inputs, the run on show is put away and the window goes back to "Input
  // Data" from either results tab, so the next look at the results (and any report)
  // computes them anew.
  void leaveResultsForNewInput();
  void showStatus(const QString& text);
  // What the reports draw: the input as the fields hold it and the Results tab as it stands.
  reports::ReportContent reportContent();

  UserDialogs& dialogs_;
  ProjectHistory history_;
  std::unique_ptr<WindowMessages> messages_;
  const ModelContext ctx_;  // the model's constants, set once here
  // The run on the Results and Design tabs: one record, which both tabs share.
  std::shared_ptr<const CaseRun> shown_ = std::make_shared<const CaseRun>();
  int intakeColumn_ = 1;
  bool resultsComputed_ = false;  // shown_ is on the tabs (false once it went stale)
  DisplayModel shownDisplay_ = DisplayModel::kIntakeFamily;  // the display shown_ was drawn for

  QString projectFile_;
  AnalysisCase savedCase_;
  // Off while the window itself replaces the input (New, Open), so the mark is set once after.
  bool watchingInput_ = false;
  // When the results the status bar tells of were computed; null while it tells something else.
  QTime runTimeOnStatus_;

  QTabWidget* tabs_ = nullptr;
  ProjectFields* fields_ = nullptr;
  SoilPanel* soil_ = nullptr;
  StoragePanel* storage_ = nullptr;
  SegmentDiameterPanel* diameters_ = nullptr;
  EndGunGroup* endGun_ = nullptr;
  QWidget* resultsPage_ = nullptr;
  ResultsPanel* resultsPanel_ = nullptr;
  QSize firstSize_;
  QWidget* designPage_ = nullptr;
  DesignPanel* designPanel_ = nullptr;
  // The column of the run shown on the Results tab that the Design tab has not been given yet:
  // the Design tab is built and given it after the Results tab's paint.
  std::optional<design::DesignColumn> designColumnPending_;
  MainActions actions_;
  MainMenus menus_;
  QList<QAction*> recentActions_;
  QToolBar* toolBar_ = nullptr;
  StatusClockBar* statusBar_ = nullptr;
  AboutShower showAbout_;
  UserGuide* guide_ = nullptr;
  QSettings& settings_;
  UnitSystem unitSystem_ = UnitSystem::kUsCustomary;
};

}  // namespace sorvane::ui
