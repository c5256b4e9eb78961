#pragma once

#include "core/app/fileutil.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace wl {

// The longest entry a list holds; the rest of a longer line is the next entry.
inline constexpr int kMaxEntryChars = 19;

// View/Edit shows lists up to this size; Take Test reads any.
inline constexpr qint64 kMaxEditedListBytes = qint64{1024} * 1024;

// One entry as read: its text, and the bytes it stood as in the file, which are
// written back as they were when the entry is not changed. Lists from old disks
// may not be UTF-8: a line that is no valid UTF-8 is read as Latin-1, alone.
struct ListEntry {
    QString text;
    QByteArray bytes;
};

// Divides the text of a list file into entries: CR LF, LF and a lone CR each end a
// line, a Ctrl-Z ends the text, an entry ends at a line end or after 19
// characters (never inside a surrogate pair), and nothing follows a final line
// end. A text that starts with a UTF-16 byte-order mark (little- or big-endian) is
// read as UTF-16, and its entries' bytes are their UTF-8, so that an edited list
// is written back whole in UTF-8.
QList<ListEntry> SplitListFile(const QByteArray& text);
// The texts of those entries.
QStringList SplitListEntries(const QByteArray& text);

// A list's file: the list directory, the name whole, and ".lst". Unlike a log's,
// a list's name is never cut: a list made on another system may have a longer one.
QString ListFilePath(const QString& listPath, const QString& name);

// Reads a list file's entries, whatever its size; nothing when the file cannot be
// opened or is no regular file. The name is matched without regard to case when
// no file of the exact name exists.
std::optional<QStringList> ReadListEntries(const QString& path);

// The entries a test asks, in order: blank and one-letter lines are no words to test.
QStringList TestWords(QStringList entries);

// Each entry as UTF-8 followed by CR LF.
QByteArray ListFileText(const QStringList& entries);
// The same, but an entry that reads as it did in `asRead` (at its index) keeps
// the bytes it was read with.
QByteArray ListFileText(const QStringList& entries, const QList<ListEntry>& asRead);
// The same for entries that were added, removed or moved: `origins` gives each entry's
// index in `asRead` (-1 for a new one), and an entry that reads as it did there keeps the
// bytes it was read with.
QByteArray ListFileText(const QStringList& entries, const QList<ListEntry>& asRead,
                        const QList<qsizetype>& origins);

// The name of a word's sound file, without the directory: the first blank
// removed, cut to 8 characters, letter case kept, ".wav" added.
QString WordSoundFileName(const QString& word);

// Whether the word can have a sound file in the sound folder: not when its sound name
// would hold a "/" (a file in another folder) or a control character (NUL cuts a file
// name short). Such a word is always said by the voice.
bool HasSoundFile(const QString& word);

// Whether the sound file at `path` is one the program plays itself (startup, exit,
// wordis, tada, right0-9, wrong0-4) in any letter case. A list may hold a word such as
// "exit" whose sound file is one of these: deleting or recording it changes the program.
bool IsOwnSound(const QString& path);

} // namespace wl
