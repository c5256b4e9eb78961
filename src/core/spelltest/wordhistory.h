#pragma once

#include "core/eventlog/wordrecord.h"
#include "core/spelltest/reviewschedule.h"

#include <QHash>
#include <QString>

#include <vector>

namespace wl {

// The words one child was asked, as the review and the word report see them.
std::vector<AskedWord> AskedWords(const QList<WordRecordLine>& lines);

// A child's word record read once for a command: the schedule its lines give, and the
// list each word was last asked from (a review has no list of its own).
struct WordHistory {
    QString path;
    WordRecordRead::Status status = WordRecordRead::Missing;
    int skipped = 0; // damaged lines and lines of another format, skipped
    ReviewSchedule schedule{{}};
    QHash<QString, QString> lastList;
};

// Reads the record beside `userName`'s log in `logPath`, keeping only that full name's lines.
WordHistory ReadWordHistory(const QString& logPath, const QString& userName);

} // namespace wl
