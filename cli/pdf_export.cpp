/*
 * Starts the PDF exporter from a module loaded at run time. Start makes the folder, LoadModule
 * opens the first module file it finds and looks up its entry, and the entry's start function
 * fills in the exporter. When SORVANE_BATCH_PDF_MODULE is not defined, Start only reports that the
 * build has no reports.
 */
#include "cli/pdf_export.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace sorvane::cli {
namespace {

#ifdef SORVANE_BATCH_PDF_MODULE
// Beside the tool in the build tree; in the library folder once installed.
std::vector<std::filesystem::path> ModuleCandidates() {
  std::error_code failed;
  // The link names the running program itself, so the search does not depend on the current folder
  // or on how the tool was called.
  const std::filesystem::path tool = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (failed) return {SORVANE_BATCH_PDF_MODULE};
  const std::filesystem::path here = tool.parent_path();
  return {here / SORVANE_BATCH_PDF_MODULE, here / SORVANE_BATCH_PDF_MODULE_FROM_BINDIR};
}

// The module stays loaded for the rest of the process: Qt is not made to be unloaded.
Status LoadModule(const PdfModule*& entry) {
  // Only a missing file moves the search on. The first one that exists decides, and its load error
  // is reported.
  for (const std::filesystem::path& path : ModuleCandidates()) {
    std::error_code failed;
    if (!std::filesystem::exists(path, failed)) continue;
    // RTLD_NOW resolves the module's symbols at once, so a missing one fails here with a message
    // and not in the middle of a report.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      const char* why = dlerror();
      return Status::Failed("--pdf is not available: " + OneLine(why ? why : path.string()));
    }
    void* found = dlsym(module, kPdfModuleEntry);
    if (!found)
      return Status::Failed("--pdf is not available: " + OneLine(path.string()) +
                            " is not the PDF module");
    // The entry is a data object, not a function, and the cast is unchecked: tool and module must
    // be built with the same PdfModule declaration.
    entry = static_cast<const PdfModule*>(found);
    return Status::Done();
  }
  return Status::Failed(std::string("--pdf is not available: the PDF module ") +
                        SORVANE_BATCH_PDF_MODULE + " is not installed beside the tool");
}
#endif

}  // namespace

// The folder is cut off first, so a dot in its name is not taken for the extension: "a.b/field"
// gives "field". Only the last dot counts, so "x.y.sva" gives "x.y".
std::string ReportBaseName(const std::string& projectPath) {
  const size_t slash = projectPath.rfind('/');
  const std::string file = slash == std::string::npos ? projectPath : projectPath.substr(slash + 1);
  return file.substr(0, file.rfind('.'));
}

#ifdef SORVANE_BATCH_PDF_MODULE

Status PdfExporter::Start(const std::string& dir, UnitSystem units, bool greenAmpt,
                          std::unique_ptr<PdfExporter>& exporter) {
  if (dir.empty()) return Status::Failed("--pdf needs a folder");
  // The folder's name is used as its bytes: a name that is not UTF-8 stays the name given.
  const std::filesystem::path folder(dir);
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  // A folder that already exists sets no error, so running again into the same one works.
  if (failed || !std::filesystem::is_directory(folder))
    return Status::Failed("cannot make the folder " + OneLine(dir) + " for the PDF reports");
  const PdfModule* module = nullptr;
  if (Status loaded = LoadModule(module); !loaded.ok()) return loaded;
  return module->start(dir, units, greenAmpt, exporter);
}

#else

Status PdfExporter::Start(const std::string&, UnitSystem, bool, std::unique_ptr<PdfExporter>&) {
  return Status::Failed(
      "--pdf is not available: this build has no reports (built without the window)");
}

#endif

}  // namespace sorvane::cli
