#include "core/lists/listfile.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <type_traits>

namespace wl {

namespace {

constexpr char kCtrlZ = '\x1a';
const QByteArray kUtf8Bom = QByteArrayLiteral("\xef\xbb\xbf");
const QByteArray kUtf16LeBom = QByteArrayLiteral("\xff\xfe");
const QByteArray kUtf16BeBom = QByteArrayLiteral("\xfe\xff");

// A list saved as "Unicode" by a common editor is UTF-16 with a byte-order mark. It is
// read as the same text in UTF-8, so that its entries are written back in UTF-8, the
// program's own encoding, after an edit. Nothing for any other text.
std::optional<QByteArray> Utf16AsUtf8(const QByteArray& text) {
    QStringConverter::Encoding encoding = QStringConverter::Utf16LE;
    if (text.startsWith(kUtf16BeBom))
        encoding = QStringConverter::Utf16BE;
    else if (!text.startsWith(kUtf16LeBom))
        return std::nullopt;
    // Stateless: an odd byte at the end is a broken character, not one to wait for.
    QStringDecoder utf16(encoding, QStringDecoder::Flag::Stateless);
    const QString decoded = utf16(QByteArrayView(text).sliced(2));
    return decoded.toUtf8();
}

// The bytes a character takes in UTF-8.
qsizetype Utf8Length(char16_t unit, bool pair) {
    if (pair)
        return 4;
    if (unit < 0x80)
        return 1;
    return unit < 0x800 ? 2 : 3;
}

// Cuts one line (without its line end) of `size` units into entries of at most 19
// characters, never inside a surrogate pair, and gives each as its range of units.
// `ended` says whether a line end followed it: the rest of a full entry, even an empty
// one, is then an entry of its own. A line of ASCII bytes holds no pair.
template <typename Char, typename Take>
void CutEntries(const Char* line, qsizetype size, bool ended, Take take) {
    if (size < kMaxEntryChars) {
        if (ended || size > 0)
            take(qsizetype{0}, size);
        return;
    }
    qsizetype start = 0;
    qsizetype i = 0;
    bool open = false;
    const auto finish = [&] {
        take(start, i);
        start = i;
        open = false;
    };
    while (i < size) {
        qsizetype units = 1;
        if constexpr (std::is_same_v<Char, char16_t>) {
            if (QChar::isHighSurrogate(line[i]) && i + 1 < size &&
                QChar::isLowSurrogate(line[i + 1]))
                units = 2;
        }
        if (i - start + units > kMaxEntryChars)
            finish();
        i += units;
        open = true;
        if (i - start == kMaxEntryChars)
            finish();
    }
    if (ended || open)
        finish();
}

// The entries of one line with the bytes each stood as. `bomBytes` of a byte-order mark
// begin the line; they belong to its first entry's bytes but to no text.
void SplitLine(QByteArrayView line, qsizetype bomBytes, bool ended, QList<ListEntry>& entries) {
    // Stateless: a sequence cut short at the end of the line is an error, not a wait.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QByteArrayView body = line.sliced(bomBytes);
    QString text = utf8(body);
    const bool isUtf8 = !utf8.hasError();
    if (!isUtf8)
        text = QString::fromLatin1(body);

    const auto* units = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype unit = 0;        // the next character in `text`
    qsizetype byte = bomBytes; // and where it starts in `line`
    qsizetype entryByte = 0;   // where the entry being cut starts in `line`
    CutEntries(units, text.size(), ended, [&](qsizetype start, qsizetype end) {
        while (unit < end) {
            const bool pair = QChar::isHighSurrogate(units[unit]) && unit + 1 < text.size() &&
                              QChar::isLowSurrogate(units[unit + 1]);
            byte += isUtf8 ? Utf8Length(units[unit], pair) : 1;
            unit += pair ? 2 : 1;
        }
        entries.append({text.sliced(start, end - start),
                        line.sliced(entryByte, byte - entryByte).toByteArray()});
        entryByte = byte;
    });
}

// SplitLine for the texts alone: the same cuts, without the bytes. SplitListEntries is
// checked against SplitListFile in the tests and by the fuzzer. The line is UTF-16, or
// ASCII, where a byte is a character.
template <typename Char, typename Make>
void SplitLineTexts(const Char* line, qsizetype size, bool ended, QStringList& texts, Make make) {
    CutEntries(line, size, ended, [&](qsizetype start, qsizetype end) {
        texts.append(make(line + start, end - start));
    });
}

// Cuts a text into lines (CR LF, LF or a lone CR) and each line into entries.
template <typename Char, typename Make>
void SplitTextLines(const Char* at, const Char* end, QStringList& texts, Make make) {
    while (at != end) {
        const Char* stop = std::find_if(at, end, [](Char c) { return c == '\r' || c == '\n'; });
        const bool ended = stop != end;
        SplitLineTexts(at, stop - at, ended, texts, make);
        at = stop;
        if (ended)
            at += (*stop == '\r' && stop + 1 != end && stop[1] == '\n') ? 2 : 1;
    }
}

} // namespace

QList<ListEntry> SplitListFile(const QByteArray& text) {
    // UTF-8 holds no 0xFF or 0xFE byte, so the text in UTF-8 is never taken for UTF-16.
    if (const std::optional<QByteArray> utf8 = Utf16AsUtf8(text))
        return SplitListFile(*utf8);
    QByteArrayView rest(text);
    if (const qsizetype end = rest.indexOf(kCtrlZ); end >= 0)
        rest = rest.first(end);
    QList<ListEntry> entries;
    qsizetype bomBytes = rest.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0;
    while (!rest.isEmpty()) {
        qsizetype stop = 0;
        while (stop < rest.size() && rest.at(stop) != '\r' && rest.at(stop) != '\n')
            ++stop;
        const bool ended = stop < rest.size();
        SplitLine(rest.first(stop), bomBytes, ended, entries);
        bomBytes = 0;
        qsizetype next = stop;
        if (ended)
            next += rest.sliced(stop).startsWith("\r\n") ? 2 : 1;
        rest = rest.sliced(next);
    }
    return entries;
}

QStringList SplitListEntries(const QByteArray& text) {
    if (const std::optional<QByteArray> utf8 = Utf16AsUtf8(text))
        return SplitListEntries(*utf8);
    QByteArrayView rest(text);
    if (const qsizetype end = rest.indexOf(kCtrlZ); end >= 0)
        rest = rest.first(end);
    QStringList texts;
    texts.reserve(
        std::count_if(rest.begin(), rest.end(), [](char c) { return c == '\n' || c == '\r'; }) + 1);
    // A text of ASCII alone (no byte-order mark either) is cut as it stands.
    if (std::all_of(rest.begin(), rest.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        SplitTextLines(rest.data(), rest.data() + rest.size(), texts,
                       [](const char* from, qsizetype n) { return QString::fromLatin1(from, n); });
        return texts;
    }
    // Otherwise the whole text is decoded at once rather than line by line: no UTF-8
    // sequence holds a line end's byte, so the lines are the same. Only the file's first
    // byte-order mark is dropped, as SplitListFile does.
    QByteArrayView body = rest;
    if (body.startsWith(kUtf8Bom))
        body = body.sliced(kUtf8Bom.size());
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString decoded = utf8(body);
    if (utf8.hasError()) {
        // Some line is Latin-1: only the careful reader knows which.
        texts.clear();
        for (const ListEntry& entry : SplitListFile(text))
            texts.append(entry.text);
        return texts;
    }
    const auto* units = reinterpret_cast<const char16_t*>(decoded.constData());
    SplitTextLines(units, units + decoded.size(), texts, [](const char16_t* from, qsizetype n) {
        return QString(reinterpret_cast<const QChar*>(from), n);
    });
    return texts;
}

std::optional<QStringList> ReadListEntries(const QString& path) {
    QByteArray text;
    if (ReadRegularFile(ResolveFileCase(path), -1, text).status != FileRead::Read)
        return std::nullopt;
    return SplitListEntries(text);
}

QByteArray ListFileText(const QStringList& entries) {
    return ListFileText(entries, {});
}

QByteArray ListFileText(const QStringList& entries, const QList<ListEntry>& asRead) {
    QList<qsizetype> origins;
    origins.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        origins.append(i);
    return ListFileText(entries, asRead, origins);
}

QByteArray ListFileText(const QStringList& entries, const QList<ListEntry>& asRead,
                        const QList<qsizetype>& origins) {
    QByteArray text;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString& entry = entries.at(i);
        const qsizetype from = i < origins.size() ? origins.at(i) : -1;
        if (from >= 0 && from < asRead.size() && asRead.at(from).text == entry)
            text += asRead.at(from).bytes;
        else
            text += entry.toUtf8();
        text += "\r\n";
    }
    return text;
}

QString WordSoundFileName(const QString& word) {
    QString name = word;
    const auto blank = name.indexOf(u' ');
    if (blank >= 0)
        name.remove(blank, 1);
    return LeftWhole(name, 8) + QStringLiteral(".wav");
}

bool HasSoundFile(const QString& word) {
    const QString name = WordSoundFileName(word);
    return std::none_of(name.begin(), name.end(),
                        [](QChar c) { return c == u'/' || c.unicode() < 0x20; });
}

bool IsOwnSound(const QString& path) {
    constexpr std::array kOwnSounds{
        QLatin1String("startup"), QLatin1String("exit"),   QLatin1String("wordis"),
        QLatin1String("tada"),    QLatin1String("right0"), QLatin1String("right1"),
        QLatin1String("right2"),  QLatin1String("right3"), QLatin1String("right4"),
        QLatin1String("right5"),  QLatin1String("right6"), QLatin1String("right7"),
        QLatin1String("right8"),  QLatin1String("right9"), QLatin1String("wrong0"),
        QLatin1String("wrong1"),  QLatin1String("wrong2"), QLatin1String("wrong3"),
        QLatin1String("wrong4")};
    const QString name = QFileInfo(path).completeBaseName();
    return std::any_of(kOwnSounds.begin(), kOwnSounds.end(), [&name](QLatin1String own) {
        return name.compare(own, Qt::CaseInsensitive) == 0;
    });
}

QString ListFilePath(const QString& listPath, const QString& name) {
    return listPath + name + QStringLiteral(".lst");
}

QStringList TestWords(QStringList entries) {
    entries.removeIf([](const QString& entry) { return entry.size() < 2; });
    return entries;
}

} // namespace wl
