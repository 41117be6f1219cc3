#include "model/model_context.h"

namespace sorvane {

ModelContext ModelContext::StartUp(ModelMessages* messages) {
  ModelContext c;
  c.subdivisionCount = 10;
  // The NRCS intake families, slots 1 to 7 in list order; slots 0 and 8 stay empty.
  c.intakeFamilyK = {0, 6.3246, 12.2682, 18.5674, 34.163, 47.244, 60.3504, 83.82, 0};
  c.intakeFamilyN = {0, -0.615, -0.49, -0.435, -0.345, -0.308, -0.27, -0.245, 0};
  c.intakeFamilyLabel = {"", "0.1", "0.3", "0.5", "1.0", "1.5", "2.0", "3.0", ""};
  c.messages = messages;
  return c;
}

}  // namespace sorvane
