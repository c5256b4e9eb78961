// Utilities > View/Edit Spelling List.
#include "spellwindow.h"
#include "tvieweditdlg.h"
#include "warn.h"

namespace wl {

void TSpellWindow::CmViewEditList() {
    if (!RunSetupDialog(0))
        return;
    const QString path = settings_.ListPath + settings_.LastList + QStringLiteral(".lst");
    TViewEditDlg dialog(this, host_, path, settings_.WavePath);
    // An empty box saved at OK would wipe a list that only failed to open.
    if (!dialog.SetupWindow()) {
        Warn(host_, this, QStringLiteral("Error in Opening File: %1").arg(path));
        return;
    }
    host_.Execute(dialog);
}

} // namespace wl
