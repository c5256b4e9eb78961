/*
 * Writes and reads the word record kept beside a log. WordRecordText flattens a line into nine
 * tab-joined fields (stamp, name, kind, list, word, yes or no, three tries), and AppendWordRecord
 * appends a round's lines through AppendWholeLines with the header for an empty file.
 * ParseWordRecord splits text at any line end and hands each line to ParseLine, which checks every
 * field strictly and rejects the line on any mismatch. ReadWordRecord resolves the letter case,
 * reads under kWordRecordMaxBytes and parses. Stamp, Field and the yes/no words on the write side
 * must match ParseLine's checks, or written lines will read back as skipped.
 */
#include "core/eventlog/wordrecord.h"

#include "core/app/fileutil.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace wl {

namespace {

constexpr char kTab = '\t';
// Six fixed fields and three tries: nine, as the header has nine columns.
constexpr int kFields = 6 + kWordRecordTries;

// Test breaks out to the return after the switch, so any value not listed also reads as "test".
QString KindName(RoundKind kind) {
    switch (kind) {
    case RoundKind::Test:
        break;
    case RoundKind::Practice:
        return QStringLiteral("practice");
    case RoundKind::Review:
        return QStringLiteral("review");
    }
    return QStringLiteral("test");
}

// The inverse of KindName, matched exactly and case-sensitively.
std::optional<RoundKind> KindOf(QStringView text) {
    for (const RoundKind kind : {RoundKind::Test, RoundKind::Practice, RoundKind::Review}) {
        if (text == KindName(kind))
            return kind;
    }
    return std::nullopt;
}

const QString& Yes() {
    static const QString text = QStringLiteral("yes");
    return text;
}

const QString& No() {
    static const QString text = QStringLiteral("no");
    return text;
}

// Seconds, and no offset: the child's own clock is what a parent reads.
QString Stamp(const QDateTime& when) {
    // Ten characters of date, the T and eight of time give the 19 that ParseLine requires.
    return when.date().toString(Qt::ISODate) + u'T' +
           when.time().toString(QStringLiteral("HH:mm:ss"));
}

QString Field(QString text) {
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return text;
}

std::optional<WordRecordLine> ParseLine(const QByteArray& bytes) {
    // Stateless decoding with an error check rejects a line of invalid UTF-8 instead of keeping
    // replacement characters.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(bytes);
    if (decode.hasError())
        return std::nullopt;
    const QStringList fields = text.split(u'\t');
    // Field turns every tab into a blank on writing, so a line of ours always splits into exactly
    // nine.
    if (fields.size() != kFields)
        return std::nullopt;
    WordRecordLine line;
    // A date alone, or one with an offset, is no line of ours.
    if (fields[0].size() != 19)
        return std::nullopt;
    line.when = QDateTime::fromString(fields[0], Qt::ISODate);
    if (!line.when.isValid())
        return std::nullopt;
    line.name = fields[1];
    const std::optional<RoundKind> kind = KindOf(fields[2]);
    if (!kind)
        return std::nullopt;
    line.kind = *kind;
    line.list = fields[3];
    line.word = fields[4];
    if (line.word.isEmpty())
        return std::nullopt;
    // Only the exact words "yes" and "no" are accepted; anything else rejects the line.
    if (fields[5] == Yes())
        line.firstTryRight = true;
    else if (fields[5] != No())
        return std::nullopt;
    line.tries = fields.mid(6);
    // This undoes the empty fields WordRecordText pads with, so a word answered in one try reads
    // back with a one-element list.
    while (!line.tries.isEmpty() && line.tries.back().isEmpty())
        line.tries.removeLast();
    return line;
}

} // namespace

QByteArray WordRecordHeader() {
    return "When\tName\tRound\tList\tWord\tFirst try right\tTry 1\tTry 2\tTry 3\r\n";
}

QString WordRecordPath(const QString& logPath, const QString& userName) {
    const QString log = ResolveFileCase(LogFilePath(logPath, userName));
    // The log's name on disk ends in ".log" in some letter case.
    const QString stem = QFileInfo(log).fileName().chopped(4);
    return logPath + stem + QStringLiteral(".words");
}

QByteArray WordRecordText(const WordRecordLine& line) {
    QStringList fields = {Stamp(line.when), Field(line.name), KindName(line.kind),
                          Field(line.list), Field(line.word), line.firstTryRight ? Yes() : No()};
    for (int i = 0; i < kWordRecordTries; ++i)
        fields.append(i < line.tries.size() ? Field(line.tries[i]) : QString());
    return fields.join(kTab).toUtf8() + "\r\n";
}

AppendResult AppendWordRecord(const QString& path, const QList<WordRecordLine>& lines,
                              std::chrono::milliseconds lockWait) {
    // An empty round writes nothing, not even the header, and takes no lock.
    if (lines.isEmpty())
        return AppendResult::Written;
    QByteArray text;
    for (const WordRecordLine& line : lines)
        text += WordRecordText(line);
    return AppendWholeLines(path, text, WordRecordHeader(), lockWait);
}

WordRecordParse ParseWordRecord(const QByteArray& text, const std::optional<QString>& name) {
    WordRecordParse parse;
    // Lines are cut before their CR LF, so the header is compared without it.
    const QByteArray header = WordRecordHeader().chopped(2);
    // A spreadsheet that saved the file may have put a byte order mark first.
    qsizetype start = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < text.size()) {
        // CR LF, LF or a lone CR: no field holds either.
        qsizetype end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        const QByteArray bytes = text.mid(start, end - start);
        start = end + 1;
        // CR LF counts as one line end: for "a\r\nb" the line ends at 1 and the next starts at 3.
        // LF CR instead leaves an empty line, skipped below.
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n')
            ++start;
        // Empty lines and the header do not count as skipped.
        if (bytes.isEmpty() || bytes == header)
            continue;
        std::optional<WordRecordLine> line = ParseLine(bytes);
        if (!line) {
            ++parse.skipped;
            continue;
        }
        // The name is checked after parsing, so damaged lines of every name are counted in
        // skipped.
        if (!name || line->name == *name)
            parse.lines.append(std::move(*line));
    }
    return parse;
}

WordRecordRead ReadWordRecord(const QString& path, const std::optional<QString>& name) {
    WordRecordRead read;
    const QString actual = ResolveFileCase(path);
    // A missing file is reported as Missing with an empty parse, not as a failure to open.
    if (!QFileInfo::exists(actual)) {
        read.status = WordRecordRead::Missing;
        return read;
    }
    QByteArray data;
    switch (ReadRegularFile(actual, kWordRecordMaxBytes, data).status) {
    case FileRead::Read:
        read.status = WordRecordRead::Read;
        break;
    case FileRead::CannotOpen:
        read.status = WordRecordRead::CannotOpen;
        return read;
    case FileRead::TooLarge:
        read.status = WordRecordRead::TooLarge;
        return read;
    }
    read.parse = ParseWordRecord(data, name);
    return read;
}

} // namespace wl
