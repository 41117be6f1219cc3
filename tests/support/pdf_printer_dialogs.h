#pragma once
// Scripted dialogs whose printer dialog sends the page to a PDF file, as a printer that works.
#include <QPrinter>
#include <QString>

#include "tests/support/scripted_dialogs.h"

namespace sorvane::test_support {

using namespace reports;

class PdfPrinterDialogs : public ui::ScriptedDialogs {
 public:
  QString outputFile;
  bool choosePrinter(QWidget* parent, QPrinter& printer) override {
    if (!ScriptedDialogs::choosePrinter(parent, printer)) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(outputFile);
    return true;
  }
};

}  // namespace sorvane::test_support
