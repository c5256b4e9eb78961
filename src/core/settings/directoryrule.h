#pragma once

#include <QString>

namespace wl {

// A directory setting as typed in Options, made ready to have a file name put
// straight after it: the platform's separator is appended unless the text is
// empty (the working directory) or already ends in one. Nothing else is changed.
QString DirectoryWithSeparator(const QString& text);

// The folder a directory setting names, in full and cleaned, with no separator at the
// end: a relative setting is taken from `base` (the data folder, where the program
// runs), and an empty one is `base` itself.
QString ResolvedDirectory(const QString& setting, const QString& base);

// How a folder chosen in a folder dialog is kept as a directory setting: relative to
// `base` when it is `base` or inside it (so a data folder moved or copied whole keeps
// working), else in full; with a separator at the end, as DirectoryWithSeparator makes.
QString DirectorySetting(const QString& folder, const QString& base);

} // namespace wl
