#pragma once

#include "gui/app/realhost.h"
#include "support/keydriver.h"
#include "support/trashhome.h"
#include "support/windowrun.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace wl::test {

// The main window over a fresh working directory with the program's real host
// services: dialogs and message boxes run their own modal loops and take keys from
// a KeyDriver. Users Alice and Sam, Sam last; lists week1, week2 and food.
struct KeyRun {
    TrashHome trash; // what Delete moves to the desktop's trash stays in the test
    TempWorkDir dir;
    std::unique_ptr<RealHost> host;
    std::unique_ptr<TSpellWindow> window;
    KeyDriver keys;

    explicit KeyRun(const Files& extraFiles = {}) {
        Files files{{QStringLiteral("lists/week1.lst"), "cat\r\ndog\r\n"},
                    {QStringLiteral("lists/week2.lst"), "sun\r\n"},
                    {QStringLiteral("lists/food.lst"), "pie\r\n"},
                    {QStringLiteral("logs/Alice.log"), kAliceLog},
                    {QStringLiteral("logs/Sam.log"), kSamLog}};
        files.insert(files.end(), extraFiles.begin(), extraFiles.end());
        WriteWorkDir(QuietSettings(QStringLiteral("Sam"), QStringLiteral("week1")), files,
                     {QStringLiteral("sounds")});
        host = std::make_unique<RealHost>();
        window = std::make_unique<TSpellWindow>(*host, QStringLiteral("Wordlark"));
        window->show();
        window->SetupWindow();
    }
    ~KeyRun() {
        window.reset();
        host.reset();
    }
    KeyRun(const KeyRun&) = delete;
    KeyRun& operator=(const KeyRun&) = delete;

    // Runs a command while the driver presses its keys; false when a step failed.
    template <typename Command> void Run(Command command) {
        keys.Start();
        ((*window).*command)();
    }

    static inline const QByteArray kAliceLog = "Alice week1 50 3/6/1995 10:00a.m.\r\n";
    static inline const QByteArray kSamLog = "Sam week2 100 3/6/1995 11:00a.m.\r\n";
};

// Every step the driver was given ran, and none failed.
inline void ExpectDriven(const KeyRun& run) {
    EXPECT_TRUE(run.keys.Done()) << run.keys.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(run.keys.Failures().isEmpty()) << run.keys.Failures().join(u'\n').toStdString();
}

// The names the focus takes over `tabs` presses of Tab, the first where it starts.
inline QStringList TabRound(int tabs) {
    QStringList names{KeyDriver::FocusName()};
    for (int i = 0; i < tabs; ++i) {
        KeyDriver::Key(Qt::Key_Tab);
        names.append(KeyDriver::FocusName());
    }
    return names;
}

} // namespace wl::test
