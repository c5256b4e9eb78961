// What the user sees when the disk fails under the program's own writes.
#include "support/hangguard.h"
#include "support/scratchdisk.h"
#include "support/spellwindowprobe.h"
#include "support/trashhome.h"
#include "support/windowrun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace wl;
using namespace wl::test;

namespace {

// Each test both writes these settings and compares wordlark.ini with SettingsFileText of them, so
// the two must produce the same text for "the old file is kept" to be checked.
Settings SarahSettings() {
    return QuietSettings(QStringLiteral("Sarah"), QStringLiteral("week1"));
}

// Runs in the scratch disk as working directory.
class InDir {
public:
    // Saves the current directory before switching, and the destructor restores it, so later tests
    // do not run inside the scratch disk. Copying is deleted so that no copy restores the
    // directory a second time. Each test declares it after its ScratchDisk, so it is destroyed
    // first and the working directory leaves the disk before the disk's own destructor runs.
    explicit InDir(const QString& dir) : old_(QDir::currentPath()) { QDir::setCurrent(dir); }
    ~InDir() { QDir::setCurrent(old_); }
    InDir(const InDir&) = delete;
    InDir& operator=(const InDir&) = delete;

private:
    QString old_;
};

} // namespace

// Runs once with a full disk and once with a read-only one. The setting is changed in memory while
// the disk is still writable, and the fault comes only afterwards. The window closes at the end of
// the inner block, and the checks that follow expect that close to try the save, warn once, and
// leave the file written before the window opened.
TEST(WindowFaults, SettingsThatCannotBeSavedWarnAndKeepTheOldFile) {
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full disk" : "read-only disk");
        ScratchDisk disk(256);
        REQUIRE_SCRATCH_DISK(disk);
        InDir in(disk.Dir());
        WriteWorkDir(SarahSettings());
        ScriptedHost host;
        {
            TSpellWindow window(host, QStringLiteral("Wordlark"));
            // The longer value makes the new text larger than the old file, so on a full disk it
            // cannot fit into space the old file already holds.
            Probe(window).MutableSettings().LastUser =
                QStringLiteral("Somebody with a much longer name than before");
            if (full)
                disk.Fill();
            else
                ASSERT_TRUE(disk.MakeReadOnly());
        }
        const auto boxes = host.CallsOf(HostCall::MessageBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Error in writing WORDLARK.INI")));
        // The old text must survive byte for byte, whether the disk is full or read-only.
        EXPECT_EQ(ReadFile(QStringLiteral("wordlark.ini")), SettingsFileText(SarahSettings()));
    }
}

TEST(WindowFaults, ScoreOnAFullDiskWarnsAndLeavesTheLogWhole) {
    ScratchDisk disk(256);
    REQUIRE_SCRATCH_DISK(disk);
    InDir in(disk.Dir());
    WriteWorkDir(SarahSettings(), {{QStringLiteral("lists/week1.lst"), "cat\r\n"}});
    // A log that ends on a page boundary: tmpfs has no slack left in its last page.
    const QByteArray line = "Sarah wk 90 1/1/1995  9:00a.m.\r\n";
    // 32 bytes times 128 lines is 4096 bytes, exactly one page, so appending even one byte needs a
    // page the full disk cannot give.
    ASSERT_EQ(line.size(), 32);
    const QByteArray old = line.repeated(128);
    WriteFile(QStringLiteral("logs/Sarah.log"), old);
    ScriptedHost host;
    TSpellWindow window(host, QStringLiteral("Wordlark"));
    window.RefreshCatalogue();
    disk.Fill();
    // The three scripted dialogs are answered in the order they open: OK on the first, the word
    // cat then OK on the second, and OK on the third.
    host.OnDialog([](QDialog& d) { PressOk(d); });
    host.OnDialog([](QDialog& d) {
        Control<QLineEdit>(d, "answerEdit").setText(QStringLiteral("cat"));
        PressOk(d);
    });
    host.OnDialog([](QDialog& d) { PressOk(d); });
    window.CmTakeTest();
    const auto boxes = host.CallsOf(HostCall::MessageBox);
    // Two boxes are expected: the log's write error, then the notice that the round's words were
    // dropped.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Error in writing log file.")));
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sarah.log")), old);
    // Nor does the word record beside it take part of a line.
    EXPECT_TRUE(boxes[1].text.endsWith(QStringLiteral("The words of this round were not kept.")))
        << boxes[1].text.toStdString();
    // The word record must read as empty, not as the start of a line.
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sarah.words")), QByteArray());
}

// Runs once deleting the list alone and once with its sound files too. Each time, the failure must
// keep both files and the last list setting.
TEST(WindowFaults, DeletionOnAReadOnlyDiskWarnsAndKeepsTheList) {
    for (const bool sounds : {false, true}) {
        SCOPED_TRACE(sounds ? "with its sounds" : "list only");
        const TrashHome trash; // a trash of the test's own, never the user's
        ScratchDisk disk(256);
        REQUIRE_SCRATCH_DISK(disk);
        InDir in(disk.Dir());
        WriteWorkDir(SarahSettings(), {{QStringLiteral("lists/week1.lst"), "cat\r\n"},
                                       {QStringLiteral("sounds/cat.wav"), "RIFF"}});
        ScriptedHost host;
        TSpellWindow window(host, QStringLiteral("Wordlark"));
        window.RefreshCatalogue();
        // Made read-only only after the catalogue is read, so the list is offered in the delete
        // dialog.
        ASSERT_TRUE(disk.MakeReadOnly());
        host.OnDialog([sounds](QDialog& d) {
            auto& lists = Control<QListWidget>(d, "listsList");
            lists.setCurrentRow(0);
            Control<QCheckBox>(d, "deleteSoundsCheck").setChecked(sounds);
            PressOk(d);
        });
        // Answers the confirmation, so the first box is that question and the second is the
        // failure.
        host.AnswerMessageBox(IDYES);
        window.CmDeleteList();
        const auto boxes = host.CallsOf(HostCall::MessageBox);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_TRUE(boxes[1].text.startsWith(QStringLiteral("Unable to delete the spelling list")));
        EXPECT_EQ(window.CurrentSettings().LastList, "week1");
        EXPECT_TRUE(QFile::exists(QStringLiteral("lists/week1.lst")));
        EXPECT_TRUE(QFile::exists(QStringLiteral("sounds/cat.wav")));
    }
}

// Uses FIFOs and links to /dev/zero wherever the window reads a file. Each one must be refused
// with a warning, and none may block the window or be read without end.
TEST(WindowFaults, FilesThatAreNoRegularFilesAreRefusedEverywhere) {
    TempWorkDir dir;
    const auto fifo = [](const char* path) {
        return mkfifo(QFile::encodeName(QString::fromLatin1(path)).constData(), 0666) == 0;
    };
    QDir().mkpath(QStringLiteral("lists"));
    QDir().mkpath(QStringLiteral("logs"));
    ASSERT_TRUE(fifo("wordlark.ini"));
    ASSERT_TRUE(fifo("wordlark.bmp"));
    ASSERT_TRUE(fifo("lists/fifo.lst"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("lists/zero.lst")));
    ASSERT_TRUE(fifo("logs/Fifo.log"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("logs/Zero.log")));
    WriteFile(QStringLiteral("lists/good.lst"), "cat\r\n");
    WriteFile(QStringLiteral("logs/Sam.log"), "Sam good 90 3/7/1995  9:05a.m.\r\n");

    ScriptedHost host;
    // A blocking open or an endless read fails the test after ten seconds instead of hanging it.
    HangGuard guard("the main window over FIFOs and devices", std::chrono::seconds(10));
    {
        TSpellWindow window(host, QStringLiteral("Wordlark"));
        const SpellWindowProbe probe(window);
        // The settings and the picture are refused as if they were missing.
        EXPECT_EQ(host.CallsOf(HostCall::MessageBox).size(), 2u);
        // Points the window at the folders holding the FIFOs, with both sounds off so no wave file
        // is read.
        Settings& settings = probe.MutableSettings();
        settings.ListPath = QStringLiteral("lists/");
        settings.LogPath = QStringLiteral("logs/");
        settings.LogReset = 5;
        settings.StartupWave = 0;
        settings.ExitWave = 0;
        // The rescan must list only the regular list file and the regular log's user.
        window.SetupWindow();
        EXPECT_EQ(probe.ListData().Strings(), QStringList{"good"});
        EXPECT_EQ(probe.UserData().Strings(), QStringList{"Sam"});

        EXPECT_FALSE(window.LoadSpellingList(QStringLiteral("zero")));
        EXPECT_FALSE(window.LoadSpellingList(QStringLiteral("fifo")));
        // Views the FIFO user's log, then resets the /dev/zero user's log. Each gets one warning.
        host.OnDialog([](QDialog& d) {
            Control<QComboBox>(d, "userCombo").setEditText(QStringLiteral("Fifo"));
            PressOk(d);
        });
        window.CmViewEventLog();
        host.OnDialog([](QDialog& d) {
            Control<QComboBox>(d, "userCombo").setEditText(QStringLiteral("Zero"));
            PressOk(d);
        });
        window.CmResetEventLog();
        // Appending a score for the FIFO user must also be refused.
        settings.LastUser = QStringLiteral("Fifo");
        settings.LastList = QStringLiteral("good");
        FinishTest(probe.Session(), 1, 1);
        window.AppendLogEntry();
        // All scripted dialogs must have been used.
        EXPECT_TRUE(host.ScriptDone());
    }
    QStringList texts;
    // Only the first line of each box is compared, so the boxes are seen in the order the steps
    // ran.
    for (const HostCall& call : host.CallsOf(HostCall::MessageBox))
        texts.append(call.text.section(u'\n', 0, 0));
    EXPECT_EQ(texts, (QStringList{"Error in opening WORDLARK.INI", "Unable to open 'WORDLARK.BMP'",
                                  "Error in Opening File: lists/zero.lst",
                                  "Error in Opening File: lists/fifo.lst",
                                  "Error in opening log file: logs/Fifo.log",
                                  "Error in opening log file:  'logs/Zero.log'",
                                  "Error in opening log file: logs/Fifo.log",
                                  // Nothing replaces the FIFO at exit.
                                  "Error in writing WORDLARK.INI"}));
    // Every warning comes with exactly one beep.
    EXPECT_EQ(host.CallsOf(HostCall::Beep).size(), static_cast<size_t>(texts.size()));
    // The FIFOs are still in place and were not replaced by regular files.
    EXPECT_FALSE(QFileInfo(QStringLiteral("wordlark.ini")).isFile());
    EXPECT_FALSE(QFileInfo(QStringLiteral("logs/Fifo.log")).isFile());
}

// LogReset 0 deletes the log and 1 trims it. On a read-only disk each must fail with its own
// warning and keep the log unchanged.
TEST(WindowFaults, ResetOnAReadOnlyDiskWarnsAndKeepsTheLog) {
    struct Case {
        const char* name;
        int logReset;
        const char* warning;
    };
    const Case cases[] = {
        {"deleting the log", 0, "Unable to delete the event log 'logs/Sarah.log'."},
        {"trimming the log", 1, "Error in writing log file:  'logs/Sarah.log'"},
    };
    const QByteArray log = "Sarah wk 90 1/1/1995  9:00a.m.\r\nSarah wk 80 1/1/1995  9:05a.m.\r\n"
                           "Sarah wk 70 1/1/1995  9:10a.m.\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDisk disk(256);
        REQUIRE_SCRATCH_DISK(disk);
        InDir in(disk.Dir());
        Settings settings = SarahSettings();
        settings.LogReset = c.logReset;
        WriteWorkDir(settings, {{QStringLiteral("logs/Sarah.log"), log}});
        ScriptedHost host;
        TSpellWindow window(host, QStringLiteral("Wordlark"));
        window.RefreshCatalogue();
        ASSERT_TRUE(disk.MakeReadOnly());
        host.OnDialog([](QDialog& d) { PressOk(d); }); // Sarah, the last user
        host.AnswerMessageBox(IDYES);                  // what the reset removes
        window.CmResetEventLog();
        EXPECT_TRUE(host.ScriptDone());
        const auto boxes = host.CallsOf(HostCall::MessageBox);
        ASSERT_EQ(boxes.size(), 2u); // the question, then the warning
        EXPECT_TRUE(boxes[1].text.startsWith(QLatin1String(c.warning)))
            << boxes[1].text.toStdString();
        EXPECT_EQ(boxes[1].caption, "File Error");
        // Exactly one beep, so only the warning beeps and the question before it does not.
        ASSERT_EQ(host.CallsOf(HostCall::Beep).size(), 1u);
        EXPECT_EQ(ReadFile(QStringLiteral("logs/Sarah.log")), log);
        // The user is still listed, since the log was not removed.
        EXPECT_EQ(Probe(window).UserData().Strings(), QStringList{"Sarah"});
    }
}
