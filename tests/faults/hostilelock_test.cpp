// Lock files that are no regular files. Qt's lock opens an existing lock with a
// blocking open and reads it to its first line end, so a FIFO would hang it, a link
// to /dev/zero would fill the memory, and a folder would stand as a lock for good.
// Every writer that takes a lock refuses them at once and touches nothing.
#include "core/app/filelock.h"
#include "core/app/fileutil.h"
#include "core/eventlog/logfile.h"
#include "core/eventlog/logtrim.h"
#include "support/hangguard.h"
#include "support/specialfiles.h"
#include "support/workdir.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace wl;
using namespace wl::test;
using namespace std::chrono_literals;

namespace {

constexpr auto kLimit = 10s;

struct Hostile {
    const char* name;
    std::function<bool(const QString& path)> make;
};

std::vector<Hostile> HostileLocks() {
    return {
        {"FIFO", MakeFifo},
        {"link to /dev/zero",
         [](const QString& p) { return QFile::link(QStringLiteral("/dev/zero"), p); }},
        {"folder", [](const QString& p) { return QDir().mkdir(p); }},
        {"socket", MakeSocket},
        {"link to a regular file",
         [](const QString& p) {
             WriteFile(QStringLiteral("elsewhere"), "1\nwordlark\nhost\n");
             return QFile::link(QStringLiteral("elsewhere"), p);
         }},
    };
}

// Every name in the working directory and below with its type and content, so that
// a test sees anything made, removed or changed.
QStringList Snapshot(const QString& dir = QStringLiteral(".")) {
    QStringList entries;
    const QFileInfoList infos = QDir(dir).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : infos) {
        struct stat st {};
        lstat(QFile::encodeName(info.filePath()).constData(), &st);
        QString entry = info.filePath() + u' ' + QString::number(st.st_mode & S_IFMT, 8);
        if (S_ISREG(st.st_mode))
            entry += u' ' + QString::fromLatin1(ReadFile(info.filePath()).toHex());
        entries.append(entry);
        if (S_ISDIR(st.st_mode))
            entries.append(Snapshot(info.filePath()));
    }
    return entries;
}

// Sets a file's times `age` into the past.
void Age(const QString& path, std::chrono::seconds age) {
    const QDateTime when = QDateTime::currentDateTime().addSecs(-age.count());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

TEST(HostileLocks, EveryLockingWriterRefusesAtOnceAndTouchesNothing) {
    const QByteArray log = "Ann W 90 3/7/1995  9:05a.m.\r\nAnn W 80 3/8/1995  9:05a.m.\r\n";
    const QByteArray list = "cat\r\ndog\r\n";
    for (const Hostile& hostile : HostileLocks()) {
        SCOPED_TRACE(hostile.name);
        TempWorkDir dir;
        WriteFile(QStringLiteral("d/Ann.log"), log);
        WriteFile(QStringLiteral("d/pets.lst"), list);
        ASSERT_TRUE(hostile.make(QStringLiteral("d/Ann.log.lock")));
        ASSERT_TRUE(hostile.make(QStringLiteral("d/pets.lst.lock")));
        const QStringList before = Snapshot();
        const std::optional<QByteArray> stamp = ContentStampOf(QStringLiteral("d/pets.lst"));

        HangGuard guard(std::string("the writers, over a lock that is a ") + hostile.name, kLimit);
        // The wait a user would sit through is no reason to hang either.
        EXPECT_EQ(AppendLogLine(QStringLiteral("d/Ann.log"), "Ann W 70 x\r\n", 5s),
                  AppendResult::NotALock);
        EXPECT_EQ(TrimLogFile(QStringLiteral("d/Ann.log"), 1, 5s), TrimResult::NotALock);
        EXPECT_EQ(RemoveLockedFile(QStringLiteral("d/Ann.log"), 5s), RemoveResult::NotALock);
        std::optional<QByteArray> found;
        EXPECT_EQ(ReplaceFileIfUnchanged(QStringLiteral("d/pets.lst"), stamp, "cow\r\n", 5s, found),
                  ReplaceResult::NotALock);
        EXPECT_EQ(RemoveLockedFile(QStringLiteral("d/pets.lst"), 5s), RemoveResult::NotALock);
        FileLock lock(QStringLiteral("d/Ann.log"));
        EXPECT_EQ(lock.TryAcquire(5s), LockResult::NotALock);
        EXPECT_FALSE(lock.Acquire(0ms));

        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(ForeignLockFile(QStringLiteral("d/Ann.log")), "d/Ann.log.lock");
        EXPECT_EQ(NotALockText(QStringLiteral("d/Ann.log")),
                  "'d/Ann.log.lock' is not a lock file of Wordlark's, so 'd/Ann.log' cannot be "
                  "changed.\nRemove it and try again.");
    }
}

// Qt removes a stale lock while holding a second lock beside it, which it reads the
// same way: a FIFO there would hang the taking over of a lock left by a crash.
TEST(HostileLocks, AStaleLockIsNotTakenOverThroughAHostileRemovalLock) {
    for (const Hostile& hostile : HostileLocks()) {
        SCOPED_TRACE(hostile.name);
        TempWorkDir dir;
        WriteFile(QStringLiteral("Ann.log"), "Ann W 90 x\r\n");
        // A lock left by a program on another computer, long ago.
        WriteFile(QStringLiteral("Ann.log.lock"), "1\nwordlark\nelsewhere\n");
        Age(QStringLiteral("Ann.log.lock"), 3600s);
        ASSERT_TRUE(hostile.make(QStringLiteral("Ann.log.lock.rmlock")));
        const QStringList before = Snapshot();

        HangGuard guard(std::string("taking over a stale lock beside a ") + hostile.name, kLimit);
        EXPECT_EQ(AppendLogLine(QStringLiteral("Ann.log"), "Ann W 70 x\r\n", 5s),
                  AppendResult::NotALock);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(ForeignLockFile(QStringLiteral("Ann.log")), "Ann.log.lock.rmlock");
        EXPECT_TRUE(NotALockText(QStringLiteral("Ann.log")).startsWith("'Ann.log.lock.rmlock'"));
    }
}

TEST(HostileLocks, ARegularLockIsStillTakenOverOnceStale) {
    TempWorkDir dir;
    WriteFile(QStringLiteral("Ann.log"), "Ann W 90 x\r\n");
    WriteFile(QStringLiteral("Ann.log.lock"), "1\nwordlark\nelsewhere\n");
    Age(QStringLiteral("Ann.log.lock"), 3600s);
    EXPECT_EQ(AppendLogLine(QStringLiteral("Ann.log"), "Ann W 70 x\r\n", 0ms),
              AppendResult::Written);
    EXPECT_EQ(ReadFile(QStringLiteral("Ann.log")), "Ann W 90 x\r\nAnn W 70 x\r\n");
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Ann.log.lock")));
}

// What an interrupted atomic save leaves: its temporary file beside its target.
TEST(StaleTemporaries, OnlyOldOnesWhoseTargetIsFreeAreRemoved) {
    TempWorkDir dir;
    const auto make = [](const QString& path, std::chrono::seconds age) {
        WriteFile(path, "half a sa");
        Age(path, age);
    };
    make(QStringLiteral("logs/Sam.log.wordlark-aBc123"), 3600s); // old, lock free: removed
    make(QStringLiteral("logs/Ann.log.wordlark-XyZ987"), 40s);   // past the stale time: removed
    make(QStringLiteral("logs/Mia.log.wordlark-Qwerty"), 0s);    // being written now: kept
    make(QStringLiteral("logs/Tom.log.wordlark-AAAAAA"), 3600s); // its lock is held: kept
    make(QStringLiteral("logs/Sam.log.bak"), 3600s);             // no temporary's name: kept
    make(QStringLiteral("logs/Sam.log.backup"), 3600s);          // a user's file, not ours: kept
    make(QStringLiteral("logs/Sam.log.wordlark-ab-123"), 3600s);
    make(QStringLiteral("logs/cat.wav.wordlark-aBc123"), 3600s); // another kind of file: kept
    make(QStringLiteral("logs/Sam.log"), 3600s);
    ASSERT_TRUE(MakeFifo(QStringLiteral("logs/Eve.log.wordlark-aBc123"))); // no regular file
    ASSERT_TRUE(
        QFile::link(QStringLiteral("Sam.log"), QStringLiteral("logs/Zoe.log.wordlark-aBc123")));
    FileLock other(QStringLiteral("logs/Tom.log"));
    ASSERT_TRUE(other.Acquire(0ms));

    HangGuard guard("removing stale temporaries", kLimit);
    EXPECT_EQ(RemoveStaleTemporaries(QStringLiteral("logs/"), {QStringLiteral(".log")}), 2);
    EXPECT_EQ(QDir(QStringLiteral("logs"))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                             QDir::Name),
              QStringList({"Eve.log.wordlark-aBc123", "Mia.log.wordlark-Qwerty", "Sam.log",
                           "Sam.log.backup", "Sam.log.bak", "Sam.log.wordlark-ab-123",
                           "Tom.log.lock", "Tom.log.wordlark-AAAAAA", "Zoe.log.wordlark-aBc123",
                           "cat.wav.wordlark-aBc123"}));
}

// The one atomic writer follows a link to a regular file, but a link to nothing
// would have it make a file wherever the link points.
TEST(AtomicWriter, ALinkToNothingIsNotWrittenThrough) {
    TempWorkDir dir;
    QDir().mkdir(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QFile::link(QDir::current().filePath(QStringLiteral("elsewhere/made")),
                            QStringLiteral("wordlark.ini")));
    EXPECT_FALSE(WriteFileAtomically(QStringLiteral("wordlark.ini"), "LastUser=\r\n"));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("elsewhere/made")));
    EXPECT_TRUE(QFileInfo(QStringLiteral("wordlark.ini")).isSymLink());

    WriteFile(QStringLiteral("elsewhere/made"), "old");
    EXPECT_TRUE(WriteFileAtomically(QStringLiteral("wordlark.ini"), "LastUser=\r\n"));
    EXPECT_EQ(ReadFile(QStringLiteral("elsewhere/made")), "LastUser=\r\n");
}
