// Reset Event Log: trims a user's log to its newest entries, or deletes it, once the
// user has said yes to what it will remove.
#include "core/app/catalogue.h"
#include "core/app/filelock.h"
#include "core/app/fileutil.h"
#include "core/app/namerules.h"
#include "core/app/warn.h"
#include "core/eventlog/logtrim.h"
#include "gui/app/spellwindow.h"
#include "gui/eventlog/tuserdlg.h"

#include <QFileInfo>

#include <algorithm>

namespace wl {

namespace {

QString RemoveAllQuestion(const QString& user) {
    return TSpellWindow::tr("Remove all of %1's scores?").arg(user);
}

// What a reset keeping the newest `keep` of a log's `scores` entries asks, or, when
// it would remove nothing, why it does not ask.
struct ResetWords {
    QString question;
    QString nothingToRemove;
};

ResetWords DescribeReset(const QString& user, qint64 keep, qint64 scores) {
    if (scores == 0)
        return {{},
                TSpellWindow::tr("%1's log has no scores: there is nothing to remove.").arg(user)};
    if (scores == 1 && keep >= 1)
        return {
            {},
            TSpellWindow::tr("%1's log has only 1 score: there is nothing to remove.").arg(user)};
    if (scores <= keep)
        return {{},
                TSpellWindow::tr("%1's log has only %2 scores: there is nothing to remove.")
                    .arg(user, QString::number(scores))};
    if (keep == 0)
        return {RemoveAllQuestion(user), {}};
    return {TSpellWindow::tr("Keep the newest %1 of %2's %3 scores and remove the rest?")
                .arg(QString::number(keep), user, QString::number(scores)),
            {}};
}

} // namespace

void TSpellWindow::CmResetEventLog() {
    UserData.SelectString(settings_.LastUser);
    TUserDlg users(this, host_, UserData);
    if (host_.Execute(users) != IDOK)
        return;

    const QString user = UserData.GetSelString(kMaxNameChars);
    const QString path = LogFileName(user);
    const QString caption = tr("Reset Event Log");
    const QString cannotOpen = tr("Error in opening log file:  '%1'\nCheck the path under menu "
                                  "item 'Options'")
                                   .arg(path);

    // Nothing goes before the user has seen what goes and said yes.
    QString question;
    if (const std::optional<qint64> scores = CountLogEntries(path); scores.has_value()) {
        const ResetWords words = DescribeReset(user, std::max(settings_.LogReset, 0), *scores);
        if (!words.nothingToRemove.isEmpty()) {
            Warn(host_, this, words.nothingToRemove, caption);
            return;
        }
        question = words.question;
    } else if (settings_.LogReset != 0) {
        Warn(host_, this, cannotOpen);
        return;
    } else if (QFileInfo::exists(ResolveFileCase(path))) {
        // A log that cannot be read can still be removed.
        question = RemoveAllQuestion(user);
    }
    if (!question.isEmpty() &&
        host_.MessageBox(this, question, caption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
            IDYES)
        return;

    QString text;
    if (settings_.LogReset == 0) {
        const QString actual = ResolveFileCase(path);
        const RemoveResult removed = RetryWhileInUse(host_, this, actual, LockWait, [&] {
            return RemoveLockedFile(actual, std::chrono::milliseconds(0));
        });
        // A missing log is no error: either way the user leaves the catalogue.
        RefreshCatalogue();
        if (removed == RemoveResult::NotALock)
            text = NotALockText(actual);
        else if (removed == RemoveResult::Failed)
            text = tr("Unable to delete the event log '%1'.\nCheck that its directory "
                      "can be written.")
                       .arg(actual);
        else
            return;
    } else {
        const TrimResult trimmed = RetryWhileInUse(host_, this, path, LockWait, [&] {
            return TrimLogFile(path, settings_.LogReset, std::chrono::milliseconds(0));
        });
        switch (trimmed) {
        case TrimResult::Trimmed:
        case TrimResult::InUse: // given up: the log is as it was, as the user chose
            return;
        case TrimResult::NotALock:
            text = NotALockText(ResolveFileCase(path));
            break;
        case TrimResult::CannotOpen:
            text = cannotOpen;
            break;
        case TrimResult::CannotWrite:
            text = tr("Error in writing log file:  '%1'\nThe log has been left as "
                      "it was.\nCheck that its directory can be written and has "
                      "room.")
                       .arg(path);
            break;
        }
    }
    Warn(host_, this, text);
}

} // namespace wl
