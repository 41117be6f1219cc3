#include "viewmodel/field_tips.h"

#include <array>
#include <utility>

#include "model/analysis_case.h"
#include "model/case_fields.h"
#include "viewmodel/object_names.h"

namespace sorvane {
namespace {

constexpr std::string_view kDescriptive = "Printed on the reports; not used in the computation.";

struct Tip {
  std::string_view objectName;
  std::string_view instruction;  // the field's own sentence, as the window has always shown it
  std::string_view unitAndRange;
};

consteval std::string_view NameOf(auto member) { return CaseFieldOf(member).objectName; }

constexpr std::array kTips = {
    Tip{NameOf(&AnalysisCase::producer), "Enter the name of the producer or project.",
        kDescriptive},
    Tip{NameOf(&AnalysisCase::location), "Enter legal description for the field.", kDescriptive},
    Tip{NameOf(&AnalysisCase::county), "Enter County name.", kDescriptive},
    Tip{NameOf(&AnalysisCase::state), "Enter state name or initials.", kDescriptive},
    Tip{NameOf(&AnalysisCase::designer), "Enter designers name or initials.", kDescriptive},
    Tip{NameOf(&AnalysisCase::date), "Enter date designed.", kDescriptive},
    Tip{NameOf(&AnalysisCase::systemLengthFt), "Enter length of the Center Pivot in feet.",
        "Wetted length of the lateral, ft. Usual range 150 to 3000 ft: below it an error, above "
        "it a warning."},
    Tip{NameOf(&AnalysisCase::capacityGpm),
        "Enter the capacity of the system in gallons per minute, without the end gun operating.",
        "Capacity without the end gun, gpm; results also for 100 gpm below and above. Usual "
        "range 100 to 3000 gpm: below it an error, above it a warning."},
    Tip{NameOf(&AnalysisCase::applicationDepthIn), "Enter the depth of application in inches.",
        "Depth applied per revolution, in. Usual range 0.25 to 3 in: below it an error, above it "
        "a warning."},
    Tip{NameOf(&AnalysisCase::wettedDiameterFt),
        "Enter the wetted diameter of the nozzles in feet.",
        "Wetted diameter of the sprinklers, ft (LEPA bubbles 1 - 2 ft, impacts 60 - 110 ft). "
        "Usual range 1 to 150 ft: below it an error, above it a warning."},
    Tip{NameOf(&AnalysisCase::intakeFamilyIndex),
        "Select the intake family from the dropdown list.",
        "NRCS intake family, 0.1 (tight soil) to 3.0 (open soil); roughly the long-term intake "
        "rate in in/hr. Customized Values takes your own K and N."},
    Tip{NameOf(&AnalysisCase::userK),
        {},
        "K of your intake curve K\u00b7t^N: the intake rate in mm/h after one hour (t in "
        "hours). Above 0; the NRCS families run from 6.3 to 84 mm/h."},
    Tip{NameOf(&AnalysisCase::userN),
        {},
        "N of your intake curve K\u00b7t^N, no unit: how fast the intake rate falls with time. "
        "Between -1 and 0 for a falling rate; the NRCS families run from -0.615 to -0.245."},
    Tip{NameOf(&AnalysisCase::ks),
        {},
        "Saturated hydraulic conductivity Ks, mm/h. Typical: about 0.3 (clay) to 120 (sand)."},
    Tip{NameOf(&AnalysisCase::suctionHead),
        {},
        "Wetting-front suction head, mm. Typical: about 50 (sand) to 320 (clay)."},
    Tip{NameOf(&AnalysisCase::thetaS),
        {},
        "Saturated water content, volume fraction (0 to 1). Typical: about 0.4 to 0.5."},
    Tip{NameOf(&AnalysisCase::thetaI),
        {},
        "Water content before the pass, volume fraction; not above the saturated content."},
    Tip{NameOf(&AnalysisCase::rootZoneDepth),
        {},
        "Depth of the root zone, mm. Leaving the field sets the linear variation to (saturated "
        "- initial) / depth."},
    Tip{NameOf(&AnalysisCase::omega),
        {},
        "Decrease of the water-content deficit per mm of depth, per mm; above 0. Set from the "
        "root zone when you leave it; you may type your own."},
    Tip{names::displayModelButton,
        {},
        "Switches the Results tab to the results named on the button: Green-Ampt, or back to "
        "the Intake Family results."},
    Tip{names::resultsTable,
        {},
        "Percent of the water applied by one pass that runs off, %, at ten distances from the "
        "pivot (ft) and three capacities (gpm). Click a cell to chart it."},
    Tip{names::weightedRunoffField,
        {},
        "Weighted average percent runoff over the field, %: five rings weighted by their area."},
    Tip{names::hoursPerRevolutionField, {}, "Hours per revolution at this capacity, h."},
    Tip{names::peakRateField, {}, "Peak water application rate at the end of the lateral, in/hr."},
    Tip{names::applicationTimeField,
        {},
        "Water application time at the end of the lateral, h: how long the pass lasts there."},
    Tip{names::lowerFamilyButton, {}, "The results of the next lower intake family."},
    Tip{names::higherFamilyButton, {}, "The results of the next higher intake family."},
    Tip{names::locationPeakRateField, {}, "Peak application rate at the charted location, in/hr."},
    Tip{names::timeToSaturationField,
        {},
        "Time to saturation at the charted location, h: when water starts to pond, counted from "
        "the arrival of the wetted pattern."},
    Tip{names::timeToPeakField,
        {},
        "Time to peak application at the charted location, h; the pass lasts twice this time."},
};

bool PercentOption(int option) { return option == kConstantPercent || option == kVariablePercent; }

// The usual range on a line of its own: a tooltip does not wrap its lines.
std::string RangeOnItsOwnLine(std::string text) {
  const std::string_view range = ". Usual range";
  if (const size_t at = text.find(range); at != std::string::npos) text[at + 1] = '\n';
  return text;
}

std::string Joined(std::string_view instruction, std::string_view unitAndRange) {
  std::string text(instruction);
  if (!text.empty()) text += '\n';
  text += unitAndRange;
  return RangeOnItsOwnLine(std::move(text));
}

constexpr std::string_view kSlopePercent =
    "Field slope, %. Usual range 0.1 to 40 %: outside it an error.";
constexpr std::string_view kResiduePercent =
    "Residue cover, %. Usual range 0 to 100 %: outside it an error.";
constexpr std::string_view kSlopeInches =
    "Surface storage from the slope, in. Usual range 0 to 0.5 in: above it a warning.";
constexpr std::string_view kResidueInches =
    "Storage from the crop residue, in. Usual range 0 to 0.4 in: above it a warning.";
constexpr std::string_view kSlopeMillimetres =
    "Surface storage from the slope, mm. Usual range 0 to 12.7 mm: above it a warning.";
constexpr std::string_view kResidueMillimetres =
    "Storage from the crop residue, mm. Usual range 0 to 10.16 mm: above it a warning.";

// The fields whose tips name a US customary unit, as Metric shows them: the same limits in
// metric units (the input check's, converted as the fields convert), the results' distances,
// capacities and rates in m, L/s and mm/h.
constexpr std::array kMetricTips = {
    Tip{NameOf(&AnalysisCase::systemLengthFt), "Enter length of the Center Pivot in metres.",
        "Wetted length of the lateral, m. Usual range 45.72 to 914.4 m: below it an error, "
        "above it a warning."},
    Tip{NameOf(&AnalysisCase::capacityGpm),
        "Enter the capacity of the system in litres per second, without the end gun operating.",
        "Capacity without the end gun, L/s; results also for 6.31 L/s below and above. Usual "
        "range 6.31 to 189.27 L/s: below it an error, above it a warning."},
    Tip{NameOf(&AnalysisCase::applicationDepthIn), "Enter the depth of application in millimetres.",
        "Depth applied per revolution, mm. Usual range 6.35 to 76.2 mm: below it an error, above "
        "it a warning."},
    Tip{NameOf(&AnalysisCase::wettedDiameterFt),
        "Enter the wetted diameter of the nozzles in metres.",
        "Wetted diameter of the sprinklers, m (LEPA bubbles 0.3 - 0.6 m, impacts 18 - 34 m). "
        "Usual range 0.3 to 45.72 m: below it an error, above it a warning."},
    Tip{NameOf(&AnalysisCase::intakeFamilyIndex),
        "Select the intake family from the dropdown list.",
        "NRCS intake family, 0.1 (tight soil) to 3.0 (open soil); roughly the long-term intake "
        "rate in in/hr (1.0 is about 25 mm/h). Customized Values takes your own K and N."},
    Tip{names::resultsTable,
        {},
        "Percent of the water applied by one pass that runs off, %, at ten distances from the "
        "pivot (m) and three capacities (L/s). Click a cell to chart it."},
    Tip{names::peakRateField, {}, "Peak water application rate at the end of the lateral, mm/h."},
    Tip{names::locationPeakRateField, {}, "Peak application rate at the charted location, mm/h."},
};

}  // namespace

std::string StorageGridColumnTip(int storageOption, int column, UnitSystem system) {
  const bool percent = PercentOption(storageOption);
  const bool metric = system == UnitSystem::kMetric;
  std::string text(column == 1 ? (percent  ? "Field slope of the segment, %. Usual range 0 to 40 %"
                                  : metric ? "Surface storage from the slope, mm. Usual range 0 "
                                             "to 12.7 mm"
                                           : "Surface storage from the slope, in. Usual range 0 "
                                             "to 0.5 in")
                               : (percent  ? "Residue cover of the segment, %. Usual range 0 to "
                                             "100 %"
                                  : metric ? "Storage from the crop residue, mm. Usual range 0 to "
                                             "10.16 mm"
                                           : "Storage from the crop residue, in. Usual range 0 to "
                                             "0.4 in"));
  return RangeOnItsOwnLine(
      text +
      ": above it a warning; no number or below 0 an error, naming the segment. An empty "
      "cell counts as 0.");
}

std::string FieldTip(std::string_view objectName, int storageOption, UnitSystem system) {
  const bool percent = PercentOption(storageOption);
  const bool metric = system == UnitSystem::kMetric;
  if (objectName == NameOf(&AnalysisCase::surfStoreValue))
    return Joined("Enter surface storage parameter relative to slope.", percent  ? kSlopePercent
                                                                        : metric ? kSlopeMillimetres
                                                                                 : kSlopeInches);
  if (objectName == NameOf(&AnalysisCase::residueValue))
    return Joined("Enter surface storage parameter relative to residue.", percent ? kResiduePercent
                                                                          : metric
                                                                              ? kResidueMillimetres
                                                                              : kResidueInches);
  if (objectName == NameOf(&AnalysisCase::storageGrid))
    return Joined("Enter the surface storage parameters for slope and residue.",
                  percent  ? "Per segment: % slope (0 to 40) and % residue (0 to 100)."
                  : metric ? "Per segment: surface storage (0 to 12.7 mm) and residue storage (0 "
                             "to 10.16 mm)."
                           : "Per segment: surface storage (0 to 0.5 in) and residue storage (0 "
                             "to 0.4 in).");
  if (metric)
    for (const Tip& tip : kMetricTips)
      if (tip.objectName == objectName) return Joined(tip.instruction, tip.unitAndRange);
  for (const Tip& tip : kTips)
    if (tip.objectName == objectName) return Joined(tip.instruction, tip.unitAndRange);
  return {};
}

}  // namespace sorvane
