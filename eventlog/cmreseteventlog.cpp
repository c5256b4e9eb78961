// Reset Event Log: trims a user's log to its newest entries, or deletes it.
#include "catalogue.h"
#include "fileutil.h"
#include "logtrim.h"
#include "namerules.h"
#include "spellwindow.h"
#include "tuserdlg.h"
#include "warn.h"

#include <QFile>

namespace wl {

void TSpellWindow::CmResetEventLog() {
    UserData.SelectString(settings_.LastUser);
    TUserDlg users(this, host_, UserData);
    if (host_.Execute(users) != IDOK)
        return;

    const QString path = LogFileName(UserData.GetSelString(kMaxNameChars));
    if (settings_.LogReset == 0) {
        // A missing log is no error: either way the user leaves the catalogue.
        QFile::remove(ResolveFileCase(path));
        RefreshCatalogue();
        return;
    }

    QString text;
    switch (TrimLogFile(path, settings_.LogReset)) {
    case TrimResult::Trimmed:
        return;
    case TrimResult::CannotOpen:
        text = QStringLiteral("Error in opening log file:  '%1'\nCheck the path under menu item "
                              "'Options'")
                   .arg(path);
        break;
    case TrimResult::CannotWrite:
        text = QStringLiteral("Error in writing log file:  '%1'\nThe log has been left as it "
                              "was.\nCheck that its directory can be written and has room.")
                   .arg(path);
        break;
    }
    Warn(host_, this, text);
}

} // namespace wl
