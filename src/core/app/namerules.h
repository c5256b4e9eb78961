#pragma once

#include <QString>

namespace wl {

// The longest user or list name the dialogs take and the catalogue hands out.
inline constexpr int kMaxNameChars = 19;

// The longest list name Create accepts.
inline constexpr int kMaxListNameChars = 8;

// Why `name` cannot be a user's name, or an empty string when it can. The name
// becomes a field of the log, whose fields are separated by blanks, and part of
// the log's file name, which must stay in the log directory.
QString UserNameFault(const QString& name);

// Why `name` cannot name a new spelling list, or an empty string when it can. The
// name becomes a file name in the list directory and a blank-separated field of
// the event log, so it must stay inside that directory and hold no blank.
QString ListNameFault(const QString& name);

} // namespace wl
