// A heading that reads the capacity text again instead of taking RunInputs::Q.
#include "model/number_text.h"

double Heading(const AnalysisCase& input) { return LeadingNumber(input.capacityGpm) - 200; }
