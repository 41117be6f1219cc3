// A storage routine that reads the grid's texts itself.
#include "model/number_text.h"

// LeadingNumber(row[1]) in a comment is no reading.
// clang-format off
double Cell(const Row& row) { return *LeadingNumberIfAny (row[0]); }
// clang-format on
