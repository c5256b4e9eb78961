/*
 * Shows the print dialog for the default printer and, once the user accepts it, hands the printer
 * to the paint callback; the wl::PrintResult returned as an int says whether there was no printer,
 * the user cancelled, or painting succeeded or failed.
 */
#include "gui/qtprintsupport/qtprintsupport.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

int WordlarkPrint(QWidget* owner, const QString& documentName, const QPageLayout& layout,
                  const wl::PaintPages& paint) {
    using wl::PrintResult;
    // CUPS may take a while to answer: the pointer says the program is busy.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The printer list is asked for once, and an empty one ends the call before any printer or
    // dialog is built.
    const bool none = QPrinterInfo::availablePrinters().isEmpty();
    QApplication::restoreOverrideCursor();
    if (none)
        return int(PrintResult::NoPrinter);
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setPageLayout(layout);
    QPrintDialog dialog(&printer, owner);
    // Printing to a file is taken out of the dialog, so the callback only ever paints for a real
    // printer.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted)
        return int(PrintResult::Cancelled);
    // The callback's bool alone tells Printed from Failed.
    return int(paint(printer) ? PrintResult::Printed : PrintResult::Failed);
}
