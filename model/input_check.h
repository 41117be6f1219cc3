#pragma once
// The input check that guards a run: ordered range checks whose warnings a user may accept
// and whose errors send the user back to the field. The window shows the findings as message
// boxes; the batch tool prints them.
#include <string>
#include <string_view>
#include <vector>

#include "model/analysis_case.h"
#include "model/unit_system.h"

namespace sorvane {

enum class InputField {
  kSystemLength,      // systemLengthEdit
  kCapacity,          // capacityEdit
  kApplicationDepth,  // applicationDepthEdit
  kWettedDiameter,    // wettedDiameterEdit
  kSurfStore,         // surfaceStorageEdit
  kResidue,           // residueEdit
  kIntakeFamily,      // intakeFamilyCombo
  kUserK,             // userKEdit
  kUserN,             // userNEdit
  kKs,                // conductivityEdit
  kSuctionHead,       // suctionHeadEdit
  kThetaS,            // saturatedWaterContentEdit
  kThetaI,            // initialWaterContentEdit
  kRootZoneDepth,     // rootZoneDepthEdit
  kOmega,             // waterContentVariationEdit
};

constexpr bool IsGreenAmptField(InputField field) {
  return field >= InputField::kKs && field <= InputField::kOmega;
}

struct InputFinding {
  bool isWarning = false;  // a warning may be accepted (OK) or not (Cancel stops the check)
  std::string message;     // the text of the box, exactly as shown
  InputField field;        // where the focus goes when the check stops here
  // 1 to 10 for a cell of the storage grid: that segment's row, in the column of `field`
  // (kSurfStore column 1, kResidue column 2). 0 for the window field `field`.
  int segment = 0;
  // The range the check allows, as the user reads it ("0.1 to 40 %", "above 0"); empty where
  // there is none to give (the intake-family list).
  std::string allowed = {};
};

// The question a warning's box ends with, after the statement; only the window can ask it.
inline constexpr std::string_view kProceedQuestion = "  Press OK to proceed or Cancel to edit.";

// A warning as a plain statement, without the box's question or its final period ("System
// capacity of  3500 gpm is excessive"): what the batch tool prints before "(computed anyway)".
std::string WarningStatement(const InputFinding& finding);

// The findings in the order the check meets them: any warnings, then at most one error,
// which is always last. An empty list means the case may be computed. A family position outside
// the list counts as none selected; with "Customized Values" the user's pair must also be one
// the model can use (K above 0; N neither 0 nor at or below -1).
// After the single fields, the storage grid's cells, segment by segment, whenever the model
// reads them (options 1 and 3, and no option checked, which the model takes as option 3): a
// cell must be empty (it counts 0) or a number that is not negative; above the usual range of
// its single field it gets that field's kind of warning. Last, the Green-Ampt fields: empty
// (0) or a number. The allowed ranges are told in `system`'s units; the limits and the texts
// are the same in both.
// Every number is read whole (WholeNumber): one number, optionally followed by the field's
// US unit ("1300 ft", "45 %"). Any other text that is not empty is an error that names the
// field and quotes the text: "Invalid application amount: \"1,5\" is not a number (use a
// point for decimals).", "Invalid system length: \"400 m\" is in m, not in ft.". An empty
// field needs a value where it has a range (an error without a quote); an empty grid cell
// or Green-Ampt field counts 0, as it always has.
std::vector<InputFinding> CheckInput(const AnalysisCase& input,
                                     UnitSystem system = UnitSystem::kUsCustomary);

}  // namespace sorvane
