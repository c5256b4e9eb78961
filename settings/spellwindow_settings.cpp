// The main window's settings: read while it is built, written while it is destroyed.
#include "settingsfile.h"
#include "spellwindow.h"
#include "warn.h"

namespace wl {

void TSpellWindow::ReadSettings() {
    std::optional<Settings> read = ReadSettingsFile(SettingsFileName);
    const Settings s = read.value_or(Settings{});
    LastUser = s.LastUser;
    LastList = s.LastList;
    WavePath = s.WavePath;
    ListPath = s.ListPath;
    LogPath = s.LogPath;
    LogReset = s.LogReset;
    StartupWave = s.StartupWave;
    ExitWave = s.ExitWave;
    BitmapOption = s.BitmapOption;
    if (!read) {
        Warn(host_, nullptr,
             QStringLiteral("Error in opening WORDLARK.INI\nWordlark will recreate "
                            "file.\nCheck 'Options' to set your\ndirectories and/or "
                            "options."));
    }
}

void TSpellWindow::WriteSettings() {
    const Settings s{LastUser, LastList,    WavePath, ListPath,    LogPath,
                     LogReset, StartupWave, ExitWave, BitmapOption};
    // On failure the old file stays whole; say so, or the changes vanish unseen.
    if (!WriteSettingsFile(SettingsFileName, s)) {
        Warn(host_, nullptr,
             QStringLiteral("Error in writing WORDLARK.INI\nThe settings of this "
                            "run could not be saved."));
    }
}

} // namespace wl
