#pragma once

#include "core/app/fileutil.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace wl {

// Another list of the folder, as found when a list is deleted: its entries, or
// nothing when it could not be read.
struct OtherList {
    QString name; // the file's name, "week1.lst"
    std::optional<QStringList> entries;
};

// Every list file of `listPath` but the one named `deletedFile` ("pets.lst"), read.
QList<OtherList> ReadOtherLists(const QString& listPath, const QString& deletedFile);

// Why a sound file of a deleted list's word stays.
enum class KeptBecause {
    OwnSound,       // one the program plays itself
    UsedByList,     // a word of `list` plays it
    ListUnreadable, // `list` could not be read, so it may play it
};

struct KeptSound {
    QString file;
    KeptBecause because = KeptBecause::OwnSound;
    QString list;
};

// The sound files of a deleted list's words, as found on disk: those to delete and
// those kept, each once, in the order of the words.
struct SoundDeletion {
    QStringList remove;
    QList<KeptSound> keep;
};

// Decides which sound files of `words` go with their list. A word's file is found
// as the program plays it: by its exact name, else by its name in another letter
// case. A file stays when it is one of the program's own sounds, or when a word of
// another list plays the same file: by the same name, in another letter case, by a
// link to it, or under another name on a disk that ignores letter case. While any
// other list cannot be read, every file stays, as that list may use it. Files that
// are not there are neither deleted nor kept.
SoundDeletion PlanSoundDeletion(const QString& wavePath, const QStringList& words,
                                const QList<OtherList>& others);

// The sound files that go with a deleted list of `listPath`, whose file on disk was
// named `deletedFile` ("Pets.lst") and whose words were `words`: PlanSoundDeletion
// against every other list of the folder, as it is now.
SoundDeletion PlanListSoundDeletion(const QString& listPath, const QString& wavePath,
                                    const QString& deletedFile, const QStringList& words);

// Moves a deleted list or sound to the desktop's trash, from where it can be put
// back, or deletes it where there is no trash. A folder in a file's place is never
// moved: it fails as a file would.
RemoveResult TrashOrRemove(const QString& path);
// The same while holding the file's lock, as RemoveLockedFile does.
RemoveResult TrashLockedFile(const QString& path, std::chrono::milliseconds wait);
// Trashes or deletes each of `sounds`; gives those that would not go. One that is
// already gone is no failure.
QStringList RemoveSounds(const QStringList& sounds);

} // namespace wl
