#pragma once
// How the storage input is laid out for each storage option: the captions of the two
// fields, the headings and widths of the storage grid, and the segment labels that follow the
// system length. Widths are in pixels at 100 % scale.
#include <array>
#include <string>
#include <string_view>

#include "model/analysis_case.h"
#include "model/unit_system.h"

namespace sorvane {

inline constexpr int kStorageGridRows = kSegmentCount + 1;  // heading row, then one per segment
inline constexpr int kStorageGridColumns = 3;               // label column, slope, residue

// The option the layout is made for: options 0 to 3 as they are; with none (a file recording
// another value), option 3.
int LayoutOptionFor(int storageOption);

// Options 1 and 3 take their values segment by segment in the grid; 0 and 2 in two fields.
bool UsesStorageGrid(int layoutOption);

// Captions of the labels beside surfaceStorageEdit and residueEdit (options 0 and 2; any other
// option gets those of option 2). The user-defined storages name the depth unit `units` shows
// ("Surface Storage (in)", "Residue Storage (mm)"); the percents name theirs in both.
struct StorageFieldCaptions {
  std::string surfStore;
  std::string residue;
};
StorageFieldCaptions FieldCaptionsFor(int layoutOption,
                                      UnitSystem units = UnitSystem::kUsCustomary);

// Headings of row 0 and the widths of the two value columns and of the whole grid
// (option 1; any other option gets those of option 3). Like the fields' captions, the depth
// columns name the unit `units` shows; the grid widens a column its heading needs.
struct StorageGridLayout {
  std::array<std::string, kStorageGridColumns> headings;
  int valueColumnWidth = 0;
  int gridWidth = 0;
};
StorageGridLayout GridLayoutFor(int layoutOption, UnitSystem units = UnitSystem::kUsCustomary);

// The system length the length field shows (feet or metres), read from its text with the
// leading-number rule while it is typed: "1300 ft" is 1300, "1,300" 1 and "abc" 0.
double ShownSystemLength(std::string_view lengthText);

// Labels of grid rows 1 to 10 for the system length L as the length field shows it (feet or
// metres): segment i runs from (i - 1) * L / 10 to i * L / 10, in feet both ends in the
// general number form, so 3 * 123.4 reads 370.2; in Metric (L in metres) both ends to the
// decimetre, which places a segment well enough and keeps the labels as narrow as the feet
// (the grid then fits beside the guides as it does in feet). The first label always starts
// with "0 - ".
std::array<std::string, kSegmentCount> SegmentLabels(double systemLength,
                                                     UnitSystem units = UnitSystem::kUsCustomary);

// The grid of wetted diameters by segment: "Segment", "Distance from Pivot (ft)" and "Wetted
// Diameter (ft)" (m in Metric), with its widths.
StorageGridLayout SegmentDiameterLayout(UnitSystem units = UnitSystem::kUsCustomary);
// The distance from the pivot of each segment's location, its outer end i * L / 10, written as
// the segment labels write their ends.
std::array<std::string, kSegmentCount> LocationDistanceTexts(
    double systemLength, UnitSystem units = UnitSystem::kUsCustomary);

}  // namespace sorvane
