#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace wl {

// Data copied from an old disk may carry names in any case (SARAH.LOG for
// Sarah.log). Returns `path` itself when a file of that exact name exists, else
// the one entry of its directory whose name matches without regard to case, else
// `path` unchanged.
QString ResolveFileCase(const QString& path);

// The names of the regular files in `dir` (empty: the working directory), or links
// to them, whose name ends in `extension` (".log") in any letter case, sorted by
// name. A missing directory gives an empty list.
QStringList FindFiles(const QString& dir, const QString& extension);

// Opens `path` only when it is a regular file or a link to one: a FIFO would block
// the open or the read, and a device such as /dev/zero never ends. `mode` is
// ReadOnly, or Append with WriteOnly or ReadWrite, which makes a missing file.
bool OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode);

// What came of reading a whole file.
struct FileRead {
    enum Status { Read, CannotOpen, TooLarge };
    Status status = CannotOpen;
    qint64 size = 0; // the file's size when it was opened
};
// Reads a regular file whole into `data`; one of more than `maxBytes` (when not
// negative) is refused unread.
FileRead ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& data);

// Replaces the file at `path` with `data` so that a failed or interrupted write
// leaves the old file whole: a temporary file beside it is written, flushed and
// synced, then renamed over the old one. Returns false, with the old file
// untouched, on any failure, and when `path` is something other than a regular
// file (a device must never be replaced, least of all when run as root) or a link
// to nothing (the save would make a file wherever it points).
bool WriteFileAtomically(const QString& path, const QByteArray& data);

// Removing a file: one that is not there is no failure, since two words can share
// one sound file and a log may never have been written.
enum class RemoveResult { Removed, Missing, Failed, InUse, NotALock };
// InUse and NotALock are never the result here; see RemoveLockedFile.
RemoveResult RemoveFile(const QString& path);

// The first `units` UTF-16 units of `text`, or one fewer when the cut would part
// a surrogate pair: a name cut to length never ends in half a character.
QString LeftWhole(const QString& text, qsizetype units);

// What in a typed name keeps it from naming a file inside its own directory (a
// separator) or from being one blank-separated field of the event log (a blank or
// a control character).
struct NameCharacters {
    bool separator = false; // "/" or "\"
    bool control = false;
    bool blank = false; // any white space
};
NameCharacters ScanNameCharacters(const QString& name);

// Decimal conversion as the settings and the log have always used it: leading
// blanks skipped, an optional sign, digits up to the first other character, 0
// when there are none. Values beyond the int range are clamped.
int AtoiStyle(const QString& text);

} // namespace wl
