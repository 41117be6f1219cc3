#pragma once
// Scripted dialogs whose printer dialog sends the page to a PDF file, as a printer that works.
#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <optional>

#include "tests/support/scripted_dialogs.h"

namespace sorvane::test_support {

using namespace reports;

class PdfPrinterDialogs : public ui::ScriptedDialogs {
 public:
  QString outputFile;
  // The paper and margins chosen in the dialog; the printer's own when not set.
  std::optional<QPageLayout> pageLayout;
  bool choosePrinter(QWidget* parent, QPrinter& printer) override {
    if (!ScriptedDialogs::choosePrinter(parent, printer)) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(outputFile);
    if (pageLayout) printer.setPageLayout(*pageLayout);
    return true;
  }
};

}  // namespace sorvane::test_support
