#include "cli/batch_design.h"

#include "cli/json_text.h"

namespace sorvane::cli {
namespace {

template <typename Values, typename WriteOne>
void WriteArray(JsonWriter& w, const Values& values, WriteOne writeOne) {
  w.BeginArray();
  for (const auto& v : values) writeOne(v);
  w.EndArray();
}

void WriteNumbers(JsonWriter& w, const auto& values) {
  WriteArray(w, values, [&w](double v) { w.Number(v); });
}

void WriteDepths(JsonWriter& w, const auto& depths) {
  WriteArray(w, depths, [&w](const design::DeepestDepth& d) { w.Number(d.depthIn); });
}

void WriteDeepestDepths(JsonWriter& w, const design::DeepestDepthTable& t) {
  w.BeginObject();
  w.Key("endOfLateral");
  WriteArray(w, t.endOfLateral, [&w](const auto& perK) { WriteDepths(w, perK); });
  w.Key("fieldAverage");
  WriteArray(w, t.fieldAverage, [&w](const auto& perK) { WriteDepths(w, perK); });
  w.Key("greenAmptEndOfLateral");
  WriteDepths(w, t.greenAmptEndOfLateral);
  w.Key("greenAmptFieldAverage");
  WriteDepths(w, t.greenAmptFieldAverage);
  w.EndObject();
}

void WriteMap(JsonWriter& w, const design::DesignMap& map) {
  w.BeginObject();
  w.Key("depthIn");
  WriteNumbers(w, map.grid.depthIn);
  w.Key("wettedDiameterFt");
  WriteNumbers(w, map.grid.wettedDiameterFt);
  w.Key("percent");
  WriteArray(w, map.percent, [&w](const auto& row) { WriteNumbers(w, row); });
  w.EndObject();
}

void WritePackage(JsonWriter& w, const design::PackageComparison& p) {
  w.BeginObject();
  w.Key("name");
  w.String(p.name);
  w.Key("wettedDiameterFt");
  WriteArray(w, p.ends, [&w](const design::PackageEnd& e) { w.Number(e.wettedDiameterFt); });
  w.Key("fieldAverage");
  WriteArray(w, p.ends, [&w](const design::PackageEnd& e) { WriteNumbers(w, e.fieldAverage); });
  w.Key("endOfLateral");
  WriteArray(w, p.ends, [&w](const design::PackageEnd& e) { WriteNumbers(w, e.endOfLateral); });
  w.Key("deepestDepthIn");
  WriteArray(w, p.ends, [&w](const design::PackageEnd& e) { w.Number(e.deepestDepth.depthIn); });
  w.EndObject();
}

}  // namespace

std::shared_ptr<const design::DesignReport> BatchDesign(const ComputedFile& computed,
                                                        double allowedPercent) {
  const auto probe = design::CaseProbe::Start(computed.input);
  if (!probe) return nullptr;
  design::DesignOptions options;
  options.allowedPercent = allowedPercent;
  options.column = design::SelectedFamilyColumn(computed.input.intakeFamilyIndex);
  auto report = design::ComputeDesignReport(*probe, options);
  if (!report) return nullptr;
  return std::make_shared<const design::DesignReport>(std::move(*report));
}

std::string DesignJsonObject(const design::DesignReport& report) {
  JsonWriter w;
  w.BeginObject();
  w.Key("allowedPercent");
  w.Number(report.allowedPercent);
  w.Key("deepestDepthIn");
  WriteDeepestDepths(w, report.deepestDepths);
  w.Key("map");
  WriteMap(w, report.map);
  w.Key("packages");
  WriteArray(w, report.packages, [&w](const design::PackageComparison& p) { WritePackage(w, p); });
  w.EndObject();
  return w.text();
}

void AppendDesignMember(std::string& objectLine, const design::DesignReport* report) {
  if (objectLine.empty() || objectLine.back() != '}') return;
  objectLine.pop_back();
  if (objectLine.back() != '{') objectLine += ',';
  objectLine += "\"design\":";
  objectLine += report ? DesignJsonObject(*report) : std::string("null");
  objectLine += '}';
}

}  // namespace sorvane::cli
