// Reads a whole project file into a copy of the current document, so that a file that fails
// part-way changes nothing.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/message_text.h"
#include "model/number_text.h"
#include "project/cp1252.h"
#include "project/field_reader.h"
#include "project/project_file.h"
#include "project/project_layout.h"

namespace sorvane {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number and nothing else: sign, digits with at most one point, optional exponent.
bool IsWholeDecimal(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) digits = true;
  if (i < text.size() && text[i] == '.')
    for (++i; i < text.size() && IsDigit(text[i]); ++i) digits = true;
  if (!digits) return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool exponentDigits = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) exponentDigits = true;
    if (!exponentDigits) return false;
  }
  return i == text.size();
}

// A field's text for a message: short, and readable whatever the file holds. Only the part
// that can be shown is converted, so a huge field costs nothing.
std::string Quoted(const RawField& field) {
  const std::string_view shown = std::string_view(field.bytes).substr(0, kMessageTextChars + 1);
  return "\"" + TextForMessage(Cp1252ToUtf8(shown)) + "\"";
}

std::string LineText(int line) { return "Line " + std::to_string(line); }

class ProjectParser {
 public:
  // `utf8Texts`: the file's texts are UTF-8 (it starts with a byte-order mark and is valid
  // UTF-8), not the format's Windows-1252.
  ProjectParser(std::string_view bytes, bool utf8Texts) : reader_(bytes), utf8Texts_(utf8Texts) {}

  bool Parse(AnalysisCase& document);
  const std::string& error() const { return error_; }

 private:
  bool Take(RawField& field, std::string_view what);
  bool Text(std::string& target, std::string_view label);
  bool Texts(AnalysisCase& document, FileSection section);
  // The numeric value of a number field: an empty field counts as 0.
  bool Number(double& value, RawField& field, std::string_view what);
  // The marked section after the Green-Ampt line, if the file has one.
  bool PivotSection(AnalysisCase& document);
  bool PivotSectionLine(AnalysisCase& document, const std::vector<RawField>& fields);
  std::string Decoded(const RawField& field) const {
    return utf8Texts_ ? std::string(field.bytes) : Cp1252ToUtf8(field.bytes);
  }

  FieldReader reader_;
  bool utf8Texts_ = false;
  std::string error_;
};

bool ProjectParser::Take(RawField& field, std::string_view what) {
  FieldRead read = reader_.Next();
  if (read.field) {
    field = *read.field;
    return true;
  }
  error_ = read.error.empty() ? "The file ends early: line " + std::to_string(reader_.line()) +
                                    " should hold " + std::string(what) + "."
                              : std::move(read.error);
  return false;
}

bool ProjectParser::Text(std::string& target, std::string_view label) {
  RawField field;
  if (!Take(field, "\"" + std::string(label) + "\"")) return false;
  target = Decoded(field);
  return true;
}

bool ProjectParser::Texts(AnalysisCase& document, FileSection section) {
  return EveryTextFieldIn(section, [&](const CaseField& field) {
    return Text(document.*TextMemberOf(field), StoredCaption(field));
  });
}

bool ProjectParser::Number(double& value, RawField& field, std::string_view what) {
  if (!Take(field, "the " + std::string(what))) return false;
  // The writer never quotes a number, so a text here means the fields are out of step (a
  // line missing or added) and everything after it would land in the wrong place.
  if (field.quoted || !IsWholeDecimal(field.bytes)) {
    if (!field.quoted && field.bytes.empty()) {
      value = 0;
      return true;
    }
    error_ = LineText(field.line) + ": the " + std::string(what) + " should be a number, not " +
             (field.quoted ? "the text " : "") + Quoted(field) +
             "; the file is damaged or is not a project file.";
    return false;
  }
  value = LeadingNumber(field.bytes);
  return true;
}

bool ProjectParser::Parse(AnalysisCase& document) {
  if (!Texts(document, FileSection::kDescriptionAndSystem)) return false;

  double position = 0;
  RawField field;
  if (!Number(position, field, std::string(kIntakeFamilyLabel) + " position")) return false;
  // The list position is a 16-bit whole number, rounded half to even; only -1 to 7 exist.
  const double rounded = std::nearbyint(position);
  if (!(rounded >= kNoIntakeFamily && rounded <= kCustomIntakeFamily)) {
    error_ = LineText(field.line) + ": the " + std::string(kIntakeFamilyLabel) + " position " +
             Quoted(field) + " is outside -1 to 7.";
    return false;
  }
  document.intakeFamilyIndex = static_cast<int16_t>(rounded);
  // The K and N line follows the field as written, not its rounded value.
  if (position == kCustomIntakeFamily && !Texts(document, FileSection::kCustomIntake)) return false;

  double option = 0;
  if (!Number(option, field, std::string(kStorageOptionLabel))) return false;
  document.storageOption = kNoStorageOption;
  for (int candidate = kConstantPercent; candidate <= kUserVariable; ++candidate)
    if (option == candidate) document.storageOption = candidate;

  bool ok = true;
  ForEachStorageText(
      document, document.storageOption,
      [&](const std::string& label, std::string& text) { ok = ok && Text(text, label); });
  return ok && Texts(document, FileSection::kGreenAmpt) && PivotSection(document);
}

bool ProjectParser::PivotSection(AnalysisCase& document) {
  ResetPivotSection(document);
  // Whatever else follows the Green-Ampt line was always ignored, and still is.
  FieldRead read = reader_.Next();
  if (!read.field || !read.field->quoted || read.field->bytes != kPivotSectionMarker) return true;
  std::vector<RawField> line;
  for (read = reader_.Next(); read.field; read = reader_.Next()) {
    if (!line.empty() && read.field->line != line.front().line) {
      if (!PivotSectionLine(document, line)) return false;
      line.clear();
    }
    line.push_back(*read.field);
  }
  if (!read.error.empty()) {
    error_ = std::move(read.error);
    return false;
  }
  return line.empty() || PivotSectionLine(document, line);
}

bool ProjectParser::PivotSectionLine(AnalysisCase& document, const std::vector<RawField>& fields) {
  // A blank line reads as one empty field.
  if (fields.size() == 1 && fields.front().bytes.empty()) return true;
  bool known = false;
  bool ok = true;
  ForEachPivotSectionLine([&](std::span<const CaseField> rows) {
    if (known || fields.front().bytes != rows.front().caption) return;
    known = true;
    size_t expected = 1;
    for (const CaseField& row : rows) expected += PivotSectionFieldCount(row);
    const std::string key = "\"" + std::string(rows.front().caption) + "\"";
    if (fields.size() != expected) {
      error_ = LineText(fields.front().line) + ": the " + key + " line should hold " +
               std::to_string(expected) + " fields, not " + std::to_string(fields.size()) +
               "; the file is damaged.";
      ok = false;
      return;
    }
    size_t next = 1;
    for (const CaseField& row : rows) {
      std::visit(Overloaded{
                     [&](CaseSwitchMember on) {
                       const RawField& field = fields[next++];
                       if (field.quoted || (field.bytes != "0" && field.bytes != "1")) {
                         error_ = LineText(field.line) + ": the " + key +
                                  " switch should be 0 or 1, not " + Quoted(field) +
                                  "; the file is damaged.";
                         ok = false;
                         return;
                       }
                       document.*on = field.bytes == "1";
                     },
                     [&](CaseTextMember text) { document.*text = Decoded(fields[next++]); },
                     [&](CaseSegmentTextsMember texts) {
                       for (std::string& text : document.*texts) text = Decoded(fields[next++]);
                     },
                     [](auto) {},
                 },
                 row.member);
      if (!ok) return;
    }
  });
  // A line this reader does not know belongs to a later feature: it is skipped, as the plain
  // format's readers skip the whole section.
  return ok;
}

}  // namespace

ProjectReadResult ParseProject(std::string_view bytes, const AnalysisCase& current) {
  // An editor that saved the file as UTF-8 may have put a byte-order mark in front; it is no
  // part of the first text, and the texts after it are UTF-8 (read as Windows-1252, a typed
  // "é" would come back as two characters and be saved so). A file with the mark that is not
  // valid UTF-8 was not written as UTF-8 after all: its texts are read as the format's own.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const bool marked = bytes.starts_with(kByteOrderMark);
  if (marked) bytes.remove_prefix(kByteOrderMark.size());
  if (bytes.empty()) return {std::nullopt, "The file is empty, so it is not a project file."};
  if (bytes.size() > kMaxProjectFileBytes)
    return {std::nullopt,
            "The file is larger than 1 MiB; a project file is a few hundred bytes, so this is "
            "not a project file."};
  AnalysisCase document = current;
  ProjectParser parser(bytes, marked && bytes.size() <= kMaxProjectFileBytes && IsUtf8(bytes));
  if (!parser.Parse(document)) return {std::nullopt, parser.error()};
  return {std::move(document), {}};
}

}  // namespace sorvane
