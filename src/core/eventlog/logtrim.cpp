#include "core/eventlog/logtrim.h"

#include "core/app/atomicfile.h"
#include "core/app/fileutil.h"
#include "core/eventlog/logtokens.h"

#include <QFile>

#include <algorithm>

namespace wl {

namespace {

constexpr qint64 kFields = 5;
constexpr qint64 kChunk = qint64{256} * 1024;
constexpr qsizetype kFlushAt = qsizetype{64} * 1024;

// Reads exactly `size` bytes at `offset`.
bool ReadAt(QFile& file, qint64 offset, QByteArray& buffer, qint64 size) {
    buffer.resize(size);
    if (!file.seek(offset))
        return false;
    qint64 done = 0;
    while (done < size) {
        const qint64 got = file.read(buffer.data() + done, size - done);
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

// The offset of the start of the token that is `fromEnd`-th counted back from
// byte `end`. Only the part of the log that is kept is read, and whole pieces of
// it are counted fast until the one holding that token is found.
qint64 FindTokenFromEnd(QFile& file, qint64 end, qint64 fromEnd, QByteArray& buffer) {
    qint64 high = end;
    while (high > 0) {
        const qint64 low = std::max<qint64>(0, high - kChunk);
        // One byte more in front tells whether the first byte starts a token.
        const qint64 from = low > 0 ? low - 1 : 0;
        if (!ReadAt(file, from, buffer, high - from))
            return -1;
        const char* bytes = buffer.constData();
        bool afterBlank = low == 0 || IsLogBlank(bytes[0]);
        const qint64 inPiece =
            CountTokenStarts(QByteArrayView(bytes + (low - from), high - low), afterBlank);
        if (inPiece < fromEnd) {
            fromEnd -= inPiece;
            high = low;
            continue;
        }
        for (qint64 at = high - 1; at >= low; --at) {
            const qint64 i = at - from;
            const bool starts = !IsLogBlank(bytes[i]) && (at == 0 || IsLogBlank(bytes[i - 1]));
            if (starts && --fromEnd == 0)
                return at;
        }
        return -1;
    }
    return -1;
}

// Writes the tokens of the pieces it is given five to a line, parted by single
// blanks; a token may run on from one piece into the next.
class EntryWriter {
public:
    explicit EntryWriter(QIODevice& out) : out_(out) { pending_.reserve(kFlushAt + 2 * kChunk); }

    void Take(QByteArrayView bytes) {
        // Each token gets at most CR LF or a blank before it, and every token but the
        // first in a piece follows a blank that is dropped.
        const qsizetype used = pending_.size();
        pending_.resize(used + 2 * bytes.size() + 2);
        char* out = pending_.data() + used;
        for (const char c : bytes) {
            if (IsLogBlank(c)) {
                inToken_ = false;
                continue;
            }
            if (!inToken_) {
                inToken_ = true;
                if (inEntry_ == kFields) {
                    *out++ = '\r';
                    *out++ = '\n';
                    inEntry_ = 0;
                }
                if (inEntry_ > 0)
                    *out++ = ' ';
                ++inEntry_;
            }
            *out++ = c;
        }
        pending_.resize(out - pending_.constData());
    }

    bool Finish() {
        if (inEntry_ > 0)
            pending_.append("\r\n");
        return Flush(0);
    }

    bool Flush(qsizetype atLeast = kFlushAt) {
        if (pending_.size() < atLeast || pending_.isEmpty())
            return true;
        const bool ok = out_.write(pending_) == pending_.size();
        pending_.clear();
        return ok;
    }

private:
    QIODevice& out_;
    QByteArray pending_;
    qint64 inEntry_ = 0;
    bool inToken_ = false;
};

// Counts the tokens of an open log from where it stands to its end, and where that is.
bool CountTokens(QFile& log, QByteArray& buffer, qint64& tokens, qint64& end) {
    tokens = 0;
    end = 0;
    bool afterBlank = true;
    for (;;) {
        const qint64 got = log.read(buffer.data(), kChunk);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        tokens += CountTokenStarts(QByteArrayView(buffer.constData(), got), afterBlank);
        end += got;
    }
}

qint64 EntriesOf(qint64 tokens) {
    return (tokens + kFields - 1) / kFields;
}

} // namespace

std::optional<qint64> CountLogEntries(const QString& path) {
    QFile log;
    if (!OpenRegularFile(log, ResolveFileCase(path), QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    qint64 tokens = 0;
    qint64 end = 0;
    if (!CountTokens(log, buffer, tokens, end))
        return std::nullopt;
    return EntriesOf(tokens);
}

TrimResult TrimLogFile(const QString& path, int keep, std::chrono::milliseconds lockWait) {
    const QString actual = ResolveFileCase(path);
    FileLock lock(actual);
    switch (lock.TryAcquire(lockWait)) {
    case LockResult::Held:
        break;
    case LockResult::InUse:
        return TrimResult::InUse;
    case LockResult::NotALock:
        return TrimResult::NotALock;
    }
    QFile log;
    if (!OpenRegularFile(log, actual, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return TrimResult::CannotOpen;

    // First pass: how many tokens, and so how many entries, the log holds now.
    QByteArray buffer(kChunk, Qt::Uninitialized);
    qint64 tokens = 0;
    qint64 end = 0;
    if (!CountTokens(log, buffer, tokens, end))
        return TrimResult::CannotWrite;
    const qint64 entries = EntriesOf(tokens);
    const qint64 kept = std::clamp<qint64>(keep, 0, entries);
    const qint64 keptTokens = tokens - (entries - kept) * kFields;

    qint64 begin = end;
    if (keptTokens == tokens)
        begin = 0;
    else if (keptTokens > 0)
        begin = FindTokenFromEnd(log, end, keptTokens, buffer);
    if (begin < 0)
        return TrimResult::CannotWrite;

    AtomicFile out(actual);
    if (!out.open(QIODevice::WriteOnly))
        return TrimResult::CannotWrite;
    EntryWriter writer(out);
    bool ok = log.seek(begin);
    for (qint64 at = begin; ok && at < end;) {
        const qint64 got = log.read(buffer.data(), std::min(kChunk, end - at));
        if (got <= 0) {
            ok = false;
            break;
        }
        writer.Take(QByteArrayView(buffer.constData(), got));
        ok = writer.Flush();
        at += got;
    }
    log.close();
    if (!ok || !writer.Finish())
        return TrimResult::CannotWrite; // the old log stays: the temporary file goes with `out`
    return out.Commit() ? TrimResult::Trimmed : TrimResult::CannotWrite;
}

} // namespace wl
