#pragma once
// --pdf DIR: both printed reports of every computed project as PDF files, written without any
// window. The reports are drawn with Qt, which the text outputs never need: that side is a
// module of its own (pdf_module.cpp, built only with the window), loaded when --pdf is asked
// for, so that --json, --csv and --design start without loading a Qt library. Without the
// module the option says it is not available.
#include <iosfwd>
#include <memory>
#include <string>

#include "cli/batch_run.h"
#include "model/unit_system.h"
#include "project/status.h"

namespace sorvane::cli {

class PdfExporter {
 public:
  // Makes the output folder when missing, loads the PDF module and starts what drawing needs
  // there (a headless application object), and sets `exporter`; the reports are printed in
  // `units`, of the Green-Ampt display when `greenAmpt` (--green-ampt), else of the intake
  // family. Fails, and leaves `exporter` as it was, when that cannot be done or this build
  // has no reports.
  [[nodiscard]] static Status Start(const std::string& dir, UnitSystem units, bool greenAmpt,
                                    std::unique_ptr<PdfExporter>& exporter);
  virtual ~PdfExporter() = default;

  // Writes NAME-results.pdf and NAME-plot.pdf in the folder (NAME: ReportBaseName) for a
  // computed file, and NAME-design.pdf when it carries the design aids (--design); the plot
  // report shows location 10 at the middle capacity. A failure goes to
  // `diagnostics` as "FILE: error: TEXT" and returns false. A file whose NAME is empty, a
  // second project of the same NAME, and a report name in the folder that is a symbolic link
  // are refused; a report already there is replaced only when the new one is whole.
  virtual bool Write(const std::string& projectPath, const ComputedFile& computed,
                     std::ostream& diagnostics) = 0;
};

// What the PDF module exports, under the one name kPdfModuleEntry: `start` sets `exporter` to
// one that writes into the folder `dir`, which exists, or fails. The tool and the module are
// built together from these headers, so C++ types cross between them.
struct PdfModule {
  Status (*start)(const std::string& dir, UnitSystem units, bool greenAmpt,
                  std::unique_ptr<PdfExporter>& exporter);
};
inline constexpr const char* kPdfModuleEntry = "sorvane_pdf_module";

// The project file's name without its folder and its last extension, byte for byte (a name
// that is not UTF-8 keeps its bytes): "fields/north.sva" gives "north", ".sva" gives "".
std::string ReportBaseName(const std::string& projectPath);

}  // namespace sorvane::cli
