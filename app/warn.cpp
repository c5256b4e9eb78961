/*
 * Shows a warning as an exclamation beep, then an OK-only message box.
 */
#include "warn.h"

namespace wl {

void Warn(HostServices& host, QWidget* owner, const QString& text, const QString& caption) {
    host.MessageBeep(MB_ICONEXCLAMATION);
    host.MessageBox(owner, text, caption, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace wl
