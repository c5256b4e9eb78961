#pragma once

#include "core/app/hostservices.h"

class QPageLayout;
class QString;
class QWidget;

// The entry point of the Qt Print Support module (wordlark-qtprintsupport.so): Qt Print Support and
// what it loads are wanted only when the user asks to print, so the program loads the module then.
extern "C" {
using WordlarkPrintFunction = int (*)(QWidget* owner, const QString& documentName,
                                      const QPageLayout& layout, const wl::PaintPages& paint);
// Lets the user choose a printer and prints on it; a wl::PrintResult.
Q_DECL_EXPORT int WordlarkPrint(QWidget* owner, const QString& documentName,
                                const QPageLayout& layout, const wl::PaintPages& paint);
}
