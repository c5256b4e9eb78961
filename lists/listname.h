#pragma once

#include <QString>

namespace wl {

// The longest list name Create accepts.
inline constexpr int kMaxListNameChars = 8;

// Why `name` cannot name a new spelling list, or an empty string when it can. The
// name becomes a file name in the list directory and a blank-separated field of
// the event log, so it must stay inside that directory and hold no blank.
QString ListNameFault(const QString& name);

} // namespace wl
