#include "core/app/filelock.h"

#include "core/app/atomicfile.h"
#include "core/app/hostservices.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>

#include <sys/stat.h>

namespace wl {

namespace {
// Short turns: a waiting program gets in soon after the other lets go, as appends
// and trims hold the lock for a moment only.
constexpr unsigned long kPollMs = 2;

QString LockName(const QString& path) {
    return path + QStringLiteral(".lock");
}

// Qt takes this lock while it removes a stale one, and reads it like the lock itself.
QString RemovalLockName(const QString& path) {
    return path + QStringLiteral(".lock.rmlock");
}

// Whether something other than a regular file stands at `name`; a link is never a
// lock of ours, whatever it points to.
bool IsForeign(const QString& name) {
    struct stat info {};
    if (::lstat(QFile::encodeName(name).constData(), &info) != 0)
        return false; // missing, or not to be looked at: Qt then makes or refuses it
    return !S_ISREG(info.st_mode);
}
} // namespace

FileLock::FileLock(const QString& path) : path_(path), lock_(LockName(path)) {
    lock_.setStaleLockTime(static_cast<int>(kStaleTime.count()));
}

LockResult FileLock::TryAcquire(std::chrono::milliseconds wait) {
    const QDeadlineTimer deadline(wait);
    bool refused = false;
    for (;;) {
        // Qt opens an existing lock with a blocking open and reads it to its first
        // line end, so a FIFO would hang it and /dev/zero fill the memory. The type is
        // looked at again right before every try; Qt's own open comes microseconds
        // later, and only someone who may write in the folder (and so delete every
        // log in it) could put a FIFO there in between.
        if (!ForeignLockFile(path_).isEmpty())
            return LockResult::NotALock;
        if (lock_.tryLock(0))
            return LockResult::Held;
        // A folder served over SSH (sshfs) reports a lock that another computer made
        // in the same moment as a refusal, not as one that exists: only a refusal
        // with no lock file there, twice over, means the folder takes no lock.
        if (lock_.error() != QLockFile::LockFailedError && !QFileInfo::exists(lock_.fileName())) {
            if (refused)
                return LockResult::Held;
            refused = true;
            continue;
        }
        refused = false;
        if (deadline.hasExpired())
            return LockResult::InUse;
        QThread::msleep(kPollMs);
    }
}

QString ForeignLockFile(const QString& path) {
    for (const QString& name : {LockName(path), RemovalLockName(path)}) {
        if (IsForeign(name))
            return name;
    }
    return {};
}

QString NotALockText(const QString& path) {
    QString lock = ForeignLockFile(path);
    if (lock.isEmpty())
        lock = LockName(path);
    return QCoreApplication::translate("FileLock",
                                       "'%1' is not a lock file of Wordlark's, so '%2' cannot "
                                       "be changed.\nRemove it and try again.")
        .arg(lock, path);
}

RemoveResult RemoveLockedFile(const QString& path, std::chrono::milliseconds wait) {
    FileLock lock(path);
    switch (lock.TryAcquire(wait)) {
    case LockResult::Held:
        return RemoveFile(path);
    case LockResult::InUse:
        return RemoveResult::InUse;
    case LockResult::NotALock:
        return RemoveResult::NotALock;
    }
    return RemoveResult::Failed;
}

QByteArray ContentStamp(const QByteArray& content) {
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

std::optional<QByteArray> ContentStampOf(const QString& path) {
    QFile file;
    if (!OpenRegularFile(file, path, QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    return hash.result();
}

ReplaceResult ReplaceFileIfUnchanged(const QString& path, const std::optional<QByteArray>& expected,
                                     const QByteArray& data, std::chrono::milliseconds wait,
                                     std::optional<QByteArray>& found) {
    FileLock lock(path);
    switch (lock.TryAcquire(wait)) {
    case LockResult::Held:
        break;
    case LockResult::InUse:
        return ReplaceResult::InUse;
    case LockResult::NotALock:
        return ReplaceResult::NotALock;
    }
    found = ContentStampOf(path);
    if (found != expected)
        return ReplaceResult::Changed;
    return WriteFileAtomically(path, data) ? ReplaceResult::Written : ReplaceResult::CannotWrite;
}

bool AskTryAgain(HostServices& host, QWidget* owner, const QString& path) {
    host.MessageBeep(MB_ICONEXCLAMATION);
    return host.MessageBox(owner,
                           QCoreApplication::translate(
                               "FileLock", "'%1' is in use by another Wordlark.\nTry again?")
                               .arg(path),
                           QCoreApplication::translate("FileLock", "File in Use"),
                           MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

bool WaitForLock(HostServices& host, QWidget* owner, const QString& path,
                 std::chrono::milliseconds wait, const std::function<bool()>& attempt) {
    const QString text = QCoreApplication::translate("FileLock", "Waiting for %1…").arg(path);
    const QString caption = QCoreApplication::translate("FileLock", "File in Use");
    for (;;) {
        switch (host.WaitWithCancel(owner, text, caption, wait, attempt)) {
        case WaitResult::Done:
            return true;
        case WaitResult::Cancelled:
            return false;
        case WaitResult::TimedOut:
            if (!AskTryAgain(host, owner, path))
                return false;
            break;
        }
    }
}

int RemoveStaleTemporaries(const QString& dir, const QStringList& extensions) {
    const QDir directory(dir.isEmpty() ? QStringLiteral(".") : dir);
    const QFileInfoList entries =
        directory.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    const QDateTime now = QDateTime::currentDateTime();
    int removed = 0;
    for (const QFileInfo& entry : entries) {
        // Only the atomic writer's own names: a user's "Sam.log.backup" is left alone.
        const QString target = SaveTemporaryTarget(entry.fileName());
        if (target.isEmpty())
            continue;
        if (std::none_of(extensions.begin(), extensions.end(), [&target](const QString& ext) {
                return target.endsWith(ext, Qt::CaseInsensitive);
            }))
            continue;
        if (!entry.isFile() || entry.lastModified().msecsTo(now) <= kStaleTime.count())
            continue;
        FileLock lock(directory.filePath(target));
        if (lock.TryAcquire(std::chrono::milliseconds(0)) != LockResult::Held)
            continue;
        if (RemoveFile(entry.filePath()) == RemoveResult::Removed)
            ++removed;
    }
    return removed;
}

} // namespace wl
