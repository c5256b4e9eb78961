// The Help menu at the keyboard: F1 and the menu's letters, through the real modal loops.
#include "gui/app/realhost.h"
#include "support/keydriver.h"
#include "support/waitfor.h"
#include "support/windowrun.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

using namespace wl;
using namespace wl::test;

namespace {

// The help dialog's caption; the key driver waits for a window with this caption.
const QString kHelp = QStringLiteral("Wordlark Help");

// The real host, but a folder to be shown is noted rather than handed to the desktop.
class FolderNotingHost final : public RealHost {
public:
    // The path is recorded and success reported, so no folder window opens on the desktop.
    bool OpenFolder(const QString& path) override {
        opened.append(path);
        return true;
    }
    QStringList opened;
};

// This fixture holds the work files, the host, the main window and the key driver.
struct HelpKeys {
    TempWorkDir dir;
    FolderNotingHost host;
    std::unique_ptr<TSpellWindow> window;
    KeyDriver keys;

    // The settings, a one-word list and the sound and log folders are written before the window is
    // built from them. The window is then shown, set up and activated, in that order.
    HelpKeys() {
        WriteWorkDir(QuietSettings(QStringLiteral("Sam"), QStringLiteral("week1")),
                     {{QStringLiteral("lists/week1.lst"), "cat\r\n"}},
                     {QStringLiteral("sounds"), QStringLiteral("logs")});
        window = std::make_unique<TSpellWindow>(host, QStringLiteral("Wordlark"));
        window->show();
        window->SetupWindow();
        window->activateWindow();
    }
    // The window is destroyed first. Then any modal dialog left open, for example by a failed
    // test, is closed one at a time until none is active.
    ~HelpKeys() {
        window.reset();
        while (QApplication::activeModalWidget() != nullptr)
            QApplication::activeModalWidget()->close();
    }
    HelpKeys(const HelpKeys&) = delete;
    HelpKeys& operator=(const HelpKeys&) = delete;

    // Presses `key` in the main window, as a person does with nothing else open.
    void PressInWindow(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Key clicks go to the window's handle, so the window must be active first. If it does not
        // become active, the ASSERT returns from this function without pressing the key.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The driver starts before the key is pressed, because the press may enter a modal loop
        // that returns only once its dialog closes.
        keys.Start();
        QTest::keyClick(window->windowHandle(), static_cast<Qt::Key>(key), modifiers);
    }

    // All three must hold: the script finished, nothing in it failed, and no modal dialog is left
    // open.
    void ExpectDriven() const {
        EXPECT_TRUE(keys.Done()) << keys.Failures().join(u'\n').toStdString();
        EXPECT_TRUE(keys.Failures().isEmpty()) << keys.Failures().join(u'\n').toStdString();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
};

// The help page's vertical scroll position.
int Scrolled() {
    // A modal widget must be active when this is called. It returns -1 if that widget has no help
    // text.
    auto* page =
        QApplication::activeModalWidget()->findChild<QTextBrowser*>(QStringLiteral("helpText"));
    return page != nullptr ? page->verticalScrollBar()->value() : -1;
}

} // namespace

TEST(HelpKeys, F1OpensThePageWhoseKeysScrollAndTabAndWhichEscOrEnterCloses) {
    // Each closing key gets a fresh fixture, so one run cannot leave state for the next.
    for (const int key : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        HelpKeys run;
        QStringList focus;
        std::vector<int> scrolled;
        run.keys.In(kHelp, [&] {
            focus.append(KeyDriver::FocusName());
            scrolled.push_back(Scrolled());
            KeyDriver::Key(Qt::Key_Down);
            scrolled.push_back(Scrolled());
            KeyDriver::Key(Qt::Key_PageDown);
            scrolled.push_back(Scrolled());
            KeyDriver::Key(Qt::Key_Tab);
            focus.append(KeyDriver::FocusName());
            KeyDriver::Key(Qt::Key_Tab);
            focus.append(KeyDriver::FocusName());
            KeyDriver::Key(key);
        });
        // F1 opens the page, and the script above runs inside its modal loop.
        run.PressInWindow(Qt::Key_F1);
        run.ExpectDriven();
        // Focus starts on the page, and two Tabs go to Close and back again.
        EXPECT_EQ(focus, QStringList({"Help", "Close", "Help"}));
        ASSERT_EQ(scrolled.size(), 3u);
        // The page opens at the top, and each scrolling key must move it further down.
        EXPECT_EQ(scrolled[0], 0);
        EXPECT_GT(scrolled[1], scrolled[0]) << "Down did not scroll the page";
        EXPECT_GT(scrolled[2], scrolled[1]) << "Page Down did not scroll the page";
    }
}

TEST(HelpKeys, AltHThenOOpensTheDataFolder) {
    HelpKeys run;
    // Alt+H opens the Help menu, and the driver then presses O in the drop-down.
    run.keys.Press(KeyDriver::kDropDown, {Qt::Key_O});
    run.PressInWindow(Qt::Key_H, Qt::AltModifier);
    // The test waits up to 10 seconds for the host to record the folder.
    EXPECT_TRUE(WaitFor([&run] { return !run.host.opened.isEmpty(); }, 10000));
    run.ExpectDriven();
    EXPECT_EQ(run.host.opened, QStringList{QDir::currentPath()});
}

TEST(HelpKeys, AltHThenCOpensTheHelpPage) {
    HelpKeys run;
    run.keys.Press(KeyDriver::kDropDown, {Qt::Key_C});
    QString caption;
    run.keys.In(kHelp, [&caption] {
        caption = KeyDriver::KeyWindowCaption();
        KeyDriver::Key(Qt::Key_Escape);
    });
    run.PressInWindow(Qt::Key_H, Qt::AltModifier);
    // The test waits up to 15 seconds for the script inside the help page to finish.
    EXPECT_TRUE(WaitFor([&run] { return run.keys.Done(); }, 15000));
    run.ExpectDriven();
    EXPECT_EQ(caption, kHelp);
}
