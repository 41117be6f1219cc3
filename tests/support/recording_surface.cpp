/*
 * Keeps each drawing call as a RecordedCall in one list, in the order the calls come, instead of
 * painting. Measuring goes one of two ways, chosen for good at construction: by arithmetic on the
 * character count, or by Qt's metrics of the report font on a one-pixel image of very high
 * resolution. The queries at the end filter or search that same list, so they see what was drawn
 * up to that moment.
 */
#include "tests/support/recording_surface.h"

#include <QFontMetricsF>
#include <QString>

#include "reports/report_fonts.h"

namespace sorvane::reports {
namespace {
// Pixels of the fine image to one point; measured pixels are divided by it to come back to points.
constexpr double kFinePixelsPerPoint = 20;

// Characters, not bytes: a UTF-8 continuation byte starts no character.
double CharacterCount(std::string_view text) {
  // "é" is the two bytes C3 A9: C3 is counted, A9 is a continuation byte and is not, so the letter
  // counts once.
  double count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}
}  // namespace

RecordingSurface::RecordingSurface(double width, Metrics metrics)
    : width_(width), metrics_(metrics) {
  // With the fixed metrics the image stays null; both measuring methods return before they would
  // use it.
  if (metrics_ == Metrics::kReportFont) {
    fineDevice_ = QImage(1, 1, QImage::Format_RGB32);
    const int dotsPerMetre = qRound(kFinePixelsPerPoint * kPointsPerInch / 0.0254);
    fineDevice_.setDotsPerMeterX(dotsPerMetre);
    fineDevice_.setDotsPerMeterY(dotsPerMetre);
  }
}

double RecordingSurface::measureText(const ReportFont& font, std::string_view text) const {
  // Ten characters at 12 points are 10 * 0.3 * 12 = 36 points wide, whatever the letters are.
  if (metrics_ == Metrics::kFixed) return CharacterCount(text) * characterWidth(font.size);
  // The same image goes to the font and to its metrics, so both reckon in its pixels.
  const QFontMetricsF metrics(ReportQFont(font, &fineDevice_), &fineDevice_);
  return metrics.horizontalAdvance(
             QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) /
         kFinePixelsPerPoint;
}

double RecordingSurface::lineHeight(const ReportFont& font) const {
  if (metrics_ == Metrics::kFixed) return lineHeightOf(font.size);
  return QFontMetricsF(ReportQFont(font, &fineDevice_), &fineDevice_).lineSpacing() /
         kFinePixelsPerPoint;
}

void RecordingSurface::renderText(double x, double y, const ReportFont& font,
                                  std::string_view text) {
  RecordedCall call;
  call.kind = RecordedCall::Kind::kPrint;
  call.text = std::string(text);
  call.x = x;
  call.y = y;
  call.font = font;
  calls_.push_back(std::move(call));
}

void RecordingSurface::renderLine(double x1, double y1, double x2, double y2) {
  RecordedCall call;
  call.kind = RecordedCall::Kind::kLine;
  call.x = x1;
  call.y = y1;
  call.x2 = x2;
  call.y2 = y2;
  // A line has no font of its own; it notes the one in force.
  call.font = font();
  calls_.push_back(std::move(call));
}

void RecordingSurface::renderPicture(const ReportPicture& picture, double x, double y) {
  RecordedCall call;
  call.kind = RecordedCall::Kind::kPicture;
  call.x = x;
  call.y = y;
  // A size, not a second corner as for a line.
  call.x2 = picture.width;
  call.y2 = picture.height;
  call.font = font();
  calls_.push_back(std::move(call));
}

void RecordingSurface::fontChanged(const ReportFont& font) {
  RecordedCall call;
  call.kind = RecordedCall::Kind::kFont;
  call.font = font;
  calls_.push_back(std::move(call));
}

std::vector<RecordedCall> RecordingSurface::callsOf(RecordedCall::Kind kind) const {
  std::vector<RecordedCall> out;
  for (const auto& call : calls_)
    if (call.kind == kind) out.push_back(call);
  return out;
}

std::vector<RecordedCall> RecordingSurface::prints() const {
  return callsOf(RecordedCall::Kind::kPrint);
}
std::vector<RecordedCall> RecordingSurface::lines() const {
  return callsOf(RecordedCall::Kind::kLine);
}
std::vector<RecordedCall> RecordingSurface::pictures() const {
  return callsOf(RecordedCall::Kind::kPicture);
}

// The pointer leads into the recorded list: a later drawing call may move the list and leave it
// dangling.
const RecordedCall* RecordingSurface::find(std::string_view text) const {
  for (const auto& call : calls_)
    if (call.kind == RecordedCall::Kind::kPrint && call.text == text) return &call;
  return nullptr;
}

const RecordedCall* RecordingSurface::findStarting(std::string_view prefix) const {
  for (const auto& call : calls_)
    if (call.kind == RecordedCall::Kind::kPrint && std::string_view(call.text).starts_with(prefix))
      return &call;
  return nullptr;
}

}  // namespace sorvane::reports
