// Appending the entry of a completed test to the user's log.
#include "logfile.h"
#include "spellwindow.h"

namespace wl {

QString TSpellWindow::LogFileName(const QString& name) const {
    return LogFilePath(LogPath, name);
}

void TSpellWindow::AppendLogEntry() {
    const QByteArray line = LogLine(LastUser, LastList, RightCount, host_.CurrentDateTime());
    if (!AppendLogLine(LogFileName(LastUser), line)) {
        host_.MessageBeep(MB_ICONEXCLAMATION);
        host_.MessageBox(this, QStringLiteral("Error in opening log file."),
                         QStringLiteral("File Error"), MB_OK | MB_ICONEXCLAMATION);
    }
    RightCount = 0;
}

} // namespace wl
