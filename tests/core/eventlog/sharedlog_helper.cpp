// Another Wordlark at work on a shared log, for the shared-log test. It appends
// scores or trims the log through the program's own functions:
//
//     sharedlog_helper append LOG TAG COUNT [PAUSE]
//         appends COUNT scores, lists TAG0001 on; after every PAUSE-th score but the
//         last it prints the score's number and waits for a line on stdin
//     sharedlog_helper trim LOG KEEP
//         trims every 50 ms; the line "trim" asks for a trim now, answered by "trimmed"
//         once it is done; "last" asks for one trim more and ends; so does a closed stdin
#include "core/eventlog/logfile.h"
#include "core/eventlog/logtrim.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdio>
#include <cstring>

#include <poll.h>
#include <unistd.h>

using namespace wl;

namespace {

// Long enough that only a program that never lets go makes it fail.
constexpr std::chrono::milliseconds kWait{10'000};
constexpr int kTrimEveryMs = 50;

// The next line on stdin, without its line end; nothing when stdin has closed.
bool ReadLine(char (&line)[16]) {
    if (std::fgets(line, sizeof line, stdin) == nullptr)
        return false;
    line[std::strcspn(line, "\n")] = '\0';
    return true;
}

int Append(const QString& log, const QString& tag, int count, int pause) {
    const QDateTime when(QDate(1995, 3, 7), QTime(9, 5));
    for (int i = 1; i <= count; ++i) {
        const QString list = tag + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        const AppendResult result =
            AppendLogLine(log, LogLine(QStringLiteral("Sam"), list, i % 101, when), kWait);
        if (result != AppendResult::Written) {
            std::fprintf(stderr, "append %d failed: %d\n", i, static_cast<int>(result));
            return 2;
        }
        if (pause > 0 && i % pause == 0 && i < count) {
            std::printf("%d\n", i);
            std::fflush(stdout);
            char line[16];
            if (!ReadLine(line))
                return 5;
        }
    }
    return 0;
}

int Trim(const QString& log, int keep) {
    for (;;) {
        const TrimResult result = TrimLogFile(log, keep, kWait);
        if (result != TrimResult::Trimmed && result != TrimResult::CannotOpen) { // no log yet
            std::fprintf(stderr, "trim failed: %d\n", static_cast<int>(result));
            return 3;
        }
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (poll(&input, 1, kTrimEveryMs) == 0)
            continue;
        char line[16];
        if (!ReadLine(line))
            return 0;
        if (std::strcmp(line, "trim") == 0) {
            if (TrimLogFile(log, keep, kWait) != TrimResult::Trimmed)
                return 4;
            std::printf("trimmed\n");
            std::fflush(stdout);
            continue;
        }
        if (std::strcmp(line, "last") == 0)
            return TrimLogFile(log, keep, kWait) == TrimResult::Trimmed ? 0 : 4;
        return 0;
    }
}

} // namespace

int main(int argc, char** argv) {
    const QByteArray work = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (work == "append" && (argc == 5 || argc == 6))
        return Append(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                      QByteArray(argv[4]).toInt(), argc == 6 ? QByteArray(argv[5]).toInt() : 0);
    if (work == "trim" && argc == 4)
        return Trim(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    std::fprintf(stderr, "usage: sharedlog_helper append LOG TAG COUNT [PAUSE] | trim LOG KEEP\n");
    return 1;
}
