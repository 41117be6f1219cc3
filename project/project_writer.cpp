// Writes a document in the project file's own layout, or refuses it when the format cannot
// hold one of its texts: a file that reads back differently would lose the user's input.
#include <string>

#include "project/cp1252.h"
#include "project/project_file.h"
#include "project/project_layout.h"

namespace sorvane {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// What the format cannot hold in a quoted text, checked before the code page: the format has
// no escape for a double quote, a line break would split the line, and the reader takes other
// control bytes for a binary file.
std::string Unstorable(std::string_view text) {
  for (char c : text) {
    if (c == '"') return "a double quote (\")";
    if (c == '\r' || c == '\n') return "a line break";
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return "a control character";
  }
  return {};
}

class ProjectFormatter {
 public:
  bool Text(std::string_view label, const std::string& text, bool endsLine = false);
  bool Texts(const AnalysisCase& document, FileSection section);
  void Raw(std::string_view field) {
    bytes_ += field;
    bytes_ += kLineEnd;
    startOfLine_ = true;
  }

  // The marked section after the Green-Ampt line, with a line for each feature the document
  // uses; nothing at all when it uses none, so such a file is written as it always was.
  bool PivotSection(const AnalysisCase& document);

  std::string bytes_;
  std::string error_;

 private:
  void Field(std::string_view field) {
    bytes_ += ',';
    bytes_ += field;
  }

  bool startOfLine_ = true;
};

bool ProjectFormatter::Text(std::string_view label, const std::string& text, bool endsLine) {
  std::string problem = Unstorable(text);
  Cp1252Encoding encoded;
  if (problem.empty()) {
    encoded = Utf8ToCp1252(text);
    problem = encoded.problem;
  }
  if (!problem.empty()) {
    error_ = "\"" + std::string(label) + "\" holds " + problem +
             ", which a project file cannot store. Change the text and save again.";
    return false;
  }
  if (!startOfLine_) bytes_ += ',';
  bytes_ += '"';
  bytes_ += encoded.bytes;
  bytes_ += '"';
  startOfLine_ = endsLine;
  if (endsLine) bytes_ += kLineEnd;
  return true;
}

bool ProjectFormatter::Texts(const AnalysisCase& document, FileSection section) {
  return EveryTextFieldIn(section, [&](const CaseField& field) {
    return Text(StoredCaption(field), document.*TextMemberOf(field), field.file.endsLine);
  });
}

bool ProjectFormatter::PivotSection(const AnalysisCase& document) {
  bool marked = false;
  bool ok = true;
  ForEachPivotSectionLine([&](std::span<const CaseField> rows) {
    if (!ok || HoldsDefaults(document, rows)) return;
    if (!marked) ok = Text({}, std::string(kPivotSectionMarker), true);
    marked = true;
    ok = ok && Text(rows.front().caption, std::string(rows.front().caption));
    for (const CaseField& row : rows) {
      std::visit(Overloaded{
                     [&](CaseSwitchMember on) { Field(document.*on ? "1" : "0"); },
                     [&](CaseTextMember text) { ok = ok && Text(row.caption, document.*text); },
                     [&](CaseSegmentTextsMember texts) {
                       for (const std::string& text : document.*texts)
                         ok = ok && Text(row.caption, text);
                     },
                     [](auto) {},
                 },
                 row.member);
    }
    if (ok) Raw({});
  });
  return ok;
}

}  // namespace

ProjectWriteResult FormatProject(const AnalysisCase& document) {
  const int16_t position = document.intakeFamilyIndex;
  if (position < kNoIntakeFamily || position > kCustomIntakeFamily)
    return {{},
            "The " + std::string(kIntakeFamilyLabel) + " position " + std::to_string(position) +
                " is not one of the list's entries (-1 to 7)."};

  ProjectFormatter out;
  if (!out.Texts(document, FileSection::kDescriptionAndSystem)) return {{}, out.error_};
  out.Raw(std::to_string(position));
  if (position == kCustomIntakeFamily && !out.Texts(document, FileSection::kCustomIntake))
    return {{}, out.error_};

  // With no option checked the field is -1: a number outside 0 to 3 reads back as "none
  // checked, no storage lines". An empty field would read back as option 0 and take two
  // Green-Ampt texts as storage values, so the file could not be opened again.
  const int option = document.storageOption;
  out.Raw(IsStorageOption(option) ? std::to_string(option) : std::to_string(kNoStorageOption));

  bool ok = true;
  bool secondOfLine = false;
  ForEachStorageText(document, option, [&](const std::string& label, const std::string& text) {
    ok = ok && out.Text(label, text, secondOfLine);
    secondOfLine = !secondOfLine;
  });
  if (!ok || !out.Texts(document, FileSection::kGreenAmpt)) return {{}, out.error_};
  if (!out.PivotSection(document)) return {{}, out.error_};
  return {std::move(out.bytes_), {}};
}

}  // namespace sorvane
