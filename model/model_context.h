#pragma once
// The program-wide values of the runoff model, held in one object instead of globals:
// constants set at start-up, the Green-Ampt parameters and custom pair of the last run, the
// intake-family table, and where the model's messages go. Pi is the constant kPi.
#include <array>
#include <cstdint>
#include <string>

#include "model/messages.h"

namespace sorvane {

struct ModelContext {
  int16_t SubdivisionCount = 0;
  // Green-Ampt parameters of the last run; the chart evaluates equations with them.
  double Ks = 0, Hw = 0, dT = 0, Omega = 0;
  double customK = 0, customN = 0;
  // Slots 0 to 8; 1 to 7 hold the NRCS families, 0 and 8 are empty.
  std::array<double, 9> IntakeFamilyK{};
  std::array<double, 9> IntakeFamilyN{};
  std::array<std::string, 9> IntakeFamilyLabel{};
  ModelMessages* messages = nullptr;  // may be null: messages are then dropped

  // What start-up sets: SubdivisionCount and the family table.
  static ModelContext StartUp(ModelMessages* messages = nullptr);
  void Notify(const std::string& text) const {
    if (messages) messages->Notice(text);
  }
};

}  // namespace sorvane
