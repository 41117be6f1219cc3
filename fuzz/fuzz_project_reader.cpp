// Arbitrary bytes as a project file: reading must never crash, and a document it reads must
// either be refused by the writer or come back unchanged through a write and a read. The same
// bytes, cut into texts, also test the writer's refusals: whatever it writes must read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "project/project_file.h"

namespace {

using sorvane::AnalysisCase;

// `current` is what the document was read over: the fields the file leaves out come from it.
void ExpectRoundTrip(const AnalysisCase& document, const AnalysisCase& current) {
  const sorvane::ProjectWriteResult written = sorvane::FormatProject(document);
  if (!written.error.empty()) return;
  const sorvane::ProjectReadResult again = sorvane::ParseProject(written.bytes, current);
  if (!again.document || !(*again.document == document)) std::abort();
}

AnalysisCase CaseFromTexts(std::string_view data) {
  AnalysisCase c;
  c.intakeFamilyIndex = static_cast<int16_t>(static_cast<unsigned char>(data[0]) % 9) - 1;
  c.storageOption = static_cast<unsigned char>(data[1]) % 4;
  data.remove_prefix(2);
  std::string* texts[] = {&c.producer,
                          &c.location,
                          &c.county,
                          &c.state,
                          &c.designer,
                          &c.date,
                          &c.systemLengthFt,
                          &c.capacityGpm,
                          &c.userK,
                          &c.userN,
                          &c.surfStoreValue,
                          &c.residueValue,
                          &c.storageGrid[0][0],
                          &c.storageGrid[9][1],
                          &c.ks,
                          &c.omega};
  for (std::string* text : texts) {
    const size_t end = data.find('|');
    *text = std::string(data.substr(0, end));
    if (end == std::string_view::npos) break;
    data.remove_prefix(end + 1);
  }
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const AnalysisCase current;
  const sorvane::ProjectReadResult read = sorvane::ParseProject(bytes, current);
  if (read.document) ExpectRoundTrip(*read.document, current);
  if (!read.document && read.error.empty()) std::abort();

  if (size >= 2) {
    const AnalysisCase made = CaseFromTexts(bytes);
    ExpectRoundTrip(made, made);
  }
  return 0;
}
