#pragma once
// The text of a PDF file as pdftotext reads it, for checking what a report put on its page.
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <vector>

namespace sorvane::test_support {

inline bool HavePdfToText() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

// The page's text in reading order with the layout kept, or an empty text when it fails.
inline QString PdfText(const QString& path) {
  QProcess p;
  p.start("pdftotext", {"-layout", path, "-"});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// One word of the first page as pdftotext places it, points from the page's top-left corner.
struct PdfWord {
  QString text;
  QRectF box;
};
struct PdfWords {
  QSizeF page;  // points; empty when the file could not be read
  std::vector<PdfWord> words;
};

inline PdfWords WordsOfFirstPage(const QString& path) {
  QProcess p;
  p.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", path, "-"});
  PdfWords out;
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return out;
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  const QString number = R"re("([\d.]+)")re";
  const QRegularExpression page("<page width=" + number + " height=" + number);
  if (const auto m = page.match(html); m.hasMatch())
    out.page = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
  const QRegularExpression word("<word xMin=" + number + " yMin=" + number + " xMax=" + number +
                                " yMax=" + number + ">([^<]*)</word>");
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
    const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
    out.words.push_back({m.captured(5), QRectF(topLeft, bottomRight)});
  }
  return out;
}

// "Pages:" of pdfinfo, or -1.
inline int PdfPageCount(const QString& path) {
  QProcess p;
  p.start("pdfinfo", {path});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return -1;
  for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return -1;
}

}  // namespace sorvane::test_support
