// Utilities > Create Spelling List.
#include "spellwindow.h"
#include "tcreatedlg.h"

namespace wl {

void TSpellWindow::CmCreateList() {
    TCreateDlg dialog(this, host_, ListPath);
    if (host_.Execute(dialog) != IDOK)
        return;
    LastList = dialog.ListName;
    RefreshCatalogue();
}

} // namespace wl
