/*
 * Checks TrimLogFile, which rewrites a score log so that only its newest entries remain. Each test
 * builds a log in a fresh TempWorkDir, trims it and compares the bytes on disk with the expected
 * tail. In that tail every entry ends with CR LF and the double blank before the hour has become
 * one. The last test makes the rewrite fail and demands the old log unchanged.
 */
#include "core/eventlog/logtrim.h"
#include "support/filesizelimit.h"
#include "support/unprivileged.h"
#include "support/workdir.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace wl;
using namespace wl::test;

namespace {

// Entry n as the program appends it, with the hour padded to two places.
QByteArray Entry(int n) {
    // For n = 12 the score is 120 % 101 = 19, the day of the month is 12 % 28 + 1 = 13 and the
    // minutes are 12; for n = 5 the minutes come out as 05.
    return QStringLiteral("Sam week%1 %2 3/%3/1995  9:%4a.m.\r\n")
        .arg(n)
        .arg(n * 10 % 101)
        .arg(n % 28 + 1)
        .arg(n % 60, 2, 10, QLatin1Char('0'))
        .toLatin1();
}

// Both ends are included, and from greater than to gives an empty log.
QByteArray Entries(int from, int to) {
    QByteArray log;
    for (int n = from; n <= to; ++n)
        log += Entry(n);
    return log;
}

// The same entries after a trim: one blank between the fields.
QByteArray Trimmed(int from, int to) {
    // Each Entry has exactly one double blank, the one before the hour, so every line loses one
    // byte and nothing else changes.
    return Entries(from, to).replace("  ", " ");
}

// Files in a directory other than the log itself: a trim leaves nothing behind.
QStringList Leftovers(const QString& dir, const QString& log) {
    // QDir::Hidden also lists names that start with a dot, so a hidden temporary copy would show
    // up as well.
    QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(log);
    return names;
}

// A log, how many entries to keep, and the log a trim must leave.
struct Case {
    const char* what;
    QByteArray log;
    int keep;
    QByteArray expected;
};

} // namespace

TEST(LogTrim, KeepsExactlyTheNewestEntries) {
    // With 8 entries and keep 5 the survivors are entries 8 - 5 + 1 = 4 through 8. Blank lines and
    // a closing line of blanks are not entries and vanish. An unfinished last entry counts as one
    // and gains CR LF. A line that already has a single blank passes through unchanged.
    const Case cases[] = {
        {"8 entries, 5 kept", Entries(1, 8), 5, Trimmed(4, 8)},
        {"3 entries, 5 kept", Entries(1, 3), 5, Trimmed(1, 3)},
        {"as many as kept", Entries(1, 5), 5, Trimmed(1, 5)},
        {"one kept", Entries(1, 8), 1, Trimmed(8, 8)},
        {"negative keeps none", Entries(1, 8), -1, ""},
        {"far below zero keeps none", Entries(1, 8), -9, ""},
        {"trimmed the old way, with a closing line of blanks", Entries(1, 6) + "    \r\n", 5,
         Trimmed(2, 6)},
        {"no final line end", Entries(1, 8).chopped(2), 5, Trimmed(4, 8)},
        {"lone line feeds and blank lines", Entries(1, 8).replace("\r\n", "\n\n"), 2,
         Trimmed(7, 8)},
        {"empty log", "", 5, ""},
        {"fields missing at the end", Entries(1, 2) + "Sam week1", 2,
         Trimmed(2, 2) + "Sam week1\r\n"},
        {"a long user name", "Christopher week1 90 3/7/1995 10:05p.m.\r\n" + Entries(1, 1), 5,
         "Christopher week1 90 3/7/1995 10:05p.m.\r\n" + Trimmed(1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempWorkDir dir;
        WriteFile(QStringLiteral("logs/Sam.log"), c.log);
        EXPECT_EQ(TrimLogFile(QStringLiteral("logs/Sam.log"), c.keep), TrimResult::Trimmed);
        EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")), c.expected);
        EXPECT_TRUE(Leftovers(QStringLiteral("logs"), QStringLiteral("Sam.log")).isEmpty());
        EXPECT_TRUE(Leftovers(QStringLiteral("."), QStringLiteral("logs")).isEmpty());
    }
}

TEST(LogTrim, AnEntryWithTwoBlanksBeforeTheHourComesOutWithOne) {
    TempWorkDir dir;
    WriteFile(QStringLiteral("Sam.log"), "Sam week1 80 3/7/1995  9:05a.m.\r\n");
    // One entry is fewer than keep, yet it is still rewritten with a single blank before the hour.
    ASSERT_EQ(TrimLogFile(QStringLiteral("Sam.log"), 5), TrimResult::Trimmed);
    EXPECT_EQ(ReadFile(QStringLiteral("Sam.log")), "Sam week1 80 3/7/1995 9:05a.m.\r\n");
}

TEST(LogTrim, TrimmingAgainChangesNothing) {
    TempWorkDir dir;
    WriteFile(QStringLiteral("Sam.log"), Entries(1, 8));
    ASSERT_EQ(TrimLogFile(QStringLiteral("Sam.log"), 5), TrimResult::Trimmed);
    const QByteArray once = ReadFile(QStringLiteral("Sam.log"));
    ASSERT_EQ(TrimLogFile(QStringLiteral("Sam.log"), 5), TrimResult::Trimmed);
    EXPECT_EQ(ReadFile(QStringLiteral("Sam.log")), once);
    EXPECT_EQ(once, Trimmed(4, 8));
}

TEST(LogTrim, LogsLargerThanOneReadKeepTheirTail) {
    // Many reads' worth of entries, and a field longer than one read, so the kept
    // part starts and runs across the reader's boundaries.
    const QByteArray hugeList(300 * 1024, 'w');
    // The long field holds 300 × 1024 = 307200 bytes, and the entry already has one blank before
    // the hour, so it survives the trim unchanged.
    const QByteArray hugeEntry = "Sam " + hugeList + " 50 3/7/1995 11:00a.m.\r\n";
    // Keeping 12345 of 20000 entries leaves entries 20000 - 12345 + 1 = 7656 onward.
    const Case cases[] = {
        {"three of many", Entries(1, 20000), 3, Trimmed(19998, 20000)},
        {"many of many", Entries(1, 20000), 12345, Trimmed(7656, 20000)},
        {"all of many", Entries(1, 20000), 20000, Trimmed(1, 20000)},
        {"a field longer than a read", Entries(1, 10) + hugeEntry + Entries(11, 12), 3,
         hugeEntry + Trimmed(11, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempWorkDir dir;
        WriteFile(QStringLiteral("Sam.log"), c.log);
        ASSERT_EQ(TrimLogFile(QStringLiteral("Sam.log"), c.keep), TrimResult::Trimmed);
        EXPECT_TRUE(ReadFile(QStringLiteral("Sam.log")) == c.expected);
    }
}

TEST(LogTrim, LogInAnotherLetterCaseIsTrimmedUnderItsOwnName) {
    TempWorkDir dir;
    WriteFile(QStringLiteral("logs/SAM.LOG"), Entries(1, 8));
    // Only SAM.LOG exists, so the rewrite must land on it and leave no second file named Sam.log.
    ASSERT_EQ(TrimLogFile(QStringLiteral("logs/Sam.log"), 5), TrimResult::Trimmed);
    EXPECT_EQ(QDir(QStringLiteral("logs")).entryList(QDir::Files), QStringList{"SAM.LOG"});
    EXPECT_EQ(ReadFile(QStringLiteral("logs/SAM.LOG")), Trimmed(4, 8));
}

TEST(LogTrim, MissingLogCannotBeOpenedAndIsNotCreated) {
    TempWorkDir dir;
    QDir().mkdir(QStringLiteral("logs"));
    // A missing log is reported as CannotOpen, and the folder stays empty even of hidden entries,
    // so neither a new log nor a temporary copy is made.
    EXPECT_EQ(TrimLogFile(QStringLiteral("logs/Sam.log"), 5), TrimResult::CannotOpen);
    EXPECT_TRUE(QDir(QStringLiteral("logs"))
                    .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST(LogTrim, FailedReplacementLeavesTheOldLogByteForByte) {
    const QByteArray old = Entries(1, 8);
    {
        SCOPED_TRACE("read-only log directory");
        TempWorkDir dir;
        WriteFile(QStringLiteral("logs/Sam.log"), old);
        const QByteArray top = QDir::currentPath().toLocal8Bit();
        const QByteArray logs = QFileInfo(QStringLiteral("logs")).absoluteFilePath().toLocal8Bit();
        ASSERT_EQ(chmod(top.constData(), 0755), 0);
        // The working directory gets mode 0755 so that logs below it can be reached, and logs gets
        // 0555 so nothing can be created or renamed inside it.
        ASSERT_EQ(chmod(logs.constData(), 0555), 0);
        const bool failedAsItShould = RunUnprivileged([] {
            return TrimLogFile(QStringLiteral("logs/Sam.log"), 5) == TrimResult::CannotWrite;
        });
        // Write permission comes back before any check, so the folder can be emptied whatever the
        // checks find.
        chmod(logs.constData(), 0755);
        EXPECT_TRUE(failedAsItShould);
        EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")), old);
        EXPECT_TRUE(Leftovers(QStringLiteral("logs"), QStringLiteral("Sam.log")).isEmpty());
    }
    {
        SCOPED_TRACE("full disk");
        TempWorkDir dir;
        WriteFile(QStringLiteral("logs/Sam.log"), old);
        // This starts at a value that the check below rejects, so only the call's own answer can
        // pass.
        TrimResult result = TrimResult::Trimmed;
        {
            // The limit lives only inside this block, so the reads that follow are not bound by
            // it. Five trimmed entries run to far more than 40 bytes.
            const FileSizeLimit full(40);
            result = TrimLogFile(QStringLiteral("logs/Sam.log"), 5);
        }
        EXPECT_EQ(result, TrimResult::CannotWrite);
        EXPECT_EQ(ReadFile(QStringLiteral("logs/Sam.log")), old);
        EXPECT_TRUE(Leftovers(QStringLiteral("logs"), QStringLiteral("Sam.log")).isEmpty());
    }
}
