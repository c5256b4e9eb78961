/*
 * Reads a log as a stream of tokens taken five to an entry, line ends ignored, and turns each
 * entry into one tab-separated row for the view-log dialog while adding its third field to a
 * running score sum. The size-limited ReadLogView does the work; the optional form calls it with
 * -1, which turns the limit off. AverageRow divides that sum by the entry count, and SplitLogRow
 * takes a row apart at its tabs again.
 */
#include "core/eventlog/logview.h"

#include "core/app/fileutil.h"
#include "core/eventlog/logtokens.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <array>

namespace wl {

namespace {

// Gives tr() a translation context for the strings of this file.
struct LogViewText {
    Q_DECLARE_TR_FUNCTIONS(LogViewText)
};

constexpr int kFields = 5;
constexpr qsizetype kSuffixLength = 4; // "a.m." or "p.m."

// "user\tlist\tscore\tdate\ttime", built as bytes and decoded once.
QString EntryRow(const std::array<QByteArray, kFields>& fields, QByteArray& row) {
    row.resize(0);
    for (int i = 0; i < kFields - 1; ++i)
        row.append(fields[i]).append('\t');
    // 9:05a.m. reads better as 9:05 a.m.: a blank goes before the time's last four
    // characters (every entry begins with its user, so every time is spaced), and a
    // time too short for a suffix stays as it is.
    const QByteArrayView time = fields[kFields - 1];
    // When the last four bytes are ASCII they are exactly four characters, so slicing bytes cannot
    // split a multibyte character.
    const bool asciiTail = time.size() >= kSuffixLength &&
                           std::all_of(time.end() - kSuffixLength, time.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!asciiTail) {
        // Characters are then counted, not bytes.
        QString spaced = QString::fromUtf8(time);
        if (spaced.size() >= kSuffixLength)
            spaced.insert(spaced.size() - kSuffixLength, u' ');
        return QString::fromUtf8(row) + spaced;
    }
    // For example "9:05a.m." becomes "9:05", a blank, and "a.m.".
    row.append(time.first(time.size() - kSuffixLength))
        .append(' ')
        .append(time.last(kSuffixLength));
    return QString::fromUtf8(row);
}

} // namespace

std::optional<LogView> ReadLogView(const QString& path) {
    LogView view;
    // A negative limit skips the size check.
    if (ReadLogView(path, -1, view).status != FileRead::Read)
        return std::nullopt;
    return view;
}

FileRead ReadLogView(const QString& path, qint64 maxBytes, LogView& view) {
    view = LogView{};
    QFile file;
    if (!OpenRegularFile(file, ResolveFileCase(path), QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {FileRead::CannotOpen, 0};
    const qint64 size = file.size();
    if (maxBytes >= 0 && size > maxBytes)
        return {FileRead::TooLarge, size};
    LogTokenReader reader(file);
    std::array<QByteArray, kFields> fields;
    QByteArray row;
    for (;;) {
        int read = 0;
        // The fields are reused from entry to entry; Next empties each one while keeping its
        // capacity.
        while (read < kFields && reader.Next(fields[read]))
            ++read;
        if (read == 0)
            break;
        // A short last entry gets empty fields here rather than the previous entry's values: seven
        // tokens make one full entry and a second of two fields and three empty ones.
        for (int i = read; i < kFields; ++i)
            fields[i].resize(0);
        view.rows.append(EntryRow(fields, row));
        view.sum += AtoiStyle(QString::fromUtf8(fields[2]));
        ++view.count;
        // Fewer than five tokens means the reader has ended.
        if (read < kFields)
            break;
    }
    return {FileRead::Read, size};
}

QString AverageRow(const QString& user, const LogView& view) {
    if (view.count == 0)
        return LogViewText::tr("No scores yet for %1").arg(user);
    // Integer division truncates: a sum of 275 over 3 entries shows 91.
    return LogViewText::tr("Average score for %1: %2")
        .arg(user, QString::number(view.sum / view.count));
}

LogRowFields SplitLogRow(const QString& row) {
    const QStringList fields = row.split(u'\t');
    // A row with fewer than five tabbed fields gives empty strings for the rest.
    const auto field = [&fields](int i) { return i < fields.size() ? fields.at(i) : QString(); };
    return {field(0), field(1), AtoiStyle(field(2)), field(3), field(4)};
}

} // namespace wl
