// What the user sees when the disk fails under the program's own writes.
#include "scratchdisk.h"
#include "windowrun.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

Settings SarahSettings() {
    return QuietSettings(QStringLiteral("Sarah"), QStringLiteral("week1"));
}

// Runs in the scratch disk as working directory.
class InDir {
public:
    explicit InDir(const QString& dir) : old_(QDir::currentPath()) { QDir::setCurrent(dir); }
    ~InDir() { QDir::setCurrent(old_); }
    InDir(const InDir&) = delete;
    InDir& operator=(const InDir&) = delete;

private:
    QString old_;
};

} // namespace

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
            window.MutableSettings().LastUser =
                QStringLiteral("Somebody with a much longer name than before");
            if (full)
                disk.Fill();
            else
                ASSERT_TRUE(disk.MakeReadOnly());
        }
        const auto boxes = host.CallsOf(HostCall::MessageBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Error in writing WORDLARK.INI")));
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
    ASSERT_EQ(line.size(), 32);
    const QByteArray old = line.repeated(128);
    WriteFile(QStringLiteral("logs/Sarah.log"), old);
    ScriptedHost host;
    TSpellWindow window(host, QStringLiteral("Wordlark"));
    window.RefreshCatalogue();
    disk.Fill();
    host.OnDialog([](QDialog& d) { PressOk(d); });
    host.OnDialog([](QDialog& d) {
        Control<QLineEdit>(d, "answerEdit").setText(QStringLiteral("cat"));
        PressOk(d);
    });
    host.OnDialog([](QDialog& d) { PressOk(d); });
    window.CmTakeTest();
    const auto boxes = host.CallsOf(HostCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Error in writing log file.")));
    EXPECT_EQ(ReadFile(QStringLiteral("logs/Sarah.log")), old);
}

TEST(WindowFaults, DeletionOnAReadOnlyDiskWarnsAndKeepsTheList) {
    for (const bool sounds : {false, true}) {
        SCOPED_TRACE(sounds ? "with its sounds" : "list only");
        ScratchDisk disk(256);
        REQUIRE_SCRATCH_DISK(disk);
        InDir in(disk.Dir());
        WriteWorkDir(SarahSettings(), {{QStringLiteral("lists/week1.lst"), "cat\r\n"},
                                       {QStringLiteral("sounds/cat.wav"), "RIFF"}});
        ScriptedHost host;
        TSpellWindow window(host, QStringLiteral("Wordlark"));
        window.RefreshCatalogue();
        ASSERT_TRUE(disk.MakeReadOnly());
        host.OnDialog([sounds](QDialog& d) {
            auto& lists = Control<QListWidget>(d, "listsList");
            lists.setCurrentRow(0);
            Control<QCheckBox>(d, "deleteSoundsCheck").setChecked(sounds);
            PressOk(d);
        });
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
