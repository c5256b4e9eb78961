// View Event Log: a user's entries in file order and their average score.
#include "catalogue.h"
#include "logview.h"
#include "namerules.h"
#include "spellwindow.h"
#include "tuserdlg.h"
#include "tviewlogdlg.h"
#include "warn.h"

namespace wl {

// Picks a user and remembers them as LastUser. It reads their log up to kMaxViewedLogBytes, then
// shows its rows followed by a blank row and an average row.
void TSpellWindow::CmViewEventLog() {
    UserData.SelectString(settings_.LastUser);
    TUserDlg users(this, host_, UserData);
    if (host_.Execute(users) != IDOK)
        return;

    // Cleared first, so rows from an earlier view never carry over.
    LogData.Clear();
    settings_.LastUser = UserData.GetSelString(kMaxNameChars);
    const QString path = LogFileName(settings_.LastUser);
    LogView view;
    const FileRead read = ReadLogView(path, kMaxViewedLogBytes, view);
    if (read.status == FileRead::CannotOpen) {
        Warn(host_, this, QStringLiteral("Error in opening log file: ") + path);
        return;
    }
    if (read.status == FileRead::TooLarge) {
        Warn(host_, this,
             QStringLiteral("The event log '%1' is too large to show here (%2 KB).")
                 .arg(path, QString::number((read.size + 1023) / 1024)),
             QStringLiteral("View Event Log"));
        return;
    }
    for (const QString& row : std::as_const(view.rows))
        LogData.AddString(row);
    // The blank row separates the entries from the average row.
    LogData.AddString(EmptyLogRow);
    LogData.AddString(AverageRow(settings_.LastUser, view));

    TViewLogDlg log(this, LogData);
    host_.Execute(log);
}

} // namespace wl
