// The main window's settings: read while it is built, written while it is destroyed.
#include "settingsfile.h"
#include "spellwindow.h"

namespace wl {

void TSpellWindow::ReadSettings() {
    std::optional<Settings> read = ReadSettingsFile(SettingsFileName);
    settings_ = read.value_or(Settings{});
    if (!read) {
        host_.MessageBeep(MB_ICONEXCLAMATION);
        host_.MessageBox(nullptr,
                         QStringLiteral("Error in opening WORDLARK.INI\nWordlark will recreate "
                                        "file.\nCheck 'Options' to set your\ndirectories and/or "
                                        "options."),
                         QStringLiteral("File Error"), MB_OK | MB_ICONEXCLAMATION);
    }
}

void TSpellWindow::WriteSettings() {
    // On failure the old file stays whole; say so, or the changes vanish unseen.
    if (!WriteSettingsFile(SettingsFileName, settings_)) {
        host_.MessageBeep(MB_ICONEXCLAMATION);
        host_.MessageBox(nullptr,
                         QStringLiteral("Error in writing WORDLARK.INI\nThe settings of this "
                                        "run could not be saved."),
                         QStringLiteral("File Error"), MB_OK | MB_ICONEXCLAMATION);
    }
}

} // namespace wl
