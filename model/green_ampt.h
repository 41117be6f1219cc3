#pragma once
// The Green-Ampt infiltration model in its two forms: a constant water-content deficit, and a
// deficit that decreases linearly with depth (a wetter subsoil). The capacity and time
// formulas are public because the chart draws them; the runoff routines find the ponding
// time, the end of runoff and the percent runoff of one location.
// Ks mm/h, Hw mm, dT volume fraction, Omega per mm, F mm, t h.
#include "model/analysis_results.h"
#include "model/model_context.h"

namespace sorvane {

// f_c: the infiltration capacity after a depth F has infiltrated, constant deficit.
double GreenAmptCapacity(double Ks, double Hw, double dT, double F);
// f_v: the same for the varying deficit; 0 once the deficit is used up.
double GreenAmptCapacityVarMC(double Ks, double Hw, double dT, double Omega, double F);
// The depth F_max = dT^2 / (2 Omega) at which the varying deficit is used up.
double VarMCDepthLimit(double dT, double Omega);
// Whether the varying deficit is used up at depth F: dT^2 - 2 Omega F <= 0.
bool IsDeficitUsedUp(double dT, double Omega, double F);
// Whether a pass of the pattern (ip, tp) applies more than F_max, so that the varying deficit
// can be used up during it: its runoff then follows the filling of the profile.
bool PassCanFillProfile(double dT, double Omega, double ip, double tp);
// t_c: when the infiltrated depth reaches F after ponding at ts with depth Fs, constant deficit.
double GreenAmptTime(double Ks, double Hw, double dT, double F, double Fs, double ts);
// t_v: the same for the varying deficit.
double GreenAmptTimeVarMC(double Ks, double Hw, double dT, double Omega, double F, double Fs,
                          double ts);
// t_v at the depth limit: when ponded infiltration after ponding at ts with depth Fs uses up
// the varying deficit. From then on the soil takes nothing.
double GreenAmptFillTimeVarMC(double Ks, double Hw, double dT, double Omega, double Fs, double ts);
// The limit of f_v as F approaches the depth limit from below, the capacity just before it
// drops to 0.
double GreenAmptCapacityAsDeficitRunsOut(double Ks, double Hw, double dT, double Omega);

// The Green-Ampt soil of a run, as its RunInputs hold it.
struct GreenAmptSoil {
  double Ks = 0, Hw = 0, dT = 0, Omega = 0;
};

enum class GreenAmptForm {
  kConstantDeficit,  // the ga entries of the results
  kVaryingDeficit,   // the vm entries
};

// The results of one form at one location; kNotAvailable where the form has no result.
struct GreenAmptOutcome {
  double percentRunoff = kNotAvailable;      // %
  double timeToPonding = kNotAvailable;      // h; 4 tp when the location does not pond
  double infiltrationAtEnd = kNotAvailable;  // mm, F_e; varying form only
};

// One location with pattern (ip, tp) and surface storage `storageMm`.
GreenAmptOutcome GreenAmptAtLocation(const ModelContext& ctx, GreenAmptForm form,
                                     const GreenAmptSoil& soil, double ip, double tp,
                                     double storageMm);

// The routine of the run: reads peakRate[k][j][0] and timeToPeak[k][j][0] and writes the
// form's entries at (k, j): gaPercentRunoff and gaTimeToPonding for the constant deficit,
// vmPercentRunoff, vmTimeToPonding and vmInfiltrationAtEnd for the varying one.
void GreenAmptRunoff(const ModelContext& ctx, GreenAmptForm form, const GreenAmptSoil& soil, int k,
                     int j, const PerSegment& storage, AnalysisResults& results);

}  // namespace sorvane
