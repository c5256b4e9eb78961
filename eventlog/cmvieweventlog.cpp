// View Event Log: a user's entries in file order and their average score.
#include "catalogue.h"
#include "logview.h"
#include "spellwindow.h"
#include "tuserdlg.h"
#include "tviewlogdlg.h"

namespace wl {

void TSpellWindow::CmViewEventLog() {
    UserData.SelectString(settings_.LastUser);
    TUserDlg users(this, host_, UserData);
    if (host_.Execute(users) != IDOK)
        return;

    LogData.Clear();
    settings_.LastUser = UserData.GetSelString(kMaxNameChars);
    const QString path = LogFileName(settings_.LastUser);
    const std::optional<LogView> view = ReadLogView(path);
    if (!view) {
        host_.MessageBeep(MB_ICONEXCLAMATION);
        host_.MessageBox(this, QStringLiteral("Error in opening log file: ") + path,
                         QStringLiteral("File Error"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    for (const QString& row : view->rows)
        LogData.AddString(row);
    LogData.AddString(EmptyLogRow);
    LogData.AddString(AverageRow(settings_.LastUser, *view));

    TViewLogDlg log(this, LogData);
    host_.Execute(log);
}

} // namespace wl
