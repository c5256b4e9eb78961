// Utilities > Delete Spelling List.
#include "fileutil.h"
#include "listfile.h"
#include "spellwindow.h"
#include "tdeletedlg.h"

#include <QFile>

#include <climits>

namespace wl {

// Picks a list and whether its sounds go too, asks for confirmation, and removes the .lst file.
// When asked, it then removes each word's sound file and names every sound file that stayed in one
// message.
void TSpellWindow::CmDeleteList() {
    // Reset to 0 so sounds are only removed when the dialog sets this to 1.
    DeleteSounds = 0;
    TDeleteDlg dialog(this, DeleteListData, DeleteSounds);
    if (host_.Execute(dialog) != IDOK) {
        // The catalogue is refreshed on cancel as well.
        RefreshCatalogue();
        return;
    }
    // The whole name: a name cut short could be the name of another list.
    const QString name = DeleteListData.GetSelString(INT_MAX);
    if (name.isEmpty())
        return;

    QString question = QStringLiteral("\nDelete Spelling List '%1'").arg(name);
    const QString listFile = ListPath + name + QStringLiteral(".lst");
    if (DeleteSounds == 1) {
        // Loaded before the file is removed, so SpellWords still holds the words that the sound
        // loop needs afterwards.
        LoadSpellingList(name);
        question += QStringLiteral("\nand all associated sound files");
    }
    question += QStringLiteral("?");
    if (host_.MessageBox(this, question, QStringLiteral("Delete Spelling List"),
                         MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;

    const QString listOnDisk = ResolveFileCase(listFile);
    // A removal that fails because the file is already gone counts as done.
    if (!QFile::remove(listOnDisk) && QFile::exists(listOnDisk)) {
        host_.MessageBeep(MB_ICONEXCLAMATION);
        host_.MessageBox(this,
                         QStringLiteral("Unable to delete the spelling list file '%1'.\n"
                                        "Check that its directory can be written.")
                             .arg(listOnDisk),
                         QStringLiteral("File Error"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // LastList is cleared because the list no longer exists.
    LastList.clear();
    RefreshCatalogue();
    QStringList kept; // sound files that would not go
    if (DeleteSounds == 1) {
        for (int i = 0; i < SpellWords.Count(); ++i) {
            const QString& word = SpellWords.At(i);
            // A word such as "and/or" names no file of the sound directory itself.
            if (WordSoundFileName(word).contains(u'/'))
                continue;
            const QString sound = ResolveFileCase(WordSoundName(word));
            // The same rule applies as for the list file: only a file that still exists after a
            // failed removal is reported.
            if (!QFile::remove(sound) && QFile::exists(sound))
                kept.append(sound);
        }
    }
    // Refreshed again once the sound files are gone.
    RefreshCatalogue();
    if (!kept.isEmpty()) {
        host_.MessageBeep(MB_ICONEXCLAMATION);
        host_.MessageBox(
            this, QStringLiteral("Unable to delete these sound files:\n%1").arg(kept.join(u'\n')),
            QStringLiteral("File Error"), MB_OK | MB_ICONEXCLAMATION);
    }
}

} // namespace wl
