#pragma once
// Surface storage: the water that depressions hold back before anything runs off, as the sum
// of a storage that the field slope gives and one that the crop residue gives.
#include <array>

#include "model/analysis_case.h"
#include "model/analysis_results.h"

namespace sorvane {

// Percent slope -> surface storage, inches. Each class includes its upper bound.
double SlopeStorage(double percentSlope);
// Percent residue cover -> residue storage, inches. Each class includes its upper bound.
double ResidueStorage(double percentResidue);

// The storage numbers of a case as typed: the option, the two fields and the grid, row r being
// segment r + 1 with [0] the slope column and [1] the residue column.
struct StorageInputs {
  int option = kConstantPercent;
  double surfStore = 0, residue = 0;
  std::array<std::array<double, 2>, kSegmentCount> grid{};
};

// The storage of segments 1 to 10 (j = 0 to 9) in millimetres for the storage option.
// An option other than 0, 1 and 2 (also none checked) reads the grid as inches. A negative
// amount stores nothing; a storage that is not a finite number is not available.
PerSegment SegmentStorageMm(const StorageInputs& storage);

}  // namespace sorvane
