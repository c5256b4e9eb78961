// Utilities > View/Edit Spelling List.
#include "core/app/warn.h"
#include "core/lists/listfile.h"
#include "gui/app/spellwindow.h"
#include "gui/lists/listreading.h"
#include "gui/lists/tvieweditdlg.h"
#include "gui/spelltest/tsetupdlg.h"

namespace wl {

void TSpellWindow::CmViewEditList() {
    if (!RunSetupDialog(SetupMode::ListOnly))
        return;
    const QString path = ListFilePath(settings_.ListPath, settings_.LastList);
    TViewEditDlg dialog(this, host_, path, settings_.WavePath, LockWait);
    // An empty box saved at OK would wipe a list that only failed to open.
    const FileRead read = dialog.SetupWindow();
    if (read.status == FileRead::CannotOpen) {
        WarnListNotOpened(host_, this, path);
        return;
    }
    // A list box of millions of lines would take the program with it.
    if (read.status == FileRead::TooLarge) {
        Warn(host_, this,
             tr("The spelling list '%1' is too large to edit here (%2 KB).")
                 .arg(path, QString::number((read.size + 1023) / 1024)),
             tr("View/Edit Spelling List"));
        return;
    }
    host_.Execute(dialog);
}

} // namespace wl
