#pragma once

#include "core/app/fileutil.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace wl {

// What the view-log dialog shows of a log: one row per entry in file order, the
// five fields parted by tabs, and the sum of the scores over those entries.
struct LogView {
    QStringList rows;
    qint64 sum = 0;
    qint64 count = 0;
};

// The row that parts the entries from the average.
inline const QString EmptyLogRow = QStringLiteral("\t\t\t\t");

// Reads a log five tokens to an entry without regard to line ends, as every log
// this program has written reads, including those ending in a line of blanks.
// A time such as 9:05a.m. is shown as 9:05 a.m. Nothing when the log cannot be
// opened or is no regular file.
std::optional<LogView> ReadLogView(const QString& path);

// View Event Log shows logs up to this size: the rows of a larger one would take
// more memory and time than a list box can show.
inline constexpr qint64 kMaxViewedLogBytes = qint64{100} * 1024 * 1024;

// The same, refusing unread a log of more than `maxBytes`.
FileRead ReadLogView(const QString& path, qint64 maxBytes, LogView& view);

// The fields of one row, and its score read as the average reads it.
struct LogRowFields {
    QString user;
    QString list;
    int score = 0;
    QString date;
    QString time;
};
LogRowFields SplitLogRow(const QString& row);

// "Average score for Sam: 90" over the entries shown, or a row saying that there
// are no scores yet when there are none.
QString AverageRow(const QString& user, const LogView& view);

} // namespace wl
