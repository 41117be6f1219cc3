#pragma once
// Documents and file texts shared by the project file tests.
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/analysis_case.h"
#include "tests/support/case_printer.h"
#include "tests/support/model_test_support.h"

namespace sorvane::test_support {

// Every text distinct, so that a field landing in the wrong place shows.
inline AnalysisCase DistinctCase(int16_t position, int option) {
  AnalysisCase c = test_support::WorkedCase();
  c.producer = "Example Farms, Inc.";
  c.location = "NW 1/4 Sec 12";
  c.county = "Lancaster";
  c.state = "NE";
  c.designer = "J. Doe";
  c.date = "3/14/2024";
  c.intakeFamilyIndex = position;
  c.userK = "10";
  c.userN = "-0.5";
  c.storageOption = option;
  c.surfStoreValue = "2";
  c.residueValue = "35";
  for (int r = 0; r < kSegmentCount; ++r) {
    c.storageGrid[r][0] = "s" + std::to_string(r + 1);
    c.storageGrid[r][1] = "r" + std::to_string(r + 1);
  }
  return c;
}

// The lines joined with CR LF, each line ended by one.
inline std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

// A minimal valid file: position 3, option 0.
inline std::string PlainFile() {
  return Lines({R"("P")", R"("L")", R"("C","S")", R"("D","T")", R"("1300","800","1","40")", "3",
                "0", R"("2","35")", R"("5.3","200","0.5","0.25","122",".0002")"});
}

}  // namespace sorvane::test_support
