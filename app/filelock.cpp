#include "filelock.h"

#include "hostservices.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

namespace wl {

namespace {
constexpr int kStaleMs = 30'000;
// Short turns: a waiting program gets in soon after the other lets go, as appends
// and trims hold the lock for a moment only.
constexpr unsigned long kPollMs = 2;
} // namespace

FileLock::FileLock(const QString& path) : lock_(path + QStringLiteral(".lock")) {
    lock_.setStaleLockTime(kStaleMs);
}

bool FileLock::Acquire(std::chrono::milliseconds wait) {
    const QDeadlineTimer deadline(wait);
    bool refused = false;
    for (;;) {
        if (lock_.tryLock(0))
            return true;
        // A folder served over SSH (sshfs) reports a lock that another computer made
        // in the same moment as a refusal, not as one that exists: only a refusal
        // with no lock file there, twice over, means the folder takes no lock.
        if (lock_.error() != QLockFile::LockFailedError && !QFileInfo::exists(lock_.fileName())) {
            if (refused)
                return true;
            refused = true;
            continue;
        }
        refused = false;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kPollMs);
    }
}

RemoveResult RemoveLockedFile(const QString& path, std::chrono::milliseconds wait) {
    FileLock lock(path);
    if (!lock.Acquire(wait))
        return RemoveResult::InUse;
    return RemoveFile(path);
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
    if (!lock.Acquire(wait))
        return ReplaceResult::InUse;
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

} // namespace wl
