#pragma once

#include "fileutil.h"

#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <chrono>
#include <optional>

class QWidget;

namespace wl {

class HostServices;

// How long a Wordlark waits for another one to finish with a file before it asks.
inline constexpr std::chrono::milliseconds kLockWait{5000};

// Wordlarks sharing a folder take turns at a log or list: whoever appends to,
// trims, replaces or deletes it holds a lock file beside it, named after it with
// ".lock" added (Ann.log.lock). A lock left by a program that has gone, on this
// machine, or older than 30 seconds, is taken over.
class FileLock {
public:
    explicit FileLock(const QString& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // True when the work may go ahead: the lock is held, or the folder takes no
    // lock file at all (read-only or full), where the work then fails or succeeds
    // on its own. False when another Wordlark kept the lock for all of `wait`.
    bool Acquire(std::chrono::milliseconds wait);

private:
    QLockFile lock_;
};

// Removes a file while holding its lock.
RemoveResult RemoveLockedFile(const QString& path, std::chrono::milliseconds wait);

// A digest of a file's content, so that a change is noticed without keeping the
// old content; nothing for a file that is missing or is no regular file.
QByteArray ContentStamp(const QByteArray& content);
std::optional<QByteArray> ContentStampOf(const QString& path);

// Replacing a file that the program read earlier and another program may have
// changed since.
enum class ReplaceResult { Written, Changed, CannotWrite, InUse };
// Writes `data` over `path` while holding its lock, but only when the file's
// content stamp is still `expected`. Otherwise gives Changed, with the stamp it
// has now in `found`, to be passed back once the user has agreed to replace it.
ReplaceResult ReplaceFileIfUnchanged(const QString& path, const std::optional<QByteArray>& expected,
                                     const QByteArray& data, std::chrono::milliseconds wait,
                                     std::optional<QByteArray>& found);

// Beeps and asks under "File in Use" whether to try `path` again; true for Yes.
bool AskTryAgain(HostServices& host, QWidget* owner, const QString& path);

} // namespace wl
