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
  std::string producer;                         // txtDescription
  std::string location;                         // txtLegalID
  std::string county;                           // txtCounty
  std::string state;                            // txtState
  std::string designer;                         // txtDesigner
  std::string date;                             // txtDate
  std::string systemLengthFt;                   // txtSYL
  std::string capacityGpm;                      // txtGPM
  std::string applicationDepthIn;               // txtAPPL
  std::string wettedDiameterFt;                 // txtWetDiam
  int16_t intakeFamilyIndex = kNoIntakeFamily;  // cboIntakeFamily position, -1 to 7
  std::string userK = "6.3246";                 // txtUk
  std::string userN = "-0.615";                 // txtUN
  int storageOption = kConstantPercent;
  std::string surfStoreValue;  // txtSurfStore
  std::string residueValue;    // txtResidue
  // Row r (0 to 9) is grid row r + 1, segment r + 1; [0] slope column, [1] residue column.
  std::array<std::array<std::string, 2>, kSegmentCount> storageGrid{};
  std::string ks;             // txtKS, mm/h
  std::string suctionHead;    // txtHW, mm
  std::string thetaS;         // txtThetaS
  std::string thetaI;         // txtThetaI
  std::string rootZoneDepth;  // txtRzDepth
  std::string omega;          // txtOmega, per mm

  bool operator==(const AnalysisCase&) const = default;
};

inline bool IsStorageOption(int option) { return option >= 0 && option <= 3; }

}  // namespace sorvane
