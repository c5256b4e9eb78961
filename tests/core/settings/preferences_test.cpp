/*
 * Tests ReadPreferencesFile and WritePreferencesFile, which keep the LargePrint flag in an INI
 * file. Reading accepts only a clear boolean under the right key and section. Anything that is not
 * a readable regular file of sensible size gives the defaults. Writing keeps keys it does not
 * know, drops unreadable lines, replaces the file with nothing left beside it, and on any failure
 * leaves the old bytes as they were. Each test works in a fresh TempWorkDir, so
 * PreferencesFileName is relative to an empty folder. The permission tests make their call inside
 * RunUnprivileged.
 */
#include "core/settings/preferences.h"
#include "core/settings/settingsfile.h"
#include "support/scratchdisk.h"
#include "support/unprivileged.h"
#include "support/workdir.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>

using namespace wl;
using wl::test::ReadFile;
using wl::test::RunUnprivileged;
using wl::test::ScratchDisk;
using wl::test::TempWorkDir;
using wl::test::WriteFile;

namespace {

// QSettings caches a file by its name, size and time, so every case gets a folder of
// its own rather than a file rewritten in place.
Preferences ReadText(const QByteArray& text) {
    // The folder lives until the function returns, so the file is read before the folder goes
    // away.
    TempWorkDir dir;
    WriteFile(PreferencesFileName, text);
    return ReadPreferencesFile(PreferencesFileName);
}

// The non-default value, so that the effect of a write can be seen.
const Preferences kLarge{.LargePrint = true};

} // namespace

TEST(Preferences, DefaultIsNormalPrint) {
    EXPECT_FALSE(Preferences{}.LargePrint);
}

TEST(Preferences, MissingFileGivesTheDefaultsAndIsNotMade) {
    TempWorkDir dir;
    EXPECT_EQ(ReadPreferencesFile(PreferencesFileName), Preferences{});
    EXPECT_FALSE(QFileInfo::exists(PreferencesFileName));
    // The Hidden flag makes dot-files count too, so even a hidden lock or temporary file left by
    // reading would fail the test.
    EXPECT_TRUE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST(Preferences, ReadsOnlyAClearTrueOrFalse) {
    // Only the exact key in the General section, or with no section, is read. Its value may be
    // true, false, 1 or 0, with case and surrounding blanks ignored, and the last occurrence wins.
    // Any other value reads as false. A line that cannot be parsed is skipped, but a broken
    // section header hides the key after it.
    const struct {
        const char* name;
        QByteArray text;
        bool largePrint;
    } cases[] = {
        {"as QSettings writes it", "[General]\nLargePrint=true\n", true},
        {"without a section", "LargePrint=true\n", true},
        {"CR LF line ends", "[General]\r\nLargePrint=true\r\n", true},
        {"capitals and blanks", "[General]\n  LargePrint =  TRUE  \n", true},
        {"one", "LargePrint=1\n", true},
        {"false after an earlier true", "LargePrint=true\nLargePrint=false\n", false},
        {"false", "LargePrint=false\n", false},
        {"zero", "LargePrint=0\n", false},
        {"yes is no boolean", "LargePrint=yes\n", false},
        {"two is no boolean", "LargePrint=2\n", false},
        {"empty value", "LargePrint=\n", false},
        {"a list", "LargePrint=true, true\n", false},
        {"a byte array", "LargePrint=@ByteArray(true)\n", false},
        {"another section", "[Colours]\nLargePrint=true\n", false},
        {"the key in other case", "largeprint=true\n", false},
        {"an empty file", "", false},
        {"a damaged line before", "[General]\nthis line has no equals sign\nLargePrint=true\n",
         true},
        {"control characters before", "\x01\x02\x03\nLargePrint=true\n", true},
        {"a damaged section header", "[General\nLargePrint=true\n", false},
        {"a NUL byte before", QByteArray("junk\0junk\n", 10) + "LargePrint=true\n", true},
        {"binary noise", QByteArray("\xff\xfe\x00\x9c=\x80\n", 7), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadText(c.text).LargePrint, c.largePrint);
    }
}

TEST(Preferences, SomethingOtherThanAFileGivesTheDefaultsAndRefusesAWrite) {
    TempWorkDir dir;
    const QByteArray name = QFile::encodeName(PreferencesFileName);
    // Each kind of non-file path must read as the defaults and refuse a write. The dangling link
    // must not be followed to create its target. The 300 KiB file counts as too large even though
    // its first line is valid.
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"a folder", [] { QDir().mkdir(PreferencesFileName); }},
        // Opening a FIFO would wait for a writer for ever.
        {"a FIFO", [&name] { ASSERT_EQ(mkfifo(name.constData(), 0644), 0); }},
        {"a link to nothing",
         [] { ASSERT_TRUE(QFile::link(QStringLiteral("nowhere.ini"), PreferencesFileName)); }},
        {"a file too large to be preferences",
         [] {
             WriteFile(PreferencesFileName,
                       "LargePrint=true\n" + QByteArray(qsizetype{300} * 1024, ';') + '\n');
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder of its own per case, so the folder, FIFO or link from one case never meets the
        // next.
        TempWorkDir inner;
        c.make();
        EXPECT_EQ(ReadPreferencesFile(PreferencesFileName), Preferences{});
        EXPECT_FALSE(WritePreferencesFile(PreferencesFileName, kLarge));
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("nowhere.ini")));
    }
}

// A link to a regular file is read through to its target.
TEST(Preferences, ALinkToAFileIsFollowed) {
    TempWorkDir dir;
    WriteFile(QStringLiteral("real.ini"), "LargePrint=true\n");
    ASSERT_TRUE(QFile::link(QStringLiteral("real.ini"), PreferencesFileName));
    EXPECT_TRUE(ReadPreferencesFile(PreferencesFileName).LargePrint);
}

TEST(Preferences, RoundTrip) {
    for (const bool largePrint : {true, false}) {
        SCOPED_TRACE(largePrint ? "large" : "normal");
        TempWorkDir dir;
        ASSERT_TRUE(WritePreferencesFile(PreferencesFileName, {.LargePrint = largePrint}));
        EXPECT_EQ(ReadPreferencesFile(PreferencesFileName).LargePrint, largePrint);
        // The written bytes are exact: the section header, then the key, each ending in a lone LF.
        EXPECT_EQ(ReadFile(PreferencesFileName),
                  QByteArray("[General]\nLargePrint=") + (largePrint ? "true" : "false") + '\n');
        // Nothing left beside it: no temporary file, no lock.
        EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{PreferencesFileName});
    }
}

// The second write replaces the file whole rather than merging, so the default value overwrites
// the earlier true.
TEST(Preferences, ASecondWriteReplacesTheFirst) {
    TempWorkDir dir;
    ASSERT_TRUE(WritePreferencesFile(PreferencesFileName, kLarge));
    ASSERT_TRUE(WritePreferencesFile(PreferencesFileName, Preferences{}));
    EXPECT_EQ(ReadFile(PreferencesFileName), QByteArray("[General]\nLargePrint=false\n"));
}

TEST(Preferences, KeysOfALaterVersionAreKept) {
    const QByteArray later = "[General]\nFuture=7\nLargePrint=false\nVoice=\"Anna, slow\"\n"
                             "[Colours]\nBand=#ffcc00\n";
    const struct {
        const char* name;
        QByteArray text;
    } cases[] = {
        {"a clean file", later},
        {"our key missing", "[General]\nFuture=7\nVoice=\"Anna, slow\"\n[Colours]\nBand=#ffcc00\n"},
        // QSettings reports the line it cannot read, whatever became of the write.
        {"with a damaged line", "[General]\nFuture=7\nno equals here\nLargePrint=false\n"
                                "Voice=\"Anna, slow\"\n[Colours]\nBand=#ffcc00\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        WriteFile(PreferencesFileName, c.text);
        // The damaged line is dropped from the rewrite, while the unknown keys, the quoted value
        // holding a comma, and the other section all survive.
        ASSERT_TRUE(WritePreferencesFile(PreferencesFileName, kLarge));
        const QByteArray written = ReadFile(PreferencesFileName);
        EXPECT_FALSE(written.contains("no equals here")) << written.constData();
        // Read back by a file name QSettings has not seen, so nothing comes from its cache.
        WriteFile(QStringLiteral("copy.ini"), written);
        const QSettings back(QStringLiteral("copy.ini"), QSettings::IniFormat);
        EXPECT_EQ(back.value(QStringLiteral("Future")).toString(), "7");
        EXPECT_EQ(back.value(QStringLiteral("Voice")).toString(), "Anna, slow");
        EXPECT_EQ(back.value(QStringLiteral("Colours/Band")).toString(), "#ffcc00");
        EXPECT_EQ(back.value(QStringLiteral("LargePrint")).toString(), "true");
        EXPECT_TRUE(ReadPreferencesFile(QStringLiteral("copy.ini")).LargePrint);
    }
}

TEST(Preferences, TheSettingsFileIsNeverTouched) {
    TempWorkDir dir;
    ASSERT_TRUE(WriteSettingsFile(SettingsFileName, Settings{}));
    const QByteArray settings = ReadFile(SettingsFileName);
    // The settings file is checked to hold its nine CR LF lines first, so comparing it afterwards
    // means something.
    ASSERT_EQ(settings.count("\r\n"), 9);
    ASSERT_TRUE(WritePreferencesFile(PreferencesFileName, kLarge));
    EXPECT_EQ(ReadFile(SettingsFileName), settings);
    EXPECT_TRUE(ReadPreferencesFile(PreferencesFileName).LargePrint);
}

TEST(Preferences, AWriteIntoAReadOnlyPlaceFailsAndLeavesTheOldFile) {
    const struct {
        const char* name;
        std::optional<QByteArray> before;
        mode_t folderMode;
        mode_t fileMode;
    } cases[] = {
        {"no file, read-only folder", std::nullopt, 0555, 0},
        {"a file, read-only folder", "[General]\nLargePrint=false\nFuture=7\n", 0555, 0644},
        {"a read-only file", "[General]\nLargePrint=false\nFuture=7\n", 0755, 0444},
        {"a damaged file, read-only folder", "[General]\nLargePrint=false\nno equals\n", 0555,
         0644},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        const QString path = QStringLiteral("cfg/") + PreferencesFileName;
        QDir().mkdir(QStringLiteral("cfg"));
        const QByteArray cfg =
            QFile::encodeName(QFileInfo(QStringLiteral("cfg")).absoluteFilePath());
        const QByteArray file = QFile::encodeName(QFileInfo(path).absoluteFilePath());
        // The working folder is set to 0755 so that the paths below it can be reached whatever
        // mode it started with.
        ASSERT_EQ(chmod(QFile::encodeName(QDir::currentPath()).constData(), 0755), 0);
        if (c.before) {
            WriteFile(path, *c.before);
            ASSERT_EQ(chmod(file.constData(), c.fileMode), 0);
        }
        ASSERT_EQ(chmod(cfg.constData(), c.folderMode), 0);
        const bool written =
            RunUnprivileged([&path] { return WritePreferencesFile(path, kLarge); });
        // Permissions are restored before the checks, so ReadFile, the folder listing and the
        // removal of the folder can all work.
        chmod(cfg.constData(), 0755);
        EXPECT_FALSE(written);
        if (c.before)
            EXPECT_EQ(ReadFile(path), *c.before);
        else
            EXPECT_FALSE(QFileInfo::exists(path));
        // The folder must hold only what was there before, with no temporary file left by the
        // failed write.
        EXPECT_EQ(QDir(QStringLiteral("cfg"))
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  c.before ? QStringList{PreferencesFileName} : QStringList{});
    }
}

TEST(Preferences, AnUnreadableFileGivesTheDefaults) {
    TempWorkDir dir;
    ASSERT_EQ(chmod(QFile::encodeName(QDir::currentPath()).constData(), 0755), 0);
    WriteFile(PreferencesFileName, "LargePrint=true\n");
    // With mode 0 the file cannot be read. The lambda returns true when LargePrint came back
    // false, meaning the written true was never seen.
    ASSERT_EQ(chmod(QFile::encodeName(PreferencesFileName).constData(), 0), 0);
    EXPECT_TRUE(
        RunUnprivileged([] { return !ReadPreferencesFile(PreferencesFileName).LargePrint; }));
}

TEST(Preferences, AFullDiskFailsTheWriteAndLeavesTheOldFile) {
    ScratchDisk disk(64);
    REQUIRE_SCRATCH_DISK(disk);
    const QString path = disk.Dir() + PreferencesFileName;
    // An unknown value larger than what the disk has left once filled.
    const QByteArray before =
        "[General]\nLargePrint=false\nFuture=" + QByteArray(20000, 'x') + '\n';
    WriteFile(path, before);
    disk.Fill();
    // The write must fail on the full disk and leave the old file byte for byte, its long unknown
    // value included.
    EXPECT_FALSE(WritePreferencesFile(path, kLarge));
    EXPECT_EQ(ReadFile(path), before);
}
