#pragma once

#include "core/settings/settingsfile.h"
#include "core/spelltest/testsession.h"
#include "gui/app/spellwindow.h"
#include "support/scriptedhost.h"
#include "support/workdir.h"

#include <QDir>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace wl::test {

using Files = std::vector<std::pair<QString, QByteArray>>;

// Settings over sounds/, lists/ and logs/ with the start-up and exit sounds and
// the picture off, so that a test hears and sees only what its command does.
inline Settings QuietSettings(const QString& lastUser, const QString& lastList) {
    Settings settings;
    settings.LastUser = lastUser;
    settings.LastList = lastList;
    settings.WavePath = QStringLiteral("sounds/");
    settings.ListPath = QStringLiteral("lists/");
    settings.LogPath = QStringLiteral("logs/");
    settings.StartupWave = 0;
    settings.ExitWave = 0;
    settings.BitmapOption = 0;
    return settings;
}

// Fills the working directory: the settings file in the program's own format,
// the empty directories, then the files.
inline void WriteWorkDir(const Settings& settings, const Files& files = {},
                         const QStringList& dirs = {}) {
    WriteFile(SettingsFileName, SettingsFileText(settings));
    for (const QString& path : dirs)
        QDir().mkpath(path);
    for (const auto& [path, data] : files)
        WriteFile(path, data);
}

// The main window over the working directory, started as the program starts it.
inline std::unique_ptr<TSpellWindow> StartWindow(HostServices& host) {
    auto window = std::make_unique<TSpellWindow>(host, QStringLiteral("Wordlark"));
    window->SetupWindow();
    return window;
}

// A fresh working directory holding `settings`, `dirs` and `files`, and the main
// window over it with a scripted host. The start-up's calls are cleared, so the
// host holds only what the test's commands did.
struct WindowRun {
    TempWorkDir dir;
    ScriptedHost host;
    std::unique_ptr<TSpellWindow> window;

    explicit WindowRun(const Settings& settings, const Files& files = {},
                       const QStringList& dirs = {}) {
        WriteWorkDir(settings, files, dirs);
        window = StartWindow(host);
        host.calls.clear();
    }
};

// Takes a test of `words` words in `session`, the first `right` of them answered
// right at the first try and the others wrong three times, so its RightCount is
// the score a log entry takes.
inline void FinishTest(TestSession& session, int words, int right) {
    QStringList list;
    for (int i = 0; i < words; ++i)
        list.append(QStringLiteral("word%1").arg(i));
    session.Load(list);
    session.Start();
    for (int i = 0; i < words; ++i) {
        for (int tries = 0; tries < (i < right ? 1 : 3); ++tries)
            session.Answer(i < right ? list.at(i) : QStringLiteral("wrong"));
    }
}

} // namespace wl::test
