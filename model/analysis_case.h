#pragma once
// The inputs of one analysis, held as the texts the user typed (numbers are read from them
// with the leading-number rule each time they are needed), in project-file order.
#include <array>
#include <cstdint>
#include <string>

namespace sorvane {

// Storage options: which of the four Options items carries the check mark.
enum StorageOption : int {
  kConstantPercent = 0,   // "Constant % Slope/Residue"
  kVariablePercent = 1,   // "Variable % Slope/Residue"
  kUserConstant = 2,      // "User Defined (Constant)"
  kUserVariable = 3,      // "User Defined (Variable)"
  kNoStorageOption = -1,  // none checked (any value outside 0 to 3 means the same)
};

constexpr int16_t kNoIntakeFamily = -1;
constexpr int16_t kCustomIntakeFamily = 7;  // "Customized Values"
constexpr int kSegmentCount = 10;

struct AnalysisCase {
  std::string producer;
  std::string location;
  std::string county;
  std::string state;
  std::string designer;
  std::string date;
  std::string systemLengthFt;
  std::string capacityGpm;
  std::string applicationDepthIn;
  std::string wettedDiameterFt;
  int16_t intakeFamilyIndex = kNoIntakeFamily;  // the position in the Intake Family list, -1 to 7
  std::string userK = "6.3246";                 // the intake of "Customized Values"
  std::string userN = "-0.615";
  int storageOption = kConstantPercent;
  std::string surfStoreValue;
  std::string residueValue;
  // Row r (0 to 9) is grid row r + 1, segment r + 1; [0] slope column, [1] residue column.
  std::array<std::array<std::string, 2>, kSegmentCount> storageGrid{};
  // Green-Ampt: saturated hydraulic conductivity (mm/h), wetting front suction head (mm),
  // saturated and initial water content, root zone depth, and the linear variation of the
  // water content with depth (per mm). Like K and N, a new case holds the texts the window
  // shows before any project is opened.
  std::string ks = "5.3";
  std::string suctionHead = "200";
  std::string thetaS = "0.5";
  std::string thetaI = "0.25";
  std::string rootZoneDepth = "122";
  std::string omega = ".0002";

  // The pivot as built. The project file keeps these after the Green-Ampt line, in a marked
  // section that readers of the plain format never reach; a file that uses none of them is
  // written exactly as before. Opening a file that has no such section sets them back to these
  // defaults, unlike K, N and the Green-Ampt texts, which a file always states.
  // A wetted diameter per location: when on, location r is computed with
  // segmentWettedDiameterFt[r] instead of wettedDiameterFt.
  bool wettedDiameterBySegment = false;
  std::array<std::string, kSegmentCount> segmentWettedDiameterFt{};
  // An end gun beyond the last tower: its flow, the radius it adds to the lateral, its wetted
  // diameter along the direction of travel and the percent of the circle it runs over.
  bool endGunOn = false;
  std::string endGunFlowGpm;
  std::string endGunRadiusFt;
  std::string endGunWettedDiameterFt;
  std::string endGunCirclePercent = "100";
  // Hours per revolution with the percent timer at 100 %; empty when not given.
  std::string fullTimerHoursPerRevolution;

  bool operator==(const AnalysisCase&) const = default;
};

inline bool IsStorageOption(int option) { return option >= 0 && option <= 3; }

// Whether a family position names a family of the list (the seven and "Customized Values").
// Neither the input check nor a run goes on without one; both say so with this message.
inline bool IsListedFamily(int position) {
  return position >= 0 && position <= kCustomIntakeFamily;
}
inline constexpr const char* kSelectFamilyMessage = "Please select an Intake Family";

}  // namespace sorvane
