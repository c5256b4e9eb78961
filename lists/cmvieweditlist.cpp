// Utilities > View/Edit Spelling List.
#include "spellwindow.h"
#include "tvieweditdlg.h"

namespace wl {

void TSpellWindow::CmViewEditList() {
    if (!RunSetupDialog(0))
        return;
    const QString path = ListPath + LastList + QStringLiteral(".lst");
    TViewEditDlg dialog(this, host_, path, WavePath, LockWait);
    // An empty box saved at OK would wipe a list that only failed to open.
    const FileRead read = dialog.SetupWindow();
    if (read.status == FileRead::CannotOpen) {
        host_.MessageBeep(MB_ICONEXCLAMATION);
        host_.MessageBox(this, QStringLiteral("Error in Opening File: %1").arg(path),
                         QStringLiteral("File Error"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A list box of millions of lines would take the program with it.
    if (read.status == FileRead::TooLarge) {
        host_.MessageBeep(MB_ICONEXCLAMATION);
        host_.MessageBox(this,
                         QStringLiteral("The spelling list '%1' is too large to edit here (%2 KB).")
                             .arg(path, QString::number((read.size + 1023) / 1024)),
                         QStringLiteral("View/Edit Spelling List"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    host_.Execute(dialog);
}

} // namespace wl
