#pragma once

#include <QString>

namespace wl {

// The program's own preferences, beside the settings file, which keeps its nine lines
// for the older programs that read it.
inline const QString PreferencesFileName = QStringLiteral("wordlark-preferences.ini");

struct Preferences {
    // The test, correct-spelling and score dialogs in large print.
    bool LargePrint = false;

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

// Reads a QSettings INI file. A missing file, one that cannot be read, one that is no
// regular file or is larger than any preferences file would be, gives the defaults. A
// line that cannot be read is skipped (a damaged section header hides the keys under
// it); a value that is not "true", "false", "1" or "0" (in any case) gives its default.
Preferences ReadPreferencesFile(const QString& path);

// Writes the values into the file at `path`, made when missing. QSettings writes the
// whole file to a temporary file beside it, syncs it and renames it over, so a failure
// leaves the previous file as it was; meanwhile it holds a lock file beside it (the
// name with ".lock" added) against another Wordlark writing at the same time. Keys this
// version does not know are kept, so that a later version's preferences survive an
// older program; lines that could not be read are dropped. Returns false when nothing
// was written: the folder or file is read-only, the disk is full, or the path names
// something other than a regular file (or a link to one) or a file too large to be
// preferences.
bool WritePreferencesFile(const QString& path, const Preferences& preferences);

} // namespace wl
