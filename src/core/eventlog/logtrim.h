#pragma once

#include "core/app/filelock.h"

#include <QString>

#include <chrono>
#include <optional>

namespace wl {

enum class TrimResult {
    Trimmed,
    CannotOpen,  // the log is missing, unreadable or no regular file; nothing was changed
    CannotWrite, // the shorter log could not be written or put in place; the old one is whole
    InUse,       // another Wordlark held the log's lock for all of the wait; nothing was changed
    NotALock,    // something other than a lock file stands at the lock's name; nothing was changed
};

// Keeps the newest `keep` entries of a log (none when `keep` is 0 or less), each
// rewritten as its five fields parted by one blank and ended by CR LF. Entries
// are read five tokens at a time without regard to line ends, as View reads them,
// so a closing line of blanks left by an older trim counts for nothing.
//
// The new log is written beside the old one and renamed over it in one step, so a
// failure at any point leaves the old log byte for byte. The log is read as a
// stream twice at most, in memory that does not grow with it. The log's lock is
// held from the first read to the rename, so no score appended meanwhile is lost.
// How many entries a log holds, counted as TrimLogFile counts them; nothing when it is
// missing, unreadable or no regular file.
std::optional<qint64> CountLogEntries(const QString& path);

TrimResult TrimLogFile(const QString& path, int keep,
                       std::chrono::milliseconds lockWait = kLockWait);

} // namespace wl
