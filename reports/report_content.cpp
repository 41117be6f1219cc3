#include "reports/report_content.h"

namespace sorvane::reports {

ProgramVersion OwnVersion() {
  return {SORVANE_VERSION_MAJOR, SORVANE_VERSION_MINOR, SORVANE_VERSION_PATCH};
}

}  // namespace sorvane::reports
