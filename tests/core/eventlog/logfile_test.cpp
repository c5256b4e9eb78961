/*
 * Tests the layout of a log line, the log file name, and appending a line under a lock file named
 * after the log with ".lock" added. It covers waiting for a lock that is held, taking over a lock
 * left by a process that has ended, and keeping lines whole when several forked processes append
 * at once.
 */
#include "core/eventlog/logfile.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace wl;

// The line is "user list score month/day/year time", ended by CR LF. Month and day have no leading
// zeros, the hour is padded with a blank to two places, hour 0 stays 0, noon is 12p.m. and 13:00
// is 1p.m. The user name is not cut, and an empty one leaves a leading blank.
TEST(LogLine, LaysOutDateAndTwelveHourTime) {
    struct Case {
        QDate date;
        QTime time;
        const char* ending;
    };
    const Case cases[] = {
        {{1995, 3, 7}, {9, 5}, " 3/7/1995  9:05a.m.\r\n"},
        {{1995, 3, 7}, {22, 5}, " 3/7/1995 10:05p.m.\r\n"},
        {{1995, 12, 31}, {12, 30}, " 12/31/1995 12:30p.m.\r\n"},
        {{1995, 1, 1}, {0, 30}, " 1/1/1995  0:30a.m.\r\n"},
        {{2026, 6, 15}, {11, 59}, " 6/15/2026 11:59a.m.\r\n"},
        {{2026, 6, 15}, {12, 0}, " 6/15/2026 12:00p.m.\r\n"},
        {{2026, 6, 15}, {13, 0}, " 6/15/2026  1:00p.m.\r\n"},
        {{2026, 6, 15}, {23, 59}, " 6/15/2026 11:59p.m.\r\n"},
    };
    for (const Case& c : cases) {
        const QByteArray line = LogLine(QStringLiteral("Sarah"), QStringLiteral("ANIMALS"), 80,
                                        QDateTime(c.date, c.time));
        EXPECT_EQ(line, QByteArray("Sarah ANIMALS 80") + c.ending);
    }
    EXPECT_EQ(LogLine(QStringLiteral("Christopher"), QStringLiteral("W"), 100,
                      QDateTime({1995, 3, 7}, {9, 5})),
              "Christopher W 100 3/7/1995  9:05a.m.\r\n");
    EXPECT_EQ(LogLine(QString(), QStringLiteral("W"), 0, QDateTime({1995, 3, 7}, {9, 5})),
              " W 0 3/7/1995  9:05a.m.\r\n");
}

// The first eight characters are kept in their own case and ".log" is added, so names that agree
// in those eight share one file; an empty folder and an empty name give just ".log".
TEST(LogFilePath, UsesTheFirstEightCharactersAsTheyStand) {
    EXPECT_EQ(LogFilePath(QStringLiteral("logs/"), QStringLiteral("Christopher")),
              "logs/Christop.log");
    EXPECT_EQ(LogFilePath(QStringLiteral("logs/"), QStringLiteral("Christophe")),
              "logs/Christop.log");
    EXPECT_EQ(LogFilePath(QStringLiteral("logs/"), QStringLiteral("Sam")), "logs/Sam.log");
    EXPECT_EQ(LogFilePath(QString(), QString()), ".log");
    // Never half an emoji: the file name would be no valid UTF-8.
    EXPECT_EQ(
        LogFilePath(QStringLiteral("logs/"), QString::fromUtf8("Anna\xc3\xafse\xf0\x9f\x98\x80x")),
        QString::fromUtf8("logs/Anna\xc3\xafse.log"));
}

// A line end is added first unless the file is empty or already ends in LF or CR; a lone LF or a
// lone CR counts as a line end. The lock file is gone after each append.
TEST(AppendLogLine, ALogWithoutAFinalLineEndGetsOneFirst) {
    struct Case {
        const char* name;
        QByteArray before;
        QByteArray after;
    };
    const QByteArray line = "Ann W 80 3/7/1995  9:05a.m.\r\n";
    const Case cases[] = {
        {"no final line end", "Ann W 90 3/7/1995  9:00a.m.",
         "Ann W 90 3/7/1995  9:00a.m.\r\n" + line},
        {"CR LF", "Ann W 90 3/7/1995  9:00a.m.\r\n", "Ann W 90 3/7/1995  9:00a.m.\r\n" + line},
        {"lone LF", "Ann W 90 3/7/1995  9:00a.m.\n", "Ann W 90 3/7/1995  9:00a.m.\n" + line},
        {"lone CR", "Ann W 90 3/7/1995  9:00a.m.\r", "Ann W 90 3/7/1995  9:00a.m.\r" + line},
        {"trimmed, ending in blanks", "    ", "    \r\n" + line},
        {"empty", "", line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempWorkDir dir;
        test::WriteFile(QStringLiteral("Ann.log"), c.before);
        ASSERT_EQ(AppendLogLine(QStringLiteral("Ann.log"), line), AppendResult::Written);
        EXPECT_EQ(test::ReadFile(QStringLiteral("Ann.log")), c.after);
        EXPECT_FALSE(QFile::exists(QStringLiteral("Ann.log.lock")));
    }
}

// While another lock holds the log, a 50 ms wait ends in InUse and the file is unchanged. Leaving
// the block lets the lock go, and the same append then succeeds.
TEST(AppendLogLine, WaitsForTheLockAndGivesUpWhenItIsKept) {
    test::TempWorkDir dir;
    test::WriteFile(QStringLiteral("Ann.log"), "old\r\n");
    {
        FileLock other(QStringLiteral("Ann.log"));
        ASSERT_TRUE(other.Acquire(std::chrono::milliseconds(0)));
        EXPECT_TRUE(QFile::exists(QStringLiteral("Ann.log.lock")));
        EXPECT_EQ(
            AppendLogLine(QStringLiteral("Ann.log"), "new\r\n", std::chrono::milliseconds(50)),
            AppendResult::InUse);
        EXPECT_EQ(test::ReadFile(QStringLiteral("Ann.log")), "old\r\n");
    }
    EXPECT_EQ(AppendLogLine(QStringLiteral("Ann.log"), "new\r\n", std::chrono::milliseconds(50)),
              AppendResult::Written);
    EXPECT_EQ(test::ReadFile(QStringLiteral("Ann.log")), "old\r\nnew\r\n");
}

// The child takes the lock and ends at once without letting it go, exiting with 1 if it could not
// take it. The lock file stays behind, yet the parent writes with no wait at all, because the
// holder has gone.
TEST(FileLock, ALockLeftByAProgramThatHasGoneIsTakenOver) {
    test::TempWorkDir dir;
    test::WriteFile(QStringLiteral("Ann.log"), "");
    const pid_t child = fork();
    if (child == 0) {
        FileLock held(QStringLiteral("Ann.log"));
        // Ends without letting go, as a program that crashed.
        _exit(held.Acquire(std::chrono::milliseconds(0)) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(QStringLiteral("Ann.log.lock")));
    EXPECT_EQ(AppendLogLine(QStringLiteral("Ann.log"), "new\r\n", std::chrono::milliseconds(0)),
              AppendResult::Written);
}

// An existing log in another case gets the line, and no new file is made. A missing folder gives
// OpenFailed and is not created.
TEST(AppendLogLine, AddsAtTheEndOfAnExistingLogInAnyCase) {
    test::TempWorkDir dir;
    test::WriteFile(QStringLiteral("logs/SARAH.LOG"), "Sarah A 90 1/1/1995  9:00a.m.\r\n");
    ASSERT_EQ(AppendLogLine(QStringLiteral("logs/Sarah.log"), "Sarah B 80 x\r\n"),
              AppendResult::Written);
    EXPECT_FALSE(QFile::exists(QStringLiteral("logs/Sarah.log")));
    EXPECT_EQ(test::ReadFile(QStringLiteral("logs/SARAH.LOG")),
              "Sarah A 90 1/1/1995  9:00a.m.\r\nSarah B 80 x\r\n");
    EXPECT_EQ(AppendLogLine(QStringLiteral("missing/Sarah.log"), "x\r\n"),
              AppendResult::OpenFailed);
    EXPECT_FALSE(QFile::exists(QStringLiteral("missing")));
}

// Four processes each append 300 lines of 40 equal letters plus CR LF. Splitting on LF leaves one
// empty piece after the last line, hence the +1. Every other piece must be 41 bytes, 40 letters
// and a CR, with all letters equal.
TEST(AppendLogLine, WritersAppendingAtOnceNeverInterleaveWithinALine) {
    test::TempWorkDir dir;
    const QString path = QStringLiteral("shared.log");
    constexpr int kWriters = 4;
    constexpr int kLines = 300;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t child = fork();
        if (child == 0) {
            const QByteArray line = QByteArray(40, static_cast<char>('a' + w)) + "\r\n";
            for (int i = 0; i < kLines; ++i) {
                if (AppendLogLine(path, line) != AppendResult::Written)
                    _exit(1);
            }
            _exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const QList<QByteArray> lines = test::ReadFile(path).split('\n');
    EXPECT_EQ(lines.size(), kWriters * kLines + 1);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        ASSERT_EQ(line.size(), 41) << i;
        EXPECT_EQ(line.count(line.front()), 40) << i;
    }
}
