#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace wl {

// A file that a streaming writer (a PDF of thousands of pages, too large to build in
// memory) replaces whole or not at all, as WriteFileAtomically does for data in hand:
// the writing goes to a temporary file beside the target, and Commit() flushes, syncs
// and renames it over. A target that is there but is not a regular file (a device, a
// FIFO, a folder, or a link to one) is refused unopened, since replacing a device would
// take it from everyone, and opening one may block or do something. A link to a regular
// file keeps its link; the file it leads to is replaced.
//
// Every write is checked: after the first failure (a full disk) every later write fails
// as well and Commit() refuses. Unless committed, the temporary file is removed when
// the object goes, so a cancel or a failure leaves the old file as it was.
// The temporary file is named after the target with ".wordlark-" and six letters or
// digits added (Sam.log.wordlark-aB3xY9).
class AtomicFile final : public QIODevice {
public:
    enum class Failure {
        None,
        NotAFile,     // the target is there and is not a regular file
        CannotCreate, // no temporary file could be made beside the target
        WriteFailed,  // a write, the flush, the sync or the rename failed
        NotCommitted, // Commit() without a successful open
    };

    explicit AtomicFile(QString path);
    ~AtomicFile() override;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Opens for writing only (`mode` WriteOnly); false with Failure() and
    // errorString() set when the target is refused or no temporary file can be made.
    bool open(OpenMode mode) override;
    // Writes out what is buffered, syncs it and renames it over the target; false, with
    // the target untouched and the temporary file gone, when any step failed.
    bool Commit();
    // Drops what was written: the target stays as it was.
    void Discard();

    Failure failure() const { return failure_; }
    const QString& FileName() const { return path_; }
    // The temporary file while open, for tests.
    const QString& TemporaryName() const { return temporary_; }

    bool isSequential() const override { return true; }
    void close() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool Fail(Failure failure, int error);
    bool FlushBuffer();
    void RemoveTemporary();

    QString path_;
    QString final_; // where the rename goes: `path_`, or the file a link leads to
    QString temporary_;
    int fd_ = -1;
    QByteArray buffer_;
    Failure failure_ = Failure::None;
};

// The target's name when `fileName` is the name of one of AtomicFile's temporary files,
// else an empty string.
QString SaveTemporaryTarget(const QString& fileName);

} // namespace wl
