#pragma once
// Readable failure messages for cases that differ: GoogleTest finds PrintTo by the type's
// namespace.
#include <ostream>

#include "model/analysis_case.h"

namespace sorvane {

inline void PrintTo(const AnalysisCase& c, std::ostream* os) {
  *os << "{producer '" << c.producer << "', location '" << c.location << "', county '" << c.county
      << "', state '" << c.state << "', designer '" << c.designer << "', date '" << c.date
      << "', length '" << c.systemLengthFt << "', gpm '" << c.capacityGpm << "', depth '"
      << c.applicationDepthIn << "', diameter '" << c.wettedDiameterFt << "', family "
      << c.intakeFamilyIndex << ", K '" << c.userK << "', N '" << c.userN << "', option "
      << c.storageOption << ", surf '" << c.surfStoreValue << "', residue '" << c.residueValue
      << "', grid [";
  for (const auto& row : c.storageGrid) *os << "('" << row[0] << "','" << row[1] << "')";
  *os << "], ks '" << c.ks << "', hw '" << c.suctionHead << "', thetaS '" << c.thetaS
      << "', thetaI '" << c.thetaI << "', root zone '" << c.rootZoneDepth << "', omega '" << c.omega
      << "'}";
}

}  // namespace sorvane
