// Appending the entry of a completed test to the user's log.
#include "core/app/filelock.h"
#include "core/app/warn.h"
#include "core/eventlog/logfile.h"
#include "gui/app/spellwindow.h"

namespace wl {

QString TSpellWindow::LogFileName(const QString& name) const {
    return LogFilePath(settings_.LogPath, name);
}

void TSpellWindow::AppendLogEntry() {
    const QByteArray line = LogLine(settings_.LastUser, settings_.LastList, Session.RightCount(),
                                    host_.CurrentDateTime());
    const QString path = LogFileName(settings_.LastUser);
    const AppendResult result = RetryWhileInUse(host_, this, path, LockWait, [&] {
        return AppendLogLine(path, line, std::chrono::milliseconds(0));
    });
    QString text;
    switch (result) {
    case AppendResult::Written:
        break;
    case AppendResult::OpenFailed:
        text = tr("Error in opening log file: %1\nThis score was not kept.").arg(path);
        break;
    case AppendResult::WriteFailed:
        text = tr("Error in writing log file.\nThe disk may be full; this score was "
                  "not kept.");
        break;
    case AppendResult::InUse:
        // The child has just finished a test: a score given up must be said.
        text = tr("This score was not kept.");
        break;
    case AppendResult::NotALock:
        text = NotALockText(path) + u'\n' + tr("This score was not kept.");
        break;
    }
    if (!text.isEmpty()) {
        Warn(host_, this, text);
    }
    Session.ClearRightCount();
}

} // namespace wl
