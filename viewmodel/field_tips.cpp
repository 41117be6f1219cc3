/*
 * Builds the tooltip text of a window field from its object name, the storage option and the unit
 * system. FieldTip answers the storage fields and the storage grid first, since their wording
 * changes with the option, and looks the others up in a constant table. The usual range is not
 * written into that table: it is appended from the input check's own rows, so the tip and the
 * check cannot drift apart. The pieces are then joined into lines, with the range starting a line
 * of its own. StorageGridColumnTip is a separate entry point for a single column of the grid.
 */
#include "viewmodel/field_tips.h"

#include <array>
#include <utility>

#include "model/analysis_case.h"
#include "model/case_fields.h"
#include "model/input_check.h"
#include "viewmodel/object_names.h"

namespace sorvane {
namespace {

// The second line of the six fields that only identify the design, from producer to date.
constexpr std::string_view kDescriptive = "Printed on the reports; not used in the computation.";

// One row of the tip table. The initialisers go by position, so a field without an instruction
// passes {} first to keep its description in second place after the name, and a metric description
// without a metric instruction needs {} before it in the same way.
struct Tip {
  std::string_view objectName;
  std::string_view instruction;  // the field's own sentence, as the window has always shown it
  // What the field holds and its unit; a checked field's usual range follows it (RangeSentence).
  std::string_view about;
  // Where Metric words them otherwise, as they name a US unit; empty where it does not.
  std::string_view metricInstruction = {};
  // Each metric text falls back to its general one separately. The intake family row, for example,
  // shows its one instruction in both systems but a different description in Metric. A text that
  // names a US unit therefore needs its metric twin here, or the US wording appears in Metric too.
  std::string_view metricAbout = {};
};

// Takes the object name from the case field's own entry at compile time, which keeps the table
// constant and ties each row to a member rather than to a retyped string.
consteval std::string_view NameOf(auto member) { return CaseFieldOf(member).objectName; }

// Searched from the top by object name, so the first row with a name is the one used. Case fields
// are named through their member, other controls through the names constants. The slope value, the
// residue value and the storage grid have no row, because FieldTip handles them before the search.
// Every description ends with a full stop, which RangeOnItsOwnLine needs in order to find the
// place where an appended range begins. Typical values in these texts are plain wording and do not
// follow the input check.
constexpr std::array kTips = {
    Tip{NameOf(&AnalysisCase::producer), "Enter the name of the producer or project.",
        kDescriptive},
    Tip{NameOf(&AnalysisCase::location), "Enter legal description for the field.", kDescriptive},
    Tip{NameOf(&AnalysisCase::county), "Enter County name.", kDescriptive},
    Tip{NameOf(&AnalysisCase::state), "Enter state name or initials.", kDescriptive},
    Tip{NameOf(&AnalysisCase::designer), "Enter designers name or initials.", kDescriptive},
    Tip{NameOf(&AnalysisCase::date), "Enter date designed.", kDescriptive},
    Tip{NameOf(&AnalysisCase::systemLengthFt), "Enter length of the Center Pivot in feet.",
        "Wetted length of the lateral, ft.", "Enter length of the Center Pivot in metres.",
        "Wetted length of the lateral, m."},
    Tip{NameOf(&AnalysisCase::capacityGpm),
        "Enter the capacity of the system in gallons per minute, without the end gun operating.",
        "Capacity without the end gun, gpm; results also for 100 gpm below and above.",
        "Enter the capacity of the system in litres per second, without the end gun operating.",
        "Capacity without the end gun, L/s; results also for 6.31 L/s below and above."},
    Tip{NameOf(&AnalysisCase::applicationDepthIn), "Enter the depth of application in inches.",
        "Depth applied per revolution, in.", "Enter the depth of application in millimetres.",
        "Depth applied per revolution, mm."},
    Tip{NameOf(&AnalysisCase::wettedDiameterFt),
        "Enter the wetted diameter of the nozzles in feet.",
        "Wetted diameter of the sprinklers, ft (LEPA bubbles 1 - 2 ft, impacts 60 - 110 ft).",
        "Enter the wetted diameter of the nozzles in metres.",
        "Wetted diameter of the sprinklers, m (LEPA bubbles 0.3 - 0.6 m, impacts 18 - 34 m)."},
    Tip{NameOf(&AnalysisCase::fullTimerHoursPerRevolution),
        "Enter the hours of one revolution with the percent timer at 100 %, or leave it empty.",
        "Hours per revolution at full speed, h, the same in both unit systems; optional. With it "
        "the Results tab gives the timer setting of the depth and the Design tab the lowest "
        "setting without more runoff than allowed."},
    Tip{NameOf(&AnalysisCase::wettedDiameterBySegment),
        "Check to give each segment the wetted diameter of its own sprinklers.",
        "Each location is then computed with its segment's diameter instead of the single one; "
        "File > Import Sprinkler Chart... fills them from the dealer's chart."},
    Tip{NameOf(&AnalysisCase::segmentWettedDiameterFt),
        "Enter the wetted diameter of each segment's sprinklers in feet.",
        "Wetted diameter at each segment's location, its outer end, ft.",
        "Enter the wetted diameter of each segment's sprinklers in metres.",
        "Wetted diameter at each segment's location, its outer end, m."},
    Tip{NameOf(&AnalysisCase::endGunOn),
        {},
        "Check when the lateral carries an end gun: it wets a ring beyond the lateral, which the "
        "Results tab shows as its own row and counts in the weighted average. The system "
        "capacity stays that of the lateral."},
    Tip{NameOf(&AnalysisCase::endGunFlowGpm),
        {},
        "Flow of the end gun while it runs, gpm; added to none of the three capacities.",
        {},
        "Flow of the end gun while it runs, L/s; added to none of the three capacities."},
    Tip{NameOf(&AnalysisCase::endGunRadiusFt),
        {},
        "Radius the end gun adds beyond the lateral's wetted length, ft: the width of its ring.",
        {},
        "Radius the end gun adds beyond the lateral's wetted length, m: the width of its ring."},
    Tip{NameOf(&AnalysisCase::endGunWettedDiameterFt),
        {},
        "Wetted diameter of the end gun along the direction of travel, ft (big guns 150 - 350 "
        "ft).",
        {},
        "Wetted diameter of the end gun along the direction of travel, m (big guns 46 - 107 "
        "m)."},
    Tip{NameOf(&AnalysisCase::endGunCirclePercent),
        {},
        "Share of the circle over which the end gun runs, % (100 for a full circle, less where "
        "it runs only in the corners)."},
    Tip{NameOf(&AnalysisCase::intakeFamilyIndex),
        "Select the intake family from the dropdown list.",
        "NRCS intake family, 0.1 (tight soil) to 3.0 (open soil); roughly the long-term intake "
        "rate in in/hr. Customized Values takes your own K and N.",
        {},
        "NRCS intake family, 0.1 (tight soil) to 3.0 (open soil); roughly the long-term intake "
        "rate in in/hr (1.0 is about 25 mm/h). Customized Values takes your own K and N."},
    Tip{NameOf(&AnalysisCase::userK),
        {},
        "K of your intake curve K\u00b7t^N: the intake rate in in/hr after one hour (t in "
        "hours). Above 0; the NRCS families run from 0.249 to 3.3 in/hr.",
        {},
        "K of your intake curve K\u00b7t^N: the intake rate in mm/h after one hour (t in "
        "hours). Above 0; the NRCS families run from 6.3 to 84 mm/h."},
    Tip{NameOf(&AnalysisCase::userN),
        {},
        "N of your intake curve K\u00b7t^N, no unit: how fast the intake rate falls with time. "
        "Between -1 and 0 for a falling rate; the NRCS families run from -0.615 to -0.245."},
    Tip{NameOf(&AnalysisCase::ks),
        {},
        "Saturated hydraulic conductivity Ks, in/hr. Typical: about 0.012 (clay) to 4.7 (sand).",
        {},
        "Saturated hydraulic conductivity Ks, mm/h. Typical: about 0.3 (clay) to 120 (sand)."},
    Tip{NameOf(&AnalysisCase::suctionHead),
        {},
        "Wetting-front suction head, in. Typical: about 2 (sand) to 12.6 (clay).",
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
        "Depth of the root zone, in. Leaving the field sets the linear variation to (saturated "
        "- initial) / depth.",
        {},
        "Depth of the root zone, mm. Leaving the field sets the linear variation to (saturated "
        "- initial) / depth."},
    Tip{NameOf(&AnalysisCase::omega),
        {},
        "Decrease of the water-content deficit per inch of depth, per in; above 0. Set from "
        "the root zone when you leave it; you may type your own.",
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
        "pivot (ft) and three capacities (gpm). Click a cell to chart it.",
        {},
        "Percent of the water applied by one pass that runs off, %, at ten distances from the "
        "pivot (m) and three capacities (L/s). Click a cell to chart it."},
    Tip{names::weightedRunoffField,
        {},
        "Weighted average percent runoff over the field, %: five rings weighted by their area, an "
        "end gun's ring by its area times its share of the circle."},
    Tip{names::hoursPerRevolutionField, {}, "Hours per revolution at this capacity, h."},
    Tip{names::timerSettingField,
        {},
        "Percent timer setting that applies the depth at this capacity, %: 100 times the hours "
        "at 100 % over the hours per revolution. \"above 100\": the pivot applies more than the "
        "depth even at full speed."},
    Tip{names::peakRateField,
        {},
        "Peak water application rate at the end of the lateral, in/hr.",
        {},
        "Peak water application rate at the end of the lateral, mm/h."},
    Tip{names::applicationTimeField,
        {},
        "Water application time at the end of the lateral, h: how long the pass lasts there."},
    Tip{names::lowerFamilyButton, {}, "The results of the next lower intake family."},
    Tip{names::higherFamilyButton, {}, "The results of the next higher intake family."},
    Tip{names::locationPeakRateField,
        {},
        "Peak application rate at the charted location, in/hr.",
        {},
        "Peak application rate at the charted location, mm/h."},
    Tip{names::timeToSaturationField,
        {},
        "Time to saturation at the charted location, h: when water starts to pond, counted from "
        "the arrival of the wetted pattern."},
    Tip{names::timeToPeakField,
        {},
        "Time to peak application at the charted location, h; the pass lasts twice this time."},
};

// The usual range on a line of its own: a tooltip does not wrap its lines.
std::string RangeOnItsOwnLine(std::string text) {
  // The pattern begins with the full stop that ends the description, so at + 1 is the space after
  // it, and that space becomes the line break: "Depth applied per revolution, in. Usual range ..."
  // splits after "in.". Only the first match is changed, and a text without one is returned as it
  // is. RangeSentence and StorageGridColumnTip must keep the words "Usual range" exactly, or their
  // range stays on the description's line.
  const std::string_view range = ". Usual range";
  if (const size_t at = text.find(range); at != std::string::npos) text[at + 1] = '\n';
  return text;
}

// An empty instruction adds no line break, so a field that has only a description does not start
// with a blank line.
std::string Joined(std::string_view instruction, std::string_view unitAndRange) {
  std::string text(instruction);
  if (!text.empty()) text += '\n';
  text += unitAndRange;
  return RangeOnItsOwnLine(std::move(text));
}

// The range sentence of a checked field's tip, from its row of the input check. A low limit
// of 0 goes unsaid where the high one warns: that only keeps a typed minus sign out.
std::string RangeSentence(const RangeCheck& check, UnitSystem system) {
  // The order of the cases matters. A check that does not warn above its range treats both sides
  // as errors, so it is settled first. An excluded low end is tested before low > 0, because a
  // check whose low limit is an excluded 0 would otherwise fall through to the last case and lose
  // its mention of the error at 0.
  const std::string_view consequence = !check.warnsAbove() ? "outside it an error"
                                       : check.excludesLow
                                           ? "at its low end or below an error, above it a warning"
                                       : check.low > 0 ? "below it an error, above it a warning"
                                                       : "above it a warning";
  // The leading space separates the sentence from the description it is appended to, and is the
  // character RangeOnItsOwnLine later replaces.
  return " Usual range " + AllowedRangeText(check, system) + ": " + std::string(consequence) + ".";
}

// The input check's row of the field named `objectName` under `storageOption`; null for a
// field it does not range-check.
const RangeCheck* RangeCheckOf(std::string_view objectName, int storageOption) {
  // A check without a storage option applies under all of them; one with an option matches only
  // that option, so the same field can have several rows with different limits. The result points
  // into the table itself and is not a copy. Each row's field has to be one that FindCaseField
  // knows, as its result is used directly.
  for (const RangeCheck& check : kRangeChecks)
    if (FindCaseField(check.field)->objectName == objectName &&
        (!check.storageOption || *check.storageOption == storageOption))
      return &check;
  return nullptr;
}

// What the slope (column 0) or residue (column 1) value holds, as a percent or as a depth.
struct StorageWords {
  std::string_view percent;        // "Field slope" ...
  std::string_view depth;          // "Surface storage from the slope" ...
  std::string_view percentInGrid;  // as one segment's cell
};
// Indexed by column, slope first. The two percent texts are whole sentences with their full stop,
// while the depth text has neither unit nor stop, because DepthWords adds both for the unit system
// shown.
constexpr StorageWords kStorageWords[2] = {
    {"Field slope, %.", "Surface storage from the slope", "Field slope of the segment, %."},
    {"Residue cover, %.", "Storage from the crop residue", "Residue cover of the segment, %."},
};

std::string DepthWords(int column, UnitSystem system) {
  return std::string(kStorageWords[column].depth) + ", " +
         std::string(UnitSymbol(UnitKind::kDepth, system)) + ".";
}

// A storage field's tip under the percent options (their check is option 0's) or the
// user-defined ones (option 2's).
std::string StorageFieldTip(std::string_view instruction, int column, bool percent,
                            UnitSystem system) {
  // The column alone decides which field's check is read, so column 0 must go with the slope
  // instruction and column 1 with the residue one.
  const std::string_view name =
      column == 0 ? NameOf(&AnalysisCase::surfStoreValue) : NameOf(&AnalysisCase::residueValue);
  // The many storage options are reduced to two here: any percent option reads the
  // constant-percent row and any other the user-constant row. The input check must keep a row for
  // both fields under both of these options, since the pointer is used without a test for null.
  const RangeCheck* check = RangeCheckOf(name, percent ? kConstantPercent : kUserConstant);
  const std::string about =
      percent ? std::string(kStorageWords[column].percent) : DepthWords(column, system);
  return Joined(instruction, about + RangeSentence(*check, system));
}

// The grid's tip: per segment, the two columns' ranges under the option's kind of value.
std::string StorageGridTip(bool percent, UnitSystem system) {
  const auto& columns = percent ? kPercentGridColumns : kStorageGridColumns;
  // The range starts at 0 for both columns, and only the high limit comes from the check. In the
  // percent wording the % sign already stands before each column's name, so the numbers go in by
  // another function than the depths.
  const auto range = [&](int column) {
    const GridColumnCheck& check = columns[column];
    return percent ? RangeNumbersText(0, check.high, check.unit, system)
                   : RangeText(0, check.high, check.unit, system);
  };
  // The ranges stand in brackets inside one sentence, without the words "Usual range", so the tip
  // has two lines: the instruction and this sentence.
  return Joined("Enter the surface storage parameters for slope and residue.",
                percent
                    ? "Per segment: % slope (" + range(0) + ") and % residue (" + range(1) + ")."
                    : "Per segment: surface storage (" + range(0) + ") and residue storage (" +
                          range(1) + ").");
}

}  // namespace

// Columns count from 1 here, 1 for slope and 2 for residue, while the check tables and
// kStorageWords count from 0; hence column - 1 throughout. Any other column would index outside
// kStorageWords.
std::string StorageGridColumnTip(int storageOption, int column, UnitSystem system) {
  const bool percent = IsPercentOption(storageOption);
  const GridColumnCheck& check = (percent ? kPercentGridColumns : kStorageGridColumns)[column - 1];
  const std::string about = percent ? std::string(kStorageWords[column - 1].percentInGrid)
                                    : DepthWords(column - 1, system);
  // Both kinds of description end with a full stop, so the range moves to a second line just as in
  // the field tips. This text goes without an instruction line and therefore does not pass through
  // Joined.
  return RangeOnItsOwnLine(
      about + " Usual range " + RangeText(0, check.high, check.unit, system) +
      ": above it a warning; no number or below 0 an error, naming the segment. An empty "
      "cell counts as 0.");
}

std::string FieldTip(std::string_view objectName, int storageOption, UnitSystem system) {
  const bool percent = IsPercentOption(storageOption);
  const bool metric = system == UnitSystem::kMetric;
  // These three comparisons come before the table search because their texts depend on the kind of
  // storage option: the same field holds a percent under one option and a depth under another.
  if (objectName == NameOf(&AnalysisCase::surfStoreValue))
    return StorageFieldTip("Enter surface storage parameter relative to slope.", 0, percent,
                           system);
  if (objectName == NameOf(&AnalysisCase::residueValue))
    return StorageFieldTip("Enter surface storage parameter relative to residue.", 1, percent,
                           system);
  if (objectName == NameOf(&AnalysisCase::storageGrid)) return StorageGridTip(percent, system);
  for (const Tip& tip : kTips) {
    if (tip.objectName != objectName) continue;
    const std::string_view instruction =
        metric && !tip.metricInstruction.empty() ? tip.metricInstruction : tip.instruction;
    // Copied into a string because range sentences may be appended to it, while the table's text
    // stays constant.
    std::string about(metric && !tip.metricAbout.empty() ? tip.metricAbout : tip.about);
    // The option is passed on so that a check tied to one storage option is quoted only while that
    // option is chosen. A field without a matching check keeps its description unchanged.
    if (const RangeCheck* check = RangeCheckOf(objectName, storageOption))
      about += RangeSentence(*check, system);
    // Each segment's diameter is checked as the single one is.
    if (objectName == NameOf(&AnalysisCase::segmentWettedDiameterFt))
      about += RangeSentence(SegmentDiameterCheck(), system);
    return Joined(instruction, about);
  }
  // A name with no tip gives an empty text.
  return {};
}

}  // namespace sorvane
