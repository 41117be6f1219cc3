#pragma once
// The text of a PDF file as pdftotext reads it, for checking what a report put on its page.
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace sorvane::test_support {

inline bool HavePdfToText() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

// The page's text in reading order with the layout kept, or an empty text when it fails.
inline QString PdfText(const QString& path) {
  QProcess p;
  p.start("pdftotext", {"-layout", path, "-"});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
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
