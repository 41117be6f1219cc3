#pragma once
// The numbers of one run, read once from the case's texts with the leading-number rule: the
// model, the view model, the design aids and the reports all take a case's numbers from here,
// and no other code reads a number out of a case text.
#include <array>
#include <cstdint>

#include "model/analysis_case.h"
#include "model/analysis_results.h"
#include "model/green_ampt.h"
#include "model/intake_family.h"

namespace sorvane {

// The end gun as a run reads it; with the end gun off every number is 0.
struct EndGunInputs {
  bool on = false;
  // As typed, in the case's units.
  double flowGpm = 0, radiusFt = 0, wettedDiameterFt = 0, circlePercent = 0;
  // In the model's units.
  double q = 0;      // flow, L/s
  double a = 0;      // radius added beyond the lateral's length, m
  double R = 0;      // wetted radius along the direction of travel, m
  double share = 0;  // the share of the circle it runs over, 0 to 1
};

struct RunInputs {
  // As typed, in the case's units: what the tables, maps and reports show of them.
  double lengthFt = 0;          // system length, ft
  double capacityGpm = 0;       // the typed capacity, the middle one of the three
  double depthIn = 0;           // application depth, in
  double wettedDiameterFt = 0;  // as typed: the results table shows it without the model's floor
  // The diameter location j (0 to 9) is computed with, as typed: the single one, or with
  // wetted diameters by segment that segment's own.
  PerSegment segmentDiameterFt{};
  int16_t familyPosition = kNoIntakeFamily;  // the case's intakeFamilyIndex

  // In the model's units.
  double L = 0;     // system length, m
  double Q0 = 0;    // capacityGpm - 200 in L/s, the base of the three capacities
  double D = 0;     // application depth, mm
  double R = 0;     // wetted radius of the single diameter, m (never below 0.55 ft)
  int F0 = 0;       // familyPosition + 1
  double area = 0;  // field area, ha
  // Capacity k (0 to 2) in gpm as typed (capacityGpm - 200 + 100 (k + 1)), in L/s, and its
  // hours per revolution.
  PerCapacity gpm{}, Q{}, T{};
  // Hours per revolution with the percent timer at 100 %, as typed; kNotAvailable when the
  // field is empty (the percent timer is not given).
  double fullTimerHours = kNotAvailable;
  PerSegment r{};          // distance of location j (0 to 9) from the pivot, m
  PerSegment segmentR{};   // wetted radius location j is computed with, m (same floor as R)
  PerSegment storageMm{};  // surface storage of segment j for the case's storage option, mm
  GreenAmptSoil soil;      // Ks from the case, dT = thetaS - thetaI
  // The user's K and N with "Customized Values"; 0 and 0 with any other family.
  IntakePowerLaw customPair;
  EndGunInputs endGun;
};

RunInputs ReadRunInputs(const AnalysisCase& input);

// The numbers of the same case with another application depth or wetted diameter typed: what
// ReadRunInputs gives for the case whose field reads back as that number. The design aids
// probe a case this way without reading its texts again. A wetted diameter set so is the one of
// the whole lateral, as in a case without wetted diameters by segment.
void SetDepthIn(RunInputs& run, double depthIn);
void SetWettedDiameterFt(RunInputs& run, double wettedDiameterFt);
// Location j's own diameter, as wetted diameters by segment give it.
void SetSegmentWettedDiameterFt(RunInputs& run, int j, double wettedDiameterFt);

// Whether capacity k of the run is a real flow. At or below 0 gpm the column has no meaning;
// the gpm figure decides, since 100 gpm less 100 in litres per second is about 1e-15, not 0.
bool IsFlowingCapacity(const RunInputs& run, int k);

// The family number of intake column m (0 to 2) for F0 = intakeFamilyIndex + 1: the family
// below, the selected one and the one above, moved inwards at either end of the table.
// 0 when the column has no family: with the custom pair (F0 = 8) only the middle column (m = 1)
// has one, the user's pair in slot 8; a family beside a pair of the user's own would compare
// nothing.
int IntakeColumnFamily(int F0, int m);

// The index m (0 to 2) of the intake column the Results tab numbers 1 to 3.
inline int IntakeColumnIndex(int intakeColumn) { return intakeColumn - 1; }

}  // namespace sorvane
