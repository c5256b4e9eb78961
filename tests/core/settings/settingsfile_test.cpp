/*
 * Tests the nine-line settings file. ReadSettingsFile gives an optional Settings whose values are
 * taken by line position, whatever their keys say. WriteSettingsFile and SettingsFileText produce
 * nine CR LF lines. A line that is not valid UTF-8 is read as Latin-1, and the bytes it was read
 * with are kept in Settings::asRead, so a value that is unchanged at write time goes back with
 * those same bytes. Equality compares the nine values but not asRead.
 */
#include "core/settings/settingsfile.h"
#include "support/settingsprinter.h"
#include "support/unprivileged.h"
#include "support/workdir.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namespace wl;
using wl::test::ReadFile;
using wl::test::TempWorkDir;
using wl::test::WriteFile;

namespace {

// A failed read is flagged but returns the defaults, so the calling test goes on to report what
// differs.
Settings ReadText(const QByteArray& text) {
    TempWorkDir dir;
    WriteFile(QStringLiteral("wordlark.ini"), text);
    auto read = ReadSettingsFile(QStringLiteral("wordlark.ini"));
    EXPECT_TRUE(read.has_value());
    return read.value_or(Settings{});
}

} // namespace

TEST(SettingsFile, ReadsNineValuesByPosition) {
    // Everything after the first "=" is the value, so an "=" inside the path is kept. The negative
    // number is read with its sign.
    const Settings s = ReadText("LastUser=Tom\r\nLastList=WEEK1\r\nWavePath=c:\\a=b\\\r\n"
                                "ListPath=lists/\r\nLogPath=logs/\r\nLogReset=-3\r\n"
                                "StartupWave=2\r\nExitWave=0\r\nBitmapOption=1\r\n");
    EXPECT_EQ(s, (Settings{.LastUser = QStringLiteral("Tom"),
                           .LastList = QStringLiteral("WEEK1"),
                           .WavePath = QStringLiteral("c:\\a=b\\"),
                           .ListPath = QStringLiteral("lists/"),
                           .LogPath = QStringLiteral("logs/"),
                           .LogReset = -3,
                           .StartupWave = 2,
                           .ExitWave = 0,
                           .BitmapOption = 1}));
}

TEST(SettingsFile, KeysAreIgnoredAndPositionDecides) {
    // Swapped first two lines, a bare value, lone LF line ends and blank lines.
    const Settings s = ReadText("\n\nLastList=WEEK1\nTom\n\n  \nWavePath=w/\nListPath=l/\n"
                                "LogPath=g/\nLogReset=7x\n\nStartupWave=abc\nExitWave=1\n"
                                "BitmapOption=0\n\n\n");
    EXPECT_EQ(s.LastUser, "WEEK1");
    EXPECT_EQ(s.LastList, "Tom");
    EXPECT_EQ(s.LogReset, 7);
    EXPECT_EQ(s.StartupWave, 0);
    EXPECT_EQ(s.ExitWave, 1);
    EXPECT_EQ(s.BitmapOption, 0);
}

TEST(SettingsFile, EveryKindOfLineEndEndsALine) {
    const QList<QByteArray> values{"LastUser=Tom",  "LastList=WEEK1", "WavePath=My Sounds/",
                                   "ListPath=l/",   "LogPath=g/",     "LogReset=-3",
                                   "StartupWave=2", "ExitWave=0",     "BitmapOption=1"};
    // Lone CR, lone LF and CR LF each end a line, even mixed in one file. The runs of line ends
    // make only blank lines, which are skipped, and a last line with no line end is still read.
    const std::pair<const char*, QByteArray> cases[] = {
        {"CR LF", values.join("\r\n") + "\r\n"},
        {"lone LF", values.join("\n") + "\n"},
        {"lone CR", values.join("\r") + "\r"},
        {"lone CR, none after the last line", values.join("\r")},
        {"mixed, with blank lines", values.mid(0, 3).join("\r") + "\r\r\n\n" +
                                        values.mid(3, 3).join("\n") + "\r\n\r" +
                                        values.mid(6).join("\r\n")},
    };
    const Settings expected{.LastUser = QStringLiteral("Tom"),
                            .LastList = QStringLiteral("WEEK1"),
                            .WavePath = QStringLiteral("My Sounds/"),
                            .ListPath = QStringLiteral("l/"),
                            .LogPath = QStringLiteral("g/"),
                            .LogReset = -3,
                            .StartupWave = 2,
                            .ExitWave = 0,
                            .BitmapOption = 1};
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadText(text), expected);
    }
}

TEST(SettingsFile, CrLfSplitAcrossReadsIsOneLineEnd) {
    // The reader takes the file in pieces of 64 KiB: a CR at the end of one piece
    // and its LF at the start of the next make one line end, not two.
    QByteArray text = "LastUser=" + QByteArray(64 * 1024 - 10, 'x') + "\r\nLastList=A\r\n";
    // "LastUser=" is 9 bytes, and with 65526 more that makes 65535, so the CR is the last byte of
    // the first 64 KiB piece and the LF is the first byte of the next.
    ASSERT_EQ(text.indexOf('\r'), 64 * 1024 - 1);
    text += "WavePath=w/\r\nListPath=l/\r\nLogPath=g/\r\nLogReset=4\r\n";
    const Settings s = ReadText(text);
    // The lines after the split must still land on their own positions.
    EXPECT_EQ(s.LastList, "A");
    EXPECT_EQ(s.LogReset, 4);
}

TEST(SettingsFile, ShortFileGivesEmptyTextsAndZeros) {
    // Lines missing at the end give empty texts and zeros. An empty file still reads successfully
    // as all empty values, unlike a missing file.
    const Settings s = ReadText("LastUser=Tom\r\nLastList=A\r\nWavePath=w/\r\nListPath=l/\r\n"
                                "LogPath=g/\r\n");
    EXPECT_EQ(s.LogPath, "g/");
    EXPECT_EQ(s.LogReset, 0);
    EXPECT_EQ(s.StartupWave, 0);
    EXPECT_EQ(s.ExitWave, 0);
    EXPECT_EQ(s.BitmapOption, 0);
    const Settings empty = ReadText("");
    EXPECT_EQ(empty.LastUser, "");
    EXPECT_EQ(empty.WavePath, "");
    EXPECT_EQ(empty.LogReset, 0);
}

// A blank inside a value and a negative number both survive a write and a read.
TEST(SettingsFile, ValueWithBlanksSurvivesARoundTrip) {
    TempWorkDir dir;
    Settings s;
    s.LastUser = QStringLiteral("Mary Ann");
    s.ListPath = QStringLiteral("My Lists/");
    s.LogReset = -3;
    s.StartupWave = 2;
    ASSERT_TRUE(WriteSettingsFile(QStringLiteral("wordlark.ini"), s));
    const Settings back = ReadSettingsFile(QStringLiteral("wordlark.ini")).value();
    EXPECT_EQ(back.LastUser, "Mary Ann");
    EXPECT_EQ(back.ListPath, "My Lists/");
    EXPECT_EQ(back.LogReset, -3);
    EXPECT_EQ(back.StartupWave, 2);
}

// The defaults are written in full, byte for byte, including the non-empty default paths and
// numbers.
TEST(SettingsFile, DefaultsAreWrittenAsNineCrLfLines) {
    TempWorkDir dir;
    ASSERT_TRUE(WriteSettingsFile(QStringLiteral("wordlark.ini"), Settings{}));
    EXPECT_EQ(ReadFile(QStringLiteral("wordlark.ini")),
              QByteArray("LastUser=\r\nLastList=\r\nWavePath=wordlark/\r\nListPath=wordlark/\r\n"
                         "LogPath=wordlark/\r\nLogReset=5\r\nStartupWave=1\r\nExitWave=1\r\n"
                         "BitmapOption=1\r\n"));
}

TEST(SettingsFile, MissingFileReadsAsNothing) {
    TempWorkDir dir;
    // A missing file gives no value at all, not default Settings.
    EXPECT_FALSE(ReadSettingsFile(QStringLiteral("wordlark.ini")).has_value());
}

TEST(SettingsFile, FileNamedInOtherCaseIsFound) {
    TempWorkDir dir;
    WriteFile(QStringLiteral("WORDLARK.INI"), "LastUser=Tom\r\n");
    // Looking up the file ignores the case of its name.
    EXPECT_EQ(ReadSettingsFile(QStringLiteral("wordlark.ini")).value().LastUser, "Tom");
}

TEST(SettingsFile, FailedWriteLeavesTheOldFileByteForByte) {
    TempWorkDir dir;
    const QByteArray old = "LastUser=Old\r\n";
    WriteFile(QStringLiteral("cfg/wordlark.ini"), old);
    const QByteArray cfg = QFileInfo(QStringLiteral("cfg")).absoluteFilePath().toLocal8Bit();
    const QByteArray top = QDir::currentPath().toLocal8Bit();
    ASSERT_EQ(chmod(top.constData(), 0755), 0);
    // The cfg folder is made read-only and the write runs inside RunUnprivileged. The mode is
    // restored before the check so that the file can be read and later removed.
    ASSERT_EQ(chmod(cfg.constData(), 0555), 0);
    const bool written = wl::test::RunUnprivileged(
        [] { return WriteSettingsFile(QStringLiteral("cfg/wordlark.ini"), Settings{}); });
    chmod(cfg.constData(), 0755);
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(QStringLiteral("cfg/wordlark.ini")), old);
}

// An older editor writes Latin-1: a line that is no valid UTF-8 is read as Latin-1,
// alone, and comes back with its own bytes while its value is unchanged.
TEST(SettingsFile, ALatin1ValueIsReadAsLatin1AndWrittenBackAsItWas) {
    const QByteArray file = "LastUser=J\xF6rg\r\nLastList=K\xC3\xA4se\r\nWavePath=d\xE9j\xE0/\r\n"
                            "ListPath=lists/\r\nLogPath=logs/\r\nLogReset=5\r\nStartupWave=1\r\n"
                            "ExitWave=1\r\nBitmapOption=1\r\n";
    const Settings read = ReadText(file);
    EXPECT_EQ(read.LastUser, QStringLiteral("J\u00f6rg"));
    EXPECT_EQ(read.LastList, QStringLiteral("K\u00e4se")); // valid UTF-8 stays UTF-8
    EXPECT_EQ(read.WavePath, QStringLiteral("d\u00e9j\u00e0/"));
    // Unchanged values reproduce the original bytes exactly, each line in the encoding it was read
    // in.
    EXPECT_EQ(SettingsFileText(read), file);

    struct Case {
        const char* name;
        std::function<void(Settings&)> change;
        QByteArray firstLines;
    };
    // A changed value is written as UTF-8. Setting a value back to what was read brings its
    // original bytes back, so what decides is whether the value equals the one read, not whether
    // it was ever changed. Changing one value never alters the bytes of another.
    const Case cases[] = {
        {"a Latin-1 value changed is written as UTF-8",
         [](Settings& s) { s.LastUser = QStringLiteral("J\u00f6rgen"); },
         "LastUser=J\xC3\xB6rgen\r\nLastList=K\xC3\xA4se\r\nWavePath=d\xE9j\xE0/\r\n"},
        {"changed and changed back, it keeps its bytes",
         [](Settings& s) {
             s.LastUser = QStringLiteral("Ann");
             s.LastUser = QStringLiteral("J\u00f6rg");
         },
         "LastUser=J\xF6rg\r\nLastList=K\xC3\xA4se\r\nWavePath=d\xE9j\xE0/\r\n"},
        {"another value changed leaves it as it was",
         [](Settings& s) { s.WavePath = QStringLiteral("sounds/"); },
         "LastUser=J\xF6rg\r\nLastList=K\xC3\xA4se\r\nWavePath=sounds/\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s = read;
        c.change(s);
        EXPECT_TRUE(SettingsFileText(s).startsWith(c.firstLines)) << SettingsFileText(s).data();
        // Whatever changed, the text is always nine CR LF lines.
        EXPECT_EQ(SettingsFileText(s).count("\r\n"), 9);
    }
}

TEST(SettingsFile, ALatin1FileSurvivesARewriteByteForByte) {
    TempWorkDir dir;
    const QByteArray file = "LastUser=J\xF6rg\r\nLastList=w\xFC\r\nWavePath=s/\r\nListPath=l/\r\n"
                            "LogPath=g/\r\nLogReset=5\r\nStartupWave=1\r\nExitWave=1\r\n"
                            "BitmapOption=1\r\n";
    WriteFile(QStringLiteral("wordlark.ini"), file);
    // Three rounds of reading and writing leave a Latin-1 file exactly as it was.
    for (int run = 0; run < 3; ++run) {
        const auto read = ReadSettingsFile(QStringLiteral("wordlark.ini"));
        ASSERT_TRUE(read.has_value());
        ASSERT_TRUE(WriteSettingsFile(QStringLiteral("wordlark.ini"), *read));
    }
    EXPECT_EQ(ReadFile(QStringLiteral("wordlark.ini")), file);
}

// The tests compare settings whole, so a value left out of the comparison would let
// any of them pass unseen.
TEST(SettingsFile, SettingsAreEqualExactlyWhenTheirNineValuesAre) {
    const Settings base = ReadText("LastUser=J\xF6rg\r\nLastList=WEEK1\r\nWavePath=w/\r\n"
                                   "ListPath=l/\r\nLogPath=g/\r\nLogReset=-3\r\n"
                                   "StartupWave=2\r\nExitWave=0\r\nBitmapOption=1\r\n");
    // Each entry changes exactly one of the nine values by a small step, such as case or a
    // trailing separator, and equality must fail through both == and !=.
    const std::pair<const char*, std::function<void(Settings&)>> changes[] = {
        {"LastUser", [](Settings& s) { s.LastUser = QStringLiteral("Jorg"); }},
        {"LastList", [](Settings& s) { s.LastList = QStringLiteral("week1"); }},
        {"WavePath", [](Settings& s) { s.WavePath = QStringLiteral("w"); }},
        {"ListPath", [](Settings& s) { s.ListPath = QString(); }},
        {"LogPath", [](Settings& s) { s.LogPath = QStringLiteral("g//"); }},
        {"LogReset", [](Settings& s) { s.LogReset = 3; }},
        {"StartupWave", [](Settings& s) { s.StartupWave = 1; }},
        {"ExitWave", [](Settings& s) { s.ExitWave = 1; }},
        {"BitmapOption", [](Settings& s) { s.BitmapOption = 0; }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Settings changed = base;
        change(changed);
        EXPECT_FALSE(changed == base);
        EXPECT_NE(changed, base);
    }
    // The same values typed in, with none of the bytes they were read with.
    Settings typed = base;
    // Clearing asRead keeps the values equal, yet the written bytes differ, because the Latin-1
    // line is then written as UTF-8.
    typed.asRead = {};
    EXPECT_EQ(typed, base);
    EXPECT_NE(SettingsFileText(typed), SettingsFileText(base)); // only the bytes differ
}
