// Utilities > Record Words.
#include "core/app/warn.h"
#include "core/lists/listfile.h"
#include "gui/app/spellwindow.h"
#include "gui/recording/trecorddlg.h"

namespace wl {

void TSpellWindow::CmRecordWords() {
    if (!RunSetupDialog(0))
        return;
    const QString path = settings_.ListPath + settings_.LastList + QStringLiteral(".lst");
    const std::optional<QStringList> entries = ReadListEntries(path);
    if (!entries) {
        Warn(host_, this, tr("Error in Opening File: %1").arg(path));
        return;
    }
    const QStringList words = TestWords(*entries);
    if (words.isEmpty()) {
        Warn(host_, this,
             tr("The spelling list '%1' has no words to record.\n"
                "Add some words with 'View/Edit Spelling List'.")
                 .arg(settings_.LastList),
             tr("Record Words"));
        return;
    }
    TRecordDlg dialog(this, host_, settings_.LastList, words, settings_.WavePath);
    host_.Execute(dialog);
}

} // namespace wl
