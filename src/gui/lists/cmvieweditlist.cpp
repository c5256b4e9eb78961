// Utilities > View/Edit Spelling List.
#include "core/app/warn.h"
#include "gui/app/spellwindow.h"
#include "gui/lists/tvieweditdlg.h"

namespace wl {

void TSpellWindow::CmViewEditList() {
    if (!RunSetupDialog(0))
        return;
    const QString path = settings_.ListPath + settings_.LastList + QStringLiteral(".lst");
    TViewEditDlg dialog(this, host_, path, settings_.WavePath, LockWait);
    // An empty box saved at OK would wipe a list that only failed to open.
    const FileRead read = dialog.SetupWindow();
    if (read.status == FileRead::CannotOpen) {
        Warn(host_, this, tr("Error in Opening File: %1").arg(path));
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
