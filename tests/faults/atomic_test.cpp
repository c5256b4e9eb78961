// Files the program replaces are either the old one or the new one, whole, even
// when the process is killed in the middle of writing or the disk fails.
#include "core/app/fileutil.h"
#include "core/eventlog/logfile.h"
#include "support/scratchdisk.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>

using namespace wl;
using namespace wl::test;

// A forked child loops replacing an 8 MiB file with a 12 MiB one until it is killed; wherever the
// kill lands, the file must equal one of the two whole contents.
TEST(Faults, KilledWhileReplacingALargeFileLeavesTheOldOrTheNewOne) {
    TempWorkDir dir;
    const QString path = QStringLiteral("big.log");
    const QByteArray oldData(8 * 1024 * 1024, 'o');
    // The different sizes and fill bytes make a torn mix detectable both by length and by content.
    const QByteArray newData(12 * 1024 * 1024, 'n');
    WriteFile(path, oldData);
    // Kill the writer at different moments: early, midway, late.
    for (const int delayMs : {1, 5, 15, 40, 80}) {
        SCOPED_TRACE(delayMs);
        const pid_t child = fork();
        if (child == 0) {
            // The child never leaves this loop, so the kill always hits it either during a
            // replacement or between two replacements.
            for (;;)
                WriteFileAtomically(path, newData);
        }
        usleep(static_cast<useconds_t>(delayMs) * 1000);
        kill(child, SIGKILL);
        int status = 0;
        // Reaping the child ensures it has stopped before the file is read.
        waitpid(child, &status, 0);
        const QByteArray now = ReadFile(path);
        EXPECT_TRUE(now == oldData || now == newData) << "size " << now.size();
    }
}

TEST(Faults, FullDiskLeavesAReplacedFileWhole) {
    ScratchDisk disk(256);
    REQUIRE_SCRATCH_DISK(disk);
    const QString path = disk.Dir() + QStringLiteral("list.lst");
    const QByteArray old = "cat\r\ndog\r\n";
    WriteFile(path, old);
    disk.Fill();
    // On the full disk the 64 KiB replacement cannot fit, so the call must fail and leave the old
    // content in place.
    EXPECT_FALSE(WriteFileAtomically(path, QByteArray(64 * 1024, 'x')));
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(QDir(disk.Dir()).entryList(QDir::Files).size(), 2); // no temporary left behind
}

TEST(Faults, FullDiskNeverLeavesHalfALogLine) {
    ScratchDisk disk(256);
    REQUIRE_SCRATCH_DISK(disk);
    const QString path = disk.Dir() + QStringLiteral("Sarah.log");
    const QByteArray old = "Sarah A 90 1/1/1995  9:00a.m.\r\n";
    WriteFile(path, old);
    disk.Fill();
    const QByteArray line = "Sarah ANIMALS 80 3/7/1995  9:05a.m.\r\n";
    AppendResult result = AppendResult::Written;
    // The filler leaves less than a block; keep appending until the disk refuses.
    for (int i = 0; i < 10000 && result == AppendResult::Written; ++i)
        result = AppendLogLine(path, line);
    EXPECT_EQ(result, AppendResult::WriteFailed);
    const QByteArray now = ReadFile(path);
    EXPECT_TRUE(now.startsWith(old));
    // What was appended must be whole lines of 37 bytes each: for example, three appends add 111
    // bytes, which leaves remainder 0.
    EXPECT_EQ((now.size() - old.size()) % line.size(), 0) << "a partial line was left";
}

TEST(Faults, ReadOnlyDiskRefusesWritesAndKeepsTheFiles) {
    ScratchDisk disk(256);
    REQUIRE_SCRATCH_DISK(disk);
    const QString list = disk.Dir() + QStringLiteral("week1.lst");
    const QString log = disk.Dir() + QStringLiteral("Sarah.log");
    WriteFile(list, "cat\r\n");
    WriteFile(log, "Sarah A 90 1/1/1995  9:00a.m.\r\n");
    // Once the disk is read-only, a replacement fails and an append fails at open rather than at
    // write.
    ASSERT_TRUE(disk.MakeReadOnly());
    EXPECT_FALSE(WriteFileAtomically(list, "dog\r\n"));
    EXPECT_EQ(AppendLogLine(log, "x\r\n"), AppendResult::OpenFailed);
    EXPECT_EQ(ReadFile(list), "cat\r\n");
    EXPECT_EQ(ReadFile(log), "Sarah A 90 1/1/1995  9:00a.m.\r\n");
}

TEST(Faults, MissingDirectoryRefusesWrites) {
    TempWorkDir dir;
    EXPECT_FALSE(WriteFileAtomically(QStringLiteral("no/such/dir/week1.lst"), "cat\r\n"));
    EXPECT_EQ(AppendLogLine(QStringLiteral("no/such/dir/Sarah.log"), "x\r\n"),
              AppendResult::OpenFailed);
    // A failed write must not create any of the missing directories.
    EXPECT_FALSE(QFile::exists(QStringLiteral("no")));
}
