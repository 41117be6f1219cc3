#pragma once
// Which texts of an analysis case the project file holds, in file order, each with the caption
// of its window field so that messages name the field as the user sees it. The reader and the
// writer both walk these, so the two cannot drift apart.
#include <array>
#include <string>
#include <string_view>

#include "model/analysis_case.h"

namespace sorvane {

struct LabelledText {
  std::string_view label;
  std::string AnalysisCase::*member;
  bool endsLine;
};

// Lines 1 to 5: the description and the pivot system.
inline constexpr std::array<LabelledText, 10> kDescriptionAndSystemTexts = {{
    {"Producer", &AnalysisCase::producer, true},
    {"Location", &AnalysisCase::location, true},
    {"County", &AnalysisCase::county, false},
    {"State", &AnalysisCase::state, true},
    {"Designed By", &AnalysisCase::designer, false},
    {"Date", &AnalysisCase::date, true},
    {"System Wetted Length (ft)", &AnalysisCase::systemLengthFt, false},
    {"System Capacity (GPM)        (w/o end gun)", &AnalysisCase::capacityGpm, false},
    {"Application Amount (in)", &AnalysisCase::applicationDepthIn, false},
    {"Wetted Diameter (ft)", &AnalysisCase::wettedDiameterFt, true},
}};

// Line 7, present only for "Customized Values".
inline constexpr std::array<LabelledText, 2> kCustomIntakeTexts = {{
    {"K Value", &AnalysisCase::userK, false},
    {"N Value", &AnalysisCase::userN, true},
}};

// The last line.
inline constexpr std::array<LabelledText, 6> kGreenAmptTexts = {{
    {"Saturated Hydraulic Conductivity", &AnalysisCase::ks, false},
    {"Wetting Front Suction Head", &AnalysisCase::suctionHead, false},
    {"Saturated Water Content", &AnalysisCase::thetaS, false},
    {"Initial Water Content", &AnalysisCase::thetaI, false},
    {"Depth of the Root Zone", &AnalysisCase::rootZoneDepth, false},
    {"Linear Variation of Water Content", &AnalysisCase::omega, true},
}};

inline constexpr std::string_view kIntakeFamilyLabel = "Intake Family";
inline constexpr std::string_view kStorageOptionLabel = "storage option";

// The caption of a storage value under an option; column 0 is slope, 1 residue.
inline std::string StorageLabel(int option, int column) {
  const bool percent = option == kConstantPercent || option == kVariablePercent;
  if (column == 0) return percent ? "Slope (%)" : "Surface Storage";
  return percent ? "Residue (%)" : "Residue Storage";
}

// The storage lines of an option, in file order: visit(label, text) for each text, two to a
// line. Works on a const case (writing) and a mutable one (reading).
template <class Case, class Visit>
void ForEachStorageText(Case& document, int option, Visit visit) {
  if (option == kConstantPercent || option == kUserConstant) {
    visit(StorageLabel(option, 0), document.surfStoreValue);
    visit(StorageLabel(option, 1), document.residueValue);
  } else if (option == kVariablePercent || option == kUserVariable) {
    for (int row = 0; row < kSegmentCount; ++row)
      for (int column = 0; column < 2; ++column)
        visit(StorageLabel(option, column) + " of segment " + std::to_string(row + 1),
              document.storageGrid[row][column]);
  }
}

}  // namespace sorvane
