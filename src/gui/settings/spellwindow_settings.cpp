// The main window's settings: read while it is built, written while it is destroyed.
#include "core/app/warn.h"
#include "core/settings/settingsfile.h"
#include "gui/app/spellwindow.h"

namespace wl {

void TSpellWindow::ReadSettings() {
    std::optional<Settings> read = ReadSettingsFile(SettingsFileName);
    settings_ = read.value_or(Settings{});
    if (!read) {
        Warn(host_, nullptr,
             tr("Error in opening WORDLARK.INI\nWordlark will recreate "
                "file.\nCheck 'Options' to set your\ndirectories and/or "
                "options."));
    }
}

void TSpellWindow::WriteSettings() {
    // On failure the old file stays whole; say so, or the changes vanish unseen.
    if (!WriteSettingsFile(SettingsFileName, settings_)) {
        Warn(host_, nullptr,
             tr("Error in writing WORDLARK.INI\nThe settings of this "
                "run could not be saved."));
    }
}

} // namespace wl
