#include "core/eventlog/logfile.h"

#include "core/app/fileutil.h"

#include <QFile>

#include <unistd.h>

namespace wl {

QString LogFilePath(const QString& logPath, const QString& userName) {
    return logPath + LeftWhole(userName, 8) + QStringLiteral(".log");
}

QByteArray LogLine(const QString& user, const QString& list, int score, const QDateTime& when) {
    const QDate date = when.date();
    const QTime time = when.time();
    int hour = time.hour();
    const char* suffix = "a.m.";
    if (hour >= 12) {
        suffix = "p.m.";
        if (hour > 12)
            hour -= 12;
    }
    const QString stamp = QString::asprintf("%d/%d/%d %2d:%02d%s", date.month(), date.day(),
                                            date.year(), hour, time.minute(), suffix);
    return (user + u' ' + list + u' ' + QString::number(score) + u' ' + stamp).toUtf8() + "\r\n";
}

AppendResult AppendLogLine(const QString& path, const QByteArray& line,
                           std::chrono::milliseconds lockWait) {
    return AppendWholeLines(path, line, {}, lockWait);
}

AppendResult AppendWholeLines(const QString& path, const QByteArray& lines,
                              const QByteArray& headerWhenEmpty,
                              std::chrono::milliseconds lockWait) {
    const QString actual = ResolveFileCase(path);
    FileLock lock(actual);
    switch (lock.TryAcquire(lockWait)) {
    case LockResult::Held:
        break;
    case LockResult::InUse:
        return AppendResult::InUse;
    case LockResult::NotALock:
        return AppendResult::NotALock;
    }
    QFile file;
    // Unbuffered, so the line reaches the file in one write at its end. Opened to
    // read as well, for its last byte, unless only writing is allowed.
    constexpr QIODevice::OpenMode kAppend = QIODevice::Append | QIODevice::Unbuffered;
    if (!OpenRegularFile(file, actual, QIODevice::ReadWrite | kAppend) &&
        !OpenRegularFile(file, actual, QIODevice::WriteOnly | kAppend))
        return AppendResult::OpenFailed;
    const qint64 before = file.size();
    QByteArray text;
    // A line glued to an unended last line would shift every field after it.
    char last = '\n';
    if (before == 0)
        text = headerWhenEmpty;
    else if (::pread(file.handle(), &last, 1, before - 1) == 1 && last != '\n' && last != '\r')
        text = "\r\n";
    text += lines;
    if (file.write(text) == text.size())
        return AppendResult::Written;
    // A full disk can take part of the line: cut it off again, so the log holds
    // whole lines only. The lock keeps any other Wordlark's line from being cut.
    file.resize(before);
    return AppendResult::WriteFailed;
}

} // namespace wl
