// Reset Event Log: trims a user's log to its newest entries, or deletes it.
#include "catalogue.h"
#include "fileutil.h"
#include "logtrim.h"
#include "namerules.h"
#include "spellwindow.h"
#include "tuserdlg.h"
#include "warn.h"

namespace wl {

// Picks a user, then either deletes that user's log (LogReset 0) or trims it to its newest
// LogReset entries, and warns only when the file could not be changed. A log still in use when the
// wait gives up is left as it was, without a warning.
void TSpellWindow::CmResetEventLog() {
    // Preselects the last user so the dialog opens on them.
    UserData.SelectString(settings_.LastUser);
    TUserDlg users(this, host_, UserData);
    if (host_.Execute(users) != IDOK)
        return;

    const QString path = LogFileName(UserData.GetSelString(kMaxNameChars));
    QString text;
    if (settings_.LogReset == 0) {
        // Deletion works on the file's name as found on disk, and that is the name its messages
        // show.
        const QString actual = ResolveFileCase(path);
        RemoveResult removed = RemoveResult::InUse;
        // Each try uses a zero timeout, so all waiting is left to WaitForLock. A try counts as
        // done once the result is anything but InUse.
        WaitForLock(host_, this, actual, LockWait, [&] {
            removed = RemoveLockedFile(actual, std::chrono::milliseconds(0));
            return removed != RemoveResult::InUse;
        });
        // A missing log is no error: either way the user leaves the catalogue.
        RefreshCatalogue();
        // Success, a missing log, and InUse after giving up all fall through to the final else and
        // return quietly.
        if (removed == RemoveResult::NotALock)
            text = NotALockText(actual);
        else if (removed == RemoveResult::Failed)
            text = tr("Unable to delete the event log '%1'.\nCheck that its directory "
                      "can be written.")
                       .arg(actual);
        else
            return;
    } else {
        // Starts at InUse, the result that returns without a warning and leaves the log untouched.
        TrimResult trimmed = TrimResult::InUse;
        WaitForLock(host_, this, path, LockWait, [&] {
            trimmed = TrimLogFile(path, settings_.LogReset, std::chrono::milliseconds(0));
            return trimmed != TrimResult::InUse;
        });
        switch (trimmed) {
        case TrimResult::Trimmed:
        case TrimResult::InUse: // given up: the log is as it was, as the user chose
            return;
        case TrimResult::NotALock:
            text = NotALockText(ResolveFileCase(path));
            break;
        case TrimResult::CannotOpen:
            text = tr("Error in opening log file:  '%1'\nCheck the path under menu "
                      "item 'Options'")
                       .arg(path);
            break;
        case TrimResult::CannotWrite:
            text = tr("Error in writing log file:  '%1'\nThe log has been left as "
                      "it was.\nCheck that its directory can be written and has "
                      "room.")
                       .arg(path);
            break;
        }
    }
    // Every branch that reaches this line has set text.
    Warn(host_, this, text);
}

} // namespace wl
