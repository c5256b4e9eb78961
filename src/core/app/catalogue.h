#pragma once

#include "core/app/transferdata.h"

#include <QString>
#include <QStringList>

namespace wl {

// The user a log file stands for: its base name with the letters A to Z after the
// first character in lower case (SARAH.LOG gives Sarah, BOB2.LOG gives Bob2).
QString UserNameFromLogFile(const QString& fileName);

// A list's name: the base name of its ".lst" file as the directory holds it.
QString ListNameFromListFile(const QString& fileName);

// The users are whoever has a ".log" file in the log directory, the lists are the
// ".lst" files in the list directory; the two listings are given in directory
// order. Rebuilds the three catalogues, selects lastUser and lastList in them, and
// makes the first user or list current when lastUser or lastList is empty.
struct Catalogue {
    TComboBoxData& users;
    TListBoxData& lists;
    TListBoxData& deleteLists;
};
void BuildCatalogue(const QStringList& logFiles, const QStringList& listFiles, Catalogue catalogue,
                    QString& lastUser, QString& lastList);

} // namespace wl
