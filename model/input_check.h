#pragma once
// The input check that guards a run: ordered range checks whose warnings a user may accept
// and whose errors send the user back to the field. The window shows the findings as message
// boxes; the batch tool prints them.
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/analysis_case.h"
#include "model/case_fields.h"
#include "model/unit_system.h"

namespace sorvane {

// One range check of a window field. A value from `low` to `high` passes, the limits included;
// below `low`, or no number, is an error; above `high` a warning where the check words one, else
// an error. These rows are the one statement of the fields' limits: the tooltips and the
// messages tell their ranges from them, and a test holds the guide's tables to them.
struct RangeCheck {
  CaseTextMember field;
  // The storage option the check belongs to; none for a check made under every option.
  std::optional<int> storageOption;
  double low;
  double high;
  std::string_view unit;  // the US unit the limits are in: "ft", "gpm", "in", "%"
  // The warning is these two around the typed text; empty when above `high` is an error.
  std::string_view warningBefore;
  std::string_view warningAfter;
  std::string_view error;
  // An empty field is not given and passes (the feature is not used); otherwise it is an error.
  bool mayBeEmpty = false;
  // Whether `low` itself is refused: only a value above it passes.
  bool excludesLow = false;
  // The switch of the feature the field belongs to; the field is checked only while it is on.
  // Null for a field checked always.
  CaseSwitchMember onlyWhen = nullptr;

  constexpr bool warnsAbove() const { return !warningBefore.empty(); }
};

// In the order the check meets them: the pivot system, the end gun when it is on, then the two
// storage fields of the option that shows them (option 0 is tested before option 2).
inline constexpr std::array<RangeCheck, 13> kRangeChecks = {{
    {&AnalysisCase::systemLengthFt, std::nullopt, 150, 3000, "ft", "System length of  ",
     " feet is excessive.", "Invalid system length."},
    {&AnalysisCase::capacityGpm, std::nullopt, 100, 3000, "gpm", "System capacity of  ",
     " gpm is excessive.", "Invalid system capacity."},
    {&AnalysisCase::applicationDepthIn, std::nullopt, 0.25, 3, "in", "Application rate of  ",
     " inches is excessive.", "Invalid application amount."},
    {&AnalysisCase::wettedDiameterFt, std::nullopt, 1, 150, "ft", "Wetted diameter of  ",
     " feet is excessive.", "Invalid wetted diameter."},
    // Optional; 0.1 h keeps out 0, a minus sign and slips, far below any pivot's fastest turn,
    // and 100 h is about a 3000 ft lateral at 3 ft/min, slower than any drive at full speed.
    {&AnalysisCase::fullTimerHoursPerRevolution, std::nullopt, 0.1, 100, "h",
     "Hours per revolution at 100% timer of  ", " hours is excessive.",
     "Invalid hours per revolution at 100% timer.", true},
    // An end gun wets 150 to 350 ft across, more than the lateral's sprinklers: its diameter
    // warns above 400 ft.
    {&AnalysisCase::endGunFlowGpm, std::nullopt, 0, 1000, "gpm", "End gun flow of ",
     " gpm is excessive.", "Invalid end gun flow.", false, true, &AnalysisCase::endGunOn},
    {&AnalysisCase::endGunRadiusFt, std::nullopt, 0, 300, "ft", "End gun added radius of ",
     " feet is excessive.", "Invalid end gun added radius.", false, true, &AnalysisCase::endGunOn},
    {&AnalysisCase::endGunWettedDiameterFt, std::nullopt, 1, 400, "ft",
     "End gun wetted diameter of ", " feet is excessive.", "Invalid end gun wetted diameter.",
     false, false, &AnalysisCase::endGunOn},
    {&AnalysisCase::endGunCirclePercent,
     std::nullopt,
     0,
     100,
     "%",
     {},
     {},
     "Invalid end gun share of the circle.",
     false,
     true,
     &AnalysisCase::endGunOn},
    {&AnalysisCase::surfStoreValue,
     kConstantPercent,
     0.1,
     40,
     "%",
     {},
     {},
     "Invalid percent slope."},
    {&AnalysisCase::residueValue,
     kConstantPercent,
     0,
     100,
     "%",
     {},
     {},
     "Invalid percent residue."},
    {&AnalysisCase::surfStoreValue, kUserConstant, 0, 0.5, "in", "Storage of ",
     " inches is excessive.", "Invalid surface storage."},
    {&AnalysisCase::residueValue, kUserConstant, 0, 0.4, "in", "Residue storage of ",
     " inches is excessive.", "Invalid residue storage."},
}};

// The check each segment's diameter meets with wetted diameters by segment: the single field's.
constexpr const RangeCheck& SegmentDiameterCheck() {
  for (const RangeCheck& check : kRangeChecks)
    if (check.field == &AnalysisCase::wettedDiameterFt) return check;
  throw std::logic_error("no check of the wetted diameter");
}

// The check of one column of the storage grid: a cell may be empty (it counts 0) or a number
// from 0 to `high`; above it a warning, below 0 or no number an error.
struct GridColumnCheck {
  CaseTextMember field;  // the single field whose column this is
  double high;
  std::string_view unit;           // of the allowed range, as in RangeCheck
  std::string_view warningBefore;  // then the cell's text
  std::string_view warningUnit;    // then " in segment N is excessive. ..."
  std::string_view error;          // then " in segment N."
};

// The slope and residue columns, under the percent options and under the user-defined ones.
inline constexpr std::array<GridColumnCheck, 2> kPercentGridColumns = {{
    {&AnalysisCase::surfStoreValue, 40, "%", "Slope of ", " %", "Invalid percent slope"},
    {&AnalysisCase::residueValue, 100, "%", "Residue of ", " %", "Invalid percent residue"},
}};
inline constexpr std::array<GridColumnCheck, 2> kStorageGridColumns = {{
    {&AnalysisCase::surfStoreValue, 0.5, "in", "Storage of ", " inches", "Invalid surface storage"},
    {&AnalysisCase::residueValue, 0.4, "in", "Residue storage of ", " inches",
     "Invalid residue storage"},
}};

// The Green-Ampt fields have no range of their own, and an empty one counts 0 as it always
// has; but what is typed must be one number, or the Green-Ampt results would be those of its
// leading digits.
struct GreenAmptCheck {
  CaseTextMember field;
  std::string_view error;
};
inline constexpr std::array<GreenAmptCheck, 6> kGreenAmptChecks = {{
    {&AnalysisCase::ks, "Invalid saturated hydraulic conductivity."},
    {&AnalysisCase::suctionHead, "Invalid wetting front suction head."},
    {&AnalysisCase::thetaS, "Invalid saturated water content."},
    {&AnalysisCase::thetaI, "Invalid initial water content."},
    {&AnalysisCase::rootZoneDepth, "Invalid depth of the root zone."},
    {&AnalysisCase::omega, "Invalid linear variation of water content."},
}};

constexpr bool IsGreenAmptField(const CaseMember& field) {
  for (const GreenAmptCheck& check : kGreenAmptChecks)
    if (field == CaseMember(check.field)) return true;
  return false;
}

// "150 to 3000" in US customary units, "45.72 to 914.4" in Metric (a percent stays as it is).
std::string RangeNumbersText(double low, double high, std::string_view unit, UnitSystem system);
// The same with its unit: "150 to 3000 ft", "45.72 to 914.4 m", "0.1 to 40 %".
std::string RangeText(double low, double high, std::string_view unit, UnitSystem system);
// The range a row lets through with its unit: RangeText, or "above 0, up to 1000 gpm" where
// the low limit itself is refused.
std::string AllowedRangeText(const RangeCheck& check, UnitSystem system);

struct InputFinding {
  bool isWarning = false;  // a warning may be accepted (OK) or not (Cancel stops the check)
  std::string message;     // the text of the box, exactly as shown
  // The case field the finding is about: where the focus goes when the check stops here.
  CaseMember field;
  // 1 to 10 for a cell of the storage grid: that segment's row, in the column of `field`
  // (the slope column for surfStoreValue, the residue column for residueValue), or for a
  // segment's wetted diameter (segmentWettedDiameterFt). 0 for the window field of `field`.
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
// After the single fields, with wetted diameters by segment, each segment's diameter as the
// single field is checked: "Invalid wetted diameter in segment 3.", "Wetted diameter of  200
// feet in segment 3 is excessive.  Press OK to proceed or Cancel to edit."; an empty one is an
// error, as the single field's is. After them the storage grid's cells, segment by segment,
// whenever the model reads them (options 1 and 3, and no option checked, which the model takes as
// option 3): a cell must be empty (it counts 0) or a number that is not negative; above the usual
// range of its single field it gets that field's kind of warning. Under the slope option (1) the
// slope cells that are empty or 0 % then give one warning that names their segments ("Slope in
// segments 4 to 10 is empty and counts as 0 % (flat ground, the most storage).  Press OK to
// proceed or Cancel to edit."); under the depth options an empty cell is 0 without a word.
// Last, the Green-Ampt fields: empty
// (0) or a number. The allowed ranges and the values a warning quotes are told in `system`'s
// units (in Metric "Storage of 25 mm is excessive." for the case's "0.9843"); the limits are the
// same in both, and the US customary texts are those of the rows.
// Every number is read whole (WholeNumber): one number, optionally followed by the field's
// US unit ("1300 ft", "45 %"). Any other text that is not empty is an error that names the
// field and quotes the text: "Invalid application amount: \"1,5\" is not a number (use a
// point for decimals).", "Invalid system length: \"400 m\" is in m, not in ft.". An empty
// field needs a value where it has a range (an error without a quote), but for an optional one
// (the hours per revolution at 100 % timer), which is then not given; an empty grid cell or
// Green-Ampt field counts 0, as it always has.
std::vector<InputFinding> CheckInput(const AnalysisCase& input,
                                     UnitSystem system = UnitSystem::kUsCustomary);

}  // namespace sorvane
