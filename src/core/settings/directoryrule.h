#pragma once

#include <QString>

namespace wl {

// A directory setting as typed in Options, made ready to have a file name put
// straight after it: the platform's separator is appended unless the text is
// empty (the working directory) or already ends in one. Nothing else is changed.
QString DirectoryWithSeparator(const QString& text);

} // namespace wl
