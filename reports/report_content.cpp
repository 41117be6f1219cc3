/*
 * Packs the three version constants into the ProgramVersion that a new ReportContent starts with.
 */
#include "reports/report_content.h"

#include "sorvane_version.h"

namespace sorvane::reports {

ProgramVersion OwnVersion() { return {version::kMajor, version::kMinor, version::kPatch}; }

}  // namespace sorvane::reports
