#pragma once

#include "core/app/fileutil.h"

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <type_traits>

class QWidget;

namespace wl {

class HostServices;

// How long a Wordlark waits for another one to finish with a file before it asks.
inline constexpr std::chrono::milliseconds kLockWait{5000};

// A lock, or a temporary file of a save, this old is left by a Wordlark that has gone.
inline constexpr std::chrono::milliseconds kStaleTime{30'000};

// What came of asking for a file's lock.
enum class LockResult {
    Held,     // the work may go ahead (see Acquire)
    InUse,    // another Wordlark kept the lock for all of the wait
    NotALock, // something other than a regular file stands at the lock's name
};

// Wordlarks sharing a folder take turns at a log or list: whoever appends to,
// trims, replaces or deletes it holds a lock file beside it, named after it with
// ".lock" added (Ann.log.lock). A lock left by a program that has gone, on this
// machine, or older than 30 seconds, is taken over.
class FileLock {
public:
    explicit FileLock(const QString& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Held when the work may go ahead: the lock is held, or the folder takes no
    // lock file at all (read-only or full), where the work then fails or succeeds
    // on its own. A lock file that is no regular file (a FIFO, a folder, a link) is
    // never opened or read, since Qt's lock would block on it or read it for good.
    LockResult TryAcquire(std::chrono::milliseconds wait);
    // True for Held.
    bool Acquire(std::chrono::milliseconds wait) { return TryAcquire(wait) == LockResult::Held; }

private:
    QString path_;
    QLockFile lock_;
};

// The file at the name of `path`'s lock (or of the lock Qt takes to remove a stale
// one) that is no regular file; empty when there is none.
QString ForeignLockFile(const QString& path);

// The warning that `path` cannot be changed because of what stands at its lock's name.
QString NotALockText(const QString& path);

// Removes a file while holding its lock; NotALock when that cannot be taken.
RemoveResult RemoveLockedFile(const QString& path, std::chrono::milliseconds wait);

// A digest of a file's content, so that a change is noticed without keeping the
// old content; nothing for a file that is missing or is no regular file.
QByteArray ContentStamp(const QByteArray& content);
std::optional<QByteArray> ContentStampOf(const QString& path);

// Replacing a file that the program read earlier and another program may have
// changed since.
enum class ReplaceResult { Written, Changed, CannotWrite, InUse, NotALock };
// Writes `data` over `path` while holding its lock, but only when the file's
// content stamp is still `expected`. Otherwise gives Changed, with the stamp it
// has now in `found`, to be passed back once the user has agreed to replace it.
ReplaceResult ReplaceFileIfUnchanged(const QString& path, const std::optional<QByteArray>& expected,
                                     const QByteArray& data, std::chrono::milliseconds wait,
                                     std::optional<QByteArray>& found);

// Beeps and asks under "File in Use" whether to try `path` again; true for Yes.
bool AskTryAgain(HostServices& host, QWidget* owner, const QString& path);

// Runs `attempt` (which tries the work on `path` with no wait of its own, and gives
// false while its lock is in use) until it gets through. Meanwhile the window stays
// painted and, after a moment, "Waiting for <path>..." offers Cancel; after `wait`
// the user is asked whether to try again. False when the user gave up, by Cancel
// or by No.
bool WaitForLock(HostServices& host, QWidget* owner, const QString& path,
                 std::chrono::milliseconds wait, const std::function<bool()>& attempt);

// WaitForLock for work whose result has an InUse (a lock another Wordlark holds):
// `attempt` makes one try with no wait of its own, and its last result is given. So
// a user who gave up, by Cancel in the wait box or by No, gets InUse, and the work
// has been left undone.
template <typename Attempt>
auto RetryWhileInUse(HostServices& host, QWidget* owner, const QString& path,
                     std::chrono::milliseconds wait, Attempt&& attempt) {
    using Result = std::invoke_result_t<Attempt&>;
    Result result = Result::InUse;
    WaitForLock(host, owner, path, wait, [&] {
        result = attempt();
        return result != Result::InUse;
    });
    return result;
}

// Removes the temporary files an interrupted save left in `dir` beside files ending
// in one of `extensions` (".log"): only those older than kStaleTime whose target's
// lock can be taken, since on a shared folder another computer may be saving.
// Returns how many were removed.
int RemoveStaleTemporaries(const QString& dir, const QStringList& extensions);

} // namespace wl
