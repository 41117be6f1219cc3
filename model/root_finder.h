#pragma once
// The named equations whose roots the Green-Ampt model and the chart need, and the bisection
// that finds them.
#include <array>
#include <string>

#include "model/model_context.h"

namespace sorvane {

// The equation table, each named as the method writes it. Each equation reads the slots 0 to 7
// of its parameter list.
enum class Equation {
  kFindTs,            // "FindTs"
  kFindTsVarMC,       // "FindTsVarMC"
  kFindFAtTf,         // "FindF@Tf"
  kFindFAtTfVarMC,    // "FindF@TfVarMC"
  kFindTAtSs2,        // "Findt@ss2"
  kFindFGivenTVarMC,  // "FindFgivenTVarMC"
};

inline constexpr int kEquationSlots = 8;
// Slots a caller does not give read as 0.
using EquationParams = std::array<double, kEquationSlots>;

double EvaluateEquation(Equation equation, double x, const EquationParams& p);

inline constexpr int kMaxHalvings = 40;

// The bisection itself, without the message.
struct RootSearch {
  double root = 0;
  int halvings = 0;        // evaluations after the first
  bool converged = false;  // false: 40 halvings did not reach tol
};
RootSearch BisectRoot(Equation equation, double x1, double x2, double tol, const EquationParams& p);

// FindRoot by number: the bisection, and the message when it does not converge.
double FindRoot(const ModelContext& ctx, Equation equation, double x1, double x2, double tol,
                const EquationParams& p);

// Whether 40 halvings can narrow [x1, x2] below tol: both ends and tol finite, tol above 0.
// A search that cannot is not worth starting.
bool CanBisect(double x1, double x2, double tol);

// The message of a bisection that ran out of halvings.
std::string ExceededIterationsMessage();

}  // namespace sorvane
