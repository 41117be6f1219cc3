#pragma once
// The project file read as one stream of fields: a comma and a line end both end a field, so
// the next field is taken wherever it stands, whatever the line structure.
#include <optional>
#include <string>
#include <string_view>

namespace sorvane {

struct RawField {
  std::string_view bytes;  // quoted: what stands between the quotes; else trimmed of blanks
  bool quoted = false;
  int line = 1;  // the line the field stands on, from 1
};

// One step of reading: a field, or at the end of the file neither a field nor an error, or
// for a field that no project file holds the error saying why and where.
struct FieldRead {
  std::optional<RawField> field;
  std::string error;
};

class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

  // Takes the next field.
  FieldRead Next();

  // The line reading stands on: where the next field would start.
  int line() const { return line_; }

 private:
  bool EndsField(size_t pos) const;
  void SkipSeparator();
  std::string NotText(size_t pos) const;

  std::string_view bytes_;
  size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace sorvane
