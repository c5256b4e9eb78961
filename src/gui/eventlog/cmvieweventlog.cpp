// View Event Log: a user's entries in file order and their average score. Print Event
// Log chooses and reads the log the same way.
#include "core/app/catalogue.h"
#include "core/app/namerules.h"
#include "core/app/warn.h"
#include "core/eventlog/logview.h"
#include "gui/app/spellwindow.h"
#include "gui/eventlog/tuserdlg.h"
#include "gui/eventlog/tviewlogdlg.h"

namespace wl {

bool TSpellWindow::ReadChosenUsersLog(LogView& view, const QString& caption) {
    UserData.SelectString(settings_.LastUser);
    TUserDlg users(this, host_, UserData);
    if (host_.Execute(users) != IDOK)
        return false;

    LogData.Clear();
    const QString user = UserData.GetSelString(kMaxNameChars);
    const QString path = LogFileName(user);
    const FileRead read = ReadLogView(path, kMaxViewedLogBytes, view);
    if (read.status == FileRead::CannotOpen) {
        Warn(host_, this, tr("Error in opening log file: %1").arg(path));
        return false;
    }
    // Only a name with a log becomes the next test's user: a mistyped one would
    // start a new log and take the child's next score there.
    settings_.LastUser = user;
    if (read.status == FileRead::TooLarge) {
        Warn(host_, this,
             tr("The event log '%1' is too large to show here (%2 KB).")
                 .arg(path, QString::number((read.size + 1023) / 1024)),
             caption);
        return false;
    }
    return true;
}

void TSpellWindow::CmViewEventLog() {
    LogView view;
    if (!ReadChosenUsersLog(view, tr("View Event Log")))
        return;
    for (const QString& row : std::as_const(view.rows))
        LogData.AddString(row);
    LogData.AddString(EmptyLogRow);
    LogData.AddString(AverageRow(settings_.LastUser, view));

    TViewLogDlg log(this, LogData);
    log.OnWords([this, &log] { ShowWordReport(&log); });
    host_.Execute(log);
}

} // namespace wl
