/*
 * Turns the bytes of a file brought into Create into text, then that text into words and refused
 * entries. SplitImportedWords takes the QString that DecodeImportedText gives; neither keeps any
 * state.
 */
#include "core/lists/listimport.h"

#include "core/lists/listfile.h"

#include <QStringDecoder>

#include <algorithm>

namespace wl {

namespace {

bool EndsEntry(QChar c) {
    return c == u'\n' || c == u'\r' || c == u',' || c == u';' || c == u'\t';
}

bool IsControl(QChar c) {
    return c.category() == QChar::Other_Control;
}

} // namespace

ImportedWords SplitImportedWords(const QString& text) {
    ImportedWords imported;
    // A Ctrl-Z ends the text, as in a file from an old DOS editor.
    qsizetype end = text.indexOf(u'\x1a');
    if (end < 0)
        end = text.size();
    qsizetype start = 0;
    // The loop runs up to and including `end`, so the last entry, which has no separator after it,
    // is still taken: for "cat,dog", `end` is 7 and "dog" is taken at i = 7.
    for (qsizetype i = 0; i <= end; ++i) {
        if (i < end && !EndsEntry(text.at(i)))
            continue;
        const QString entry = text.sliced(start, i - start).trimmed();
        start = i + 1;
        // A CR LF leaves an empty entry between its two characters, and a line of blanks trims to
        // nothing; both are skipped here.
        if (entry.isEmpty())
            continue;
        // The control check comes first, so an entry that is both too long and holds a control is
        // refused as ControlCharacter.
        if (std::any_of(entry.begin(), entry.end(), IsControl))
            imported.rejected.append({entry, RejectedEntry::ControlCharacter});
        else if (entry.size() > kMaxEntryChars)
            imported.rejected.append({entry, RejectedEntry::TooLong});
        else
            imported.words.append(entry);
    }
    return imported;
}

QString DecodeImportedText(const QByteArray& bytes) {
    // Stateless: a character cut short at the end is an error, not one to wait for.
    const auto decode = [&bytes](QStringConverter::Encoding encoding, qsizetype skip,
                                 bool* ok = nullptr) {
        QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
        QString text = decoder(QByteArrayView(bytes).sliced(skip));
        if (ok != nullptr)
            *ok = !decoder.hasError();
        return text;
    };
    // UTF-16 text is used even when it holds errors; only UTF-8 falls back to Latin-1.
    if (bytes.startsWith("\xff\xfe"))
        return decode(QStringConverter::Utf16LE, 2);
    if (bytes.startsWith("\xfe\xff"))
        return decode(QStringConverter::Utf16BE, 2);
    const qsizetype mark = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
    bool ok = false;
    QString text = decode(QStringConverter::Utf8, mark, &ok);
    if (ok)
        return text;
    // Latin-1 gives a character for every byte, so this cannot fail.
    return QString::fromLatin1(bytes);
}

} // namespace wl
