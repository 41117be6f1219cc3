/*
 * Works out how much water each segment's surface holds back, adding a slope part and a residue
 * part. The percent options look both up in step tables; the others take the numbers as inches
 * already.
 */
#include "model/storage.h"

#include <algorithm>
#include <cmath>

#include "model/units.h"

namespace sorvane {

double SlopeStorage(double p) {
  if (p <= 1) return 0.5;
  if (p <= 3) return 0.3;
  if (p <= 5) return 0.1;
  return 0;
}

double ResidueStorage(double c) {
  if (c <= 10) return 0;
  if (c <= 20) return 0.01;
  if (c <= 30) return 0.03;
  if (c <= 40) return 0.07;
  if (c <= 50) return 0.12;
  if (c <= 60) return 0.18;
  if (c <= 70) return 0.24;
  return 0.35;
}

PerSegment SegmentStorageMm(const StorageInputs& in) {
  PerSegment storage;
  for (int j = 0; j < kSegmentCount; ++j) {
    const auto& row = in.grid[j];
    double inches;
    if (in.option == kConstantPercent) {
      // A slope of 2 % and a residue cover of 25 % give 0.3 + 0.03 = 0.33 in, or 8.382 mm.
      inches = SlopeStorage(in.surfStore) + ResidueStorage(in.residue);
    } else if (in.option == kVariablePercent) {
      inches = SlopeStorage(row[0]) + ResidueStorage(row[1]);
    } else if (in.option == kUserConstant) {
      inches = in.residue + in.surfStore;
    } else {
      inches = row[0] + row[1];
    }
    // A depression cannot hold less than nothing; a negative amount typed as inches would
    // add water that was never applied.
    const double mm = std::max(inches * kMillimetresPerInch, 0.0);
    // NaN reaches this test because std::max returns its first argument when the comparison is
    // false; with the arguments swapped it would become 0.
    storage[j] = std::isfinite(mm) ? mm : kNotAvailable;
  }
  return storage;
}

}  // namespace sorvane
