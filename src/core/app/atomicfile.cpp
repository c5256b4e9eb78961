#include "core/app/atomicfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wl {

namespace {

// Large enough that a writer's many small pieces cost few system calls.
constexpr qsizetype kChunkBytes = qsizetype(256) * 1024;
constexpr int kNameTries = 100;
// A mark no file of a user's carries, so a leftover is known for ours and nothing else
// is ever taken for one.
const QLatin1StringView kTemporaryMark(".wordlark-");
constexpr qsizetype kSuffixLength = 6;

QString RandomSuffix() {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix(kSuffixLength, u'x');
    for (QChar& c : suffix)
        c = QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    return suffix;
}

bool IsRegularOrMissing(const QByteArray& native) {
    struct stat now {};
    if (::lstat(native.constData(), &now) != 0)
        return errno == ENOENT;
    return S_ISREG(now.st_mode) || S_ISLNK(now.st_mode);
}

void SyncFolder(const QString& file) {
    const int fd = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // A rename is lasting only once its folder is on the disk; where that cannot be
    // asked for, the file itself is already synced.
    ::fsync(fd);
    ::close(fd);
}

} // namespace

AtomicFile::AtomicFile(QString path) : path_(std::move(path)) {}

AtomicFile::~AtomicFile() {
    Discard();
}

bool AtomicFile::open(OpenMode mode) {
    const OpenMode other = mode & ~OpenMode(WriteOnly | Truncate | Unbuffered);
    if (isOpen() || other.toInt() != 0 || !mode.testFlag(WriteOnly)) {
        failure_ = Failure::CannotCreate;
        setErrorString(QStringLiteral("AtomicFile opens for writing only, once"));
        return false;
    }
    failure_ = Failure::None;
    buffer_.clear();
    if (path_.isEmpty())
        return Fail(Failure::CannotCreate, ENOENT);
    const QByteArray native = QFile::encodeName(path_);
    // Looked at before anything is opened, since opening some devices does something.
    struct stat seen {};
    bool exists = false;
    final_ = path_;
    if (::lstat(native.constData(), &seen) == 0) {
        exists = true;
        if (S_ISLNK(seen.st_mode)) {
            if (::stat(native.constData(), &seen) == 0) {
                if (!S_ISREG(seen.st_mode))
                    return Fail(Failure::NotAFile, 0);
                // The link stays; the file it leads to is replaced, beside itself.
                final_ = QFileInfo(path_).canonicalFilePath();
            } else if (errno == ENOENT) {
                // A link to nothing is replaced itself, never followed to make a file
                // wherever it points.
                exists = false;
            } else {
                return Fail(Failure::CannotCreate, errno);
            }
        } else if (!S_ISREG(seen.st_mode)) {
            return Fail(Failure::NotAFile, 0);
        }
    } else if (errno != ENOENT) {
        return Fail(Failure::CannotCreate, errno);
    }

    for (int i = 0; i < kNameTries && fd_ < 0; ++i) {
        const QString name = final_ + kTemporaryMark + RandomSuffix();
        fd_ = ::open(QFile::encodeName(name).constData(),
                     O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd_ >= 0)
            temporary_ = name;
        else if (errno != EEXIST)
            return Fail(Failure::CannotCreate, errno);
    }
    if (fd_ < 0)
        return Fail(Failure::CannotCreate, EEXIST);
    // The new file keeps the old one's permissions; a new one gets the umask's.
    if (exists)
        ::fchmod(fd_, seen.st_mode & 07777);
    return QIODevice::open(mode | Unbuffered);
}

qint64 AtomicFile::readData(char*, qint64) {
    return -1;
}

qint64 AtomicFile::writeData(const char* data, qint64 size) {
    if (failure_ != Failure::None || fd_ < 0)
        return -1;
    buffer_.append(data, size);
    if (buffer_.size() >= kChunkBytes && !FlushBuffer())
        return -1;
    return size;
}

bool AtomicFile::FlushBuffer() {
    const char* at = buffer_.constData();
    qsizetype left = buffer_.size();
    while (left > 0) {
        const ssize_t written = ::write(fd_, at, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return Fail(Failure::WriteFailed, written < 0 ? errno : ENOSPC);
        at += written;
        left -= written;
    }
    buffer_.clear();
    return true;
}

bool AtomicFile::Commit() {
    if (fd_ < 0) {
        if (failure_ == Failure::None) {
            failure_ = Failure::NotCommitted;
            setErrorString(QStringLiteral("AtomicFile committed without being open"));
        }
        Discard();
        return false;
    }
    bool written = failure_ == Failure::None && FlushBuffer();
    if (written && ::fsync(fd_) != 0)
        written = Fail(Failure::WriteFailed, errno);
    // Some file systems report a failed write only when the file is closed.
    const int closed = ::close(fd_);
    const int closeError = errno;
    fd_ = -1;
    if (written && closed != 0)
        written = Fail(Failure::WriteFailed, closeError);
    // Looked at again: the name may have been given to a device meanwhile.
    if (written && !IsRegularOrMissing(QFile::encodeName(final_)))
        written = Fail(Failure::NotAFile, 0);
    if (written && ::rename(QFile::encodeName(temporary_).constData(),
                            QFile::encodeName(final_).constData()) != 0)
        written = Fail(Failure::WriteFailed, errno);
    if (!written) {
        Discard();
        return false;
    }
    temporary_.clear();
    SyncFolder(final_);
    QIODevice::close();
    return true;
}

void AtomicFile::Discard() {
    RemoveTemporary();
    buffer_.clear();
    if (isOpen())
        QIODevice::close();
}

void AtomicFile::close() {
    Discard();
}

void AtomicFile::RemoveTemporary() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.isEmpty()) {
        ::unlink(QFile::encodeName(temporary_).constData());
        temporary_.clear();
    }
}

bool AtomicFile::Fail(Failure failure, int error) {
    failure_ = failure;
    if (failure == Failure::NotAFile) {
        //: Why a file was not saved: its name is taken by something that is no file.
        setErrorString(QCoreApplication::translate(
                           "AtomicFile",
                           "'%1' is not a file but a device, a pipe or a folder, and is left "
                           "as it is.")
                           .arg(path_));
    } else {
        setErrorString(qt_error_string(error));
    }
    return false;
}

QString SaveTemporaryTarget(const QString& fileName) {
    const qsizetype mark = fileName.size() - kSuffixLength - kTemporaryMark.size();
    if (mark <= 0 || !QStringView(fileName).sliced(mark).startsWith(kTemporaryMark))
        return {};
    const QStringView suffix = QStringView(fileName).sliced(mark + kTemporaryMark.size());
    for (const QChar c : suffix) {
        if (!(c.isDigit() || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
            return {};
    }
    return fileName.left(mark);
}

} // namespace wl
