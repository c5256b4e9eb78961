/*
 * Lets googletest print a Settings value when an assertion fails, with every field labelled by its
 * key inside one pair of braces.
 */
#pragma once

#include "core/settings/settingsfile.h"
#include "support/qtprinters.h"

#include <ostream>

namespace wl {

// A failed comparison of two settings shows all nine values.
inline void PrintTo(const Settings& s, std::ostream* os) {
    // Writes key=value and a separator, handing the QString to the global PrintTo so it prints as
    // other text values do.
    const auto text = [os](const char* key, const QString& value) {
        *os << key << '=';
        ::PrintTo(value, os);
        *os << ", ";
    };
    *os << '{';
    text("LastUser", s.LastUser);
    text("LastList", s.LastList);
    text("WavePath", s.WavePath);
    text("ListPath", s.ListPath);
    text("LogPath", s.LogPath);
    *os << "LogReset=" << s.LogReset << ", StartupWave=" << s.StartupWave
        << ", ExitWave=" << s.ExitWave << ", BitmapOption=" << s.BitmapOption << '}';
}

} // namespace wl
