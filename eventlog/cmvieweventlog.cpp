// View Event Log: a user's entries in file order and their average score.
#include "catalogue.h"
#include "logview.h"
#include "namerules.h"
#include "spellwindow.h"
#include "tuserdlg.h"
#include "tviewlogdlg.h"
#include "warn.h"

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
        Warn(host_, this, QStringLiteral("Error in opening log file: ") + path);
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
