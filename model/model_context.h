#pragma once
// The program-wide constants of the runoff model, held in one object instead of globals: the
// number of steps of each scan, the intake-family table, and where the model's messages go.
// Set once at start-up and only read after it; everything of one run travels in its
// RunInputs and AnalysisResults. Pi is the constant kPi.
#include <array>
#include <cstdint>
#include <string>

#include "model/messages.h"

namespace sorvane {

struct ModelContext {
  int16_t subdivisionCount = 0;
  // Slots 0 to 8; 1 to 7 hold the NRCS families, 0 and 8 are empty.
  std::array<double, 9> intakeFamilyK{};
  std::array<double, 9> intakeFamilyN{};
  std::array<std::string, 9> intakeFamilyLabel{};
  ModelMessages* messages = nullptr;  // may be null: messages are then dropped

  // What start-up sets: subdivisionCount and the family table.
  static ModelContext StartUp(ModelMessages* messages = nullptr);
  void Notify(const std::string& text) const {
    if (messages) messages->Notice(text);
  }
  // The same constants with no one to tell: for work whose messages were told already.
  ModelContext Quiet() const {
    ModelContext quiet = *this;
    quiet.messages = nullptr;
    return quiet;
  }
};

}  // namespace sorvane
