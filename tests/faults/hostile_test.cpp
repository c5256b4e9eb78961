// Files that are no regular files: a FIFO would block a reader for good, a device
// such as /dev/zero never ends, and a socket cannot be read at all. Every reader
// refuses them at once, as it refuses a missing file, and the catalogue skips them.
#include "core/app/filelock.h"
#include "core/app/fileutil.h"
#include "core/app/hostflags.h"
#include "core/eventlog/logfile.h"
#include "core/eventlog/logtrim.h"
#include "core/eventlog/logview.h"
#include "core/lists/listfile.h"
#include "core/settings/settingsfile.h"
#include "sound/soundoutput.h"
#include "support/hangguard.h"
#include "support/specialfiles.h"
#include "support/workdir.h"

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

bool MakeLink(const QString& target, const QString& path) {
    return QFile::link(target, path);
}

struct Hostile {
    const char* name;
    std::function<bool(const QString& path)> make;
};

std::vector<Hostile> HostileFiles() {
    return {
        {"FIFO", MakeFifo},
        {"socket", MakeSocket},
        {"link to /dev/zero",
         [](const QString& p) { return MakeLink(QStringLiteral("/dev/zero"), p); }},
        {"link to a FIFO",
         [](const QString& p) {
             return MakeFifo(p + QStringLiteral(".fifo")) &&
                    MakeLink(QFileInfo(p).fileName() + QStringLiteral(".fifo"), p);
         }},
    };
}

} // namespace

TEST(HostileFiles, EveryReaderRefusesWhatIsNoRegularFileAtOnce) {
    SoundOutput sound;
    for (const Hostile& hostile : HostileFiles()) {
        SCOPED_TRACE(hostile.name);
        TempWorkDir dir;
        QDir().mkpath(QStringLiteral("d"));
        for (const char* name : {"wordlark.ini", "d/Ann.log", "d/bad.lst", "d/cat.wav", "d/any"})
            ASSERT_TRUE(hostile.make(QString::fromLatin1(name))) << name;
        WriteFile(QStringLiteral("d/good.lst"), "cat\r\n");
        WriteFile(QStringLiteral("d/Sue.log"), "Sue W 90 3/7/1995  9:05a.m.\r\n");

        HangGuard guard(std::string("the readers, on a ") + hostile.name, kLimit);
        EXPECT_FALSE(ReadSettingsFile(QStringLiteral("wordlark.ini")).has_value());
        EXPECT_FALSE(ReadListEntries(QStringLiteral("d/bad.lst")).has_value());
        EXPECT_FALSE(ReadLogView(QStringLiteral("d/Ann.log")).has_value());
        LogView view;
        EXPECT_EQ(ReadLogView(QStringLiteral("d/Ann.log"), kMaxViewedLogBytes, view).status,
                  FileRead::CannotOpen);
        EXPECT_EQ(TrimLogFile(QStringLiteral("d/Ann.log"), 2), TrimResult::CannotOpen);
        // Opening a FIFO to write would block until something read it.
        EXPECT_EQ(AppendLogLine(QStringLiteral("d/Ann.log"), "Ann W 80 x\r\n"),
                  AppendResult::OpenFailed);
        QByteArray data;
        EXPECT_EQ(ReadRegularFile(QStringLiteral("d/any"), -1, data).status, FileRead::CannotOpen);
        EXPECT_FALSE(ContentStampOf(QStringLiteral("d/bad.lst")).has_value());
        // A word's sound: silent, at once.
        sound.Play(QStringLiteral("d/cat.wav"), SND_SYNC | SND_NODEFAULT);

        EXPECT_EQ(FindFiles(QStringLiteral("d/"), QStringLiteral(".lst")), QStringList{"good.lst"});
        EXPECT_EQ(FindFiles(QStringLiteral("d/"), QStringLiteral(".log")), QStringList{"Sue.log"});
        // Nothing is put in place of what is there.
        EXPECT_FALSE(WriteFileAtomically(QStringLiteral("d/bad.lst"), "cat\r\n"));
        EXPECT_FALSE(QFileInfo(QStringLiteral("d/bad.lst")).isFile());
        EXPECT_FALSE(QFile::exists(QStringLiteral("d/Ann.log.lock")));
    }
}
