#pragma once
// JSON texts and numbers for the batch tool's output, written so that another program reads
// back exactly the values the model computed.
#include <string>
#include <string_view>

namespace sorvane::cli {

// A JSON string literal, quotes included. Quotes, backslashes and control characters are
// escaped; valid UTF-8 passes through unchanged and each byte that is not part of a valid
// UTF-8 sequence becomes U+FFFD, so the line is always valid JSON.
void AppendJsonString(std::string& out, std::string_view utf8);

// The shortest decimal text that reads back as the same double; null when the value is not
// available (not a finite number), since JSON has no infinities or NaN.
void AppendJsonNumber(std::string& out, double value);

// Builds one JSON value, placing the commas between members and elements itself.
class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view name);  // the next value is this member's
  void String(std::string_view utf8);
  void Number(double value);
  void Integer(long long value);
  void Bool(bool value);
  void Null();

  const std::string& text() const { return out_; }

 private:
  void BeforeValue();
  std::string out_;
  bool needComma_ = false;
  bool afterKey_ = false;
};

}  // namespace sorvane::cli
