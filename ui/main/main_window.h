#pragma once
// The main window ROAnalysis, "Potential Runoff Analysis": the input on the "Input Data" tab,
// the results on the "Results" tab, the menus, toolbar and status bar, the input check that
// guards every run, and the File, View and Help commands.
#include <QMainWindow>
#include <QVector>
#include <functional>
#include <memory>

#include "model/analysis_case.h"
#include "model/analysis_results.h"
#include "model/model_context.h"
#include "reports/report_content.h"
#include "ui/main/display_context.h"
#include "ui/main/main_menus.h"
#include "ui/main/main_toolbar.h"
#include "ui/main/project_file_dialog.h"
#include "viewmodel/results_view.h"

class QTabWidget;

namespace sorvane::ui {

class ProjectFields;
class ResultsPanel;
class SoilPanel;
class StoragePanel;
class UserDialogs;
class UserGuide;
class WindowMessages;

class ROAnalysis : public QMainWindow {
  Q_OBJECT
 public:
  // Every message box and file dialog goes through `dialogs`, which must outlive the window.
  explicit ROAnalysis(UserDialogs& dialogs, QWidget* parent = nullptr);
  ~ROAnalysis() override;

  // How the about box is shown; by default modal, owned by this window. Tests put in a
  // function that records the call instead of blocking.
  using AboutShower = std::function<void(QWidget* owner)>;
  void setAboutShower(AboutShower show) { showAbout_ = std::move(show); }

  // The case as the fields hold it; a pending edit in the storage grid is written back first,
  // so nothing that reads the case misses the value being typed.
  AnalysisCase currentCase();

  const AnalysisResults& results() const { return results_; }
  const ModelContext& modelContext() const { return ctx_; }
  const DisplayContext& displayContext() const { return display_; }
  // The intake column shown on the "Results" tab (txtIC), 1 to 3.
  int intakeColumn() const { return intakeColumn_; }
  DisplayModel displayModel() const;

  QTabWidget* SSTab1() const { return SSTab1_; }
  ResultsPanel* resultsPanel() const { return resultsPanel_; }
  const MainMenus& menus() const { return menus_; }
  // Toolbar position 1 to 11, separators included.
  QAction* toolbarButton(int position) const { return toolbar_.at(position); }

  // Reads a project as File Open does after its dialog; a failure says why and changes no
  // field. The desktop hands the program a project file this way.
  void openProject(const QString& path);

  // Enables or disables the editable input fields together.
  void txtMode(bool flag);

  // The user guide, built when first shown; F1 in a field opens it at that field.
  UserGuide* userGuide() const { return guide_; }

 public slots:
  // Help > Contents (F1) and Help > Search For Help On...: the guide from its start, or with
  // its find field ready.
  void showHelpContents();
  void showHelpSearch();

 private:
  QWidget* buildInputTab();
  QWidget* buildResultsTab();
  void connectCommands();
  void chainTabOrder(QWidget* page);

  // The tab change: tab 0 enters the Input state, tab 1 runs the check and, when it passes,
  // the Results state.
  void SSTab1_Click();
  void enterInputState();
  bool inputCheckPasses(const AnalysisCase& input);
  void enterResultsState(const AnalysisCase& input);
  void computeAndShow(const AnalysisCase& input);
  void setPrintCommandsEnabled(bool enabled);
  void focusField(const QString& objectName);
  void stepIntakeColumn(int column);

  void tbToolBar_ButtonClick(const QString& key);
  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuFileClose_Click();
  void mnuFileSave_Click();
  void mnuFilePrintPreview_Click();
  void mnuFilePrint_Click();
  void mnuFilePlotPreview_Click();
  void mnuFilePlot_Click();
  void exportPdf(reports::ReportKind kind);
  void mnuFileExit_Click();
  void mnuViewToolbar_Click();
  void mnuViewStatusBar_Click();
  void mnuHelpAbout_Click();

  void clearProject();
  void loadCase(const AnalysisCase& input);
  // Shown results belong to the inputs they were computed from: once New, Open or Close
  // replaces the inputs, the window goes back to "Input Data" so the next look at the
  // results (and any report) recomputes them.
  void leaveResultsForNewInput();
  // What the reports draw: the input as the fields hold it and the Results tab as it stands.
  reports::ReportContent reportContent();

  UserDialogs& dialogs_;
  std::unique_ptr<WindowMessages> messages_;
  ModelContext ctx_;
  DisplayContext display_;
  AnalysisResults results_;
  int intakeColumn_ = 1;
  bool resultsComputed_ = false;

  QTabWidget* SSTab1_ = nullptr;
  ProjectFields* fields_ = nullptr;
  SoilPanel* soil_ = nullptr;
  StoragePanel* storage_ = nullptr;
  ResultsPanel* resultsPanel_ = nullptr;
  MainMenus menus_;
  MainToolbar toolbar_;
  ProjectFileDialog fileDialog_;
  AboutShower showAbout_;
  UserGuide* guide_ = nullptr;
};

}  // namespace sorvane::ui
