// The PDF module of sorvane-batch: the reports drawn with Qt, loaded only for --pdf (see
// cli/pdf_export.h).
#include <QApplication>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "cli/pdf_export.h"
#include "reports/report_content_from_run.h"
#include "reports/report_output.h"
#include "viewmodel/results_view.h"

namespace sorvane::cli {

namespace {

// Standard error carries one line per diagnostic of a file; Qt's notes about the desktop
// session (no runtime folder, no display) are none of those. Qt's own errors still show.
void KeepQtNotesOffDiagnostics(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::cerr << "sorvane-batch: " << OneLine(text.toStdString()) << '\n';
}

// A batch tool never shows a window, so it draws offscreen unless told otherwise.
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv) {
  if (QCoreApplication::instance()) return nullptr;
  qInstallMessageHandler(KeepQtNotesOffDiagnostics);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return std::make_unique<QApplication>(argc, argv);
}

class QtPdfExporter : public PdfExporter {
 public:
  QtPdfExporter(std::filesystem::path dir, UnitSystem units, bool greenAmpt)
      : app_(MakeApplication(argc_, argv_)),
        dir_(std::move(dir)),
        units_(units),
        display_(greenAmpt ? DisplayModel::kGreenAmpt : DisplayModel::kIntakeFamily) {}

  bool Write(const std::string& projectPath, const ComputedFile& computed,
             std::ostream& diagnostics) override {
    const std::string shown = OneLine(projectPath);
    const std::string name = ReportBaseName(projectPath);
    if (name.empty()) {
      diagnostics << shown
                  << ": error: not written: the file name has nothing before its extension "
                     "to name the reports after\n";
      return false;
    }
    if (!written_.insert(name).second) {
      diagnostics << shown << ": error: not written: the reports of an earlier file named "
                  << OneLine(name) << " are already in " << OneLine(dir_.string()) << '\n';
      return false;
    }
    // The Results tab as it opens: the selected family's column, the intake-family display (or
    // with --green-ampt the Green-Ampt one), and the end of the lateral at the middle capacity
    // charted.
    reports::ReportContent content = reports::ReportContentForCell(
        computed, computed.ctx, InitialIntakeColumn(computed.input.intakeFamilyIndex), display_,
        kRefillRow, kRefillColumn, units_);
    // --design: the design report as the batch tool's design object has it, following the
    // display as the Design tab does.
    content.design = computed.design;
    content.designColumn = display_ == DisplayModel::kGreenAmpt
                               ? design::kGreenAmptColumn
                               : design::SelectedFamilyColumn(computed.input.intakeFamilyIndex);
    bool ok = true;
    const struct {
      reports::ReportKind kind;
      const char* suffix;
    } reportsToWrite[] = {{reports::ReportKind::kResults, "-results.pdf"},
                          {reports::ReportKind::kPlot, "-plot.pdf"},
                          {reports::ReportKind::kDesign, "-design.pdf"}};
    for (const auto& report : reportsToWrite) {
      if (report.kind == reports::ReportKind::kDesign && !computed.design) continue;
      // A link in the folder could send the report anywhere, over anything.
      const Status written = reports::WriteReportPdf((dir_ / (name + report.suffix)).string(),
                                                     content, report.kind, LinkHandling::kRefuse);
      if (!written.ok()) {
        diagnostics << shown << ": error: " << OneLine(written.message()) << '\n';
        ok = false;
      }
    }
    return ok;
  }

 private:
  // The application object drawing needs; Qt keeps a reference to its arguments.
  int argc_ = 1;
  char name_[14] = "sorvane-batch";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
  std::filesystem::path dir_;
  UnitSystem units_;
  DisplayModel display_;
  std::set<std::string> written_;  // the base names, byte for byte
};

Status StartExporter(const std::string& dir, UnitSystem units, bool greenAmpt,
                     std::unique_ptr<PdfExporter>& exporter) {
  try {
    exporter = std::make_unique<QtPdfExporter>(std::filesystem::path(dir), units, greenAmpt);
    return Status::Done();
  } catch (const std::exception& e) {
    return Status::Failed("the PDF reports cannot be drawn: " + OneLine(e.what()));
  }
}

}  // namespace
}  // namespace sorvane::cli

// The module's one exported name (kPdfModuleEntry).
extern "C" __attribute__((visibility("default")))
const sorvane::cli::PdfModule sorvane_pdf_module{&sorvane::cli::StartExporter};
