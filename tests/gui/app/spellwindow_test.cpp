/*
 * Builds a TSpellWindow over a prepared work folder with a scripted host, then checks what it
 * shows and does at start and at exit: the menu and its order, the picture as the client area, the
 * warnings for a missing picture or settings file, the startup and exit sounds, and the settings
 * written back. Each test writes its settings and files before it constructs the window, because
 * construction already reads them. Start-up work such as the startup sound waits for SetupWindow,
 * or for SetupWindowOnceShown followed by a paint. The host records every message box, sound, beep
 * and dialog, and the tests read those records once the window is gone.
 */
#include "support/spellwindowprobe.h"
#include "support/windowrun.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// Sam's settings with both sounds and the picture on: the start-up is under test.
Settings SamSettings() {
    // QuietSettings for Sam and the list animals, with the startup sound, the exit sound and the
    // picture switched on.
    Settings settings = QuietSettings(QStringLiteral("Sam"), QStringLiteral("animals"));
    settings.StartupWave = 1;
    settings.ExitWave = 1;
    settings.BitmapOption = 1;
    return settings;
}

// Writes wordlark.bmp in one colour, so any pixel of it can be checked against darkCyan.
void WritePicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(QStringLiteral("wordlark.bmp"), "BMP"));
}

// A snapshot of one menu action, so item lists compare as plain values.
struct MenuItem {
    QString text;
    bool enabled;
};

// Separators become "-", so a menu's actions line up with a list of expected texts.
std::vector<MenuItem> Items(const QList<QAction*>& actions) {
    std::vector<MenuItem> items;
    for (const QAction* action : actions)
        items.push_back(
            {action->isSeparator() ? QStringLiteral("-") : action->text(), action->isEnabled()});
    return items;
}

} // namespace

// Each test gets its own work folder, where the relative paths it writes land, and a fresh
// scripted host.
struct SpellWindowTest : testing::Test {
    TempWorkDir dir;
    ScriptedHost host;
};

TEST_F(SpellWindowTest, MenuHasTheItemsInOrderAndGreysTheUnservedOnes) {
    WriteWorkDir(SamSettings());
    WritePicture(40, 30);
    TSpellWindow window(host, QStringLiteral("Wordlark"));
    EXPECT_EQ(window.windowTitle(), "Wordlark");

    const QList<QAction*> bar = window.menuBar()->actions();
    std::vector<QString> barTexts;
    for (const QAction* action : bar)
        barTexts.push_back(action->text());
    EXPECT_EQ(barTexts, (std::vector<QString>{"&File", "&Take Test", "&Review", "&Utilities",
                                              "&Options", "&Help", "&About"}));

    // Indexes follow the bar order checked above: 0 is File and 3 is Utilities.
    QMenu* file = bar.at(0)->menu();
    QMenu* utilities = bar.at(3)->menu();
    ASSERT_NE(file, nullptr);
    ASSERT_NE(utilities, nullptr);
    // Emitting aboutToShow runs any update the menus make on opening before their items are read.
    emit file->aboutToShow();
    emit utilities->aboutToShow();

    const auto fileItems = Items(file->actions());
    const std::vector<QString> fileTexts{"&Print Setup",     "-", "Print &Spelling List",
                                         "Print &Event Log", "-", "E&xit"};
    ASSERT_EQ(fileItems.size(), fileTexts.size());
    for (size_t i = 0; i < fileTexts.size(); ++i)
        EXPECT_EQ(fileItems[i].text, fileTexts[i]);
    const auto utilityItems = Items(utilities->actions());
    const std::vector<QString> utilityTexts{"&Create Spelling List", "&View/Edit Spelling List",
                                            "&Delete Spelling List", "-",
                                            "Record &Words",         "-",
                                            "View Event &Log",       "&Reset Event Log"};
    ASSERT_EQ(utilityItems.size(), utilityTexts.size());
    for (size_t i = 0; i < utilityTexts.size(); ++i)
        EXPECT_EQ(utilityItems[i].text, utilityTexts[i]);

    // Every item has a handler now, and is never greyed.
    for (size_t i : {0u, 2u, 3u, 5u})
        EXPECT_TRUE(fileItems[i].enabled) << i;
    // These indexes skip the separators: 1 and 4 in File, and 3 and 5 in Utilities.
    for (size_t i : {0u, 1u, 2u, 4u, 6u, 7u})
        EXPECT_TRUE(utilityItems[i].enabled) << i;
    // Thirteen commands, one for each menu item that is not a separator.
    for (const Command served :
         {Command::Exit, Command::TakeTest, Command::CreateList, Command::ViewEditList,
          Command::DeleteList, Command::RecordWords, Command::ViewEventLog, Command::ResetEventLog,
          Command::Options, Command::About, Command::PrintSetup, Command::PrintSpellingList,
          Command::PrintEventLog})
        EXPECT_TRUE(window.HasHandler(served)) << static_cast<int>(served);
    for (const QAction* action : bar)
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
}

TEST_F(SpellWindowTest, ClientAreaIsThePictureUnderTheMenuBar) {
    WriteWorkDir(SamSettings());
    WritePicture(400, 300);
    TSpellWindow window(host, QStringLiteral("Wordlark"));
    window.show();
    // With a 400 by 300 picture, the client area is exactly that size and starts just below the
    // menu bar.
    EXPECT_EQ(window.centralWidget()->size(), QSize(400, 300));
    EXPECT_EQ(window.centralWidget()->pos(), QPoint(0, window.menuBar()->height()));
    // Equal minimum and maximum sizes mean the window cannot be resized, which matches the missing
    // maximize button.
    EXPECT_EQ(window.minimumSize(), window.maximumSize()); // not resizable
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(host.CallsOf(HostCall::MessageBox).empty());
}

TEST_F(SpellWindowTest, PicturePaintsAtItsNaturalSizeAtTheTopLeft) {
    WriteWorkDir(SamSettings());
    WritePicture(400, 300);
    TSpellWindow window(host, QStringLiteral("Wordlark"));
    window.show();
    // The top-left pixel and the pixel at 399, 299 are the opposite corners of the picture.
    const QImage shot = window.centralWidget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::darkCyan));
    EXPECT_EQ(shot.pixelColor(399, 299), QColor(Qt::darkCyan));
}

TEST_F(SpellWindowTest, MissingOrUnreadablePictureWarnsAndIsSwitchedOff) {
    // A missing picture and a file that is not a picture must give the same warning.
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "unreadable" : "missing");
        // A nested folder and host per case, so the files and recorded calls of one case do not
        // reach the other.
        TempWorkDir inner;
        ScriptedHost fresh;
        WriteWorkDir(SamSettings());
        if (present)
            WriteFile(QStringLiteral("wordlark.bmp"), "not a picture");
        {
            TSpellWindow window(fresh, QStringLiteral("Wordlark"));
            // With the picture off, the window takes this fixed frame size.
            EXPECT_EQ(window.frameGeometry().size(), QSize(424, 465));
            EXPECT_EQ(window.CurrentSettings().BitmapOption, 0);
        }
        const auto boxes = fresh.CallsOf(HostCall::MessageBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Unable to open 'WORDLARK.BMP'");
        EXPECT_EQ(boxes[0].caption, "FILE ERROR");
        EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONEXCLAMATION);
        // One beep goes with the warning.
        EXPECT_EQ(fresh.CallsOf(HostCall::Beep).size(), 1u);
        // The picture stays off in the settings written at exit.
        EXPECT_TRUE(ReadFile(QStringLiteral("wordlark.ini")).contains("\r\nBitmapOption=0\r\n"));
    }
}

TEST_F(SpellWindowTest, NoSettingsFileWarnsOnceAndWritesTheDefaultsAtExit) {
    // No settings file is written, only the picture.
    WritePicture(40, 30);
    {
        TSpellWindow window(host, QStringLiteral("Wordlark"));
        EXPECT_EQ(window.CurrentSettings().WavePath, "wordlark/");
        EXPECT_EQ(window.CurrentSettings().LogReset, 5);
        // The default BitmapOption of 1 loads the 40 by 30 picture written above.
        EXPECT_TRUE(Probe(window).Background().has_value()); // the defaults switch the picture on
    }
    const auto boxes = host.CallsOf(HostCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error in opening WORDLARK.INI\nWordlark will recreate file.\n"
                             "Check 'Options' to set your\ndirectories and/or options.");
    EXPECT_EQ(boxes[0].caption, "File Error");
    // At exit the defaults are written in key=value form with CRLF endings.
    EXPECT_EQ(ReadFile(QStringLiteral("wordlark.ini")),
              QByteArray("LastUser=\r\nLastList=\r\nWavePath=wordlark/\r\nListPath=wordlark/\r\n"
                         "LogPath=wordlark/\r\nLogReset=5\r\nStartupWave=1\r\nExitWave=1\r\n"
                         "BitmapOption=1\r\n"));
}

TEST_F(SpellWindowTest, StartupAndExitSoundsFollowTheirSwitches) {
    struct Case {
        const char* startup;
        const char* exit;
        QStringList sounds;
    };
    // An ExitWave of 2 plays the exit sound just as 1 does, while 0 plays nothing.
    const Case cases[] = {
        {"1", "1", {"sounds/startup.wav", "sounds/exit.wav"}},
        {"0", "2", {"sounds/exit.wav"}},
        {"1", "0", {"sounds/startup.wav"}},
    };
    for (const Case& c : cases) {
        TempWorkDir inner;
        ScriptedHost fresh;
        WritePicture(40, 30);
        // Nine values, one per line without keys, in the same order as the keyed form.
        WriteFile(QStringLiteral("wordlark.ini"),
                  QByteArray("Sam\r\nanimals\r\nsounds/\r\nlists/\r\nlogs/\r\n5\r\n") + c.startup +
                      "\r\n" + c.exit + "\r\n1\r\n");
        {
            TSpellWindow window(fresh, QStringLiteral("Wordlark"));
            // SetupWindow plays the startup sound; the exit sound has played by the time the
            // window is destroyed.
            window.SetupWindow();
        }
        EXPECT_EQ(fresh.SoundsPlayed(), c.sounds);
        for (const HostCall& call : fresh.CallsOf(HostCall::Sound))
            EXPECT_EQ(call.flags, SND_ASYNC | SND_NODEFAULT);
        // 1995-03-07 09:05 UTC in seconds since the epoch; the clock reads local time.
        EXPECT_EQ(fresh.seed, static_cast<unsigned>(794'567'100 - fresh.now.offsetFromUtc()));
        // Values written back as they were read.
        EXPECT_TRUE(ReadFile(QStringLiteral("wordlark.ini"))
                        .contains(QByteArray("ExitWave=") + c.exit + "\r\n"));
    }
}

TEST_F(SpellWindowTest, StartupAndExitSoundsAreFoundInAnotherCase) {
    WriteWorkDir(SamSettings());
    WritePicture(40, 30);
    // The sound files carry other cases than the names the window looks for, yet they are played
    // under the names they have on disk.
    WriteFile(QStringLiteral("sounds/STARTUP.WAV"), "RIFF");
    WriteFile(QStringLiteral("sounds/Exit.Wav"), "RIFF");
    {
        TSpellWindow window(host, QStringLiteral("Wordlark"));
        window.SetupWindow();
    }
    EXPECT_EQ(host.SoundsPlayed(), QStringList({"sounds/STARTUP.WAV", "sounds/Exit.Wav"}));
}

TEST_F(SpellWindowTest, ExitFromTheMenuAndTheCloseBoxBothEndTheWindow) {
    WriteWorkDir(SamSettings());
    WritePicture(40, 30);
    TSpellWindow window(host, QStringLiteral("Wordlark"));
    window.show();
    // Command returns true, and the window is hidden.
    ASSERT_TRUE(window.Command(Command::Exit));
    EXPECT_FALSE(window.isVisible());
    window.show();
    // close() ends a shown window the same way the Exit command does.
    window.close();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(SpellWindowTest, AboutBoxShowsItsTextsAndClosesWithOk) {
    WriteWorkDir(SamSettings());
    WritePicture(40, 30);
    TSpellWindow window(host, QStringLiteral("Wordlark"));
    QStringList texts;
    host.OnDialog([&texts](QDialog& dialog) {
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            texts.append(label->text());
        // The dialog's icon label must hold a picture.
        EXPECT_FALSE(Control<QLabel>(dialog, "iconLabel").pixmap().isNull());
        PressOk(dialog);
    });
    ASSERT_TRUE(window.Command(Command::About));
    EXPECT_TRUE(host.ScriptDone());
    EXPECT_TRUE(texts.contains("Wordlark"));
    EXPECT_TRUE(texts.contains("Windows Spelling Tutor"));
    const auto dialogs = host.CallsOf(HostCall::Dialog);
    ASSERT_EQ(dialogs.size(), 1u);
    // The one dialog recorded is the About box, with its caption as the call's text.
    EXPECT_EQ(dialogs[0].text, "About Wordlark");
}

TEST_F(SpellWindowTest, RefreshAtStartupChoosesTheFirstUserAndList) {
    // The first two keys are empty, so at setup the window chooses a user and a list from the
    // files present.
    WriteFile(QStringLiteral("wordlark.ini"),
              "LastUser=\r\nLastList=\r\nsounds/\r\nlists/\r\nlogs/\r\n5\r\n0\r\n0\r\n0\r\n");
    // The log file TOM.LOG makes the user Tom.
    WriteFile(QStringLiteral("logs/TOM.LOG"), "");
    WriteFile(QStringLiteral("lists/week1.lst"), "");
    TSpellWindow window(host, QStringLiteral("Wordlark"));
    window.SetupWindow();
    EXPECT_EQ(window.CurrentSettings().LastUser, "Tom");
    EXPECT_EQ(window.CurrentSettings().LastList, "week1");
}

TEST_F(SpellWindowTest, SetupRunsOnceAfterTheFirstPaint) {
    WriteWorkDir(SamSettings());
    WritePicture(40, 30);
    TSpellWindow window(host, QStringLiteral("Wordlark"));
    // Defers setup until the window is painted, so no sound has played yet.
    window.SetupWindowOnceShown();
    EXPECT_TRUE(host.SoundsPlayed().isEmpty()); // nothing before the window is painted
    window.show();
    window.centralWidget()->grab(); // paints it
    // Lets the setup that the paint triggered run.
    QCoreApplication::processEvents();
    EXPECT_EQ(host.SoundsPlayed(), QStringList({"sounds/startup.wav"}));
    // Neither a later SetupWindow nor another paint plays the startup sound again.
    window.SetupWindow();
    window.centralWidget()->grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(host.SoundsPlayed(), QStringList({"sounds/startup.wav"}));
}
