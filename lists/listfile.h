#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace wl {

// The longest entry a list holds; the rest of a longer line is the next entry.
inline constexpr int kMaxEntryChars = 19;

// Divides the text of a list file into entries: carriage returns are dropped, a
// Ctrl-Z ends the text, an entry ends at a line feed or after 19 characters, and
// nothing follows a final line feed.
QStringList SplitListEntries(const QByteArray& text);

// Reads a list file's entries; nothing when the file cannot be opened. The name
// is matched without regard to case when no file of the exact name exists.
std::optional<QStringList> ReadListEntries(const QString& path);

// Each entry followed by CR LF.
QByteArray ListFileText(const QStringList& entries);

// The name of a word's sound file, without the directory: the first blank
// removed, cut to 8 characters, letter case kept, ".wav" added.
QString WordSoundFileName(const QString& word);

} // namespace wl
