// View Event Log: a user's entries in file order and their average score.
#include "catalogue.h"
#include "logview.h"
#include "spellwindow.h"
#include "tuserdlg.h"
#include "tviewlogdlg.h"

namespace wl {

void TSpellWindow::CmViewEventLog() {
    UserData.SelectString(LastUser);
    TUserDlg users(this, host_, UserData);
    if (host_.Execute(users) != IDOK)
        return;

    LogData.Clear();
    LastUser = UserData.GetSelString(kMaxNameChars);
    const QString path = LogFileName(LastUser);
    LogView view;
    const FileRead read = ReadLogView(path, kMaxViewedLogBytes, view);
    if (read.status == FileRead::CannotOpen) {
        host_.MessageBeep(MB_ICONEXCLAMATION);
        host_.MessageBox(this, QStringLiteral("Error in opening log file: ") + path,
                         QStringLiteral("File Error"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (read.status == FileRead::TooLarge) {
        host_.MessageBeep(MB_ICONEXCLAMATION);
        host_.MessageBox(this,
                         QStringLiteral("The event log '%1' is too large to show here (%2 KB).")
                             .arg(path, QString::number((read.size + 1023) / 1024)),
                         QStringLiteral("View Event Log"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    for (const QString& row : std::as_const(view.rows))
        LogData.AddString(row);
    LogData.AddString(EmptyLogRow);
    LogData.AddString(AverageRow(LastUser, view));

    TViewLogDlg log(this, LogData);
    host_.Execute(log);
}

} // namespace wl
