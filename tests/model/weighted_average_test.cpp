/*
 * Checks how percent runoff per location is averaged over the area of the field, and when no
 * average can be given. The tests build ten entries, usually from one value with a few altered,
 * and compare the result with a number worked out by hand. Indexes 0, 2, 4, 6 and 8 carry the
 * weight, and the odd ones must have no effect. The last two tests pass the end gun's ring as an
 * optional further area.
 */
#include "model/weighted_average.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>

#include "model/analysis_results.h"

namespace sorvane {
namespace {

using Percents = PerSegment;

Percents Filled(double p) {
  Percents percents;
  percents.fill(p);
  return percents;
}

TEST(WeightedAverage, EqualPercentEverywhereGivesThatPercent) {
  for (double length : {150.0, 1300.0, 2640.5, 3000.0}) {
    for (double p : {0.0, 12.5, 34.7, 100.0}) {
      EXPECT_NEAR(WeightedAveragePercentRunoff(length, Filled(p)), p, 1e-12 * (1 + p))
          << length << " ft, " << p << " %";
    }
  }
}

TEST(WeightedAverage, EvenLocationsDoNotEnter) {
  Percents onlyAtEnd = Filled(0);
  onlyAtEnd[9] = 80;
  EXPECT_EQ(WeightedAveragePercentRunoff(1300, onlyAtEnd), 0);

  Percents onlyEven = Filled(0);
  for (int j = 1; j < 10; j += 2) onlyEven[j] = 55;
  EXPECT_EQ(WeightedAveragePercentRunoff(1300, onlyEven), 0);

  // Not available at an unused location does not spoil the average either.
  Percents missingEven = Filled(20);
  missingEven[3] = kNotAvailable;
  EXPECT_NEAR(WeightedAveragePercentRunoff(1300, missingEven), 20, 1e-12);
}

TEST(WeightedAverage, EachRingWeighsItsShareOfTheArea) {
  // Five rings of equal width have areas in the ratio 1:3:5:7:9, 25 parts in all, so the weights
  // run from 1/25 = 0.04 to 9/25 = 0.36 and add up to 1.
  const std::array<std::pair<int, double>, 5> ringWeights{
      {{0, 0.04}, {2, 0.12}, {4, 0.20}, {6, 0.28}, {8, 0.36}}};
  for (auto [j, weight] : ringWeights) {
    Percents single = Filled(0);
    single[j] = 100;
    EXPECT_NEAR(WeightedAveragePercentRunoff(1300, single), 100 * weight, 1e-11)
        << "location " << j;
  }
}

TEST(WeightedAverage, NotAvailableWhenAnInputIsMissingOrTheFieldHasNoArea) {
  for (int j : {0, 2, 4, 6, 8}) {
    Percents missing = Filled(10);
    missing[j] = kNotAvailable;
    EXPECT_FALSE(IsAvailable(WeightedAveragePercentRunoff(1300, missing))) << "location " << j;
  }
  const double inf = std::numeric_limits<double>::infinity();
  // 1e200 is finite, but area grows with the square of the length and 1e400 is beyond a double, so
  // it must end as not available, like the infinities.
  for (double length : {0.0, inf, -inf, kNotAvailable, 1e200}) {
    EXPECT_FALSE(IsAvailable(WeightedAveragePercentRunoff(length, Filled(10)))) << length;
  }
}

// With the end gun the ring enters by its counted area: here the field at 10 % everywhere and
// a ring of a fifth of the counted area at 60 %: 0.8 * 10 + 0.2 * 60 = 20 %.
TEST(WeightedAverage, TheEndGunsRingWeighsItsCountedArea) {
  EndGunResults gun;
  gun.areaShare = 0.2;
  EXPECT_NEAR(WeightedAveragePercentRunoff(1300, Filled(10), &gun, 60), 20, 1e-12);
  gun.areaShare = 0;
  EXPECT_NEAR(WeightedAveragePercentRunoff(1300, Filled(10), &gun, 60), 10, 1e-12);
  // The ring's share is still 0 here: a weight of nothing does not hide a missing ring percent.
  EXPECT_FALSE(IsAvailable(WeightedAveragePercentRunoff(1300, Filled(10), &gun, kNotAvailable)));
}

// Without an end gun the average is the field's, to the last bit.
TEST(WeightedAverage, WithoutAnEndGunItIsTheFieldsToTheLastBit) {
  Percents uneven;
  for (int j = 0; j < 10; ++j) uneven[j] = 3.7 * j + 0.123456789 * j * j;
  for (double length : {150.0, 1300.0, 2640.5, 3000.0}) {
    const double field = WeightedAveragePercentRunoff(length, uneven);
    const double withNone = WeightedAveragePercentRunoff(length, uneven, nullptr, 55);
    // memcmp compares the bits, which == would not do: it takes 0.0 and -0.0 as equal.
    EXPECT_EQ(std::memcmp(&field, &withNone, sizeof field), 0) << length;
  }
}

}  // namespace
}  // namespace sorvane
