/*
 * Tests the Options dialog of the main window from the outside. Each test writes a work folder
 * with known settings and empty log and list files, starts the window against a ScriptedHost, and
 * runs the Options command with a scripted action that reads or edits the dialog's controls by
 * object name and then presses OK or Cancel. Results are checked in three places: the window's
 * current settings, its user and list catalogues read through Probe, and the host calls it
 * recorded, such as message boxes, beeps and folder questions. Shown reopens the dialog and
 * cancels it, so a test can see what a later opening displays after an OK.
 */
#include "support/settingsprinter.h"
#include "support/spellwindowprobe.h"
#include "support/windowrun.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// What the dialog opens with: the start-up sound on, the exit sound and picture off.
Settings StartSettings() {
    // Tom is the last user and week1 the last list. Only the start-up sound is changed; the
    // folders and the entry count of 5 that the first test expects are left as QuietSettings makes
    // them.
    Settings settings = QuietSettings(QStringLiteral("Tom"), QStringLiteral("week1"));
    settings.StartupWave = 1;
    return settings;
}

// The seven control values in one struct. The defaulted == lets a whole dialog be compared in one
// EXPECT_EQ.
struct Fields {
    QString wave, list, log, reset;
    bool startup, exit, bitmap;
    bool operator==(const Fields&) const = default;
};

// The values are listed in the order of Fields' members, because aggregate initialisation fills
// the members by position.
Fields Read(QDialog& dialog) {
    return {Control<QLineEdit>(dialog, "soundDirEdit").text(),
            Control<QLineEdit>(dialog, "listDirEdit").text(),
            Control<QLineEdit>(dialog, "logDirEdit").text(),
            Control<QLineEdit>(dialog, "logResetEdit").text(),
            Control<QCheckBox>(dialog, "startupSoundCheck").isChecked(),
            Control<QCheckBox>(dialog, "exitSoundCheck").isChecked(),
            Control<QCheckBox>(dialog, "backgroundCheck").isChecked()};
}

// Types into a line edit as a user would, so its length limit applies.
void Type(QDialog& dialog, const char* name, const QString& text) {
    // selectAll before insert makes the typed text replace the whole field, and an empty text
    // clears it. This is also why "123" typed into the entry count comes back as 12.
    auto& edit = Control<QLineEdit>(dialog, name);
    edit.selectAll();
    edit.insert(text);
}

struct OptionsTest : testing::Test {
    TempWorkDir dir;
    ScriptedHost host;
    std::unique_ptr<TSpellWindow> window;

    // Six empty files. The users Sarah and Tom and the lists animals and week1 sit under logs/ and
    // lists/. Zed and zoo sit under other/, which is the folder a test switches to.
    void SetUp() override {
        Files files;
        for (const char* file : {"logs/Sarah.log", "logs/Tom.log", "lists/animals.lst",
                                 "lists/week1.lst", "other/Zed.log", "other/zoo.lst"})
            files.emplace_back(QString::fromLatin1(file), QByteArray());
        // The settings and files are written before the window starts, so the window reads them as
        // it opens.
        WriteWorkDir(StartSettings(), files);
        window = StartWindow(host);
    }

    // Runs Options with `action` acting on the open dialog.
    void Options(ScriptedHost::DialogAction action) {
        // OnDialog queues the action for the next dialog the window opens. ScriptDone then proves
        // that the dialog really opened and used it. A failed ASSERT here ends only this helper,
        // not the calling test.
        host.OnDialog(std::move(action));
        ASSERT_TRUE(window->Command(Command::Options));
        ASSERT_TRUE(host.ScriptDone());
    }

    // Cancel is safe to use for reading, because CancelChangesNothing shows it leaves every
    // setting as it was.
    Fields Shown() {
        Fields shown;
        Options([&shown](QDialog& dialog) {
            shown = Read(dialog);
            PressCancel(dialog);
        });
        return shown;
    }
};

} // namespace

TEST_F(OptionsTest, DialogShowsTheSettingsWithTheFocusOnTheSoundDirectory) {
    Fields shown;
    QString focus;
    Options([&](QDialog& dialog) {
        shown = Read(dialog);
        // A missing focus widget gives an empty name, so the EXPECT fails instead of the test
        // crashing.
        focus = dialog.focusWidget() != nullptr ? dialog.focusWidget()->objectName() : QString();
        PressCancel(dialog);
    });
    EXPECT_EQ(shown, (Fields{"sounds/", "lists/", "logs/", "5", true, false, false}));
    EXPECT_EQ(focus, "soundDirEdit");
    // The first recorded dialog call carries the dialog's caption.
    EXPECT_EQ(host.CallsOf(HostCall::Dialog).at(0).text, "Wordlark Options");
}

// A non-empty folder gets a trailing "/" and an empty one stays empty. The 105-character log
// folder is kept whole plus its "/", so no length limit cuts the folder fields as it cuts the
// count.
TEST_F(OptionsTest, OkAppliesTheSeparatorRuleToEachDirectory) {
    const QString longDir = QStringLiteral("deep/") + QString(100, u'x');
    Options([&](QDialog& dialog) {
        Type(dialog, "soundDirEdit", QStringLiteral("snd"));
        Type(dialog, "listDirEdit", QString());
        Type(dialog, "logDirEdit", longDir);
        PressOk(dialog);
    });
    EXPECT_EQ(window->CurrentSettings().WavePath, "snd/");
    EXPECT_EQ(window->CurrentSettings().ListPath, "");
    EXPECT_EQ(window->CurrentSettings().LogPath, longDir + "/");
    EXPECT_EQ(Shown().log, longDir + "/");
}

TEST_F(OptionsTest, CancelChangesNothing) {
    // Read from the window rather than from StartSettings, because the expected settings are
    // StartSettings with these two as the window holds them.
    const QString user = window->CurrentSettings().LastUser;
    const QString list = window->CurrentSettings().LastList;
    Options([](QDialog& dialog) {
        Type(dialog, "soundDirEdit", QStringLiteral("a"));
        Type(dialog, "listDirEdit", QStringLiteral("b"));
        Type(dialog, "logDirEdit", QStringLiteral("other"));
        Type(dialog, "logResetEdit", QStringLiteral("9"));
        for (const char* name : {"startupSoundCheck", "exitSoundCheck", "backgroundCheck"})
            Control<QCheckBox>(dialog, name).click();
        PressCancel(dialog);
    });
    Settings unchanged = StartSettings();
    unchanged.LastUser = user;
    unchanged.LastList = list;
    EXPECT_EQ(window->CurrentSettings(), unchanged);
    // The user catalogue still comes from logs/, so the "other" typed into the log field was not
    // applied.
    EXPECT_EQ(Probe(*window).UserData().Strings(), QStringList({"Sarah", "Tom"}));
    EXPECT_TRUE(host.CallsOf(HostCall::MessageBox).empty());
}

// OK with nothing edited still makes the first entry of each catalogue current: Tom becomes Sarah
// and week1 becomes animals.
TEST_F(OptionsTest, OkWithoutChangesMakesTheFirstUserAndListCurrent) {
    ASSERT_EQ(window->CurrentSettings().LastUser, "Tom");
    ASSERT_EQ(window->CurrentSettings().LastList, "week1");
    Options([](QDialog& dialog) { PressOk(dialog); });
    EXPECT_EQ(window->CurrentSettings().LastUser, "Sarah");
    EXPECT_EQ(window->CurrentSettings().LastList, "animals");
    EXPECT_EQ(window->CurrentSettings().LogPath, "logs/");
    EXPECT_EQ(window->CurrentSettings().LogReset, 5);
    EXPECT_EQ(window->CurrentSettings().StartupWave, 1);
    EXPECT_EQ(window->CurrentSettings().ExitWave, 0);
}

// With both folders under other/, each catalogue holds one entry. Those entries then become
// current, as OK does in the test above.
TEST_F(OptionsTest, NewDirectoriesRebuildTheCatalogue) {
    Options([](QDialog& dialog) {
        Type(dialog, "listDirEdit", QStringLiteral("other"));
        Type(dialog, "logDirEdit", QStringLiteral("other"));
        PressOk(dialog);
    });
    EXPECT_EQ(Probe(*window).UserData().Strings(), QStringList{"Zed"});
    EXPECT_EQ(Probe(*window).ListData().Strings(), QStringList{"zoo"});
    EXPECT_EQ(window->CurrentSettings().LastUser, "Zed");
    EXPECT_EQ(window->CurrentSettings().LastList, "zoo");
}

// Traced cases: "7x" stops at the first non-digit and gives 7. "ab" and "" give 0, and "-3" keeps
// its sign. "123" gives 12, because Type respects the field's length limit and only "12" gets in.
// Shown then displays QString::number of the stored count.
TEST_F(OptionsTest, EntryCountIsReadAsAtoiDoesAndComesBackTheSame) {
    const std::pair<QString, int> cases[] = {
        {"7", 7}, {"-3", -3}, {"", 0}, {"ab", 0}, {"7x", 7}, {"123", 12},
    };
    for (const auto& [typed, count] : cases) {
        SCOPED_TRACE(typed.toStdString());
        Options([typed](QDialog& dialog) {
            Type(dialog, "logResetEdit", typed);
            PressOk(dialog);
        });
        EXPECT_EQ(window->CurrentSettings().LogReset, count);
        EXPECT_EQ(Shown().reset, QString::number(count));
    }
}

// The value is set straight into the settings, past the limit typing would meet. An OK with no
// edits must still store -123 unchanged.
TEST_F(OptionsTest, CountLongerThanTheFieldFromTheSettingsSurvivesOk) {
    Probe(*window).MutableSettings().LogReset = -123;
    Options([](QDialog& dialog) { PressOk(dialog); });
    EXPECT_EQ(window->CurrentSettings().LogReset, -123);
}

// click toggles each box, so the start-up sound goes from 1 to 0 and the exit sound from 0 to 1.
TEST_F(OptionsTest, PreferencesComeBackFromTheCheckBoxes) {
    Options([](QDialog& dialog) {
        Control<QCheckBox>(dialog, "startupSoundCheck").click();
        Control<QCheckBox>(dialog, "exitSoundCheck").click();
        PressOk(dialog);
    });
    EXPECT_EQ(window->CurrentSettings().StartupWave, 0);
    EXPECT_EQ(window->CurrentSettings().ExitWave, 1);
    const Fields shown = Shown();
    EXPECT_FALSE(shown.startup);
    EXPECT_TRUE(shown.exit);
}

// The work folder holds no wordlark.bmp, so switching the picture on fails. It gives one FILE
// ERROR box and one beep, leaves BitmapOption at 0 and loads no picture.
TEST_F(OptionsTest, PictureSwitchedOnWithoutItsFileWarnsAndStaysOff) {
    Options([](QDialog& dialog) {
        Control<QCheckBox>(dialog, "backgroundCheck").click();
        PressOk(dialog);
    });
    EXPECT_EQ(window->CurrentSettings().BitmapOption, 0);
    EXPECT_FALSE(Probe(*window).Background().has_value());
    const auto boxes = host.CallsOf(HostCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Unable to open 'WORDLARK.BMP'");
    EXPECT_EQ(boxes[0].caption, "FILE ERROR");
    EXPECT_EQ(host.CallsOf(HostCall::Beep).size(), 1u);
    EXPECT_FALSE(Shown().bitmap);
}

TEST_F(OptionsTest, PictureIsLoadedOnceAndKeptWhileSwitchedOff) {
    // A 40×30 picture filled with one colour, so any pixel of the window shows whether it is
    // painted.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(QStringLiteral("wordlark.bmp"), "BMP"));
    const auto toggle = [](QDialog& dialog) {
        Control<QCheckBox>(dialog, "backgroundCheck").click();
        PressOk(dialog);
    };
    Options(toggle);
    ASSERT_TRUE(Probe(*window).Background().has_value());
    EXPECT_EQ(window->CurrentSettings().BitmapOption, 1);
    // The cache key lets the test check later that the same picture object is kept rather than
    // loaded again.
    const qint64 picture = Probe(*window).Background()->cacheKey();
    EXPECT_EQ(window->centralWidget()->grab().toImage().pixelColor(0, 0), QColor(Qt::darkCyan));

    // Switching off keeps the picture in memory but stops painting it.
    Options(toggle);
    EXPECT_EQ(window->CurrentSettings().BitmapOption, 0);
    ASSERT_TRUE(Probe(*window).Background().has_value());
    EXPECT_NE(window->centralWidget()->grab().toImage().pixelColor(0, 0), QColor(Qt::darkCyan));

    // Back on with the file gone: the picture kept is shown, with no warning.
    ASSERT_TRUE(QFile::remove(QStringLiteral("wordlark.bmp")));
    // With the file gone, the kept picture returns with the same cache key, and no file error is
    // raised.
    Options(toggle);
    EXPECT_EQ(window->CurrentSettings().BitmapOption, 1);
    EXPECT_EQ(Probe(*window).Background()->cacheKey(), picture);
    EXPECT_TRUE(host.CallsOf(HostCall::MessageBox).empty());
    EXPECT_EQ(window->centralWidget()->grab().toImage().pixelColor(0, 0), QColor(Qt::darkCyan));
    EXPECT_EQ(window->size(), window->minimumSize()); // the window keeps its size
}

// Each label under a folder field shows the absolute folder the field names, taken from the
// current folder. A trailing "/" is dropped, an empty field means the current folder, ".." is
// resolved, and a missing folder gets " (no such folder)". The tooltip and accessible name always
// hold the whole path.
TEST_F(OptionsTest, UnderEachDirectoryIsTheFolderItNamesKeptUpToDateAsItIsTyped) {
    // here is the work folder the relative fields are resolved against, and parent is its parent.
    const QString here = QDir::currentPath();
    const QString parent = QFileInfo(here).path();
    struct Case {
        const char* field;
        const char* shown;
        QString typed;
        QString folder;
    };
    const Case cases[] = {
        {"soundDirEdit", "soundDirShown", "other", here + "/other"},
        {"soundDirEdit", "soundDirShown", "other/", here + "/other"},
        {"soundDirEdit", "soundDirShown", "", here},
        {"soundDirEdit", "soundDirShown", "/", "/"},
        {"listDirEdit", "listDirShown", "../", parent},
        {"listDirEdit", "listDirShown", "lists/../other", here + "/other"},
        {"logDirEdit", "logDirShown", "nowhere/", here + "/nowhere (no such folder)"},
        {"logDirEdit", "logDirShown", "logs", here + "/logs"},
    };
    // The tooltips are collected before anything is typed, so they show what the dialog opens
    // with.
    QStringList opened;
    Options([&](QDialog& dialog) {
        for (const char* shown : {"soundDirShown", "listDirShown", "logDirShown"})
            opened.append(Control<QLabel>(dialog, shown).toolTip());
        // All cases run on the one open dialog, each typed over the one before.
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.field) + " " + c.typed.toStdString());
            Type(dialog, c.field, c.typed);
            const auto& label = Control<QLabel>(dialog, c.shown);
            EXPECT_EQ(label.toolTip(), c.folder);
            // The test's temporary folder has a name of random letters, which may not fit:
            // then the label shows it shortened in its middle (a case of its own below).
            if (label.fontMetrics().horizontalAdvance(c.folder) <= label.width())
                EXPECT_EQ(label.text(), c.folder);
            else
                EXPECT_EQ(label.text(),
                          label.fontMetrics().elidedText(c.folder, Qt::ElideMiddle, label.width()));
            EXPECT_EQ(label.accessibleName(), c.folder); // what a screen reader says
        }
        PressCancel(dialog);
    });
    // sounds/ is not there yet; lists/ and logs/ are.
    EXPECT_EQ(opened,
              QStringList({here + "/sounds (no such folder)", here + "/lists", here + "/logs"}));
}

// A folder of over 150 characters. The label's text must fit its width, contain the ellipsis
// U+2026, start with the first four characters of the current path and end with the missing-folder
// note.
TEST_F(OptionsTest, AFolderTooLongToShowLosesItsMiddleNotItsEnds) {
    const QString deep = QStringLiteral("a/") + QString(150, u'x') + QStringLiteral("/end");
    QString text, tip;
    int width = 0, needed = 0;
    Options([&](QDialog& dialog) {
        Type(dialog, "listDirEdit", deep);
        const auto& label = Control<QLabel>(dialog, "listDirShown");
        text = label.text();
        tip = label.toolTip();
        width = label.width();
        needed = label.fontMetrics().horizontalAdvance(text);
        PressCancel(dialog);
    });
    EXPECT_EQ(tip, QDir::currentPath() + "/" + deep + " (no such folder)");
    EXPECT_LE(needed, width);
    EXPECT_TRUE(text.contains(QChar(0x2026))) << text.toStdString();
    EXPECT_TRUE(text.startsWith(QDir::currentPath().left(4))) << text.toStdString();
    EXPECT_TRUE(text.endsWith("(no such folder)")) << text.toStdString();
}

// Each Browse button asks the host for a folder, with its own caption and start folder. A chosen
// folder inside the current folder is stored relative with "/", and the current folder itself is
// stored as "". A folder outside is stored as its cleaned absolute path with "/". An empty answer,
// meaning Cancel, leaves the field as it was.
TEST_F(OptionsTest, BrowseKeepsAFolderInsideTheDataFolderRelativeAndOneOutsideWhole) {
    const QString here = QDir::currentPath();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    struct Case {
        const char* button;
        const char* field;
        const char* caption;
        QString start;  // where the folder dialog opens
        QString chosen; // empty: cancelled
        QString kept;
    };
    const Case cases[] = {
        // sounds/ is missing: the dialog opens at the data folder that would hold it.
        {"soundBrowseButton", "soundDirEdit", "Sound Files Folder", here, here + "/other",
         "other/"},
        {"listBrowseButton", "listDirEdit", "Spelling Lists Folder", here + "/lists",
         here + "/other/deeper", "other/deeper/"},
        {"logBrowseButton", "logDirEdit", "Event Logs Folder", here + "/logs", here, ""},
        // The logs are in the data folder itself now.
        {"logBrowseButton", "logDirEdit", "Event Logs Folder", here, elsewhere.path(),
         QDir::cleanPath(elsewhere.path()) + "/"},
        // other/deeper/ is missing: the dialog opens at the nearest folder there is.
        {"listBrowseButton", "listDirEdit", "Spelling Lists Folder", here + "/other", QString(),
         "other/deeper/"},
    };
    // One after another, each starting from what the one before kept.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + c.chosen.toStdString());
        // Clearing the calls makes the folder-call count below cover this round only.
        host.calls.clear();
        QString field, focus;
        // The host answers the folder question with the case's chosen path.
        host.OnFolder([&c](const HostCall&) { return c.chosen; });
        Options([&](QDialog& dialog) {
            ClickButton(dialog, c.button);
            field = Control<QLineEdit>(dialog, c.field).text();
            focus = dialog.focusWidget() != nullptr ? dialog.focusWidget()->objectName() : "";
            PressOk(dialog);
        });
        const auto asked = host.CallsOf(HostCall::Folder);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].caption, c.caption);
        EXPECT_EQ(asked[0].text, c.start);
        EXPECT_EQ(field, c.kept);
        // The focus is checked only when a folder was chosen.
        if (!c.chosen.isEmpty()) {
            EXPECT_EQ(focus, c.field);
        }
        // The stored value must equal what the field kept. The next case starts from it, which is
        // why the last case opens at here/other.
        const Settings& now = window->CurrentSettings();
        const QString stored = QString(c.field) == "soundDirEdit"  ? now.WavePath
                               : QString(c.field) == "listDirEdit" ? now.ListPath
                                                                   : now.LogPath;
        EXPECT_EQ(stored, c.kept);
    }
}
