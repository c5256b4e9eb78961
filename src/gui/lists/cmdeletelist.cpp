// Utilities > Delete Spelling List.
#include "core/app/filelock.h"
#include "core/app/fileutil.h"
#include "core/app/warn.h"
#include "core/lists/listdeletion.h"
#include "core/lists/listfile.h"
#include "gui/app/spellwindow.h"
#include "gui/lists/tdeletedlg.h"

#include <QFileInfo>

#include <climits>

namespace wl {

void TSpellWindow::CmDeleteList() {
    // Reset on each run, so the check box opens unchecked.
    DeleteSounds = 0;
    TDeleteDlg dialog(this, DeleteListData, DeleteSounds);
    if (host_.Execute(dialog) != IDOK) {
        // The catalogue is refreshed even when the dialog is cancelled.
        RefreshCatalogue();
        return;
    }
    // The whole name: a name cut short could be the name of another list.
    const QString name = DeleteListData.GetSelString(INT_MAX);
    if (name.isEmpty())
        return;

    const QString listFile = ListFilePath(settings_.ListPath, name);
    // The list is loaded while its file still exists, so SpellWords holds its words when the sound
    // files are chosen later.
    if (DeleteSounds == 1)
        LoadSpellingList(name);
    const QString question =
        (DeleteSounds == 1 ? tr("\nDelete Spelling List '%1'\nand all associated sound files?")
                           : tr("\nDelete Spelling List '%1'?"))
            .arg(name);
    if (host_.MessageBox(this, question, tr("Delete Spelling List"), MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;

    // The file is looked up in whatever letter case it has on disk, and that name is the one
    // trashed and reported.
    const QString listOnDisk = ResolveFileCase(listFile);
    // RetryWhileInUse repeats the attempt while the file is in use, and each attempt passes a zero
    // wait to TrashLockedFile.
    const RemoveResult removed = RetryWhileInUse(host_, this, listOnDisk, LockWait, [&] {
        return TrashLockedFile(listOnDisk, std::chrono::milliseconds(0));
    });
    if (removed == RemoveResult::InUse)
        return; // given up: nothing has been deleted
    if (removed == RemoveResult::NotALock) {
        Warn(host_, this, NotALockText(listOnDisk));
        return;
    }
    if (removed == RemoveResult::Failed) {
        Warn(host_, this,
             tr("Unable to delete the spelling list file '%1'.\n"
                "Check that its directory can be written.")
                 .arg(listOnDisk));
        return;
    }
    // The list file is gone from here on, so it is no longer the last list.
    settings_.LastList.clear();
    RefreshCatalogue();
    QStringList failed; // sound files that would not go
    QList<KeptSound> kept;
    if (DeleteSounds == 1) {
        QStringList words;
        for (int i = 0; i < SpellWords.Count(); ++i)
            words.append(SpellWords.At(i));
        const SoundDeletion plan = PlanListSoundDeletion(settings_.ListPath, settings_.WavePath,
                                                         QFileInfo(listOnDisk).fileName(), words);
        failed = RemoveSounds(plan.remove);
        kept = plan.keep;
    }
    // Refreshed again after the sound files have been handled.
    RefreshCatalogue();
    // Nothing is reported when no sound failed and none was kept, including when no sounds were to
    // be deleted.
    if (failed.isEmpty() && kept.isEmpty())
        return;
    QStringList groups;
    if (!failed.isEmpty())
        groups.append(tr("Unable to delete these sound files:\n%1").arg(failed.join(u'\n')));
    if (!kept.isEmpty()) {
        QString group = tr("These sound files were kept:");
        for (const KeptSound& sound : std::as_const(kept)) {
            switch (sound.because) {
            case KeptBecause::OwnSound:
                group += tr("\n%1 (one of Wordlark's own sounds)").arg(sound.file);
                break;
            case KeptBecause::UsedByList:
                group += tr("\n%1 (a word of the list '%2' uses it)").arg(sound.file, sound.list);
                break;
            case KeptBecause::ListUnreadable:
                group += tr("\n%1 (the list '%2' could not be read, so it may use it)")
                             .arg(sound.file, sound.list);
                break;
            }
        }
        groups.append(group);
    }
    // The groups are separated by a blank line. The caption is "File Error" only when some removal
    // failed; kept files alone are reported under the command's name.
    Warn(host_, this, groups.join(QStringLiteral("\n\n")),
         failed.isEmpty() ? tr("Delete Spelling List") : tr("File Error"));
}

} // namespace wl
