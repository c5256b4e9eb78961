// Utilities > Record Words.
#include "core/app/warn.h"
#include "gui/app/spellwindow.h"
#include "gui/lists/listreading.h"
#include "gui/recording/trecorddlg.h"
#include "gui/spelltest/tsetupdlg.h"

namespace wl {

// In ListOnly mode the setup dialog only picks a list; a cancel ends the command.
void TSpellWindow::CmRecordWords() {
    if (!RunSetupDialog(SetupMode::ListOnly))
        return;
    const std::optional<QStringList> read =
        ReadListForCommand(host_, this, settings_.ListPath, settings_.LastList);
    // An empty optional ends the command here with no further message.
    if (!read)
        return;
    const QStringList& words = *read;
    // An empty list gets a warning instead of a dialog with no rows.
    if (words.isEmpty()) {
        Warn(host_, this,
             tr("The spelling list '%1' has no words to record.\n"
                "Add some words with 'View/Edit Spelling List'.")
                 .arg(settings_.LastList),
             tr("Record Words"));
        return;
    }
    // The dialog takes its own copy of the words.
    TRecordDlg dialog(this, host_, settings_.LastList, words, settings_.WavePath);
    host_.Execute(dialog);
}

} // namespace wl
