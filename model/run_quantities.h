#pragma once
// What a run derives from a case before it computes any location: the metric lengths, flows
// and depth, the three capacities with their hours per revolution, the ten locations and the
// family number of each intake column.
#include <array>
#include <cstdint>

#include "model/analysis_case.h"

namespace sorvane {

struct RunQuantities {
  double L = 0;     // system length, m
  double Q0 = 0;    // capacityGpm - 200 in L/s, the base of the three capacities
  double D = 0;     // application depth, mm
  double R = 0;     // wetted radius, m (never below 0.55 ft)
  int F0 = 0;       // intakeFamilyIndex + 1
  double area = 0;  // field area, ha
  // 1-based, slot 0 unused: capacity k in gpm as typed (capacityGpm - 200 + 100 k), in L/s,
  // and its hours per revolution.
  std::array<double, 4> gpm{}, Q{}, T{};
  std::array<double, 11> r{};  // distance of location j from the pivot, m
};

RunQuantities DeriveRunQuantities(const AnalysisCase& input);

// Whether capacity k of the run is a real flow. At or below 0 gpm the column has no meaning;
// the gpm figure decides, since 100 gpm less 100 in litres per second is about 1e-15, not 0.
bool IsFlowingCapacity(const RunQuantities& q, int k);

// The family number of intake column m (1 to 3) for F0 = intakeFamilyIndex + 1: the family
// below, the selected one and the one above, moved inwards at either end of the table.
// 0 when the column has no family: with the custom pair (F0 = 8) only column 2 has one, the
// user's pair in slot 8; a family beside a pair of the user's own would compare nothing.
int IntakeColumnFamily(int F0, int m);

}  // namespace sorvane
