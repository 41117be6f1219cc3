#pragma once
// What a report put on a recording surface, as boxes on the paper: for the checks that every
// text, rule and picture stays within the half-inch margins and that nothing runs into
// anything else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/recording_surface.h"

namespace sorvane::test_support {

struct Paper {
  const char* name;
  double width, height;  // points
};
inline constexpr Paper kLetter{"Letter", 612, 792};
inline constexpr Paper kA4{"A4", 595.3, 841.9};
inline constexpr double kReportMargin = 36;  // half an inch

struct Box {
  double left, top, right, bottom;
  std::string what;  // for a failure message
};

inline std::vector<Box> TextBoxes(const reports::RecordingSurface& s) {
  std::vector<Box> boxes;
  for (const reports::RecordedCall& call : s.prints())
    boxes.push_back({call.x, call.y, call.x + s.widthOf(call), call.y + s.heightOf(call),
                     "\"" + call.text + "\""});
  return boxes;
}

// The pictures drawn, each named `what` in a failure message, after `boxes`.
inline std::vector<Box> WithPictures(std::vector<Box> boxes, const reports::RecordingSurface& s,
                                     const std::string& what) {
  for (const reports::RecordedCall& picture : s.pictures())
    boxes.push_back({picture.x, picture.y, picture.x + picture.x2, picture.y + picture.y2, what});
  return boxes;
}

inline std::vector<Box> WithRules(std::vector<Box> boxes, const reports::RecordingSurface& s) {
  for (const reports::RecordedCall& line : s.lines())
    boxes.push_back({line.x, line.y, line.x2, line.y2, "a rule"});
  return boxes;
}

inline void ExpectInsideTheMargins(const std::vector<Box>& boxes, const Paper& paper) {
  const double eps = 1e-6;
  for (const Box& b : boxes) {
    EXPECT_GE(b.left, kReportMargin - eps) << b.what;
    EXPECT_GE(b.top, kReportMargin - eps) << b.what;
    EXPECT_LE(b.right, paper.width - kReportMargin + eps) << b.what;
    EXPECT_LE(b.bottom, paper.height - kReportMargin + eps) << b.what;
  }
}

inline void ExpectNoneRunsIntoAnother(const std::vector<Box>& boxes) {
  const auto overlap = [](double a0, double a1, double b0, double b1) {
    return a0 < b1 && b0 < a1;
  };
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& a = boxes[i];
      const Box& b = boxes[j];
      EXPECT_FALSE(overlap(a.top, a.bottom, b.top, b.bottom) &&
                   overlap(a.left, a.right, b.left, b.right))
          << a.what << " runs into " << b.what;
    }
}

}  // namespace sorvane::test_support
