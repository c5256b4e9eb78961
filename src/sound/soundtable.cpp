/*
 * Works out, for each word in a list, which file in the sound folder holds its recording and
 * whether that file plays. The folder is listed once into exact names and case-folded names, and
 * each word's file name is resolved against them and probed, with results cached per path. Words
 * whose file names fold alike share a group, and Written updates the listing after a save and
 * redoes only that group's rows.
 */
#include "sound/soundtable.h"

#include "core/lists/listfile.h"
#include "sound/wavedecode.h"
#include "sound/wordsound.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wl {

namespace {

// Closes the descriptor when it goes out of scope, so every early return in HasSound releases it;
// a negative value, as from a failed open, is left alone.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// Whether the regular file at `path` is a wave file with sound in it, from its headers.
bool HasSound(const QString& path) {
    // Known to be a regular file from the listing; looked at again once open, in case the
    // name was given to something else meanwhile.
    const FileDescriptor fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat info {};
    // Checked on the open descriptor itself; O_NONBLOCK keeps the open from blocking if a FIFO
    // took the name, and the size bound rejects a large file before any read.
    if (fd.Get() < 0 || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size > kMaxSoundFileBytes)
        return false;
    // A wave file's headers stand at its start: one read mostly gets them all.
    char head[4096];
    const ssize_t got = ::pread(fd.Get(), head, sizeof head, 0);
    if (got < 0)
        return false;
    // Ranges within the first read are copied from head; others are read from the file, and a
    // short read fails. With got 44, eight bytes at 40 are read anew, since 48 exceeds 44.
    return HasWaveSound(std::size_t(info.st_size), [&](std::size_t pos, std::size_t n, char* out) {
        if (pos + n <= std::size_t(got)) {
            std::memcpy(out, head + pos, n);
            return true;
        }
        return ::pread(fd.Get(), out, n, off_t(pos)) == ssize_t(n);
    });
}

} // namespace

// List runs first, as Resolve and Probe read its maps. For words 'Cat', 'cat', 'Cat' in rows 0 to
// 2 whose file names fold alike, the group gets first 0 and firstOther 1.
WordSoundTable::WordSoundTable(const QString& wavePath, QStringList words)
    : wavePath_(wavePath), words_(std::move(words)) {
    List();
    rows_.resize(std::size_t(words_.size()));
    for (int i = 0; i < words_.size(); ++i) {
        const QString& word = words_.at(i);
        Row& row = rows_[std::size_t(i)];
        if (!HasSoundFile(word))
            continue; // NoFile
        const QString name = WordSoundFileName(word);
        const QString folded = name.toCaseFolded();
        auto group = groupOf_.find(folded);
        if (group == groupOf_.end()) {
            group = groupOf_.insert(folded, int(groups_.size()));
            groups_.push_back({i, -1});
        }
        row.group = *group;
        Group& g = groups_[std::size_t(row.group)];
        if (g.firstOther < 0 && word != words_.at(g.first))
            g.firstOther = i;
        const QString found = Resolve(name);
        row.file = wavePath_ + found;
        row.sound = Probe(row.file, found);
    }
}

void WordSoundTable::List() {
    const QString dir = wavePath_.isEmpty() ? QStringLiteral(".") : wavePath_;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        const QString name = entry.fileName();
        // The type comes with the listing; only a link is looked through.
        const Kind kind = entry.isDir()    ? Kind::Folder
                          : entry.isFile() ? Kind::File
                          : entry.exists() ? Kind::Other
                                           : Kind::Dangling;
        entries_.insert(name, kind);
        // Folders stay out of folded_, so only an exact-name match reaches one, and Probe reports
        // it Unplayable.
        if (kind == Kind::Folder)
            continue;
        // Of several names that differ in letter case only, the first in name order, as
        // for a single file.
        QString& best = folded_[name.toCaseFolded()];
        if (best.isEmpty() || name < best)
            best = name;
    }
}

QString WordSoundTable::Resolve(const QString& name) const {
    if (entries_.contains(name))
        return name;
    const auto found = folded_.constFind(name.toCaseFolded());
    return found != folded_.cend() ? *found : name;
}

WordSoundTable::Sound WordSoundTable::Probe(const QString& path, const QString& name) {
    const auto known = probed_.constFind(path);
    if (known != probed_.cend())
        return *known;
    Sound sound = Sound::Missing;
    // A name not listed defaults to Dangling and so reads as Missing, as a broken link does.
    switch (entries_.value(name, Kind::Dangling)) {
    case Kind::File:
        sound = HasSound(path) ? Sound::Recorded : Sound::Unplayable;
        break;
    case Kind::Folder:
    case Kind::Other:
        sound = Sound::Unplayable;
        break;
    case Kind::Dangling:
        break;
    }
    probed_.insert(path, sound);
    return sound;
}

// A row whose word differs from the group's first word gets that first row; one with the same word
// gets firstOther, -1 while no differing word shares the file.
int WordSoundTable::SharedWith(int row) const {
    const Row& r = rows_.at(std::size_t(row));
    if (r.group < 0)
        return -1;
    const Group& g = groups_.at(std::size_t(r.group));
    return words_.at(row) != words_.at(g.first) ? g.first : g.firstOther;
}

// Every cached probe is cleared, as the written path's result may be stale; only rows in the group
// of the file's folded name are probed again and returned.
QList<int> WordSoundTable::Written(const QString& file) {
    const QString name = QFileInfo(file).fileName();
    entries_.insert(name, Kind::File);
    QString& best = folded_[name.toCaseFolded()];
    if (best.isEmpty() || name < best)
        best = name;
    probed_.clear();
    QList<int> changed;
    const auto group = groupOf_.constFind(name.toCaseFolded());
    if (group == groupOf_.cend())
        return changed;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        if (row.group != *group)
            continue;
        const QString found = Resolve(WordSoundFileName(words_.at(int(i))));
        row.file = wavePath_ + found;
        row.sound = Probe(row.file, found);
        changed.append(int(i));
    }
    return changed;
}

} // namespace wl
