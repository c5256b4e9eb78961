// The streaming atomic writer: whole or nothing, and never over anything but a file.
#include "core/app/atomicfile.h"
#include "support/filesizelimit.h"
#include "support/scratchdisk.h"
#include "support/specialfiles.h"
#include "support/workdir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>

using namespace wl;
using namespace wl::test;

namespace {

// Bytes enough to pass through the writer's buffer several times, none alike in a row.
QByteArray Pattern(int size) {
    // Uninitialized, as every byte is set below. Byte i is (i*131 + i/7) & 0xff: i=1 gives 131,
    // and i=7 gives 918 & 255 = 150.
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
    return data;
}

// Writes `data` as a streaming writer does, in pieces; false at the first failed piece.
bool WriteInPieces(AtomicFile& file, const QByteArray& data, int piece = 1000) {
    // With the default 1000-byte piece, 1,500,000 bytes take 1500 writes; mid makes the last piece
    // shorter when the size is not a multiple.
    for (qsizetype at = 0; at < data.size(); at += piece) {
        const QByteArray part = data.mid(at, piece);
        // A short write counts as failure, just as -1 does.
        if (file.write(part) != part.size())
            return false;
    }
    return true;
}

// Hidden and system entries are included so that any leftover temporary file shows up. Names are
// sorted so whole lists compare.
QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Only the permission bits, with the file type masked off. A failed stat leaves the zeroed struct
// and gives 0.
mode_t Permissions(const QString& path) {
    struct stat seen {};
    ::stat(QFile::encodeName(path).constData(), &seen);
    return seen.st_mode & 07777;
}

} // namespace

// For every kind of special file, open fails with NotAFile and a message naming the path, and
// Commit fails too. Afterwards the thing at the name, whatever it leads to, and the folder's
// entries are all as before.
TEST(AtomicFile, ANameTakenByAnythingButAFileIsRefusedUnopenedAndLeftAsItWas) {
    for (const SpecialFile& special : SpecialFiles()) {
        SCOPED_TRACE(special.name);
        TempWorkDir dir;
        const QString path = dir.Path(QStringLiteral("Sam.pdf"));
        ASSERT_TRUE(special.make(path));
        ASSERT_EQ(KindAt(path), special.kind);
        const QStringList before = Entries(dir.Path(QStringLiteral(".")));

        {
            AtomicFile file(path);
            EXPECT_FALSE(file.open(QIODevice::WriteOnly));
            EXPECT_EQ(file.failure(), AtomicFile::Failure::NotAFile);
            EXPECT_EQ(file.errorString(),
                      QStringLiteral("'%1' is not a file but a device, a pipe or a folder, and is "
                                     "left as it is.")
                          .arg(path));
            EXPECT_FALSE(file.Commit());
        }
        EXPECT_EQ(KindAt(path), special.kind);
        // Whatever the special file leads to must be unchanged as well.
        EXPECT_EQ(KindAt(path + QStringLiteral(".target")), special.leadsTo);
        EXPECT_EQ(Entries(dir.Path(QStringLiteral("."))), before);
    }
}

// In every case the new bytes land whole. A link to a file is written through and stays a link,
// while a dangling link is replaced by a plain file.
TEST(AtomicFile, ReplacesAFileWholeOrMakesANewOne) {
    struct Case {
        const char* name;
        std::function<void(const QString& path)> make;
        std::string kindAfter; // what is at the name afterwards
        QString writtenTo;     // where the new bytes are, from the folder
        QStringList entries;   // the folder afterwards
    };
    const Case cases[] = {
        {"no file yet", [](const QString&) {}, "file", "Sam.pdf", {"Sam.pdf"}},
        {"an old file",
         [](const QString& path) { WriteFile(path, "older"); },
         "file",
         "Sam.pdf",
         {"Sam.pdf"}},
        {"a link to a file, which stays a link",
         [](const QString& path) {
             WriteFile(path + ".real", "older");
             // The link target is relative, so it resolves to Sam.pdf.real in the same folder.
             QFile::link("Sam.pdf.real", path);
         },
         "link",
         "Sam.pdf.real",
         {"Sam.pdf", "Sam.pdf.real"}},
        {"a link to nothing, which is replaced itself",
         [](const QString& path) { QFile::link("gone/elsewhere.pdf", path); },
         "file",
         "Sam.pdf",
         {"Sam.pdf"}},
    };
    // 1.5 MB is large enough to pass through the writer's buffer several times.
    const QByteArray data = Pattern(1'500'000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        const QString path = dir.Path(QStringLiteral("Sam.pdf"));
        c.make(path);
        AtomicFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
        EXPECT_TRUE(WriteInPieces(file, data));
        EXPECT_TRUE(file.Commit()) << file.errorString().toStdString();
        // A successful Commit also closes the file.
        EXPECT_FALSE(file.isOpen());
        EXPECT_EQ(KindAt(path), c.kindAfter);
        EXPECT_TRUE(ReadFile(dir.Path(c.writtenTo)) == data);
        EXPECT_EQ(Entries(dir.Path(QStringLiteral("."))), c.entries);
        // The dangling link is replaced, not followed, so no folder "gone" is created.
        EXPECT_FALSE(QFileInfo::exists(dir.Path(QStringLiteral("gone"))));
    }
}

TEST(AtomicFile, TheNewFileKeepsTheOldOnesPermissions) {
    TempWorkDir dir;
    const QString path = dir.Path(QStringLiteral("Sam.pdf"));
    WriteFile(path, "older");
    // 0640 is not the 0644 a new file gets under the usual umask, so finding it afterwards shows
    // it was taken from the old file.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    AtomicFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(WriteInPieces(file, "newer"));
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ReadFile(path), "newer");
    EXPECT_EQ(Permissions(path), 0640u);
}

// Whether the writer is discarded, closed or simply destroyed, the old contents remain and the
// temporary file beside it is removed.
TEST(AtomicFile, UntilCommittedTheOldFileStaysAndNoTemporaryFileOutlivesTheWriter) {
    struct Case {
        const char* name;
        std::function<void(AtomicFile&)> end;
    };
    const Case cases[] = {
        {"discarded", [](AtomicFile& file) { file.Discard(); }},
        {"closed", [](AtomicFile& file) { file.close(); }},
        {"dropped", [](AtomicFile&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        const QString path = dir.Path(QStringLiteral("Sam.pdf"));
        WriteFile(path, "older");
        {
            AtomicFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(WriteInPieces(file, Pattern(600'000)));
            // Beside the old file, which is untouched meanwhile.
            EXPECT_EQ(QFileInfo(file.TemporaryName()).dir(), QFileInfo(path).dir());
            EXPECT_TRUE(QFileInfo::exists(file.TemporaryName()));
            // Named so that a start after a crash knows it for a leftover of this file.
            EXPECT_EQ(SaveTemporaryTarget(QFileInfo(file.TemporaryName()).fileName()),
                      QStringLiteral("Sam.pdf"));
            EXPECT_EQ(ReadFile(path), "older");
            // Each ending runs with the writer still in scope; for "dropped", the destructor at
            // the brace does all the cleanup.
            c.end(file);
        }
        EXPECT_EQ(ReadFile(path), "older");
        // Only the target is left in the folder; no temporary file remains.
        EXPECT_EQ(Entries(dir.Path(QStringLiteral("."))), QStringList{"Sam.pdf"});
    }
}

// After one write fails, every later write returns -1, Commit fails with WriteFailed and the
// system's message, and the old file and folder stay as they were.
TEST(AtomicFile, AFailedWriteFailsEveryLaterOneAndTheCommitAndLeavesTheOldFile) {
    struct Case {
        const char* name;
        std::string error;
    };
    const Case cases[] = {{"file size limit", "File too large"},
                          {"full disk", "No space left on device"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDisk disk(1024);
        REQUIRE_SCRATCH_DISK(disk);
        const QString path = disk.Dir() + QStringLiteral("Sam.pdf");
        WriteFile(path, "older");
        std::optional<FileSizeLimit> limit;
        // The case is told by its expected message. "File too large" runs under a 300,000-byte
        // file size limit; otherwise the scratch disk is filled.
        if (c.error == "File too large")
            limit.emplace(300'000);
        else
            disk.Fill();
        {
            AtomicFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
            // Some pieces go into the buffer before the disk says no; none after.
            const QByteArray data = Pattern(2'000'000);
            EXPECT_FALSE(WriteInPieces(file, data));
            // Once a write has failed, even a small one is refused.
            EXPECT_EQ(file.write("more"), -1);
            EXPECT_FALSE(file.Commit());
            EXPECT_EQ(file.failure(), AtomicFile::Failure::WriteFailed);
            EXPECT_EQ(file.errorString().toStdString(), c.error);
        }
        // The limit is lifted before the old file is read back and the folder listed.
        limit.reset();
        EXPECT_EQ(ReadFile(path), "older");
        QStringList left = Entries(disk.Dir());
        // filler.bin is what Fill leaves; apart from it, only the target may remain.
        left.removeAll(QStringLiteral("filler.bin"));
        EXPECT_EQ(left, QStringList{"Sam.pdf"});
    }
}

TEST(AtomicFile, ANameGivenToADeviceWhileWritingIsNotReplaced) {
    TempWorkDir dir;
    const QString path = dir.Path(QStringLiteral("Sam.pdf"));
    WriteFile(path, "older");
    AtomicFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(WriteInPieces(file, Pattern(10'000)));
    // The name is swapped for a device node after open, so Commit must look at the name again
    // rather than rely on what open found.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(MakeDeviceNode(path));
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(file.failure(), AtomicFile::Failure::NotAFile);
    EXPECT_EQ(KindAt(path), "device 1,3");
    // The temporary file is removed even though Commit failed.
    EXPECT_EQ(Entries(dir.Path(QStringLiteral("."))), QStringList{"Sam.pdf"});
}

TEST(AtomicFile, AMissingFolderIsACreateFailureWithTheSystemsReason) {
    TempWorkDir dir;
    AtomicFile file(dir.Path(QStringLiteral("missing/Sam.pdf")));
    EXPECT_FALSE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.failure(), AtomicFile::Failure::CannotCreate);
    EXPECT_EQ(file.errorString(), "No such file or directory");
    // A create failure does not make the missing folder.
    EXPECT_FALSE(QFileInfo::exists(dir.Path(QStringLiteral("missing"))));
}
