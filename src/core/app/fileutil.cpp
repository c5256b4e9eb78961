/*
 * File helpers that keep the program to regular files and parse text the way the log and settings
 * need. OpenRegularFile is the gate ReadRegularFile passes through: it checks the name with stat
 * before opening and the descriptor with fstat after, then hands the descriptor to QFile.
 * WriteFileAtomically refuses non-files and dangling links before handing the write to AtomicFile.
 */
#include "core/app/fileutil.h"

#include "core/app/atomicfile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wl {

// The directory is listed only when the exact name is missing; the first entry in name order that
// matches without regard to case wins.
QString ResolveFileCase(const QString& path) {
    QFileInfo info(path);
    if (info.exists())
        return path;
    const QDir dir = info.dir();
    if (!dir.exists())
        return path;
    const QString wanted = info.fileName();
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return path.left(path.size() - wanted.size()) + name;
    }
    return path;
}

QStringList FindFiles(const QString& dir, const QString& extension) {
    const QDir directory(dir.isEmpty() ? QStringLiteral(".") : dir);
    if (!directory.exists())
        return {};
    QStringList found;
    // QDir::Files leaves out FIFOs, sockets and devices, but not links to them.
    const QFileInfoList entries = directory.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        // The size test keeps a file named just ".log" out; isFile() follows links, so a link to a
        // FIFO is dropped here.
        if (name.size() > extension.size() && name.endsWith(extension, Qt::CaseInsensitive) &&
            entry.isFile())
            found.append(name);
    }
    return found;
}

bool OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode) {
    if (path.isEmpty())
        return false;
    const bool append = mode.testFlag(QIODevice::Append);
    const QByteArray native = QFile::encodeName(path);
    // Looked at before opening, since opening some devices does something.
    struct stat before {};
    if (::stat(native.constData(), &before) == 0) {
        if (!S_ISREG(before.st_mode))
            return false;
    } else if (errno != ENOENT || !append) {
        return false;
    }
    // O_NONBLOCK keeps the open from hanging should the name have become a FIFO after the stat; it
    // is cleared once the descriptor is known to be a regular file.
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    // ReadWrite is tested first because it contains the WriteOnly bit.
    if (mode.testFlag(QIODevice::ReadWrite))
        flags |= O_RDWR;
    else if (mode.testFlag(QIODevice::WriteOnly))
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;
    if (append)
        flags |= O_APPEND | O_CREAT;
    const int fd = ::open(native.constData(), flags, 0666);
    if (fd < 0)
        return false;
    // And again once open: the name may have been given to something else meanwhile.
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Once opened, QFile closes the descriptor itself (AutoCloseHandle); only when it refuses is
    // it closed here.
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

FileRead ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& data) {
    data.clear();
    QFile file;
    if (!OpenRegularFile(file, path, QIODevice::ReadOnly))
        return {FileRead::CannotOpen, 0};
    const qint64 size = file.size();
    // A negative maxBytes means no limit.
    if (maxBytes >= 0 && size > maxBytes)
        return {FileRead::TooLarge, size};
    data = file.readAll();
    return {FileRead::Read, size};
}

bool WriteFileAtomically(const QString& path, const QByteArray& data) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;
    // A link to nothing would have the save make a file wherever it points.
    if (target.isSymLink() && !target.exists())
        return false;
    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Commit runs only when every byte was written.
    return file.write(data) == data.size() && file.Commit();
}

RemoveResult RemoveFile(const QString& path) {
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return RemoveResult::Removed;
    // ENOTDIR, a path part that is no directory, counts as Missing, since no file can stand there.
    return errno == ENOENT || errno == ENOTDIR ? RemoveResult::Missing : RemoveResult::Failed;
}

QString LeftWhole(const QString& text, qsizetype units) {
    if (units < 0 || text.size() <= units)
        return text;
    // For "ab" followed by one surrogate pair, units 3 would fall between the pair, so units
    // becomes 2 and "ab" is returned.
    if (units > 0 && text.at(units - 1).isHighSurrogate() && text.at(units).isLowSurrogate())
        --units;
    return text.left(units);
}

NameCharacters ScanNameCharacters(const QString& name) {
    NameCharacters found;
    for (const QChar c : name) {
        found.separator |= c == u'/' || c == u'\\';
        found.control |= c.category() == QChar::Other_Control;
        found.blank |= c.isSpace();
    }
    return found;
}

int AtoiStyle(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' ||
                               text[i] == u'\r' || text[i] == u'\v' || text[i] == u'\f'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        // Saturating at INT_MAX + 1 keeps a long digit run from overflowing long long, and still
        // lets "-2147483648" reach INT_MIN exactly.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace wl
