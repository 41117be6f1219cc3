#pragma once
// The one table of the analysis case's fields: for each member of AnalysisCase, where it sits
// in the project file, its key in the batch tool's JSON, the object name of its window field,
// the caption of that field's label and the unit its number is in (the labels' own object names are
// in viewmodel/object_names.h with the other widgets'). The project file's reader and writer, the
// JSON writer, the input panels, the window and the tests all walk this table, so adding a field
// to the case is one member in analysis_case.h and one row here.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "model/analysis_case.h"
#include "model/unit_system.h"

namespace sorvane {

using CaseTextMember = std::string AnalysisCase::*;
using CaseListPositionMember = int16_t AnalysisCase::*;
using CaseOptionMember = int AnalysisCase::*;
using StorageGridTexts = std::array<std::array<std::string, 2>, kSegmentCount>;
using CaseGridMember = StorageGridTexts AnalysisCase::*;
using SegmentTexts = std::array<std::string, kSegmentCount>;
using CaseSegmentTextsMember = SegmentTexts AnalysisCase::*;
using CaseSwitchMember = bool AnalysisCase::*;
// Texts as typed; the intake-family position; the storage option; the storage grid; one text
// per segment; a feature switched on or off.
using CaseMember = std::variant<CaseTextMember, CaseListPositionMember, CaseOptionMember,
                                CaseGridMember, CaseSegmentTextsMember, CaseSwitchMember>;

// One callable per kind of member, for std::visit over a row's member.
template <class... Ways>
struct Overloaded : Ways... {
  using Ways::operator()...;
};
// Spelled out for clang 14 (the fuzz build), which does not deduce aggregates' arguments.
template <class... Ways>
Overloaded(Ways...) -> Overloaded<Ways...>;

// The parts of the project file, in file order.
enum class FileSection {
  kDescriptionAndSystem,  // lines 1 to 5
  kIntakeFamily,          // line 6, a number
  kCustomIntake,          // line 7, present only for "Customized Values"
  kStorageOption,         // line 8, a number
  kStorage,               // the storage lines the option asks for, if any
  kGreenAmpt,             // the last line of the plain format
  kPivotAsBuilt,          // the marked section after it, only when a file uses one of these
};

struct FilePosition {
  FileSection section;
  bool endsLine;  // a text field that is the last on its line
};

struct CaseField {
  CaseMember member;
  FilePosition file;
  std::string_view jsonKey;
  // The window field; for the storage option, which four menu items carry, none.
  std::string_view objectName;
  // The label's caption, which messages use to name the field. The storage fields' captions
  // follow the option (StorageCaption); here they are those of the first option.
  std::string_view caption;
  // What the number measures, so how each unit system shows it.
  UnitKind unit = UnitKind::kNone;
  // The caption in Metric where it names a unit; empty where it is the same in both.
  std::string_view metricCaption = {};
  // The units the case and the project file hold the number in: US customary, but metric for
  // the Green-Ampt fields and the custom K, which the file has always held in mm/h, mm and
  // per mm.
  UnitSystem storedIn = UnitSystem::kUsCustomary;
};

// The caption a unit system gives a field's label.
constexpr std::string_view CaptionIn(const CaseField& field, UnitSystem system) {
  return system == UnitSystem::kMetric && !field.metricCaption.empty() ? field.metricCaption
                                                                       : field.caption;
}

// The caption naming the units the file holds the field in, for the file's own messages.
constexpr std::string_view StoredCaption(const CaseField& field) {
  return CaptionIn(field, field.storedIn);
}

// Options 0 and 1 take slope and residue in percent; 2 and 3 the storage they stand for.
constexpr bool IsPercentOption(int option) {
  return option == kConstantPercent || option == kVariablePercent;
}

// The caption of a storage value under an option; column 0 is slope, 1 residue. The percent
// options name what is typed, the user-defined ones the storage it stands for.
constexpr std::string_view StorageCaption(int option, int column) {
  const bool percent = IsPercentOption(option);
  if (column == 0) return percent ? "Slope (%)" : "Surface Storage";
  return percent ? "Residue (%)" : "Residue Storage";
}

// Every field of AnalysisCase, in the order the project file and the JSON hold them.
inline constexpr std::array<CaseField, 31> kCaseFields = {{
    {&AnalysisCase::producer,
     {FileSection::kDescriptionAndSystem, true},
     "producer",
     "producerEdit",
     "Producer"},
    {&AnalysisCase::location,
     {FileSection::kDescriptionAndSystem, true},
     "location",
     "locationEdit",
     "Location"},
    {&AnalysisCase::county,
     {FileSection::kDescriptionAndSystem, false},
     "county",
     "countyEdit",
     "County"},
    {&AnalysisCase::state,
     {FileSection::kDescriptionAndSystem, true},
     "state",
     "stateEdit",
     "State"},
    {&AnalysisCase::designer,
     {FileSection::kDescriptionAndSystem, false},
     "designer",
     "designerEdit",
     "Designed By"},
    {&AnalysisCase::date, {FileSection::kDescriptionAndSystem, true}, "date", "dateEdit", "Date"},
    {&AnalysisCase::systemLengthFt,
     {FileSection::kDescriptionAndSystem, false},
     "systemLengthFt",
     "systemLengthEdit",
     "System Wetted Length (ft)",
     UnitKind::kLength,
     "System Wetted Length (m)"},
    {&AnalysisCase::capacityGpm,
     {FileSection::kDescriptionAndSystem, false},
     "capacityGpm",
     "capacityEdit",
     "System Capacity (GPM)        (w/o end gun)",
     UnitKind::kFlow,
     "System Capacity (L/s)        (w/o end gun)"},
    {&AnalysisCase::applicationDepthIn,
     {FileSection::kDescriptionAndSystem, false},
     "applicationDepthIn",
     "applicationDepthEdit",
     "Application Amount (in)",
     UnitKind::kDepth,
     "Application Amount (mm)"},
    {&AnalysisCase::wettedDiameterFt,
     {FileSection::kDescriptionAndSystem, true},
     "wettedDiameterFt",
     "wettedDiameterEdit",
     "Wetted Diameter (ft)",
     UnitKind::kLength,
     "Wetted Diameter (m)"},
    {&AnalysisCase::intakeFamilyIndex,
     {FileSection::kIntakeFamily, true},
     "intakeFamilyIndex",
     "intakeFamilyCombo",
     "Intake Family"},
    // K is the intake rate K t^N after one hour, t in hours.
    {&AnalysisCase::userK,
     {FileSection::kCustomIntake, false},
     "userK",
     "userKEdit",
     "K Value (in/hr)",
     UnitKind::kRate,
     "K Value (mm/h)",
     UnitSystem::kMetric},
    {&AnalysisCase::userN, {FileSection::kCustomIntake, true}, "userN", "userNEdit", "N Value"},
    {&AnalysisCase::storageOption,
     {FileSection::kStorageOption, true},
     "storageOption",
     {},
     "storage option"},
    {&AnalysisCase::surfStoreValue,
     {FileSection::kStorage, false},
     "surfStoreValue",
     "surfaceStorageEdit",
     StorageCaption(kConstantPercent, 0),
     UnitKind::kStorage},
    {&AnalysisCase::residueValue,
     {FileSection::kStorage, true},
     "residueValue",
     "residueEdit",
     StorageCaption(kConstantPercent, 1),
     UnitKind::kStorage},
    {&AnalysisCase::storageGrid,
     {FileSection::kStorage, true},
     "storageGrid",
     "storageGrid",
     {},
     UnitKind::kStorage},
    {&AnalysisCase::ks,
     {FileSection::kGreenAmpt, false},
     "ks",
     "conductivityEdit",
     "Saturated Hydraulic Conductivity (in/hr)",
     UnitKind::kRate,
     "Saturated Hydraulic Conductivity (mm/h)",
     UnitSystem::kMetric},
    {&AnalysisCase::suctionHead,
     {FileSection::kGreenAmpt, false},
     "suctionHead",
     "suctionHeadEdit",
     "Wetting Front Suction Head (in)",
     UnitKind::kDepth,
     "Wetting Front Suction Head (mm)",
     UnitSystem::kMetric},
    {&AnalysisCase::thetaS,
     {FileSection::kGreenAmpt, false},
     "thetaS",
     "saturatedWaterContentEdit",
     "Saturated Water Content"},
    {&AnalysisCase::thetaI,
     {FileSection::kGreenAmpt, false},
     "thetaI",
     "initialWaterContentEdit",
     "Initial Water Content"},
    {&AnalysisCase::rootZoneDepth,
     {FileSection::kGreenAmpt, false},
     "rootZoneDepth",
     "rootZoneDepthEdit",
     "Depth of the Root Zone (in)",
     UnitKind::kDepth,
     "Depth of the Root Zone (mm)",
     UnitSystem::kMetric},
    {&AnalysisCase::omega,
     {FileSection::kGreenAmpt, true},
     "omega",
     "waterContentVariationEdit",
     "Linear Variation of Water Content (per in)",
     UnitKind::kPerDepth,
     "Linear Variation of Water Content (per mm)",
     UnitSystem::kMetric},
    // The section's lines are keyed by the caption of their first field (see
    // project/pivot_section.h); the window fields' names are given as the panels that show
    // them are built.
    {&AnalysisCase::wettedDiameterBySegment,
     {FileSection::kPivotAsBuilt, false},
     "wettedDiameterBySegment",
     "wettedDiameterBySegmentCheckBox",
     "Wetted Diameter by Segment"},
    {&AnalysisCase::segmentWettedDiameterFt,
     {FileSection::kPivotAsBuilt, true},
     "segmentWettedDiameterFt",
     "segmentDiameterGrid",
     "Wetted Diameter of Segment (ft)",
     UnitKind::kLength,
     "Wetted Diameter of Segment (m)"},
    {&AnalysisCase::endGunOn,
     {FileSection::kPivotAsBuilt, false},
     "endGunOn",
     "endGunGroup",
     "End Gun"},
    {&AnalysisCase::endGunFlowGpm,
     {FileSection::kPivotAsBuilt, false},
     "endGunFlowGpm",
     "endGunFlowEdit",
     "End Gun Flow (GPM)",
     UnitKind::kFlow,
     "End Gun Flow (L/s)"},
    {&AnalysisCase::endGunRadiusFt,
     {FileSection::kPivotAsBuilt, false},
     "endGunRadiusFt",
     "endGunRadiusEdit",
     "End Gun Added Radius (ft)",
     UnitKind::kLength,
     "End Gun Added Radius (m)"},
    {&AnalysisCase::endGunWettedDiameterFt,
     {FileSection::kPivotAsBuilt, false},
     "endGunWettedDiameterFt",
     "endGunWettedDiameterEdit",
     "End Gun Wetted Diameter (ft)",
     UnitKind::kLength,
     "End Gun Wetted Diameter (m)"},
    {&AnalysisCase::endGunCirclePercent,
     {FileSection::kPivotAsBuilt, true},
     "endGunCirclePercent",
     "endGunCirclePercentEdit",
     "End Gun Share of Circle (%)"},
    {&AnalysisCase::fullTimerHoursPerRevolution,
     {FileSection::kPivotAsBuilt, true},
     "fullTimerHoursPerRevolution",
     "fullTimerHoursEdit",
     "Hours per Revolution at 100% Timer"},
}};

// The row of a member, found at compile time: a member without a row does not compile.
template <class Member>
consteval const CaseField& CaseFieldOf(Member member) {
  for (const CaseField& field : kCaseFields) {
    // holds_alternative rather than get_if: GCC's sanitizers reject get_if's null test in
    // a constant expression.
    if (std::holds_alternative<Member>(field.member) && std::get<Member>(field.member) == member)
      return field;
  }
  throw std::logic_error("a member of AnalysisCase without a row in kCaseFields");
}

// The row of a member, or null for one without a row.
inline const CaseField* FindCaseField(const CaseMember& member) {
  for (const CaseField& field : kCaseFields)
    if (field.member == member) return &field;
  return nullptr;
}

// The text member of a row, or null for the fields that are not one text.
inline CaseTextMember TextMemberOf(const CaseField& field) {
  const CaseTextMember* text = std::get_if<CaseTextMember>(&field.member);
  return text ? *text : nullptr;
}

}  // namespace sorvane
