#include "logfile.h"

#include "fileutil.h"

#include <QFile>

namespace wl {

QString LogFilePath(const QString& logPath, const QString& userName) {
    return logPath + LeftWhole(userName, 8) + QStringLiteral(".log");
}

QString UserNameFault(const QString& name) {
    const NameCharacters found = ScanNameCharacters(name);
    if (found.blank)
        return QStringLiteral("A user name cannot contain a blank.\n"
                              "Please type the name as one word.");
    if (found.separator)
        return QStringLiteral("A user name cannot contain '/' or '\\'.");
    if (name.startsWith(u'.'))
        return QStringLiteral(
            "A user name cannot begin with '.', as its log file would be hidden.");
    if (found.control)
        return QStringLiteral("A user name cannot contain a control character.");
    return {};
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

AppendResult AppendLogLine(const QString& path, const QByteArray& line) {
    QFile file;
    // Unbuffered, so the line reaches the file in one write at its end. A FIFO
    // would block the open until something read it.
    if (!OpenRegularFile(file, ResolveFileCase(path),
                         QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return AppendResult::OpenFailed;
    const qint64 before = file.size();
    if (file.write(line) == line.size())
        return AppendResult::Written;
    // A full disk can take part of the line: cut it off again, so the log holds
    // whole lines only.
    file.resize(before);
    return AppendResult::WriteFailed;
}

} // namespace wl
