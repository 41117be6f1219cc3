#include "cli/batch_design.h"

#include <cmath>

#include "cli/json_text.h"

namespace sorvane::cli {
namespace {

// The depths and diameters of the aids in the line's units, with the unit in their keys. The
// aids' figures have at most four decimals and a foot is 0.3048 m, an inch 25.4 mm, so a
// metric figure is an exact decimal of at most eight (five) places: rounded there, it shows no
// binary noise of the product and loses nothing.
class Units {
 public:
  explicit Units(UnitSystem units) : metric_(units == UnitSystem::kMetric) {}
  std::string depthKey(const char* stem) const {
    return std::string(stem) + (metric_ ? "Mm" : "In");
  }
  std::string diameterKey(const char* stem) const {
    return std::string(stem) + (metric_ ? "M" : "Ft");
  }
  double depth(double in) const { return Shown(in, UnitKind::kDepth, 1e5); }
  double diameter(double ft) const { return Shown(ft, UnitKind::kLength, 1e8); }

 private:
  double Shown(double us, UnitKind kind, double scale) const {
    if (!metric_ || !IsAvailable(us)) return us;
    const double metric = FromUs(us, kind, UnitSystem::kMetric);
    // From 2^52 steps on, a double has no digit left below the step: there is no noise to
    // round away, and the product with the scale could overflow to infinity (a diameter of
    // 1e302 ft would be written as null).
    if (!(std::abs(metric) * scale < 0x1p52)) return metric;
    return std::round(metric * scale) / scale;
  }
  bool metric_;
};

// writeOne must write exactly one value per element. Nesting comes from a writeOne that calls
// WriteArray again, and an empty container gives [].
template <typename Values, typename WriteOne>
void WriteArray(JsonWriter& w, const Values& values, WriteOne writeOne) {
  w.BeginArray();
  for (const auto& v : values) writeOne(v);
  w.EndArray();
}

void WriteNumbers(JsonWriter& w, const auto& values) {
  WriteArray(w, values, [&w](double v) { w.Number(v); });
}

// Converts on the way out; the report itself stays in inches and feet.
void WriteDepths(JsonWriter& w, const auto& depths, const Units& u) {
  WriteArray(w, depths, [&](const design::DeepestDepth& d) { w.Number(u.depth(d.depthIn)); });
}

// These four keys carry no unit of their own. The enclosing key, which DesignJsonObject builds
// with depthKey, names it for all of them.
void WriteDeepestDepths(JsonWriter& w, const design::DeepestDepthTable& t, const Units& u) {
  w.BeginObject();
  w.Key("endOfLateral");
  WriteArray(w, t.endOfLateral, [&](const auto& perK) { WriteDepths(w, perK, u); });
  w.Key("fieldAverage");
  WriteArray(w, t.fieldAverage, [&](const auto& perK) { WriteDepths(w, perK, u); });
  w.Key("greenAmptEndOfLateral");
  WriteDepths(w, t.greenAmptEndOfLateral, u);
  w.Key("greenAmptFieldAverage");
  WriteDepths(w, t.greenAmptFieldAverage, u);
  w.EndObject();
}

// Both axes and the percent rows are written in stored order, because a reader pairs them by
// position: percent[i][j] belongs to wetted diameter i and depth j. Reordering one without the
// others would mislabel the figures. The percents have no unit to convert, so they bypass Units.
void WriteMap(JsonWriter& w, const design::DesignMap& map, const Units& u) {
  w.BeginObject();
  w.Key(u.depthKey("depth"));
  WriteArray(w, map.grid.depthIn, [&](double in) { w.Number(u.depth(in)); });
  w.Key(u.diameterKey("wettedDiameter"));
  WriteArray(w, map.grid.wettedDiameterFt, [&](double ft) { w.Number(u.diameter(ft)); });
  w.Key("percent");
  WriteArray(w, map.percent, [&w](const auto& row) { WriteNumbers(w, row); });
  w.EndObject();
}

// Walks p.ends once per member, so the arrays run parallel: entry 0 of each describes the same end
// of the package's range.
void WritePackage(JsonWriter& w, const design::PackageComparison& p, const Units& u) {
  w.BeginObject();
  w.Key("name");
  w.String(p.name);
  w.Key(u.diameterKey("wettedDiameter"));
  WriteArray(w, p.ends,
             [&](const design::PackageEnd& e) { w.Number(u.diameter(e.wettedDiameterFt)); });
  w.Key("fieldAverage");
  WriteArray(w, p.ends, [&w](const design::PackageEnd& e) { WriteNumbers(w, e.fieldAverage); });
  w.Key("endOfLateral");
  WriteArray(w, p.ends, [&w](const design::PackageEnd& e) { WriteNumbers(w, e.endOfLateral); });
  w.Key(u.depthKey("deepestDepth"));
  WriteArray(w, p.ends,
             [&](const design::PackageEnd& e) { w.Number(u.depth(e.deepestDepth.depthIn)); });
  w.EndObject();
}

void WriteSettings(JsonWriter& w, const auto& settings) {
  WriteArray(w, settings, [&w](const design::TimerSetting& p) {
    if (p) {
      w.Integer(*p);
    } else {
      w.Null();
    }
  });
}

// The lowest timer settings and the depth at 100 % they come from; null for both without the
// hours per revolution at 100 % timer.
void WriteLowestTimer(JsonWriter& w, const std::optional<design::LowestTimerTable>& t,
                      const Units& u) {
  w.Key("lowestTimerPercent");
  if (!t) {
    w.Null();
  } else {
    w.BeginObject();
    w.Key("endOfLateral");
    WriteArray(w, t->endOfLateral, [&w](const auto& perK) { WriteSettings(w, perK); });
    w.Key("fieldAverage");
    WriteArray(w, t->fieldAverage, [&w](const auto& perK) { WriteSettings(w, perK); });
    w.Key("greenAmptEndOfLateral");
    WriteSettings(w, t->greenAmptEndOfLateral);
    w.Key("greenAmptFieldAverage");
    WriteSettings(w, t->greenAmptFieldAverage);
    w.EndObject();
  }
  w.Key(u.depthKey("fullTimerDepth"));
  if (!t) {
    w.Null();
  } else {
    WriteArray(w, t->fullTimerDepthIn, [&](double in) { w.Number(u.depth(in)); });
  }
}

}  // namespace

std::shared_ptr<const design::DesignReport> BatchDesign(const ComputedFile& computed,
                                                        double allowedPercent, int threads) {
  const auto probe = design::CaseProbe::Start(computed.input);
  if (!probe) return nullptr;
  design::DesignOptions options;
  options.allowedPercent = allowedPercent;
  options.column = design::SelectedFamilyColumn(computed.input.intakeFamilyIndex);
  options.threads = threads;
  auto report = design::ComputeDesignReport(*probe, options);
  if (!report) return nullptr;
  return std::make_shared<const design::DesignReport>(std::move(*report));
}

std::string DesignJsonObject(const design::DesignReport& report, UnitSystem units) {
  const Units u(units);
  JsonWriter w;
  w.BeginObject();
  w.Key("allowedPercent");
  w.Number(report.allowedPercent);
  w.Key(u.depthKey("deepestDepth"));
  WriteDeepestDepths(w, report.deepestDepths, u);
  w.Key("map");
  WriteMap(w, report.map, u);
  w.Key("packages");
  WriteArray(w, report.packages,
             [&](const design::PackageComparison& p) { WritePackage(w, p, u); });
  WriteLowestTimer(w, report.lowestTimer, u);
  w.EndObject();
  return w.text();
}

void AppendDesignMember(std::string& objectLine, const design::DesignReport* report,
                        UnitSystem units) {
  // A text that does not end in a closing brace is left as it was. The member must therefore be
  // added before any line feed is put on the line.
  if (objectLine.empty() || objectLine.back() != '}') return;
  objectLine.pop_back();
  // Once the brace is off, an object without members ends in '{' and takes no comma: {} becomes
  // {"design":null}, while {"a":1} becomes {"a":1,"design":null}.
  if (objectLine.back() != '{') objectLine += ',';
  objectLine += "\"design\":";
  objectLine += report ? DesignJsonObject(*report, units) : std::string("null");
  objectLine += '}';
}

}  // namespace sorvane::cli
