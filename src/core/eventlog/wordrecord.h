#pragma once

#include "core/app/filelock.h"
#include "core/eventlog/logfile.h"
#include "core/spelltest/roundkind.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace wl {

// Beside each log, one line per word asked in a test, a practice or a review:
// when, who, which round and list, the word, whether the first try was right, and
// what was typed at each try. Tab-separated UTF-8 with CR LF, so it opens in a
// spreadsheet, under a header line that names the columns.

struct WordRecordLine {
    QDateTime when; // local time, to the second
    QString name;   // the child's full name: several children can share one file
    RoundKind kind = RoundKind::Test;
    QString list;
    QString word;
    bool firstTryRight = false;
    QStringList tries; // what was typed, at most three

    bool operator==(const WordRecordLine&) const = default;
};

inline constexpr int kWordRecordTries = 3;

// The first line of every word record, as written.
QByteArray WordRecordHeader();

// The word record beside the log of `userName`: the log directory, the log's name
// as it stands on disk (SARAH.LOG gives SARAH) or would be made, and ".words".
// Names that share a log share the record.
QString WordRecordPath(const QString& logPath, const QString& userName);

// One line, ended by CR LF. A tab or a line end inside any field becomes a blank,
// so it can never split a field or a line; a try missing is an empty field.
QByteArray WordRecordText(const WordRecordLine& line);

// Appends a round's lines in one write under the record's lock, as the log is
// appended to, with the header first when the file is missing or empty. A line
// the disk took only part of is cut off again, so the file is as it was.
AppendResult AppendWordRecord(const QString& path, const QList<WordRecordLine>& lines,
                              std::chrono::milliseconds lockWait = kLockWait);

// The lines of a record's text, oldest first: the header, empty lines, lines of
// another format and damaged lines are skipped one by one. With `name`, only the
// lines of that full name. Trailing empty tries are not kept.
struct WordRecordParse {
    QList<WordRecordLine> lines;
    int skipped = 0; // lines that were neither the header, empty nor a record line
};
WordRecordParse ParseWordRecord(const QByteArray& text,
                                const std::optional<QString>& name = std::nullopt);

// Reads the record at `path` (never writes it). A missing file reads as empty.
struct WordRecordRead {
    enum Status { Read, Missing, CannotOpen, TooLarge };
    Status status = Missing;
    WordRecordParse parse;
};
inline constexpr qint64 kWordRecordMaxBytes = 64LL * 1024 * 1024;
WordRecordRead ReadWordRecord(const QString& path,
                              const std::optional<QString>& name = std::nullopt);

} // namespace wl
