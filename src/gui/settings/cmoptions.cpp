// Options: directories, the reset count and the preferences, in force at once.
#include "gui/app/spellwindow.h"
#include "gui/settings/toptionsdlg.h"

#include <QFileInfo>

namespace wl {

void TSpellWindow::CmOptions() {
    const bool pictureWas = settings_.BitmapOption != 0;

    TOptionsDlg dialog(this, host_, settings_, QFileInfo(SettingsFileName).absolutePath());
    if (host_.Execute(dialog) != IDOK)
        return;
    settings_ = dialog.Result();

    // A picture once loaded is kept while switched off, and shown again unread.
    if (settings_.BitmapOption != 0 && !pictureWas && !Background && CheckBackgroundFile())
        LoadBackground();
    if ((settings_.BitmapOption != 0) != pictureWas)
        centralWidget()->update();

    settings_.LastUser.clear();
    settings_.LastList.clear();
    RefreshCatalogue();
}

} // namespace wl
