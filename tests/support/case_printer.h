#pragma once
// Readable failure messages for cases that differ: GoogleTest finds PrintTo by the type's
// namespace. Every field of the case's table is printed under its JSON key.
#include <ostream>
#include <string>
#include <variant>

#include "model/analysis_case.h"
#include "model/case_fields.h"

namespace sorvane {

inline void PrintTo(const AnalysisCase& c, std::ostream* os) {
  const char* separator = "{";
  for (const CaseField& field : kCaseFields) {
    *os << separator << field.jsonKey << ' ';
    separator = ", ";
    std::visit(Overloaded{
                   [&](CaseTextMember text) { *os << '\'' << c.*text << '\''; },
                   [&](CaseListPositionMember position) { *os << c.*position; },
                   [&](CaseOptionMember option) { *os << c.*option; },
                   [&](CaseGridMember grid) {
                     *os << '[';
                     for (const auto& row : c.*grid)
                       *os << "('" << row[0] << "','" << row[1] << "')";
                     *os << ']';
                   },
                   [&](CaseSegmentTextsMember texts) {
                     *os << '[';
                     for (const std::string& text : c.*texts) *os << '\'' << text << "',";
                     *os << ']';
                   },
                   [&](CaseSwitchMember on) { *os << (c.*on ? "on" : "off"); },
               },
               field.member);
  }
  *os << '}';
}

}  // namespace sorvane
