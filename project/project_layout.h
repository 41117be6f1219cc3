#pragma once
// Which texts of an analysis case the project file holds, in file order, each named by the
// caption of its window field so that messages name the field as the user sees it. The reader
// and the writer both walk the case's field table, so the two cannot drift apart.
#include <string>
#include <string_view>

#include "model/analysis_case.h"
#include "model/case_fields.h"

namespace sorvane {

// The rows of a section that holds texts only (the description and system lines, the K and N
// line, the Green-Ampt line), in file order: visit(row) for each, until one returns false.
// A plain loop rather than a range view: the fuzz build's clang 14 cannot compile the
// standard library's views.
template <class Visit>
bool EveryTextFieldIn(FileSection section, Visit visit) {
  for (const CaseField& field : kCaseFields)
    if (field.file.section == section && TextMemberOf(field) != nullptr && !visit(field))
      return false;
  return true;
}

inline constexpr std::string_view kIntakeFamilyLabel =
    CaseFieldOf(&AnalysisCase::intakeFamilyIndex).caption;
inline constexpr std::string_view kStorageOptionLabel =
    CaseFieldOf(&AnalysisCase::storageOption).caption;

// The storage lines of an option, in file order: visit(label, text) for each text, two to a
// line. Works on a const case (writing) and a mutable one (reading).
template <class Case, class Visit>
void ForEachStorageText(Case& document, int option, Visit visit) {
  if (option == kConstantPercent || option == kUserConstant) {
    visit(std::string(StorageCaption(option, 0)), document.surfStoreValue);
    visit(std::string(StorageCaption(option, 1)), document.residueValue);
  } else if (option == kVariablePercent || option == kUserVariable) {
    for (int row = 0; row < kSegmentCount; ++row)
      for (int column = 0; column < 2; ++column)
        visit(
            std::string(StorageCaption(option, column)) + " of segment " + std::to_string(row + 1),
            document.storageGrid[row][column]);
  }
}

}  // namespace sorvane
