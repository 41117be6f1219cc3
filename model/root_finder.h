#pragma once
// The named equations whose roots the Green-Ampt model and the chart need, and the bisection
// that finds them.
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "model/model_context.h"

namespace sorvane {

// Names, compared exactly: "FindTs", "FindTsVarMC", "FindF@Tf", "FindF@TfVarMC", "Findt@ss2",
// "FindFgivenT", "FindFgivenTVarMC". A name not in the table evaluates to 0.
// p holds the slots 0 to 7; missing slots read as 0. "FindFgivenT*" read ctx.Ks.
double EvaluateEquation(const ModelContext& ctx, std::string_view name, double x,
                        std::span<const double> p);
inline double EvaluateEquation(const ModelContext& ctx, std::string_view name, double x,
                               std::initializer_list<double> p) {
  return EvaluateEquation(ctx, name, x, std::span<const double>(p.begin(), p.size()));
}

// Bisection between x1 and x2 down to a half-width tol, at most 40 halvings; when they do not
// suffice, ctx is told "Exceeded the max iterations of 40" and the best value is returned.
double FindRoot(const ModelContext& ctx, std::string_view name, double x1, double x2, double tol,
                std::span<const double> params);
inline double FindRoot(const ModelContext& ctx, std::string_view name, double x1, double x2,
                       double tol, std::initializer_list<double> params) {
  return FindRoot(ctx, name, x1, x2, tol, std::span<const double>(params.begin(), params.size()));
}

// The same table by number, for callers that evaluate an equation many times.
enum class Equation {
  kUnknown,           // a name not in the table: 0 everywhere
  kFindTs,            // "FindTs"
  kFindTsVarMC,       // "FindTsVarMC"
  kFindFAtTf,         // "FindF@Tf"
  kFindFAtTfVarMC,    // "FindF@TfVarMC"
  kFindTAtSs2,        // "Findt@ss2"
  kFindFGivenT,       // "FindFgivenT"
  kFindFGivenTVarMC,  // "FindFgivenTVarMC"
};
Equation EquationByName(std::string_view name);

inline constexpr int kEquationSlots = 8;
using EquationParams = std::array<double, kEquationSlots>;
// params copied into the eight slots, missing ones 0.
EquationParams ToEquationParams(std::span<const double> params);

double EvaluateEquation(const ModelContext& ctx, Equation equation, double x,
                        const EquationParams& p);

inline constexpr int kMaxHalvings = 40;

// The bisection itself, without the message.
struct RootSearch {
  double root = 0;
  int halvings = 0;        // evaluations after the first
  bool converged = false;  // false: 40 halvings did not reach tol
};
RootSearch BisectRoot(const ModelContext& ctx, Equation equation, double x1, double x2, double tol,
                      const EquationParams& p);

// FindRoot by number: the bisection, and the message when it does not converge.
double FindRoot(const ModelContext& ctx, Equation equation, double x1, double x2, double tol,
                const EquationParams& p);

// Whether 40 halvings can narrow [x1, x2] below tol: both ends and tol finite, tol above 0.
// A search that cannot is not worth starting.
bool CanBisect(double x1, double x2, double tol);

// The message of a bisection that ran out of halvings.
std::string ExceededIterationsMessage();

}  // namespace sorvane
