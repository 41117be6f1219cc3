#pragma once
// The named equations whose roots the Green-Ampt model and the chart need, and the bisection
// that finds them.
#include <initializer_list>
#include <span>
#include <string_view>

#include "model/model_context.h"

namespace sorvane {

// Names, compared exactly: "FindTs", "FindTsVarMC", "FindF@Tf", "FindF@TfVarMC", "Findt@ss2",
// "FindFgivenT", "FindFgivenTVarMC". A name not in the table evaluates to 0.
// p holds the slots 0 to 7; missing slots read as 0. "FindFgivenT*" read ctx.Ks.
double EvaluateEquation(const ModelContext& ctx, std::string_view name, double x,
                        std::span<const double> p);

// Bisection between x1 and x2 down to a half-width tol, at most 40 halvings; when they do not
// suffice, ctx is told "Exceeded the max iterations of 40" and the best value is returned.
double FindRoot(const ModelContext& ctx, std::string_view name, double x1, double x2, double tol,
                std::span<const double> params);
inline double FindRoot(const ModelContext& ctx, std::string_view name, double x1, double x2,
                       double tol, std::initializer_list<double> params) {
  return FindRoot(ctx, name, x1, x2, tol, std::span<const double>(params.begin(), params.size()));
}

}  // namespace sorvane
