/*
 * Standalone helpers for file names, whole-file writes and text, none of which keeps state between
 * calls.
 */
#include "fileutil.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <climits>

namespace wl {

QString ResolveFileCase(const QString& path) {
    QFileInfo info(path);
    if (info.exists())
        return path;
    const QDir dir = info.dir();
    if (!dir.exists())
        return path;
    const QString wanted = info.fileName();
    // The directory is scanned only when the exact path is missing and its directory exists; the
    // first name in name order that matches case-insensitively replaces the file name part, so
    // 'WORDLARK.BMP' finds 'wordlark.bmp', and otherwise the path comes back as given.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return path.left(path.size() - wanted.size()) + name;
    }
    return path;
}

QStringList FindFiles(const QString& dir, const QString& extension) {
    const QDir directory(dir.isEmpty() ? QStringLiteral(".") : dir);
    if (!directory.exists())
        return {};
    QStringList found;
    const QStringList names = directory.entryList(QDir::Files, QDir::Name);
    for (const QString& name : names) {
        // The size test leaves out a file named only '.log'.
        if (name.size() > extension.size() && name.endsWith(extension, Qt::CaseInsensitive))
            found.append(name);
    }
    return found;
}

bool WriteFileAtomically(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A full disk can show up as a short write or a failed flush while commit()
    // still reports success, so every step is checked.
    if (file.write(data) != data.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString LeftWhole(const QString& text, qsizetype units) {
    if (units < 0 || text.size() <= units)
        return text;
    // A cut at 3 where units 2 and 3 form a surrogate pair yields 2 units, so a character is never
    // split in half.
    if (units > 0 && text.at(units - 1).isHighSurrogate() && text.at(units).isLowSurrogate())
        --units;
    return text.left(units);
}

NameCharacters ScanNameCharacters(const QString& name) {
    NameCharacters found;
    for (const QChar c : name) {
        found.separator |= c == u'/' || c == u'\\';
        found.control |= c.category() == QChar::Other_Control;
        found.blank |= c.isSpace();
    }
    return found;
}

int AtoiStyle(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' ||
                               text[i] == u'\r' || text[i] == u'\v' || text[i] == u'\f'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        // Holding the value at INT_MAX + 1 keeps further digits from overflowing; negated, that is
        // exactly INT_MIN, so "-2147483648" gives INT_MIN and "99999999999" gives INT_MAX.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace wl
