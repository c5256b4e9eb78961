// Utilities > Create Spelling List.
#include "gui/app/spellwindow.h"
#include "gui/lists/tcreatedlg.h"

namespace wl {

void TSpellWindow::CmCreateList() {
    TCreateDlg dialog(this, host_, settings_.ListPath);
    // Only OK makes the new list the last list and refreshes the catalogue.
    if (host_.Execute(dialog) != IDOK)
        return;
    settings_.LastList = dialog.ListName;
    RefreshCatalogue();
}

} // namespace wl
