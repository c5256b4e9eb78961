// A Wordlark on one of two computers sharing a folder, for the shared-folder test
// (shared_folder_ssh.sh). It works on the log through the program's own functions:
//
//     sharedfolder_writer mixed LOG TAG COUNT EVERY KEEP
//         waits for a line on stdin (so that both computers start together), then
//         appends COUNT scores, lists TAG0001 on, and after every EVERY-th score but
//         the last resets the log to its newest KEEP entries
//     sharedfolder_writer append LOG TAG WAIT_MS
//         appends one score, TAG0001; ends with 3 when another Wordlark kept the
//         log's lock for all of WAIT_MS
//     sharedfolder_writer hold LOG
//         takes the log's lock, prints "held" and keeps it until it is killed
#include "core/app/filelock.h"
#include "core/eventlog/logfile.h"
#include "core/eventlog/logtrim.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdio>

#include <unistd.h>

using namespace wl;

namespace {

constexpr int kInUse = 3;
// Long enough that only a Wordlark that never lets go makes it fail.
constexpr std::chrono::milliseconds kWait{20'000};

QByteArray Line(const QString& tag, int number) {
    const QString list = tag + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
    return LogLine(QStringLiteral("Sam"), list, number % 101,
                   QDateTime(QDate(1995, 3, 7), QTime(9, 5)));
}

int Mixed(const QString& log, const QString& tag, int count, int every, int keep) {
    char go[16];
    if (std::fgets(go, sizeof go, stdin) == nullptr)
        return 5;
    for (int i = 1; i <= count; ++i) {
        const AppendResult appended = AppendLogLine(log, Line(tag, i), kWait);
        if (appended != AppendResult::Written) {
            std::fprintf(stderr, "%s: append %d failed: %d\n", qPrintable(tag), i,
                         static_cast<int>(appended));
            return 2;
        }
        if (i % every != 0 || i == count)
            continue;
        const TrimResult trimmed = TrimLogFile(log, keep, kWait);
        if (trimmed != TrimResult::Trimmed) {
            std::fprintf(stderr, "%s: reset after %d failed: %d\n", qPrintable(tag), i,
                         static_cast<int>(trimmed));
            return 2;
        }
    }
    return 0;
}

int AppendOne(const QString& log, const QString& tag, int waitMs) {
    switch (AppendLogLine(log, Line(tag, 1), std::chrono::milliseconds(waitMs))) {
    case AppendResult::Written:
        return 0;
    case AppendResult::InUse:
        return kInUse;
    default:
        return 2;
    }
}

int Hold(const QString& log) {
    FileLock lock(log);
    if (!lock.Acquire(kWait))
        return kInUse;
    std::printf("held\n");
    std::fflush(stdout);
    for (;;)
        ::pause();
}

} // namespace

int main(int argc, char** argv) {
    const QByteArray work = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const auto text = [argv](int i) { return QString::fromLocal8Bit(argv[i]); };
    const auto number = [argv](int i) { return QByteArray(argv[i]).toInt(); };
    if (work == "mixed" && argc == 7)
        return Mixed(text(2), text(3), number(4), number(5), number(6));
    if (work == "append" && argc == 5)
        return AppendOne(text(2), text(3), number(4));
    if (work == "hold" && argc == 3)
        return Hold(text(2));
    std::fprintf(stderr, "usage: sharedfolder_writer mixed LOG TAG COUNT EVERY KEEP | append LOG "
                         "TAG WAIT_MS | hold LOG\n");
    return 1;
}
