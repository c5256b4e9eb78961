#include "core/lists/listdeletion.h"

#include "core/app/filelock.h"
#include "core/lists/listfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace wl {

namespace {

// A file as the file system knows it, by whatever name it is reached.
using FileId = std::pair<dev_t, ino_t>;

std::optional<FileId> IdOf(const QString& path, bool followLink) {
    struct stat info {};
    const QByteArray name = QFile::encodeName(path);
    if ((followLink ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info)) != 0)
        return std::nullopt;
    return FileId{info.st_dev, info.st_ino};
}

// The sound folder, listed once: another list may hold thousands of words, and
// finding each one's file in another letter case must not list the folder again.
class SoundFolder {
public:
    explicit SoundFolder(const QString& wavePath) : wavePath_(wavePath) {
        const QDir dir(wavePath.isEmpty() ? QStringLiteral(".") : wavePath);
        // The rule of ResolveFileCase, by which they are played: any entry by its exact
        // name (a folder in a sound's place is reported when it cannot be deleted), else
        // the first file in name order whose name matches in any letter case.
        const QStringList all = dir.entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        exact_ = QSet<QString>(all.cbegin(), all.cend());
        const QStringList files =
            dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString& name : files) {
            const QString folded = name.toCaseFolded();
            if (!folded_.contains(folded))
                folded_.insert(folded, name);
        }
    }

    // The path by which the program finds a word's sound file, or nothing when there is
    // no such file.
    QString Find(const QString& word) const {
        // The voice and Record Words follow the same rule.
        if (!HasSoundFile(word))
            return {};
        const QString name = WordSoundFileName(word);
        if (exact_.contains(name))
            return wavePath_ + name;
        const auto found = folded_.constFind(name.toCaseFolded());
        return found == folded_.cend() ? QString() : wavePath_ + *found;
    }

private:
    QString wavePath_;
    QSet<QString> exact_;
    QHash<QString, QString> folded_;
};

// Qt puts a file for which it finds no trash into a folder "files" of the working
// directory, so a trash is made sure of first: the one in the user's data folder,
// which Qt falls back on whenever a disk has none of its own.
bool HomeTrashReady() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The XDG rules ignore a relative XDG_DATA_HOME: it would be under the working
    // directory.
    if (data.isEmpty() || !QDir::isAbsolutePath(data))
        return false;
    return QDir().mkpath(data + QStringLiteral("/Trash"));
}

} // namespace

QList<OtherList> ReadOtherLists(const QString& listPath, const QString& deletedFile) {
    QList<OtherList> lists;
    const QStringList names = FindFiles(listPath, QStringLiteral(".lst"));
    for (const QString& name : names) {
        if (name != deletedFile)
            lists.append({name, ReadListEntries(listPath + name)});
    }
    return lists;
}

SoundDeletion PlanSoundDeletion(const QString& wavePath, const QStringList& words,
                                const QList<OtherList>& others) {
    const SoundFolder folder(wavePath);
    struct Candidate {
        QString file;
        std::optional<KeptSound> kept;
    };
    std::vector<Candidate> candidates;
    std::map<FileId, std::size_t> byId; // the candidate each file is
    for (const QString& word : words) {
        const QString file = folder.Find(word);
        if (file.isEmpty())
            continue;
        // The entry itself: deleting a link to another list's sound takes nothing from it.
        const std::optional<FileId> id = IdOf(file, false);
        if (!id || byId.count(*id) != 0)
            continue;
        byId.emplace(*id, candidates.size());
        Candidate candidate{file, std::nullopt};
        if (IsOwnSound(file))
            candidate.kept = KeptSound{file, KeptBecause::OwnSound, {}};
        candidates.push_back(std::move(candidate));
    }

    const auto keepFor = [&](const std::optional<FileId>& id, const QString& list) {
        if (!id)
            return;
        const auto found = byId.find(*id);
        if (found == byId.end())
            return;
        Candidate& candidate = candidates[found->second];
        if (!candidate.kept)
            candidate.kept = KeptSound{candidate.file, KeptBecause::UsedByList, list};
    };
    QString unreadable;
    for (const OtherList& other : others) {
        const QString list = QFileInfo(other.name).completeBaseName();
        if (!other.entries) {
            if (unreadable.isEmpty())
                unreadable = list;
            continue;
        }
        for (const QString& entry : *other.entries) {
            const QString file = folder.Find(entry);
            if (file.isEmpty())
                continue;
            // The same entry, and the file a link of the other list's leads to.
            keepFor(IdOf(file, false), list);
            keepFor(IdOf(file, true), list);
        }
    }

    SoundDeletion deletion;
    for (Candidate& candidate : candidates) {
        if (!candidate.kept && !unreadable.isEmpty())
            candidate.kept = KeptSound{candidate.file, KeptBecause::ListUnreadable, unreadable};
        if (candidate.kept)
            deletion.keep.append(*candidate.kept);
        else
            deletion.remove.append(candidate.file);
    }
    return deletion;
}

SoundDeletion PlanListSoundDeletion(const QString& listPath, const QString& wavePath,
                                    const QString& deletedFile, const QStringList& words) {
    return PlanSoundDeletion(wavePath, words, ReadOtherLists(listPath, deletedFile));
}

RemoveResult TrashOrRemove(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? RemoveResult::Missing : RemoveResult::Failed;
    if ((S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) && HomeTrashReady() &&
        QFile::moveToTrash(path))
        return RemoveResult::Removed;
    return RemoveFile(path);
}

RemoveResult TrashLockedFile(const QString& path, std::chrono::milliseconds wait) {
    FileLock lock(path);
    switch (lock.TryAcquire(wait)) {
    case LockResult::Held:
        return TrashOrRemove(path);
    case LockResult::InUse:
        return RemoveResult::InUse;
    case LockResult::NotALock:
        return RemoveResult::NotALock;
    }
    return RemoveResult::Failed;
}

QStringList RemoveSounds(const QStringList& sounds) {
    QStringList failed;
    for (const QString& sound : sounds) {
        if (TrashOrRemove(sound) == RemoveResult::Failed)
            failed.append(sound);
    }
    return failed;
}

} // namespace wl
