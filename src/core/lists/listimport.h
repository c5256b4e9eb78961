#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace wl {

// An entry that cannot be a word of a list, and why.
struct RejectedEntry {
    enum Reason { TooLong, ControlCharacter };
    QString text;
    Reason reason;
};

// What a text brought into Create gives: the words in their order, duplicates kept as
// typed ones are, and the entries refused.
struct ImportedWords {
    QStringList words;
    QList<RejectedEntry> rejected;
};

// Divides a text into entries: a line end (CR LF, LF, CR), a comma, a semicolon or a tab
// ends one, and a Ctrl-Z ends the text. Blanks around an entry are no part of it, and an entry left
// empty is skipped. An entry longer than a list entry can be, or holding a control character, is
// refused whole rather than cut, so that whoever brings it in sees it and splits it.
ImportedWords SplitImportedWords(const QString& text);

// The text of a file brought in: UTF-16 (little- or big-endian) when it starts with a
// byte-order mark, otherwise UTF-8 (with or without a mark) when it is valid UTF-8, and
// Latin-1 when it is not.
QString DecodeImportedText(const QByteArray& bytes);

} // namespace wl
