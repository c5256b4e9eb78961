// Appending the entry of a completed test to the user's log, and each round's words to
// the word record beside it.
#include "core/app/filelock.h"
#include "core/app/warn.h"
#include "core/eventlog/logfile.h"
#include "core/eventlog/wordrecord.h"
#include "gui/app/spellwindow.h"

namespace wl {

// Joins settings_.LogPath and the user name through LogFilePath; every log read or written for a
// user goes through here.
QString TSpellWindow::LogFileName(const QString& name) const {
    return LogFilePath(settings_.LogPath, name);
}

// Each outcome other than Written ends in one warning. The right count is cleared in every case,
// so the next test starts at zero even when this score was lost.
void TSpellWindow::AppendLogEntry() {
    const QByteArray line = LogLine(settings_.LastUser, settings_.LastList, Session.RightCount(),
                                    host_.CurrentDateTime());
    const QString path = LogFileName(settings_.LastUser);
    // Each attempt waits zero milliseconds for the lock. Any waiting is left to RetryWhileInUse,
    // which is given LockWait, the host and this window.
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

void TSpellWindow::AppendWordRecordLines() {
    // One timestamp serves every line of the round.
    const QDateTime when = host_.CurrentDateTime();
    QList<WordRecordLine> lines;
    for (const WordTries& asked : Session.Asked()) {
        // RoundLists gives the list each word came from; a word not in it is credited to
        // settings_.LastList.
        lines.append({when, settings_.LastUser, Session.Kind(),
                      RoundLists.value(asked.word, settings_.LastList), asked.word,
                      asked.firstTryRight, asked.tries});
    }
    // A round that asked nothing touches no file and gives no warning.
    if (lines.isEmpty())
        return;
    const QString path = WordRecordPath(settings_.LogPath, settings_.LastUser);
    const AppendResult result = RetryWhileInUse(host_, this, path, LockWait, [&] {
        return AppendWordRecord(path, lines, std::chrono::milliseconds(0));
    });
    // WordRecordWarned is only set here, never cleared, so after the first failure later ones are
    // silent.
    if (result == AppendResult::Written || WordRecordWarned)
        return;
    // The score is in the log already: only the words are lost, and said once.
    WordRecordWarned = true;
    QString text;
    switch (result) {
    case AppendResult::Written:
        break;
    case AppendResult::OpenFailed:
        text = tr("Error in opening the word record: %1").arg(path);
        break;
    case AppendResult::WriteFailed:
        text = tr("Error in writing the word record: %1\nThe disk may be full.").arg(path);
        break;
    case AppendResult::InUse:
        break;
    case AppendResult::NotALock:
        text = NotALockText(path);
        break;
    }
    // For example, WriteFailed gives its two lines and then the closing sentence, while InUse
    // gives the closing sentence alone.
    text += (text.isEmpty() ? QString() : QStringLiteral("\n")) +
            tr("The words of this round were not kept.");
    Warn(host_, this, text);
}

} // namespace wl
