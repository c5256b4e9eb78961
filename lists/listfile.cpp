#include "listfile.h"

#include "fileutil.h"

#include <QFile>
#include <QStringDecoder>

namespace wl {

QStringList SplitListEntries(const QByteArray& text) {
    // Lists from old disks may not be UTF-8; such a file is read as Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString decoded = utf8(text);
    if (utf8.hasError())
        decoded = QString::fromLatin1(text);

    QStringList entries;
    QString entry;
    bool open = false; // an entry has started that nothing has ended yet
    for (const QChar c : std::as_const(decoded)) {
        if (c == u'\x1a')
            break;
        if (c == u'\r')
            continue;
        if (c == u'\n') {
            entries.append(entry);
            entry.clear();
            open = false;
            continue;
        }
        entry.append(c);
        open = true;
        // A full entry ends here: the rest of its line, even a bare line end, is the next one.
        if (entry.size() == kMaxEntryChars) {
            entries.append(entry);
            entry.clear();
            open = false;
        }
    }
    if (open)
        entries.append(entry);
    return entries;
}

std::optional<QStringList> ReadListEntries(const QString& path) {
    QFile file(ResolveFileCase(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return SplitListEntries(file.readAll());
}

QByteArray ListFileText(const QStringList& entries) {
    QByteArray text;
    for (const QString& entry : entries) {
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

} // namespace wl
