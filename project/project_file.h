#pragma once
// The project file (.sva): one analysis case as the user typed it. Lines end in CR LF, texts
// are quoted and stored one byte per character in Windows-1252; in memory they are UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/analysis_case.h"
#include "project/status.h"

namespace sorvane {

// A project file is a few hundred bytes; anything larger than this is some other file.
inline constexpr size_t kMaxProjectFileBytes = size_t{1} << 20;

struct ProjectReadResult {
  std::optional<AnalysisCase> document;  // set on success only
  std::string error;                     // on failure: a clear message naming the line
};

// The whole of a small file (at most kMaxProjectFileBytes) in `bytes`, or why not: anything but
// a regular file is refused, and reading stops one byte past the limit, so a huge file or an
// endless device is refused without being read.
[[nodiscard]] Status ReadSmallFile(const std::string& path, std::string& bytes);

// Parses the whole file first and changes nothing on failure. Fields the file does not hold
// (K and N without "Customized Values", the grid under a constant option, the two constant
// fields under a variable one) keep their values from `current`.
ProjectReadResult ParseProject(std::string_view bytes, const AnalysisCase& current);
// Refuses anything but a regular file, and reads at most one byte past kMaxProjectFileBytes.
ProjectReadResult ReadProjectFile(const std::string& path, const AnalysisCase& current);

// The file's bytes for a document, or an error naming the field that the format cannot hold
// (a double quote, a line break or another control character, a character outside
// Windows-1252). A storage option outside 0 to 3 is written as an empty field, which the
// format reads back as option 0.
struct ProjectWriteResult {
  std::string bytes;
  std::string error;
};
ProjectWriteResult FormatProject(const AnalysisCase& document);

// Writes through a temporary file beside the target, renamed over it only when complete, so a
// failed save never damages the file that was there (see WriteFileAtomically). On failure the
// message names the reason.
[[nodiscard]] Status WriteProjectFile(const std::string& path, const AnalysisCase& document);

}  // namespace sorvane
