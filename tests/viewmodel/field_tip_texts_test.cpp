/*
 * Compares tooltip texts from FieldTip and StorageGridColumnTip with two tables of expected
 * strings, character for character. A row gives a field or grid column, the unit systems and the
 * storage options that share one text. SystemsOf turns the unit choice into a list, and the two
 * tests walk rows, systems and options in nested loops, so one row can stand for up to eight
 * comparisons. The tables are constant and rows do not depend on one another, so their order is
 * free. A combination without a row is not compared.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/analysis_case.h"
#include "viewmodel/field_tips.h"

// Every tooltip, word for word, as the window shows it in each unit system and under each
// storage option: the texts are assembled from the input check's limits, and this table holds
// them to what users have always read.
namespace sorvane {
namespace {

// The unit systems in which a row's text holds. kBoth claims that the text is identical in the two
// systems; once a unit or a converted limit appears in it, the row has to be split into a kUs and
// a kMetric one.
enum class Shown { kUs, kMetric, kBoth };

// One expected text for a window field. If a text starts to differ between options or unit
// systems, split the row so that each combination still appears once: two rows with different
// texts for the same combination cannot both pass.
struct TipRow {
  // The object name by which FieldTip looks the field up, not a caption. It also identifies the
  // row in a failure message.
  const char* name;
  Shown units;
  // Storage options from 0 to 3. They matter to the slope and residue fields: under 0 and 1 these
  // take percents, under 2 and 3 depths of storage in inches or millimetres. Fields that do not
  // depend on the option list all four.
  std::vector<int> options;
  // Line breaks are part of the expected text, as the window shows them.
  const char* text;
};

// The same for a column of the storage grid, which is looked up by its number and not by an object
// name.
struct GridTipRow {
  // 1 is the slope side and 2 the residue side, whether the column holds percents or storage
  // depths.
  int column;
  Shown units;
  std::vector<int> options;
  const char* text;
};

// Expands a row's unit choice into the systems to loop over, so the tests need no case of their
// own for kBoth.
std::vector<UnitSystem> SystemsOf(Shown units) {
  if (units == Shown::kUs) return {UnitSystem::kUsCustomary};
  if (units == Shown::kMetric) return {UnitSystem::kMetric};
  // Reached for kBoth. A new enumerator without a branch above would also end here and be checked
  // in both systems.
  return {UnitSystem::kUsCustomary, UnitSystem::kMetric};
}

// Wording for failure messages; it plays no part in the comparison.
const char* NameOf(UnitSystem system) {
  return system == UnitSystem::kMetric ? "Metric" : "US customary";
}

// Each field named here is covered once for every option in both unit systems. Fields whose
// meaning follows the option take three rows: surfaceStorageEdit has one for percents, valid in
// both systems, and two for depths, 0.5 in against 12.7 mm. Metric limits are the US ones
// converted and rounded, so 150 ft reads 45.72 m, 100 gpm reads 6.31 L/s and 1 ft reads 0.3 m.
// Typical values are rounded more coarsely: 3.3 in/hr is 83.82 mm/h and reads 84. The dot in K·t^N
// is not ASCII, so it has to be encoded here as in the tooltip source.
const TipRow kTipRows[] = {
    {"producerEdit",
     Shown::kBoth,
     {0, 1, 2, 3},
     "Enter the name of the producer or project.\nPrinted on the reports; not used in the "
     "computation."},
    {"locationEdit",
     Shown::kBoth,
     {0, 1, 2, 3},
     "Enter legal description for the field.\nPrinted on the reports; not used in the "
     "computation."},
    {"countyEdit",
     Shown::kBoth,
     {0, 1, 2, 3},
     "Enter County name.\nPrinted on the reports; not used in the computation."},
    {"stateEdit",
     Shown::kBoth,
     {0, 1, 2, 3},
     "Enter state name or initials.\nPrinted on the reports; not used in the computation."},
    {"designerEdit",
     Shown::kBoth,
     {0, 1, 2, 3},
     "Enter designers name or initials.\nPrinted on the reports; not used in the computation."},
    {"dateEdit",
     Shown::kBoth,
     {0, 1, 2, 3},
     "Enter date designed.\nPrinted on the reports; not used in the computation."},
    {"systemLengthEdit",
     Shown::kUs,
     {0, 1, 2, 3},
     "Enter length of the Center Pivot in feet.\nWetted length of the lateral, ft.\nUsual range "
     "150 to 3000 ft: below it an error, above it a warning."},
    {"systemLengthEdit",
     Shown::kMetric,
     {0, 1, 2, 3},
     "Enter length of the Center Pivot in metres.\nWetted length of the lateral, m.\nUsual range "
     "45.72 to 914.4 m: below it an error, above it a warning."},
    {"capacityEdit",
     Shown::kUs,
     {0, 1, 2, 3},
     "Enter the capacity of the system in gallons per minute, without the end gun "
     "operating.\nCapacity without the end gun, gpm; results also for 100 gpm below and "
     "above.\nUsual range 100 to 3000 gpm: below it an error, above it a warning."},
    {"capacityEdit",
     Shown::kMetric,
     {0, 1, 2, 3},
     "Enter the capacity of the system in litres per second, without the end gun "
     "operating.\nCapacity without the end gun, L/s; results also for 6.31 L/s below and "
     "above.\nUsual range 6.31 to 189.27 L/s: below it an error, above it a warning."},
    {"applicationDepthEdit",
     Shown::kUs,
     {0, 1, 2, 3},
     "Enter the depth of application in inches.\nDepth applied per revolution, in.\nUsual range "
     "0.25 to 3 in: below it an error, above it a warning."},
    {"applicationDepthEdit",
     Shown::kMetric,
     {0, 1, 2, 3},
     "Enter the depth of application in millimetres.\nDepth applied per revolution, mm.\nUsual "
     "range 6.35 to 76.2 mm: below it an error, above it a warning."},
    {"wettedDiameterEdit",
     Shown::kUs,
     {0, 1, 2, 3},
     "Enter the wetted diameter of the nozzles in feet.\nWetted diameter of the sprinklers, ft "
     "(LEPA bubbles 1 - 2 ft, impacts 60 - 110 ft).\nUsual range 1 to 150 ft: below it an error, "
     "above it a warning."},
    {"wettedDiameterEdit",
     Shown::kMetric,
     {0, 1, 2, 3},
     "Enter the wetted diameter of the nozzles in metres.\nWetted diameter of the sprinklers, m "
     "(LEPA bubbles 0.3 - 0.6 m, impacts 18 - 34 m).\nUsual range 0.3 to 45.72 m: below it an "
     "error, above it a warning."},
    {"intakeFamilyCombo",
     Shown::kUs,
     {0, 1, 2, 3},
     "Select the intake family from the dropdown list.\nNRCS intake family, 0.1 (tight soil) to "
     "3.0 (open soil); roughly the long-term intake rate in in/hr. Customized Values takes your "
     "own K and N."},
    {"intakeFamilyCombo",
     Shown::kMetric,
     {0, 1, 2, 3},
     "Select the intake family from the dropdown list.\nNRCS intake family, 0.1 (tight soil) to "
     "3.0 (open soil); roughly the long-term intake rate in in/hr (1.0 is about 25 mm/h). "
     "Customized Values takes your own K and N."},
    {"userKEdit",
     Shown::kUs,
     {0, 1, 2, 3},
     "K of your intake curve K·t^N: the intake rate in in/hr after one hour (t in hours). Above 0; "
     "the NRCS families run from 0.249 to 3.3 in/hr."},
    {"userKEdit",
     Shown::kMetric,
     {0, 1, 2, 3},
     "K of your intake curve K·t^N: the intake rate in mm/h after one hour (t in hours). Above 0; "
     "the NRCS families run from 6.3 to 84 mm/h."},
    {"userNEdit",
     Shown::kBoth,
     {0, 1, 2, 3},
     "N of your intake curve K·t^N, no unit: how fast the intake rate falls with time. Between -1 "
     "and 0 for a falling rate; the NRCS families run from -0.615 to -0.245."},
    {"surfaceStorageEdit",
     Shown::kBoth,
     {0, 1},
     "Enter surface storage parameter relative to slope.\nField slope, %.\nUsual range 0.1 to 40 "
     "%: outside it an error."},
    {"surfaceStorageEdit",
     Shown::kUs,
     {2, 3},
     "Enter surface storage parameter relative to slope.\nSurface storage from the slope, "
     "in.\nUsual range 0 to 0.5 in: above it a warning."},
    {"surfaceStorageEdit",
     Shown::kMetric,
     {2, 3},
     "Enter surface storage parameter relative to slope.\nSurface storage from the slope, "
     "mm.\nUsual range 0 to 12.7 mm: above it a warning."},
    {"residueEdit",
     Shown::kBoth,
     {0, 1},
     "Enter surface storage parameter relative to residue.\nResidue cover, %.\nUsual range 0 to "
     "100 %: outside it an error."},
    {"residueEdit",
     Shown::kUs,
     {2, 3},
     "Enter surface storage parameter relative to residue.\nStorage from the crop residue, "
     "in.\nUsual range 0 to 0.4 in: above it a warning."},
    {"residueEdit",
     Shown::kMetric,
     {2, 3},
     "Enter surface storage parameter relative to residue.\nStorage from the crop residue, "
     "mm.\nUsual range 0 to 10.16 mm: above it a warning."},
    {"storageGrid",
     Shown::kBoth,
     {0, 1},
     "Enter the surface storage parameters for slope and residue.\nPer segment: % slope (0 to 40) "
     "and % residue (0 to 100)."},
    {"storageGrid",
     Shown::kUs,
     {2, 3},
     "Enter the surface storage parameters for slope and residue.\nPer segment: surface storage (0 "
     "to 0.5 in) and residue storage (0 to 0.4 in)."},
    {"storageGrid",
     Shown::kMetric,
     {2, 3},
     "Enter the surface storage parameters for slope and residue.\nPer segment: surface storage (0 "
     "to 12.7 mm) and residue storage (0 to 10.16 mm)."},
    {"conductivityEdit",
     Shown::kUs,
     {0, 1, 2, 3},
     "Saturated hydraulic conductivity Ks, in/hr. Typical: about 0.012 (clay) to 4.7 (sand)."},
    {"conductivityEdit",
     Shown::kMetric,
     {0, 1, 2, 3},
     "Saturated hydraulic conductivity Ks, mm/h. Typical: about 0.3 (clay) to 120 (sand)."},
    {"suctionHeadEdit",
     Shown::kUs,
     {0, 1, 2, 3},
     "Wetting-front suction head, in. Typical: about 2 (sand) to 12.6 (clay)."},
    {"suctionHeadEdit",
     Shown::kMetric,
     {0, 1, 2, 3},
     "Wetting-front suction head, mm. Typical: about 50 (sand) to 320 (clay)."},
    {"saturatedWaterContentEdit",
     Shown::kBoth,
     {0, 1, 2, 3},
     "Saturated water content, volume fraction (0 to 1). Typical: about 0.4 to 0.5."},
    {"initialWaterContentEdit",
     Shown::kBoth,
     {0, 1, 2, 3},
     "Water content before the pass, volume fraction; not above the saturated content."},
    {"rootZoneDepthEdit",
     Shown::kUs,
     {0, 1, 2, 3},
     "Depth of the root zone, in. Leaving the field sets the linear variation to (saturated - "
     "initial) / depth."},
    {"rootZoneDepthEdit",
     Shown::kMetric,
     {0, 1, 2, 3},
     "Depth of the root zone, mm. Leaving the field sets the linear variation to (saturated - "
     "initial) / depth."},
    {"waterContentVariationEdit",
     Shown::kUs,
     {0, 1, 2, 3},
     "Decrease of the water-content deficit per inch of depth, per in; above 0. Set from the "
     "root zone when you leave it; you may type your own."},
    {"waterContentVariationEdit",
     Shown::kMetric,
     {0, 1, 2, 3},
     "Decrease of the water-content deficit per mm of depth, per mm; above 0. Set from the root "
     "zone when you leave it; you may type your own."},
    {"displayModelButton",
     Shown::kBoth,
     {0, 1, 2, 3},
     "Switches the Results tab to the results named on the button: Green-Ampt, or back to the "
     "Intake Family results."},
    {"resultsTable",
     Shown::kUs,
     {0, 1, 2, 3},
     "Percent of the water applied by one pass that runs off, %, at ten distances from the pivot "
     "(ft) and three capacities (gpm). Click a cell to chart it."},
    {"resultsTable",
     Shown::kMetric,
     {0, 1, 2, 3},
     "Percent of the water applied by one pass that runs off, %, at ten distances from the pivot "
     "(m) and three capacities (L/s). Click a cell to chart it."},
    {"weightedRunoffField",
     Shown::kBoth,
     {0, 1, 2, 3},
     "Weighted average percent runoff over the field, %: five rings weighted by their area, an "
     "end gun's ring by its area times its share of the circle."},
    {"hoursPerRevolutionField",
     Shown::kBoth,
     {0, 1, 2, 3},
     "Hours per revolution at this capacity, h."},
    {"peakRateField",
     Shown::kUs,
     {0, 1, 2, 3},
     "Peak water application rate at the end of the lateral, in/hr."},
    {"peakRateField",
     Shown::kMetric,
     {0, 1, 2, 3},
     "Peak water application rate at the end of the lateral, mm/h."},
    {"applicationTimeField",
     Shown::kBoth,
     {0, 1, 2, 3},
     "Water application time at the end of the lateral, h: how long the pass lasts there."},
    {"lowerFamilyButton",
     Shown::kBoth,
     {0, 1, 2, 3},
     "The results of the next lower intake family."},
    {"higherFamilyButton",
     Shown::kBoth,
     {0, 1, 2, 3},
     "The results of the next higher intake family."},
    {"locationPeakRateField",
     Shown::kUs,
     {0, 1, 2, 3},
     "Peak application rate at the charted location, in/hr."},
    {"locationPeakRateField",
     Shown::kMetric,
     {0, 1, 2, 3},
     "Peak application rate at the charted location, mm/h."},
    {"timeToSaturationField",
     Shown::kBoth,
     {0, 1, 2, 3},
     "Time to saturation at the charted location, h: when water starts to pond, counted from the "
     "arrival of the wetted pattern."},
    {"timeToPeakField",
     Shown::kBoth,
     {0, 1, 2, 3},
     "Time to peak application at the charted location, h; the pass lasts twice this time."},
};

// Six rows cover both columns under four options and two systems, sixteen comparisons with none
// repeated. Percent rows serve both systems because a percent does not change with the units,
// while depth rows are split: 0.4 in becomes 10.16 mm. The wording differs from that of the single
// fields above. A cell's slope range starts at 0 instead of 0.1, exceeding 40 % is a warning here
// and an error there, and the text adds what an empty cell counts as. Do not copy a text from one
// table to the other.
const GridTipRow kGridTipRows[] = {
    {1,
     Shown::kBoth,
     {0, 1},
     "Field slope of the segment, %.\nUsual range 0 to 40 %: above it a warning; no number or "
     "below 0 an error, naming the segment. An empty cell counts as 0."},
    {2,
     Shown::kBoth,
     {0, 1},
     "Residue cover of the segment, %.\nUsual range 0 to 100 %: above it a warning; no number or "
     "below 0 an error, naming the segment. An empty cell counts as 0."},
    {1,
     Shown::kUs,
     {2, 3},
     "Surface storage from the slope, in.\nUsual range 0 to 0.5 in: above it a warning; no number "
     "or below 0 an error, naming the segment. An empty cell counts as 0."},
    {2,
     Shown::kUs,
     {2, 3},
     "Storage from the crop residue, in.\nUsual range 0 to 0.4 in: above it a warning; no number "
     "or below 0 an error, naming the segment. An empty cell counts as 0."},
    {1,
     Shown::kMetric,
     {2, 3},
     "Surface storage from the slope, mm.\nUsual range 0 to 12.7 mm: above it a warning; no number "
     "or below 0 an error, naming the segment. An empty cell counts as 0."},
    {2,
     Shown::kMetric,
     {2, 3},
     "Storage from the crop residue, mm.\nUsual range 0 to 10.16 mm: above it a warning; no number "
     "or below 0 an error, naming the segment. An empty cell counts as 0."},
};

// A failing comparison does not end the test, so one run reports every row that differs. That
// helps when a limit changes, since it may appear in the texts of several fields and in both unit
// systems.
TEST(TooltipText, IsWordForWordTheWindowsTip) {
  // The loops share one test, so the message has to name field, units and option; without it a
  // failure would show two texts and not which combination produced them.
  for (const TipRow& row : kTipRows)
    for (UnitSystem system : SystemsOf(row.units))
      for (int option : row.options)
        EXPECT_EQ(FieldTip(row.name, option, system), row.text)
            << row.name << " in " << NameOf(system) << " under option " << option;
}

// StorageGridColumnTip takes the option first and the column second. Both are plain integers, so
// swapping them would still compile and ask for another text.
TEST(TooltipText, IsWordForWordTheGridColumnsTip) {
  // A percent row runs four times, for two options in two systems; a depth row runs twice, as it
  // belongs to one system.
  for (const GridTipRow& row : kGridTipRows)
    for (UnitSystem system : SystemsOf(row.units))
      for (int option : row.options)
        EXPECT_EQ(StorageGridColumnTip(option, row.column, system), row.text)
            << "column " << row.column << " in " << NameOf(system) << " under option " << option;
}

}  // namespace
}  // namespace sorvane
