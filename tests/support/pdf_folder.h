#pragma once
// A fresh folder for the files a test writes, and the few looks into it that the report
// tests take. Skips the test where pdftotext is missing, since every such test reads a PDF.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/support/pdf_text.h"

namespace sorvane::test_support {

class PdfFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  }
  QString Path(const QString& name) const { return dir.filePath(name); }
  static void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  static QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QStringList Entries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir dir;
};

}  // namespace sorvane::test_support
