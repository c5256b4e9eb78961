/*
 * Turns the directory listings of log and list files into user and list names and fills the
 * catalogue's boxes with them. BuildCatalogue clears all three boxes, adds each user once and each
 * list to both list boxes, then selects the remembered names, falling back to the first entry when
 * none is remembered. The Catalogue is passed by value but holds references, so the caller's boxes
 * are the ones filled.
 */
#include "core/app/catalogue.h"
#include "core/app/namerules.h"

#include <QSet>

namespace wl {

namespace {
// Drops the last four characters, the ".log" or ".lst" extension.
QString BaseName(const QString& fileName) {
    return fileName.left(fileName.size() - 4);
}
} // namespace

QString UserNameFromLogFile(const QString& fileName) {
    QString name = BaseName(fileName);
    // Starting at 1 keeps the first character's case; only ASCII A to Z are lowered.
    for (qsizetype i = 1; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c >= u'A' && c <= u'Z')
            name[i] = QChar(c - u'A' + u'a');
    }
    return name;
}

QString ListNameFromListFile(const QString& fileName) {
    return BaseName(fileName);
}

void BuildCatalogue(const QStringList& logFiles, const QStringList& listFiles, Catalogue catalogue,
                    QString& lastUser, QString& lastList) {
    catalogue.users.Clear();
    catalogue.lists.Clear();
    catalogue.deleteLists.Clear();

    QSet<QString> seen;
    for (const QString& file : logFiles) {
        const QString user = UserNameFromLogFile(file);
        // SARAH.LOG and Sarah.log on a case-keeping disk are one user, not two entries.
        if (!seen.contains(user)) {
            seen.insert(user);
            catalogue.users.AddString(user);
        }
    }
    for (const QString& file : listFiles) {
        const QString list = ListNameFromListFile(file);
        // Lists are not checked for duplicates, and each one goes into both list boxes.
        catalogue.lists.AddString(list);
        catalogue.deleteLists.AddString(list);
    }

    catalogue.users.SelectString(lastUser);
    catalogue.lists.SelectString(lastList);

    // An empty remembered name takes the first entry, and its text is read back into lastUser for
    // the caller.
    if (lastUser.isEmpty()) {
        catalogue.users.Select(0);
        lastUser = catalogue.users.GetSelString(kMaxNameChars);
    }
    if (lastList.isEmpty()) {
        catalogue.lists.Select(0);
        lastList = catalogue.lists.GetSelString(kMaxNameChars);
    }
}

} // namespace wl
