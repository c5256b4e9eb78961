/*
 * Beeps and shows an exclamation message box, captioned "File Error" unless a non-null caption is
 * given.
 */
#include "core/app/warn.h"

#include <QCoreApplication>

namespace wl {

void Warn(HostServices& host, QWidget* owner, const QString& text, const QString& caption) {
    host.MessageBeep(MB_ICONEXCLAMATION);
    host.MessageBox(owner, text,
                    caption.isNull() ? QCoreApplication::translate("Warn", "File Error") : caption,
                    MB_OK | MB_ICONEXCLAMATION);
}

} // namespace wl
