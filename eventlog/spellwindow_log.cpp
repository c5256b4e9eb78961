// Appending the entry of a completed test to the user's log.
#include "logfile.h"
#include "spellwindow.h"
#include "warn.h"

namespace wl {

QString TSpellWindow::LogFileName(const QString& name) const {
    return LogFilePath(settings_.LogPath, name);
}

// Writes one line for the finished test, built from LastUser, LastList, the right count and the
// host's current time. It warns separately when the log could not be opened and when the line
// could not be written.
void TSpellWindow::AppendLogEntry() {
    const QByteArray line = LogLine(settings_.LastUser, settings_.LastList, Session.RightCount(),
                                    host_.CurrentDateTime());
    const AppendResult result = AppendLogLine(LogFileName(settings_.LastUser), line);
    if (result != AppendResult::Written) {
        Warn(host_, this,
             result == AppendResult::OpenFailed
                 ? QStringLiteral("Error in opening log file.")
                 : QStringLiteral("Error in writing log file.\nThe disk may be "
                                  "full; this score was not kept."));
    }
    // Cleared even when the line was not kept, so the next test counts from zero.
    Session.ClearRightCount();
}

} // namespace wl
