#pragma once
// Which texts of an analysis case the project file holds, in file order, each named by the
// caption of its window field so that messages name the field as the user sees it. The reader
// and the writer both walk the case's field table, so the two cannot drift apart.
#include <span>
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

// The marked section that follows the Green-Ampt line: a line holding only this text, then
// one line per feature the file uses, each led by the caption of its first field:
//   "[Pivot as built]"
//   "Wetted Diameter by Segment",1,"40","40","42","45","50","55","60","60","65","70"
//   "End Gun",1,"120","80","90","50"
//   "Hours per Revolution at 100% Timer","11.5"
// A switch is written 0 or 1, a text quoted. Readers of the plain format stop after the
// Green-Ampt line and never see it.
inline constexpr std::string_view kPivotSectionMarker = "[Pivot as built]";

// The rows of each line of the section, in file order: visit(rows) for each line.
template <class Visit>
void ForEachPivotSectionLine(Visit visit) {
  size_t first = 0;
  while (first < kCaseFields.size() &&
         kCaseFields[first].file.section != FileSection::kPivotAsBuilt)
    ++first;
  while (first < kCaseFields.size()) {
    size_t last = first;
    while (!kCaseFields[last].file.endsLine) ++last;
    visit(std::span<const CaseField>(&kCaseFields[first], last - first + 1));
    first = last + 1;
  }
}

// How many fields a row takes in the section: one per segment for the segment texts.
inline size_t PivotSectionFieldCount(const CaseField& row) {
  return std::holds_alternative<CaseSegmentTextsMember>(row.member) ? kSegmentCount : 1;
}

// Whether a line's rows all hold what a new case holds, so the file need not state them.
inline bool HoldsDefaults(const AnalysisCase& document, std::span<const CaseField> rows) {
  static const AnalysisCase kNew;
  for (const CaseField& row : rows) {
    const bool same =
        std::visit([&](auto member) { return document.*member == kNew.*member; }, row.member);
    if (!same) return false;
  }
  return true;
}

// Sets the section's members to what a new case holds: a file without the section, or
// without one of its lines, does not use that feature.
inline void ResetPivotSection(AnalysisCase& document) {
  static const AnalysisCase kNew;
  for (const CaseField& row : kCaseFields)
    if (row.file.section == FileSection::kPivotAsBuilt)
      std::visit([&](auto member) { document.*member = kNew.*member; }, row.member);
}

}  // namespace sorvane
