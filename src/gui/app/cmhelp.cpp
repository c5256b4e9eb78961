// Help: the help page (F1) and the data folder shown on the desktop.
#include "core/app/warn.h"
#include "core/settings/settingsfile.h"
#include "gui/app/spellwindow.h"
#include "gui/app/thelpdlg.h"

#include <QDir>
#include <QFileInfo>

namespace wl {

namespace {
// The folder the settings file is in: the program runs there, so the other folders of
// the settings are taken from it.
QString DataFolder() {
    return QFileInfo(SettingsFileName).absolutePath();
}
} // namespace

void TSpellWindow::CmHelpContents() {
    THelpDlg dialog(this, DataFolder(), settings_);
    host_.Execute(dialog);
}

void TSpellWindow::CmOpenDataFolder() {
    const QString folder = DataFolder();
    if (!host_.OpenFolder(folder)) {
        Warn(host_, this,
             tr("The data folder could not be shown on the desktop. It is:\n%1")
                 .arg(QDir::toNativeSeparators(folder)),
             tr("Open Data Folder"));
    }
}

} // namespace wl
