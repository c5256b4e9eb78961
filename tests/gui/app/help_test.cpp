// The Help menu through the scripted host: the page and the data folder, and the
// About box's version line.
#include "support/spellwindowprobe.h"
#include "support/windowrun.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// The settings, a one-word list and the sound and log folders are written before WindowRun builds
// the window.
struct HelpRun : WindowRun {
    HelpRun()
        : WindowRun(QuietSettings(QStringLiteral("Sam"), QStringLiteral("week1")),
                    {{QStringLiteral("lists/week1.lst"), "cat\r\n"}},
                    {QStringLiteral("sounds"), QStringLiteral("logs")}) {}

    // The help page's text as shown, and the focused control's name when it opened.
    QString HelpShown(QString* focus = nullptr) {
        // The dialog callback fills text and focus while the help dialog is open, before Command
        // returns. It then presses Cancel.
        QString text;
        host.OnDialog([&](QDialog& dialog) {
            text = Control<QTextBrowser>(dialog, "helpText").toPlainText();
            if (focus != nullptr && dialog.focusWidget() != nullptr)
                *focus = dialog.focusWidget()->objectName();
            PressCancel(dialog);
        });
        // ScriptDone confirms that the callback was used, so an empty text means the page was
        // empty, not that the dialog never appeared.
        EXPECT_TRUE(window->Command(Command::HelpContents));
        EXPECT_TRUE(host.ScriptDone());
        return text;
    }
};

// The menu is found by the exact bar text "&Help". It returns nullptr when there is no such entry.
QMenu* HelpMenu(TSpellWindow& window) {
    for (QAction* action : window.menuBar()->actions()) {
        if (action->text() == QLatin1String("&Help"))
            return action->menu();
    }
    return nullptr;
}

} // namespace

TEST(HelpMenu, StandsAfterOptionsBeforeAboutWithContentsOnF1) {
    HelpRun run;
    QStringList bar;
    for (const QAction* action : run.window->menuBar()->actions())
        bar.append(action->text());
    const qsizetype options = bar.indexOf("&Options");
    ASSERT_GE(options, 0) << bar.join(u'|').toStdString();
    // Taking the list from "&Options" onward requires Help and About to be the last two entries,
    // in that order.
    EXPECT_EQ(bar.mid(options), QStringList({"&Options", "&Help", "&About"}));

    QMenu* help = HelpMenu(*run.window);
    ASSERT_NE(help, nullptr);
    // Emitting aboutToShow lets the menu update its items, as it would before being opened.
    emit help->aboutToShow();
    QStringList items;
    for (const QAction* action : help->actions()) {
        items.append(action->text() + "|" + action->shortcut().toString() + "|" +
                     (action->isEnabled() ? "on" : "off"));
    }
    // Each entry reads text|shortcut|on or off; Open Data Folder has no shortcut.
    EXPECT_EQ(items, QStringList({"&Contents|F1|on", "&Open Data Folder||on"}));
    EXPECT_TRUE(run.window->HasHandler(Command::HelpContents));
    EXPECT_TRUE(run.window->HasHandler(Command::OpenDataFolder));
    // The command numbers must keep these exact values.
    EXPECT_EQ(static_cast<int>(Command::HelpContents), 120);
    EXPECT_EQ(static_cast<int>(Command::OpenDataFolder), 121);
}

TEST(HelpMenu, ContentsExplainsTheProgramAndNamesThisRunsFolders) {
    HelpRun run;
    QString focus;
    const QString page = run.HelpShown(&focus);
    // The first dialog the host showed must carry the help caption.
    EXPECT_EQ(run.host.CallsOf(HostCall::Dialog).at(0).text, "Wordlark Help");
    EXPECT_EQ(focus, "helpText");
    for (const char* topic : {"spelling list", "recording", "child", "log", "Take Test",
                              "Where the files are", "Keys", "F1", "Esc", "Tab", "Enter"}) {
        SCOPED_TRACE(topic);
        EXPECT_TRUE(page.contains(QLatin1String(topic))) << page.toStdString();
    }
    // With the settings written above, every folder lies under the current directory.
    const QString here = QDir::currentPath();
    for (const QString& folder : {here, here + "/sounds", here + "/lists", here + "/logs"}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_TRUE(page.contains(folder)) << page.toStdString();
    }
}

TEST(HelpMenu, TheFoldersOnThePageFollowTheSettings) {
    HelpRun run;
    // The settings are changed after the window exists, so the page must read them when it opens.
    Settings& settings = Probe(*run.window).MutableSettings();
    settings.WavePath = QStringLiteral("/media/usb/voices/");
    settings.ListPath = QStringLiteral("school/lists/");
    settings.LogPath = QString(); // the data folder itself
    const QString page = run.HelpShown();
    const QString here = QDir::currentPath();
    // An absolute path is shown as it stands, and a relative one under the current directory.
    EXPECT_TRUE(page.contains("/media/usb/voices")) << page.toStdString();
    EXPECT_TRUE(page.contains(here + "/school/lists")) << page.toStdString();
    // The default folders must no longer appear on the page.
    EXPECT_FALSE(page.contains(here + "/sounds")) << page.toStdString();
    EXPECT_FALSE(page.contains(here + "/logs")) << page.toStdString();
}

TEST(HelpMenu, OpenDataFolderShowsTheFolderOfTheSettingsFile) {
    struct Case {
        const char* name;
        bool opens;
    };
    for (const Case& c : {Case{"the desktop shows it", true}, Case{"nothing can show it", false}}) {
        SCOPED_TRACE(c.name);
        HelpRun run;
        // folderOpens decides what the host reports back for the open request.
        run.host.folderOpens = c.opens;
        EXPECT_TRUE(run.window->Command(Command::OpenDataFolder));
        const auto opened = run.host.CallsOf(HostCall::OpenFolder);
        ASSERT_EQ(opened.size(), 1u);
        // The folder opened is the directory of the settings file, which here is the current
        // directory.
        EXPECT_EQ(opened[0].text, QFileInfo(SettingsFileName).absolutePath());
        EXPECT_EQ(opened[0].text, QDir::currentPath());
        const auto boxes = run.host.CallsOf(HostCall::MessageBox);
        if (c.opens) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].caption, "Open Data Folder");
            // When the folder cannot be shown, the message gives its path instead.
            EXPECT_EQ(boxes[0].text, "The data folder could not be shown on the desktop. It is:\n" +
                                         QDir::currentPath());
        }
    }
}

TEST(AboutBox, KeepsItsTextsAndAddsTheVersionAndLicence) {
    HelpRun run;
    QStringList shown;
    run.host.OnDialog([&shown](QDialog& dialog) {
        // Only labels with text are collected, and the list is sorted afterwards so their order
        // does not matter.
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                shown.append(label->text());
        }
        PressOk(dialog);
    });
    EXPECT_TRUE(run.window->Command(Command::About));
    EXPECT_EQ(run.host.CallsOf(HostCall::Dialog).at(0).text, "About Wordlark");
    shown.sort();
    // WORDLARK_VERSION is a string macro pasted into the expected version line.
    EXPECT_EQ(shown, QStringList({"Version " WORDLARK_VERSION " · Licence: GPL 3 or later",
                                  "Windows Spelling Tutor", "Wordlark"}));
}
